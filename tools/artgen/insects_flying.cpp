// Insects drawn on the wing: the moth, the bee and the wasp.

#include <cmath>

#include "creature_plans.h"
#include "insect_parts.h"
#include "insects.h"

namespace artgen {

namespace {

// Broad fore and hind wings raised in a V, patterned like leaves.
void mothWings(QPainter& p, const Design& d, const Hexapod& h) {
  const double L = 58 + 22 * h.g;
  for (Side side : {Side::Far, Side::Near}) {
    double ang = side == Side::Far ? -78 : -48;
    QPointF root = h.thorax + QPointF(2, -6);
    auto w = [&](double u, double v) { return root + rotated(QPointF(u * L, v * L), ang); };
    QPainterPath hind = smoothClosed({w(0, 0), w(0.25, 0.12), w(0.55, 0.5), w(0.3, 0.62), w(0.06, 0.3)});
    QPainterPath fore = smoothClosed({w(0, 0), w(0.35, -0.28), w(0.95, -0.32), w(1.0, 0.05), w(0.55, 0.3)});
    QColor wc = sided(mix(d.pal.second, h.body, 0.35), side);
    shaded(p, hind, shade(wc, -0.15));
    shaded(p, fore, wc);
    // Eye spots and a pale band across the forewing.
    clippedFill(p, fore, leafPath(w(0.45, -0.4), w(0.75, 0.4), L * 0.06), mix(d.pal.belly, QColor(255, 255, 255), 0.3));
    clippedFill(p, fore, ellipsePath(w(0.78, -0.08), L * 0.11, L * 0.11), shade(h.body, -0.3));
    clippedFill(p, fore, ellipsePath(w(0.78, -0.08), L * 0.05, L * 0.05), d.pal.belly);
    clippedFill(p, hind, ellipsePath(w(0.35, 0.4), L * 0.07, L * 0.07), shade(h.body, -0.3));
    for (double v : {-0.18, 0.0, 0.15})
      stroke(p, smoothOpen({w(0.05, 0), w(0.5, v * 0.6), w(0.92, v)}), withAlpha(inkFor(wc), 110), 0.9);
  }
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
    QPainterPath arc;
    const QPointF root = h.thorax + QPointF(4, -6);
    const double r = 46 + 14 * h.g + 5 * k;
    arc.arcMoveTo(QRectF(root.x() - r, root.y() - r, 2 * r, 2 * r), 30);
    arc.arcTo(QRectF(root.x() - r, root.y() - r, 2 * r, 2 * r), 30, 50);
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
  Hexapod h = hexapodOf(d, 9);
  h.ax *= 0.8;
  h.ay *= 0.7;
  placeTrunk(h, d, h.legLen, 2, 1.0);
  h.head = plainHead(h);
  mothWings(p, d, h);
  plainLegs(p, h, Side::Far, 1.0, 0.35, 2.6);
  QPainterPath abd = plainAbdomen(h);
  shaded(p, abd, h.body);
  abdomenRings(p, d, h, abd);
  plainChest(p, h);
  plainLegs(p, h, Side::Near, 1.0, 0.35, 2.6);
  roundHead(p, d, h, 1.9, Feelers::Feathered, h.body);
  insectFace(p, d, h);
  hexapodMotifs(p, d, h);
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
