// Insects drawn on the wing: the moth, the bee and the wasp.

#include <cmath>
#include <utility>
#include <vector>

#include "creature_plans.h"
#include "insect_parts.h"
#include "insects.h"
#include "scenery.h"

namespace artgen {

namespace {

// One side of a resting moth's wings, spread flat to the right of its
// body: a broad forewing and a rounder hind wing below it, both scalloped at
// the edge, netted like lace and marked like the leaves it once chewed.
void mothWingSide(QPainter& p, const Design& d, QPointF root, double W, const QColor& wc) {
  auto at = [&](double u, double v) { return root + QPointF(u * W, v * W); };
  auto scalloped = [&](const std::vector<QPointF>& rim, QPointF from, QPointF back) {
    QPainterPath path(from);
    path.quadTo((from + rim.front()) / 2 + QPointF(0, -W * 0.08), rim.front());
    for (std::size_t i = 1; i < rim.size(); ++i) {
      const QPointF a = rim[i - 1], b = rim[i];
      const QPointF mid = (a + b) / 2, out = mid - root;
      const double len = std::hypot(out.x(), out.y());
      path.quadTo(mid + out / len * W * 0.05, b);
    }
    path.quadTo((rim.back() + back) / 2, back);
    path.closeSubpath();
    return path;
  };
  std::vector<QPointF> hindRim, foreRim;
  for (int i = 0; i <= 5; ++i) {
    const double a = 18 + 16 * i;
    hindRim.push_back(root + rotated(QPointF(W * (0.66 - 0.03 * i), 0), a));
  }
  for (int i = 0; i <= 6; ++i) foreRim.push_back(at(1.0 - 0.04 * i, -0.32 + 0.11 * i));
  const QPainterPath hind = scalloped(hindRim, at(0.05, 0.05), at(0.04, 0.4));
  const QPainterPath fore = scalloped(foreRim, at(0.0, -0.12), at(0.08, 0.18));
  shaded(p, hind, shade(wc, -0.12));
  shaded(p, fore, wc);
  const QColor lace = withAlpha(shade(wc, -0.55), 190);
  for (const auto& [wing, rim] : {std::pair{&fore, &foreRim}, std::pair{&hind, &hindRim}}) {
    p.save();
    p.setClipPath(*wing);
    for (const QPointF& r : *rim) stroke(p, smoothOpen({root, r}), lace, 0.8);
    for (double t : {0.5, 0.75}) {
      QPainterPath net;
      for (std::size_t i = 0; i < rim->size(); ++i) {
        const QPointF on = root + ((*rim)[i] - root) * t;
        if (i == 0)
          net.moveTo(on);
        else
          net.quadTo((net.currentPosition() + on) / 2 + (((net.currentPosition() + on) / 2) - root) * -0.08, on);
      }
      stroke(p, net, lace, 0.8);
    }
    for (std::size_t i = 0; i + 1 < rim->size(); ++i) {
      const QPointF on = root + (((*rim)[i] + (*rim)[i + 1]) / 2 - root) * 0.88;
      flat(p, ellipsePath(on, W * 0.025, W * 0.025), mix(wc, QColor(255, 255, 255), 0.6), Outline::None);
    }
    p.restore();
  }
  // A leaf laid along the forewing, its midrib and side veins.
  const QPointF la = at(0.18, -0.08), lb = at(0.78, -0.12);
  clippedFill(p, fore, leafPath(la, lb, W * 0.1), mix(shade(wc, -0.22), d.pal.second, 0.35));
  stroke(p, smoothOpen({la, lb}), lace, 0.9);
  for (int i = 1; i <= 4; ++i) {
    const QPointF on = la + (lb - la) * (0.18 * i);
    stroke(p, smoothOpen({on, on + QPointF(W * 0.07, -W * 0.06)}), lace, 0.7);
    stroke(p, smoothOpen({on, on + QPointF(W * 0.07, W * 0.06)}), lace, 0.7);
  }
  // An eye of soft colour on the hind wing.
  clippedFill(p, hind, ellipsePath(root + rotated(QPointF(W * 0.38, 0), 65), W * 0.07, W * 0.07), shade(wc, -0.3));
}

// The broad leaf it rests on, behind it, veined.
void restingLeaf(QPainter& p, const Design& d, QPointF from, QPointF to, double half) {
  const SceneryLayer scenery(p, d);
  const QColor leaf(112, 158, 84);
  const QPainterPath blade = leafPath(from, to, half);
  shaded(p, blade, leaf, Outline::Thin);
  p.save();
  p.setClipPath(blade);
  stroke(p, smoothOpen({from, to}), shade(leaf, -0.3), 1.1);
  for (int i = 1; i <= 5; ++i) {
    const QPointF on = from + (to - from) * (i / 6.0);
    for (int s : {-1, 1})
      stroke(p, smoothOpen({on, on + QPointF(s * half * 0.6, -half * 0.4)}), shade(leaf, -0.25), 0.8);
  }
  p.restore();
}

void clearWings(QPainter& p, const Hexapod& h, double width) {
  for (Side side : {Side::Far, Side::Near}) {
    double ang = side == Side::Far ? -72 : -48;
    QPointF root = h.thorax + QPointF(4, -6);
    clearWing(p, root, root + rotated(QPointF(40 + 14 * h.g, 0), ang), width, side);
  }
}

// Meadows bloom where a bee has been: flowers round its feet.
void meadowFlowers(QPainter& p, const Hexapod& h) {
  for (int i = 0; i < 4; ++i) {
    const double x =
        (i < 2 ? -h.legLen * (1.4 + 0.7 * i) : h.legLen * (1.6 + 0.7 * (i - 2))) + h.ax * (i < 2 ? 0 : 1.0);
    const QPointF top(x, -(10 + 8 * (i % 2)));
    stroke(p, smoothOpen({QPointF(x, 0), top}), QColor(80, 140, 60), 1.6);
    for (int k = 0; k < 5; ++k)
      shaded(p, ellipsePath(top + rotated(QPointF(0, -3.2), 72.0 * k), 2.6, 2.6),
             i % 2 ? QColor(240, 140, 170) : QColor(250, 250, 250), Outline::Thin);
    flat(p, ellipsePath(top, 2.0, 2.0), QColor(250, 200, 60), Outline::None);
  }
}

// The blur of a bee's wings beating fast enough to hum.
void humArcs(QPainter& p, const Hexapod& h) {
  for (int k = 0; k < 3; ++k) {
    const QPointF root = h.thorax + QPointF(4, -6);
    const double r = 46 + 14 * h.g + 5 * k;
    const QPainterPath arc = arcPath(root, r, 30, 50);
    stroke(p, arc, QColor(150, 170, 200, 170 - 40 * k), 1.4);
  }
}

// A hovering bee's legs hang tucked up under it.
void tuckedLegs(QPainter& p, const Hexapod& h, Side side) {
  const double off = legOffset(side);
  for (int i = 0; i < 3; ++i) {
    double spread = (i - 1) * 1.0;
    QPointF root = h.thorax + QPointF(spread * 5 + off, 5);
    QPointF knee = root + QPointF(spread * 4 - 3, h.legLen * 0.45);
    QPointF foot = knee + QPointF(4 + spread * 3, h.legLen * 0.4);
    jointedLeg(p, root, knee, foot, 2.6, sided(h.legC, side));
  }
}

// Broad black bands and a black tip, soft hair standing along its back.
void beeBands(QPainter& p, const Hexapod& h, const QPainterPath& abd) {
  const QPointF a = h.abdomen;
  const double ax = h.ax, ay = h.ay;
  QPainterPath bands;
  for (int i = 0; i < 3; ++i) {
    double x = a.x() - ax * 0.45 + i * ax * 0.45;
    bands.addPath(leafPath(QPointF(x, a.y() - ay * 1.3), QPointF(x + 4, a.y() + ay * 1.3), ax * 0.16));
  }
  bands.addEllipse(a + QPointF(ax * 1.1, 0), ax * 0.3, ay * 1.2);
  clippedFill(p, abd, bands, QColor(44, 36, 32));
  for (int i = 0; i < 9; ++i) {
    const QPointF at = a + QPointF(-ax * 0.6 + ax * 0.18 * i, -ay * (0.95 - 0.25 * std::pow((i - 3.0) / 5.0, 2)));
    stroke(p, smoothOpen({at, at + QPointF(1.5, -3.5)}), i % 2 ? QColor(44, 36, 32) : shade(h.body, -0.15), 1.2);
  }
}

// A fluffy ruff of a thorax: a ring of soft tufts.
void furryChest(QPainter& p, const Hexapod& h) {
  QPainterPath chest = ellipsePath(h.thorax, 16 + 3 * h.g, 14 + 2 * h.g);
  QPainterPath fluff = chest;
  const double cr = 16 + 3 * h.g;
  for (int i = 0; i < 12; ++i)
    fluff = fluff.united(ellipsePath(h.thorax + rotated(QPointF(0, -cr * 0.92), 30.0 * i), cr * 0.28, cr * 0.28));
  shaded(p, fluff, mix(h.body, QColor(255, 236, 150), 0.35));
}

// The sting, the thread-thin waist and the wasp's abdomen hung behind it.
QPainterPath waspAbdomen(QPainter& p, const Design& d, const Hexapod& h) {
  const QPointF a = h.abdomen;
  const double ax = h.ax, ay = h.ay;
  QPointF stingTip = a + QPointF(ax * 1.35, ay * 0.8);
  shaded(p, hornPath(a + QPointF(ax * 0.8, ay * 0.4), stingTip, 3, 0), QColor(60, 50, 40), Outline::Thin);
  if (d.feature == Feature::Amber) {
    // Golden resin drips from the sting and hardens as it falls.
    shaded(p,
           smoothClosed({stingTip + QPointF(0, 1), stingTip + QPointF(4, 7), stingTip + QPointF(0, 11),
                         stingTip + QPointF(-4, 7)}),
           QColor(240, 170, 40), Outline::Thin);
  }
  // The waist: a thin stalk from the thorax.
  shaded(p, capsule(h.thorax + QPointF(8, 2), a + QPointF(-ax * 0.7, -ay * 0.3), 2.2, 2.0), shade(h.body, -0.2),
         Outline::Thin);
  return smoothClosed({a + QPointF(-ax * 0.75, -ay * 0.5), a + QPointF(-ax * 0.1, -ay * 1.05),
                       a + QPointF(ax * 0.65, -ay * 0.5), a + QPointF(ax * 1.0, ay * 0.45),
                       a + QPointF(ax * 0.2, ay * 0.95), a + QPointF(-ax * 0.55, ay * 0.5)});
}

// Bold bands square across a wasp's abdomen.
void waspBands(QPainter& p, const Hexapod& h, const QPainterPath& abd) {
  const double ax = h.ax, ay = h.ay;
  QPainterPath bands;
  for (int i = 0; i < 4; ++i) {
    QPointF at = h.abdomen + QPointF(-ax * 0.4 + i * ax * 0.38, ay * 0.05 * i);
    bands.addPolygon(
        QPolygonF({at + QPointF(-ax * 0.08 + ay * 0.3, -ay * 1.3), at + QPointF(ax * 0.1 + ay * 0.3, -ay * 1.3),
                   at + QPointF(ax * 0.1 - ay * 0.3, ay * 1.3), at + QPointF(-ax * 0.08 - ay * 0.3, ay * 1.3)}));
  }
  clippedFill(p, abd, bands, QColor(40, 32, 28));
}

QPointF plainHead(const Hexapod& h) { return h.thorax + QPointF(-h.R * 1.5, -h.R * 0.4); }

}  // namespace

void drawMoth(QPainter& p, const Design& d) {
  // Resting on a leaf with its wings spread flat, as a moth rests, seen from
  // above: a plump furry body between them, the head and its feathered
  // feelers at the top.
  Hexapod h = hexapodOf(d, 9);
  const double g = h.g;
  const double W = 62 + 18 * g;
  const QPointF thorax(0, -W * 0.9);
  restingLeaf(p, d, QPointF(0, 0), QPointF(0, -W * 1.85), W * 0.75);
  const QColor wc = mix(mix(d.pal.second, h.body, 0.5), QColor(236, 222, 190), 0.3);
  for (int s : {-1, 1}) {
    p.save();
    p.translate(thorax);
    p.scale(s, 1);
    mothWingSide(p, d, QPointF(0, 0), W, s > 0 ? wc : shade(wc, -0.04));
    // Short legs gripping the leaf beside the body.
    for (int i = 0; i < 3; ++i)
      jointedLeg(p, QPointF(W * 0.06, W * (-0.02 + 0.1 * i)), QPointF(W * 0.16, W * (0.02 + 0.14 * i)),
                 QPointF(W * 0.2, W * (0.12 + 0.16 * i)), 2.2, h.legC);
    p.restore();
  }
  // The plump abdomen, ringed, with soft fur along it.
  const double bw = W * 0.15;
  QPainterPath abd = ellipsePath(thorax + QPointF(0, W * 0.42), bw, W * 0.4);
  shaded(p, abd, h.body);
  QPainterPath rings;
  for (int i = 0; i < 4; ++i)
    rings.addPath(leafPath(thorax + QPointF(-bw * 1.2, W * (0.25 + 0.14 * i)),
                           thorax + QPointF(bw * 1.2, W * (0.25 + 0.14 * i)), W * 0.025));
  clippedFill(p, abd, rings, d.pal.second);
  QPainterPath fluff = ellipsePath(thorax, bw * 1.3, bw * 1.4);
  for (int i = 0; i < 12; ++i)
    fluff = fluff.united(ellipsePath(thorax + rotated(QPointF(0, -bw * 1.3), 30.0 * i), bw * 0.35, bw * 0.35));
  shaded(p, fluff, mix(h.body, QColor(250, 244, 226), 0.3));
  // The head above, facing out of the picture.
  h.R = (11 + 4 * d.headSize) * (1.2 - 0.2 * g);
  h.head = thorax + QPointF(0, -bw * 1.3 - h.R * 0.7);
  roundHead(p, d, h, 1.9, Feelers::Feathered, h.body);
  drawFace(p, d, h.head, h.R * 0.95);
  drawTypeMotifs(p, d, thorax + QPointF(W * 0.9, -W * 0.75), h.head + QPointF(-W * 0.7, -h.R * 2.2), 11 + 5 * g);
}

void drawBee(QPainter& p, const Design& d) {
  Hexapod h = hexapodOf(d, 9);
  // A bee wears its kind's gold and black, only tinted by its types.
  h.body = mix(QColor(244, 190, 36), d.pal.body, 0.12);
  h.legC = QColor(54, 44, 40);
  h.ax *= 0.82;  // round and stout
  h.ay *= 1.3;
  placeTrunk(h, d, h.legLen, 2, 1.0);
  h.head = plainHead(h);
  meadowFlowers(p, h);
  // It hovers humming over them, legs tucked up.
  p.save();
  p.translate(0, -h.ay * 1.6);
  clearWings(p, h, 11);
  humArcs(p, h);
  tuckedLegs(p, h, Side::Far);
  QPainterPath abd = plainAbdomen(h);
  shaded(p, abd, h.body);
  beeBands(p, h, abd);
  furryChest(p, h);
  tuckedLegs(p, h, Side::Near);
  roundHead(p, d, h, 1.1, Feelers::Clubbed, QColor(70, 58, 50));
  insectFace(p, d, h);
  hexapodMotifs(p, d, h);
  p.restore();
}

void drawWasp(QPainter& p, const Design& d) {
  Hexapod h = hexapodOf(d, 16);
  h.ay *= 0.7;
  h.ax *= 1.1;
  placeTrunk(h, d, h.legLen, 2, 0.85);
  h.head = plainHead(h);
  // A wasp's abdomen hangs behind a thread-thin waist.
  h.abdomen += QPointF(h.ax * 0.5, -h.ay * 0.15);
  clearWings(p, h, 7);
  plainLegs(p, h, Side::Far, 1.0, 0.35, 2.6);
  QPainterPath abd = waspAbdomen(p, d, h);
  shaded(p, abd, h.body);
  waspBands(p, h, abd);
  plainChest(p, h);
  plainLegs(p, h, Side::Near, 1.0, 0.35, 2.6);
  roundHead(p, d, h, 1.5, Feelers::Clubbed, h.body);
  mandibles(p, d, h);
  insectFace(p, d, h);
  hexapodMotifs(p, d, h);
}

}  // namespace artgen
