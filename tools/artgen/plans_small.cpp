// Insects, mites, spiders and crustaceans: each its own body, legs and feelers.

#include <QLinearGradient>
#include <cmath>
#include <vector>

#include "creature_parts.h"
#include "creature_plans.h"
#include "scenery.h"

namespace artgen {

namespace {

// A jointed leg from the body to the ground, knee raised.
void jointedLeg(QPainter& p, QPointF root, QPointF knee, QPointF foot, double w, const QColor& c) {
  shaded(p, tube({root, knee, foot}, {w, w * 0.85, w * 0.55}), c, Outline::Thin);
}

void antennae(QPainter& p, const Design& d, QPointF head, double R, double len, bool feathery) {
  for (int s : {0, 1}) {
    QPointF root = head + QPointF(-R * 0.3 + s * R * 0.45, -R * 0.75);
    QPointF tip = root + QPointF(-len * 0.45 + s * len * 0.35, -len);
    stroke(p, smoothOpen({root, root + QPointF(-2, -len * 0.55), tip}), inkFor(d.pal.body), 1.5);
    if (feathery) {
      for (int i = 1; i <= 5; ++i) {
        QPointF at = root + (tip - root) * (i / 6.0);
        stroke(p, smoothOpen({at + QPointF(-3, 1), at, at + QPointF(3, 1)}), inkFor(d.pal.body), 0.9);
      }
    } else {
      shaded(p, ellipsePath(tip, 2.6, 2.6), d.pal.second, Outline::Thin);
    }
  }
}

void clearWing(QPainter& p, QPointF root, QPointF tip, double w, Side side) {
  p.save();
  p.setOpacity(0.72);
  shaded(p, leafPath(root, tip, w), sided(QColor(206, 228, 246), side), Outline::Thin);
  p.restore();
  stroke(p, smoothOpen({root, root + (tip - root) * 0.9}), QColor(110, 130, 150, 140), 0.8);
}

void gear(QPainter& p, QPointF c, double r, const QColor& col) {
  QPainterPath teeth;
  for (int i = 0; i < 16; ++i) {
    double a = 3.14159265 * i / 8;
    double rr = i % 2 ? r : r * 1.3;
    QPointF pt = c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
    if (i == 0) teeth.moveTo(pt); else teeth.lineTo(pt);
  }
  teeth.closeSubpath();
  shaded(p, teeth.subtracted(ellipsePath(c, r * 0.4, r * 0.4)), col, Outline::Thin);
}

}  // namespace

void drawInsect(QPainter& p, const Design& d) {
  using A = Anatomy;
  const A a = d.anatomy;
  if (a == A::Grub) return drawLarva(p, d);
  const double g = d.growth;
  // A bee wears its kind's gold and black, only tinted by its types.
  const QColor body = a == A::Bee ? mix(QColor(244, 190, 36), d.pal.body, 0.12) : d.pal.body;
  const QColor legC = a == A::Bee ? QColor(54, 44, 40) : shade(body, -0.35);

  if (a == A::Spider && g < 0.9) {
    // A web weaver waits at the hub of its orb web, seen face on, legs
    // spread along the threads, the web strung between two grass stems.
    const double R = 16 + 6 * d.bulk + 4 * g;
    const QPointF hub(0, -R * 5.2);
    const QColor grass(96, 140, 70), silk(170, 170, 196, 200);
    for (int s2 : {-1, 1})
      stroke(p, smoothOpen({QPointF(s2 * R * 4.2, 0), QPointF(s2 * R * 4.4, -R * 5), QPointF(s2 * R * 4.0, -R * 9.6)}), grass, 2.6);
    for (int i = 0; i < 12; ++i) {
      QPointF dir = rotated(QPointF(0, -1), 30.0 * i);
      stroke(p, smoothOpen({hub, hub + QPointF(dir.x() * R * 4.2, dir.y() * R * 4.3)}), silk, 0.9);
    }
    for (int k = 1; k <= 5; ++k) {
      QPainterPath ring;
      for (int i = 0; i <= 12; ++i) {
        QPointF dir = rotated(QPointF(0, -1), 30.0 * i);
        QPointF pt = hub + QPointF(dir.x() * R * 0.82 * k, dir.y() * R * 0.84 * k);
        if (i == 0) ring.moveTo(pt); else ring.lineTo(pt);
      }
      stroke(p, ring, silk, 0.8);
    }
    // Dew that glitters on the threads at twilight.
    for (int i = 0; i < 6; ++i)
      flat(p, ellipsePath(hub + rotated(QPointF(0, -R * (1.7 + 0.8 * (i % 3))), 17 + 61.0 * i), 1.6, 1.6), QColor(236, 232, 255), Outline::Thin);
    // Eight legs along the spokes, bent at the knee.
    for (int s2 : {-1, 1})
      for (int i = 0; i < 4; ++i) {
        double ang = s2 * (35 + 36.0 * i);
        QPointF root = hub + rotated(QPointF(0, -R * 0.5), ang);
        QPointF knee = hub + rotated(QPointF(0, -R * 1.8), ang - s2 * 12);
        QPointF foot = hub + rotated(QPointF(0, -R * 3.0), ang + s2 * 4);
        jointedLeg(p, root, knee, foot, 2.6, legC);
      }
    QPainterPath abdomen = ellipsePath(hub + QPointF(0, R * 0.95), R * 0.85, R * 1.05);
    shaded(p, abdomen, body);
    clippedFill(p, abdomen, leafPath(hub + QPointF(0, R * 0.2), hub + QPointF(0, R * 1.8), R * 0.3), d.pal.second);
    shaded(p, ellipsePath(hub + QPointF(0, -R * 0.2), R * 0.62, R * 0.55), shade(body, 0.08));
    for (int i = 0; i < 4; ++i)
      eye(p, hub + QPointF((i % 2 ? 0.22 : -0.22) * R, (i / 2 ? -0.5 : -0.22) * R), R * (i / 2 ? 0.1 : 0.15), d.eyes, d.pal.iris, {0, 0});
    for (int s2 : {-1, 1})
      shaded(p, hornPath(hub + QPointF(s2 * R * 0.15, R * 0.05), hub + QPointF(s2 * R * 0.1, R * 0.4), R * 0.07, 0), d.pal.horn, Outline::Thin);
    drawTypeMotifs(p, d, hub + QPointF(-R * 3.2, -R * 3.6), hub + QPointF(R * 3.2, -R * 3.4), 11 + 5 * g);
    return;
  }
  if (a == A::Mite || a == A::Spider) {
    const bool spider = a == A::Spider;
    const bool amber = d.feature == Feature::Amber;
    const double R = (spider ? 18 : 26) + 8 * d.bulk + 6 * g;
    const double legLen = spider ? 30 + 12 * d.legLength + 10 * g : 10 + 4 * d.legLength;
    const QPointF abd(spider ? R * 0.9 : 0, amber ? -R * 0.95 : -(legLen * 0.6 + R * (spider ? 1.3 : 1.0)));
    const QPointF ceph = spider ? abd + QPointF(-R * 1.25, R * 0.35) : amber ? abd + QPointF(-R * 0.85, R * 0.3) : abd + QPointF(-R * 0.95, R * 0.1);
    if (spider && g > 0.9) {
      // The last stage weaves on a loom of its own: two twig posts and a
      // crossbar strung with warp threads, black silk woven across them.
      const double L = R * 3.4, T = -(legLen * 0.6 + R * 5.2);
      const QColor twig(110, 80, 50);
      for (int s2 : {-1, 1}) stroke(p, smoothOpen({QPointF(abd.x() - R * 0.3 + s2 * L, 0), QPointF(abd.x() - R * 0.3 + s2 * L * 0.96, T - R * 0.4)}), twig, 4.0);
      stroke(p, smoothOpen({QPointF(abd.x() - R * 0.3 - L * 1.1, T), QPointF(abd.x() - R * 0.3 + L * 1.1, T + R * 0.1)}), twig, 4.0);
      const double x0 = abd.x() - R * 0.3 - L * 0.92, x1 = abd.x() - R * 0.3 + L * 0.92;
      QPainterPath cloth;
      cloth.addRect(QRectF(x0, T + R * 0.2, x1 - x0, R * 2.6));
      p.save();
      p.setOpacity(0.8);
      flat(p, cloth, QColor(36, 30, 52), Outline::Thin);
      p.restore();
      for (int i = 0; i <= 12; ++i) {
        double x = x0 + (x1 - x0) * i / 12;
        stroke(p, smoothOpen({QPointF(x, T), QPointF(x, -2)}), QColor(180, 180, 205, 200), 0.9);
      }
      // The weft, woven over and under: short glinting dashes row by row.
      for (int row = 0; row < 5; ++row) {
        double y = T + R * (0.45 + 0.5 * row);
        for (int i = 0; i < 12; ++i) {
          if ((i + row) % 2) continue;
          double xa = x0 + (x1 - x0) * i / 12, xb = x0 + (x1 - x0) * (i + 1) / 12;
          stroke(p, smoothOpen({QPointF(xa, y), QPointF(xb, y)}), QColor(200, 196, 230), 1.6);
        }
      }
      // A shuttle of silk hangs from the last row.
      stroke(p, smoothOpen({QPointF(x1 - R * 0.8, T + R * 2.8), QPointF(x1 - R * 0.9, T + R * 3.6)}), QColor(200, 196, 230), 1.2);
      shaded(p, ellipsePath(QPointF(x1 - R * 0.9, T + R * 3.8), R * 0.3, R * 0.22), QColor(230, 226, 240), Outline::Thin);
    } else if (spider) {
      // A round web behind it, strung from corner to corner.
      QPointF c = abd + QPointF(-R * 0.3, -R * 1.0);
      for (int i = 0; i < 8; ++i) stroke(p, smoothOpen({c, c + rotated(QPointF(R * 2.4, 0), i * 45.0)}), QColor(150, 150, 170, 170), 0.9);
      for (int k = 1; k <= 3; ++k) stroke(p, ellipsePath(c, R * 0.75 * k, R * 0.75 * k), QColor(150, 150, 170, 150), 0.8);
    } else if (amber) {
      // The block of amber it was sealed in, split open; it climbs out on top.
      const double bw = R * 2.6, bh = R * 1.5;
      const QPointF ac(abd.x() - R * 0.5, 0);
      QPainterPath block = roundedPolygon({ac + QPointF(-bw * 0.55, 0), ac + QPointF(-bw * 0.62, -bh * 0.7), ac + QPointF(-bw * 0.3, -bh),
                                           ac + QPointF(bw * 0.45, -bh * 0.95), ac + QPointF(bw * 0.6, -bh * 0.4), ac + QPointF(bw * 0.5, 0)}, 0.1);
      p.save();
      p.setOpacity(0.88);
      shaded(p, block, QColor(180, 92, 22));
      p.restore();
      stroke(p, smoothOpen({ac + QPointF(-bw * 0.1, -bh), ac + QPointF(bw * 0.05, -bh * 0.55), ac + QPointF(-bw * 0.12, -bh * 0.2), ac + QPointF(0, 0)}),
             QColor(120, 60, 20), 1.6);
      gloss(p, block.boundingRect(), 1.3);
      // The empty hollow its body left in the amber.
      stroke(p, ellipsePath(ac + QPointF(bw * 0.2, -bh * 0.45), R * 0.5, R * 0.3), QColor(130, 66, 20), 1.2);
      p.save();
      p.translate(0, -bh * 0.92);
    }
    for (Side side : {Side::Far, Side::Near}) {
      double off = side == Side::Far ? 6 : 0;
      for (int i = 0; i < 4; ++i) {
        double sp = (i - 1.5);
        QPointF root = ceph + QPointF(sp * R * 0.18 + off, R * 0.2);
        QPointF knee = root + QPointF(sp * legLen * 0.35, -legLen * (spider ? 0.75 : 0.3));
        QPointF foot(root.x() + sp * legLen * 0.75 + off, -1);
        if (amber) {
          // A mite's short legs come from all round under its round body.
          root = abd + QPointF(R * (-0.66 + 0.42 * i) + off, R * 0.5);
          knee = root + QPointF(sp * R * 0.32, -R * 0.08);
          foot = QPointF(root.x() + sp * R * 0.55 + off * 0.5, -1);
        }
        if (!spider && !amber && i == 0) {
          // A dusk mite feels ahead with its forelegs raised, testing the light.
          knee = root + QPointF(-R * (0.35 + 0.25 * (side == Side::Far)), -R * (0.95 + 0.35 * (side == Side::Far)));
          foot = knee + QPointF(-R * (0.85 - 0.3 * (side == Side::Far)), -R * (0.15 + 0.55 * (side == Side::Far)));
        }
        jointedLeg(p, root, knee, foot, spider ? 2.6 : 3.4, sided(legC, side));
      }
      if (side == Side::Far) {
        QPainterPath abdomen = ellipsePath(abd, R * (spider ? 1.15 : 1.1), R * (spider ? 1.0 : 0.95));
        if (amber) abdomen = ellipsePath(abd + QPointF(0, R * 0.05), R * 0.95, R * 0.78);
        shaded(p, abdomen, body);
        if (spider) {
          clippedFill(p, abdomen, leafPath(abd + QPointF(-R * 0.6, -R * 0.6), abd + QPointF(R * 0.7, -R * 0.1), R * 0.25), d.pal.second);
        } else if (amber) {
          // A dark saddle across its round back and rows of bristle pits,
          // glossy as the resin it lay in.
          clippedFill(p, abdomen, ellipsePath(abd + QPointF(R * 0.2, -R * 0.75), R * 0.75, R * 0.42), QColor(70, 44, 26));
          QPainterPath pits;
          for (int i = 0; i < 5; ++i) pits.addEllipse(abd + QPointF(R * (-0.45 + 0.28 * i), R * (0.12 + 0.08 * (i % 2))), R * 0.07, R * 0.07);
          clippedFill(p, abdomen, pits, QColor(110, 62, 26));
          gloss(p, abdomen.boundingRect(), 1.2);
        } else {
          // It lives on the seam between light and shadow: half of it is in the dark.
          QPainterPath dark;
          dark.moveTo(abd + QPointF(-R * 0.3, -R * 1.2));
          dark.lineTo(abd + QPointF(R * 2, -R * 1.2));
          dark.lineTo(abd + QPointF(R * 2, R * 1.2));
          dark.lineTo(abd + QPointF(R * 0.35, R * 1.2));
          dark.closeSubpath();
          clippedFill(p, abdomen, dark, shade(body, -0.55));
          QPainterPath dots;
          for (int i = 0; i < 3; ++i) dots.addEllipse(abd + QPointF(R * (0.4 + 0.2 * i), -R * (0.4 - 0.35 * i)), R * 0.09, R * 0.09);
          clippedFill(p, abdomen, dots, QColor(220, 214, 250));
        }
        shaded(p, ellipsePath(ceph, R * (spider ? 0.65 : amber ? 0.36 : 0.42), R * (spider ? 0.55 : amber ? 0.32 : 0.38)), shade(body, 0.08));
      }
    }
    QPointF face = ceph + QPointF(-R * 0.1, -R * 0.05);
    const double fr = spider ? R * 0.55 : R * 0.4;
    for (int i = 0; i < (spider ? 4 : 2); ++i)
      eye(p, face + QPointF((i % 2 ? 0.35 : -0.35) * fr, (i / 2 ? -0.45 : 0.0) * fr), fr * (i / 2 ? 0.14 : 0.24), d.eyes, d.pal.iris, {-0.2, 0});
    for (int s : {-1, 1})
      shaded(p, hornPath(face + QPointF(s * fr * 0.2 - fr * 0.3, fr * 0.5), face + QPointF(s * fr * 0.25 - fr * 0.45, fr * 1.0), fr * 0.12, 0),
             d.pal.horn, Outline::Thin);
    drawTypeMotifs(p, d, abd + QPointF(R * 0.2, -R * 1.05), ceph + QPointF(-R * 0.5, -R * 0.9), 11 + 5 * g);
    if (amber) p.restore();
    return;
  }

  // The six-legged: a head, a thorax that carries legs and wings, an abdomen.
  const bool tall = a == A::Mantis;
  const double legLen = (a == A::Strider ? 34 : a == A::StickBug ? 26 : a == A::Moth || a == A::Beetle || a == A::Scarab || a == A::Bee ? 9 : 16) +
                        8 * d.legLength + 6 * g;
  double ax = 24 + 10 * d.bulk + 8 * g, ay = 17 + 6 * d.bulk + 4 * g;
  if (a == A::StickBug || a == A::Mantis) ay *= 0.55;
  if (a == A::Wasp) { ay *= 0.7; ax *= 1.1; }
  if (a == A::StickBug) { ax *= 2.1; ay *= 0.5; }  // a twig of a body
  if (a == A::Beetle || a == A::Scarab) { ax *= 1.2; ay *= 1.25; }
  if (a == A::Diver) { ax *= 1.45; ay *= 0.85; }  // streamlined for swimming
  if (a == A::Bee) { ax *= 0.82; ay *= 1.3; }  // round and stout
  if (a == A::Moth) { ax *= 0.8; ay *= 0.7; }
  if (a == A::Strider) { ay *= 0.45; }
  const double lift = a == A::Strider ? legLen * 0.3 : a == A::Beetle || a == A::Scarab ? legLen * 0.5 : legLen;
  QPointF abdomen(ax * 0.9, -(lift * 0.6 + ay * 0.9));
  QPointF thorax(-4, -(lift * 0.6 + ay * 0.9 + (tall ? 10 : 2)));
  const double R = (11 + 4 * d.headSize) * (1.2 - 0.2 * g) * (a == A::StickBug ? 0.5 : a == A::Wasp ? 0.85 : 1.0);
  QPointF head = tall ? thorax + QPointF(-R * 1.4, -R * 3.4) : thorax + QPointF(-R * 1.5, -R * 0.4);
  if (a == A::Beetle || a == A::Scarab || a == A::Diver) head = thorax + QPointF(-ax * 0.45 - R, R * 0.2);
  if (a == A::StickBug) head = thorax + QPointF(-ax * 0.35 - R * 1.2, -1);
  // A wasp's abdomen hangs behind a thread-thin waist.
  if (a == A::Wasp) abdomen += QPointF(ax * 0.5, -ay * 0.15);

  if (a == A::Bee) {
    // Meadows bloom where it has been: flowers round its feet.
    for (int i = 0; i < 4; ++i) {
      const double x = (i < 2 ? -legLen * (1.4 + 0.7 * i) : legLen * (1.6 + 0.7 * (i - 2))) + ax * (i < 2 ? 0 : 1.0);
      const QPointF top(x, -(10 + 8 * (i % 2)));
      stroke(p, smoothOpen({QPointF(x, 0), top}), QColor(80, 140, 60), 1.6);
      for (int k = 0; k < 5; ++k)
        shaded(p, ellipsePath(top + rotated(QPointF(0, -3.2), 72.0 * k), 2.6, 2.6), i % 2 ? QColor(240, 140, 170) : QColor(250, 250, 250), Outline::Thin);
      flat(p, ellipsePath(top, 2.0, 2.0), QColor(250, 200, 60), Outline::None);
    }
    // It hovers humming over them, legs tucked up.
    p.save();
    p.translate(0, -ay * 1.6);
  }
  if (a == A::StickBug) {
    // The twig it stands on, running out past either end.
    stroke(p, smoothOpen({QPointF(-legLen * 1.4, 0), QPointF(0, 2), QPointF(legLen * 2.2, -1)}), QColor(110, 80, 50), 4.0);
  }
  if (a == A::Diver) {
    // It swims under the lake's surface: the water behind it, waves on top,
    // a trail of bubbles rising from it.
    const double top = thorax.y() - ay * 4.2, x0 = -ax * 1.5, x1 = ax * 2.05;
    QPainterPath water;
    water.moveTo(x0, 0);
    water.lineTo(x0, top);
    for (int i = 1; i <= 6; ++i) water.quadTo(QPointF(x0 + (x1 - x0) * (i - 0.5) / 6, top - 5), QPointF(x0 + (x1 - x0) * i / 6, top));
    water.lineTo(x1, 0);
    water.closeSubpath();
    QLinearGradient deep(0, top, 0, 0);
    deep.setColorAt(0, QColor(190, 222, 244, 170));
    deep.setColorAt(1, QColor(120, 170, 214, 170));
    p.setPen(Qt::NoPen);
    p.setBrush(deep);
    p.drawPath(water);
    for (int i = 1; i <= 6; ++i)
      stroke(p, smoothOpen({QPointF(x0 + (x1 - x0) * (i - 1) / 6, top), QPointF(x0 + (x1 - x0) * (i - 0.5) / 6, top - 5), QPointF(x0 + (x1 - x0) * i / 6, top)}),
             QColor(90, 140, 190), 1.6);
    for (int i = 0; i < 4; ++i)
      stroke(p, ellipsePath(abdomen + QPointF(ax * (0.55 + 0.12 * i), -ay * (1.2 + 0.7 * i)), 2.5 + i * 0.6, 2.5 + i * 0.6), QColor(90, 140, 190), 1.1);
  }
  if (a == A::Strider) {
    // Dimples where its feet press the water.
    for (double x : {-legLen * 1.2, legLen * 1.3, -legLen * 0.3, legLen * 0.5})
      stroke(p, ellipsePath(QPointF(x, 0), 9, 2.2), QColor(110, 160, 210, 200), 1.2);
  }
  // Wings before the body.
  if (a == A::Moth) {
    // Broad fore and hind wings raised in a V, patterned like leaves.
    const double L = 58 + 22 * g;
    for (Side side : {Side::Far, Side::Near}) {
      double ang = side == Side::Far ? -78 : -48;
      QPointF root = thorax + QPointF(2, -6);
      auto w = [&](double u, double v) { return root + rotated(QPointF(u * L, v * L), ang); };
      QPainterPath hind = smoothClosed({w(0, 0), w(0.25, 0.12), w(0.55, 0.5), w(0.3, 0.62), w(0.06, 0.3)});
      QPainterPath fore = smoothClosed({w(0, 0), w(0.35, -0.28), w(0.95, -0.32), w(1.0, 0.05), w(0.55, 0.3)});
      QColor wc = sided(mix(d.pal.second, body, 0.35), side);
      shaded(p, hind, shade(wc, -0.15));
      shaded(p, fore, wc);
      // Eye spots and a pale band across the forewing.
      clippedFill(p, fore, leafPath(w(0.45, -0.4), w(0.75, 0.4), L * 0.06), mix(d.pal.belly, QColor(255, 255, 255), 0.3));
      clippedFill(p, fore, ellipsePath(w(0.78, -0.08), L * 0.11, L * 0.11), shade(body, -0.3));
      clippedFill(p, fore, ellipsePath(w(0.78, -0.08), L * 0.05, L * 0.05), d.pal.belly);
      clippedFill(p, hind, ellipsePath(w(0.35, 0.4), L * 0.07, L * 0.07), shade(body, -0.3));
      for (double v : {-0.18, 0.0, 0.15}) stroke(p, smoothOpen({w(0.05, 0), w(0.5, v * 0.6), w(0.92, v)}), withAlpha(inkFor(wc), 110), 0.9);
    }
  } else if (a == A::Bee || a == A::Wasp) {
    for (Side side : {Side::Far, Side::Near}) {
      double ang = side == Side::Far ? -72 : -48;
      QPointF root = thorax + QPointF(4, -6);
      clearWing(p, root, root + rotated(QPointF(40 + 14 * g, 0), ang), a == A::Bee ? 11 : 7, side);
    }
    if (a == A::Bee)
      // The blur of wings beating fast enough to hum.
      for (int k = 0; k < 3; ++k) {
        QPainterPath arc;
        const QPointF root = thorax + QPointF(4, -6);
        const double r = 46 + 14 * g + 5 * k;
        arc.arcMoveTo(QRectF(root.x() - r, root.y() - r, 2 * r, 2 * r), 30);
        arc.arcTo(QRectF(root.x() - r, root.y() - r, 2 * r, 2 * r), 30, 50);
        stroke(p, arc, QColor(150, 170, 200, 170 - 40 * k), 1.4);
      }
  }
  auto legs = [&](Side side) {
    double off = side == Side::Far ? 5 : 0;
    for (int i = 0; i < 3; ++i) {
      double spread = (i - 1) * (a == A::Strider ? 1.6 : 1.0);
      QPointF root = thorax + QPointF(spread * 5 + off, 5);
      if (a == A::StickBug) root = thorax + QPointF(spread * ax * 0.22 + ax * 0.05 + off * 0.5, 1.5);
      if (tall && i == 0) continue;  // a mantis's forelegs are its weapons, drawn later
      QPointF foot(root.x() + spread * legLen * 0.9 - 2 + off, -1);
      QPointF knee = root + QPointF(spread * legLen * 0.5 - 4, -legLen * (a == A::Strider ? 0.45 : 0.35));
      if (a == A::Bee) {
        knee = root + QPointF(spread * 4 - 3, legLen * 0.45);
        foot = knee + QPointF(4 + spread * 3, legLen * 0.4);
      }
      if (a == A::Beetle || a == A::Scarab) {
        // Short legs set along the underside of the dome, splayed fore and
        // aft and bent at the knee, so the beetle crouches low on six feet.
        root = QPointF(thorax.x() + ax * 0.15 + spread * ax * 0.45 + off, thorax.y() + ay * 0.55);
        knee = root + QPointF(spread * legLen * 0.75 - (i == 1 ? legLen * 0.3 : 0), legLen * (i == 1 ? 0.2 : 0.05));
        foot = QPointF(knee.x() + spread * legLen * 0.45 + (i == 1 ? legLen * 0.2 : 0), -1);
      }
      double w = a == A::StickBug || a == A::Strider ? 1.6 : a == A::Beetle || a == A::Scarab ? 3.0 : 2.6;
      if (a == A::Diver && i == 2) {
        // The oar-like hind leg, fringed.
        shaded(p, leafPath(root, root + QPointF(legLen * 1.4, -legLen * 0.3), 5), sided(legC, side), Outline::Thin);
        continue;
      }
      jointedLeg(p, root, knee, foot, w, sided(legC, side));
    }
  };
  legs(Side::Far);
  QPainterPath abd;
  if (a == A::Wasp) {
    QPointF stingTip = abdomen + QPointF(ax * 1.35, ay * 0.8);
    shaded(p, hornPath(abdomen + QPointF(ax * 0.8, ay * 0.4), stingTip, 3, 0), QColor(60, 50, 40), Outline::Thin);
    if (d.feature == Feature::Amber) {
      // Golden resin drips from the sting and hardens as it falls.
      shaded(p, smoothClosed({stingTip + QPointF(0, 1), stingTip + QPointF(4, 7), stingTip + QPointF(0, 11), stingTip + QPointF(-4, 7)}),
             QColor(240, 170, 40), Outline::Thin);
    }
    // The waist: a thin stalk from the thorax.
    shaded(p, capsule(thorax + QPointF(8, 2), abdomen + QPointF(-ax * 0.7, -ay * 0.3), 2.2, 2.0), shade(body, -0.2), Outline::Thin);
    abd = smoothClosed({abdomen + QPointF(-ax * 0.75, -ay * 0.5), abdomen + QPointF(-ax * 0.1, -ay * 1.05), abdomen + QPointF(ax * 0.65, -ay * 0.5),
                        abdomen + QPointF(ax * 1.0, ay * 0.45), abdomen + QPointF(ax * 0.2, ay * 0.95), abdomen + QPointF(-ax * 0.55, ay * 0.5)});
  } else if (a == A::StickBug) {
    // No thicker than a twig, knobbed at its joints like one.
    abd = tube({thorax + QPointF(ax * 0.1, 0), abdomen + QPointF(0, -1), abdomen + QPointF(ax * 1.05, -3)}, {3.0, 2.6, 1.6});
  } else {
    abd = smoothClosed({abdomen + QPointF(-ax, -ay * 0.2), abdomen + QPointF(-ax * 0.4, -ay), abdomen + QPointF(ax * 0.6, -ay * 0.85),
                        abdomen + QPointF(ax * 1.05, ay * 0.1), abdomen + QPointF(ax * 0.3, ay), abdomen + QPointF(-ax * 0.6, ay * 0.8)});
  }
  if (a == A::Beetle || a == A::Scarab || a == A::Diver) {
    // Wing cases: a glossy dome split down the middle.
    abd = smoothClosed({thorax + QPointF(-ax * 0.35, -ay * 0.2), thorax + QPointF(0, -ay * 1.15), abdomen + QPointF(ax * 0.3, -ay * 1.1),
                        abdomen + QPointF(ax * 0.95, -ay * 0.1), abdomen + QPointF(ax * 0.5, ay * 0.7), thorax + QPointF(0, ay * 0.7)});
  }
  shaded(p, abd, body);
  if (a == A::Wasp) {
    // Bold bands square across the abdomen.
    QPainterPath bands;
    for (int i = 0; i < 4; ++i) {
      QPointF at = abdomen + QPointF(-ax * 0.4 + i * ax * 0.38, ay * 0.05 * i);
      bands.addPolygon(QPolygonF({at + QPointF(-ax * 0.08 + ay * 0.3, -ay * 1.3), at + QPointF(ax * 0.1 + ay * 0.3, -ay * 1.3),
                                  at + QPointF(ax * 0.1 - ay * 0.3, ay * 1.3), at + QPointF(-ax * 0.08 - ay * 0.3, ay * 1.3)}));
    }
    clippedFill(p, abd, bands, QColor(40, 32, 28));
  } else if (a == A::Bee) {
    // Broad black bands and a black tip, soft hair standing along its back.
    QPainterPath bands;
    for (int i = 0; i < 3; ++i) {
      double x = abdomen.x() - ax * 0.45 + i * ax * 0.45;
      bands.addPath(leafPath(QPointF(x, abdomen.y() - ay * 1.3), QPointF(x + 4, abdomen.y() + ay * 1.3), ax * 0.16));
    }
    bands.addEllipse(abdomen + QPointF(ax * 1.1, 0), ax * 0.3, ay * 1.2);
    clippedFill(p, abd, bands, QColor(44, 36, 32));
    for (int i = 0; i < 9; ++i) {
      const QPointF at = abdomen + QPointF(-ax * 0.6 + ax * 0.18 * i, -ay * (0.95 - 0.25 * std::pow((i - 3.0) / 5.0, 2)));
      stroke(p, smoothOpen({at, at + QPointF(1.5, -3.5)}), i % 2 ? QColor(44, 36, 32) : shade(body, -0.15), 1.2);
    }
  } else if (a == A::Beetle || a == A::Scarab || a == A::Diver) {
    stroke(p, smoothOpen({thorax + QPointF(-ax * 0.1, -ay * 1.0), abdomen + QPointF(ax * 0.1, -ay * 0.4), abdomen + QPointF(ax * 0.7, ay * 0.5)}),
           inkFor(body), 1.4);
    gloss(p, abd.boundingRect(), 1.2);
    if (d.feature == Feature::Gears) {
      gear(p, abdomen + QPointF(-ax * 0.15, -ay * 0.45), ay * 0.28, d.pal.horn);
      gear(p, abdomen + QPointF(ax * 0.45, -ay * 0.1), ay * 0.2, d.pal.horn);
    }
  } else if (a != A::StickBug && a != A::Mantis) {
    QPainterPath rings;
    for (int i = 0; i < 3; ++i) {
      double x = abdomen.x() - ax * 0.1 + i * ax * 0.35;
      rings.addPath(leafPath(QPointF(x, abdomen.y() - ay * 1.2), QPointF(x + 3, abdomen.y() + ay * 1.2), ax * 0.06));
    }
    clippedFill(p, abd, rings, d.pal.second);
  }
  if (d.feature == Feature::Bubble) {
    p.setPen(QPen(QColor(150, 170, 200), 1.2));
    p.setBrush(QColor(235, 242, 250, 190));
    p.drawEllipse(abdomen + QPointF(ax * 0.2, ay * 0.9), ax * 0.45, ay * 0.45);
  }
  // The thorax, tall and thin on a mantis, furry on a bee.
  QPainterPath chest = tall ? capsule(thorax, head + QPointF(R * 0.5, R * 0.8), 6 + 2 * g, 4 + g)
                            : ellipsePath(thorax, (a == A::Bee ? 16 : 13) + 3 * g, (a == A::Bee ? 14 : 11) + 2 * g);
  if (a == A::Bee) {
    // A fluffy ruff of a thorax: a ring of soft tufts.
    QPainterPath fluff = chest;
    const double cr = 16 + 3 * g;
    for (int i = 0; i < 12; ++i) fluff = fluff.united(ellipsePath(thorax + rotated(QPointF(0, -cr * 0.92), 30.0 * i), cr * 0.28, cr * 0.28));
    chest = fluff;
  }
  if (a == A::StickBug) {
    chest = tube({head + QPointF(R * 0.8, 0), thorax, thorax + QPointF(ax * 0.15, 0)}, {2.4, 3.2, 3.0});
    for (double t : {0.25, 0.55}) {
      const QPointF knob = thorax + QPointF(ax * 0.1, 0) + (abdomen - thorax) * t * 2.0;
      chest.addPath(ellipsePath(knob, 3.6, 3.4));
    }
  }
  if (a != A::Beetle && a != A::Scarab && a != A::Diver) shaded(p, chest, a == A::Bee ? mix(body, QColor(255, 236, 150), 0.35) : shade(body, 0.08));
  legs(Side::Near);
  if (tall) {
    // Folded, spiked forelegs held up in front.
    QPointF shoulder = head + QPointF(R * 0.6, R * 1.6);
    QPointF elbow = shoulder + QPointF(-R * 1.1, R * 0.9);
    QPointF claw = elbow + QPointF(-R * 0.1, -R * 1.6);
    shaded(p, tube({shoulder, elbow, claw}, {3.6, 3.2, 2.0}), shade(body, 0.1), Outline::Thin);
    for (int i = 1; i <= 3; ++i)
      shaded(p, hornPath(elbow + (claw - elbow) * (i / 4.0), elbow + (claw - elbow) * (i / 4.0) + QPointF(-4, 1), 1.2, 0), d.pal.horn,
             Outline::Thin);
  }
  antennae(p, d, head, R, R * (a == A::Moth ? 1.9 : a == A::Bee ? 1.1 : a == A::StickBug ? 4.5 : 1.5), a == A::Moth);
  QPainterPath skull = a == A::Mantis ? roundedPolygon({head + QPointF(-R * 1.1, -R * 0.5), head + QPointF(R * 1.1, -R * 0.5), head + QPointF(0, R * 0.9)}, 0.3)
                    : a == A::StickBug ? ellipsePath(head, R * 1.5, R * 0.8)
                                      : ellipsePath(head, R, R * 0.92);
  shaded(p, skull, a == A::Bee ? QColor(70, 58, 50) : body);
  if (a == A::Scarab)
    shaded(p, hornPath(head + QPointF(-R * 0.2, -R * 0.6), head + QPointF(-R * 0.7, -R * (2.0 + g)), R * 0.3, -R * 0.3), d.pal.horn);
  if (a == A::Beetle || a == A::Scarab || a == A::Wasp)
    for (int s : {-1, 1})
      shaded(p, hornPath(head + QPointF(-R * 0.75, R * 0.35 + s * R * 0.12), head + QPointF(-R * 1.3, R * 0.55 + s * R * 0.28), R * 0.12,
                         s * R * 0.12), d.pal.horn, Outline::Thin);
  if (a == A::Mantis) {
    for (int s : {-1, 1}) eye(p, head + QPointF(s * R * 0.7, -R * 0.3), R * 0.3, d.eyes, d.pal.iris, {0, 0});
  } else {
    drawFace(p, d, head + QPointF(-R * 0.15, 0), R * 0.95);
  }
  drawTypeMotifs(p, d, abdomen + QPointF(ax * 0.2, -ay * 1.6), head + QPointF(-R * 0.6, -R * 2.6), 11 + 5 * g);
  if (a == A::Bee) p.restore();
}

void drawCrustacean(QPainter& p, const Design& d) {
  const double g = d.growth;
  const QColor body = d.pal.body;
  const QColor legC = shade(body, -0.2);
  if (d.anatomy == Anatomy::Shrimp) {
    // An arched, segmented body that curls under into a fan tail, a spiked
    // snout and long feelers swept back.
    const double S = 24 + 8 * d.bulk + 8 * g;
    const QPointF c(0, -(S * 1.5));
    const int segs = 7;
    std::vector<QPointF> centres;
    std::vector<double> radii;
    for (int i = 0; i < segs; ++i) {
      double t = static_cast<double>(i) / (segs - 1);
      double ang = 3.14159265 * (1.0 - 1.25 * t);
      centres.push_back(c + QPointF(std::cos(ang) * S * 1.25, -std::sin(ang) * S * 0.9));
      radii.push_back(S * (0.55 - 0.32 * t));
    }
    for (int i = 1; i < 6; ++i) {
      QPointF root = centres[static_cast<std::size_t>(i)] + QPointF(0, radii[static_cast<std::size_t>(i)] * 0.8);
      inkedStroke(p, smoothOpen({root, root + QPointF(-S * 0.1, S * 0.4)}), legC, 1.4, 2.6);
    }
    QPointF tailAt = centres.back();
    for (int i = -1; i <= 1; ++i)
      shaded(p, leafPath(tailAt, tailAt + rotated(QPointF(-S * 0.75, S * 0.2), i * 28.0), S * 0.18), d.pal.second);
    // One smooth, tapering shell, ringed where its plates overlap.
    QPainterPath shell = tube(centres, radii);
    shaded(p, shell, body);
    p.save();
    p.setClipPath(shell, Qt::IntersectClip);
    for (int i = 1; i < segs; ++i) {
      QPointF at = centres[static_cast<std::size_t>(i)];
      QPointF out = at - c;
      out /= std::hypot(out.x(), out.y());
      const double r = radii[static_cast<std::size_t>(i)] * 1.3;
      stroke(p, smoothOpen({at + out * r, at - out * r}), shade(body, -0.35), 1.4);
    }
    clippedFill(p, shell, ellipsePath(c + QPointF(0, S * 0.2), S * 1.1, S * 0.5), d.pal.belly);
    p.restore();
    QPointF head = centres.front() + QPointF(-S * 0.2, -S * 0.05);
    shaded(p, hornPath(head + QPointF(-S * 0.2, -S * 0.15), head + QPointF(-S * 1.0, -S * 0.35), S * 0.1, 0), shade(body, 0.1), Outline::Thin);
    for (int s : {0, 1})
      stroke(p, smoothOpen({head + QPointF(-S * 0.1, -S * 0.3), head + QPointF(-S * 0.2, -S * (1.2 + 0.3 * s)),
                            head + QPointF(S * (0.8 + 0.6 * s), -S * (1.9 + 0.2 * s)), head + QPointF(S * (1.9 + 0.5 * s), -S * (1.4 - 0.2 * s))}),
             inkFor(body), 1.2);
    if (g > 0.5) {
      // Club claws folded under the head, ready to strike.
      for (int s : {0, 1}) {
        QPointF root = head + QPointF(S * 0.2, S * 0.35);
        QPointF club = root + QPointF(-S * (0.7 + 0.2 * s), S * (0.1 + 0.25 * s));
        shaded(p, capsule(root, club, S * 0.12, S * 0.1), legC, Outline::Thin);
        shaded(p, ellipsePath(club, S * 0.3, S * 0.22), d.pal.second);
      }
    }
    if (g > 0.9) {
      // A lord's crest of spines along the arch of its back.
      for (int i = 1; i < 5; ++i) {
        QPointF at = centres[static_cast<std::size_t>(i)];
        QPointF out = at - c;
        out /= std::hypot(out.x(), out.y());
        shaded(p, hornPath(at + out * radii[static_cast<std::size_t>(i)] * 0.8, at + out * radii[static_cast<std::size_t>(i)] * 2.0,
                           S * 0.08, 0), d.pal.second, Outline::Thin);
      }
    }
    eye(p, head + QPointF(0, -S * 0.2), S * 0.17 * eyeScale(d), d.eyes, d.pal.iris, {-0.2, 0});
    drawTypeMotifs(p, d, c + QPointF(-S * 1.6, -S * 1.2), c + QPointF(S * 1.5, -S * 1.2), 11 + 5 * g);
    return;
  }
  // A crab: a carapace on bent legs, claws held up, eyes on stalks. A flint
  // crab is broad and low, its shell layered like a cliff and its great claw
  // chipped to an edge; the brass crab sits wide and flat on its rock, a
  // dented helmet perched on its back, one claw raised to the brim in a salute.
  const bool knapped = d.feature == Feature::Knapped;
  const bool saluting = d.feature == Feature::Helmet;
  const double W = (58 + 22 * d.bulk + 14 * g) * (knapped ? 1.0 : saluting ? 1.0 : 1.0);
  const double H = (30 + 8 * d.stretch + 6 * g) * (knapped ? 0.85 : saluting ? 0.8 : 1.0);
  const double legH = (12 + 6 * d.legLength) * (knapped ? 0.7 : 1.0);
  if (saluting) {
    // The rock it keeps watch from, the sea lapping at its foot.
    const double rw = W * 0.8, rh = H * 1.3;
    p.save();
    {
      const SceneryLayer scenery(p, d);
      shaded(p, roundedPolygon({QPointF(-rw, 0), QPointF(-rw * 0.8, -rh * 0.8), QPointF(-rw * 0.2, -rh), QPointF(rw * 0.5, -rh * 0.9),
                                QPointF(rw * 0.9, -rh * 0.5), QPointF(rw, 0)}, 0.3),
             QColor(130, 126, 120));
      for (int i = 0; i < 4; ++i)
        stroke(p, smoothOpen({QPointF(-rw * 1.2 + rw * 0.7 * i, -2), QPointF(-rw * 0.95 + rw * 0.7 * i, -6), QPointF(-rw * 0.7 + rw * 0.7 * i, -2)}),
               QColor(90, 140, 190), 1.8);
    }
    p.translate(0, -rh * 0.85);
  }
  const QPointF bc(0, -(legH + H * 0.5));
  auto at = [&](double x, double y) { return bc + QPointF(x * W, y * H); };
  for (Side side : {Side::Far, Side::Near})
    for (int s : {-1, 1})
      for (int i = 0; i < 3; ++i) {
        double off = side == Side::Far ? 4 : 0;
        // The three pairs fan out, the hindmost reaching furthest.
        QPointF root = at(s * (0.22 + 0.1 * i), 0.25);
        QPointF knee = root + QPointF(s * W * (0.16 + 0.1 * i), -H * (0.5 - 0.12 * i) * (saluting ? 1.2 : 1.0));
        QPointF foot(root.x() + s * W * (0.2 + 0.18 * i) * (saluting ? 0.9 : 1.0) + off, -1);
        // Stout, armoured legs: a crab's, not a spider's.
        shaded(p, tube({root, knee, foot}, {5.2, 4.4, 2.0}), sided(legC, side), Outline::Thin);
      }
  // Claws: the great claw grows with the stages.
  for (int s : {-1, 1}) {
    const bool salute = saluting && s > 0;
    double k = knapped ? (s < 0 ? 1.5 + 0.5 * g : 0.8) : (s < 0 ? 1.0 + 0.5 * g : 0.85);
    QPointF shoulder = at(s * 0.42, -0.1);
    // Its other claw is a great brass crusher held out in front.
    if (saluting && !salute) k = 1.6;
    QPointF elbow = salute ? at(0.82, -0.6) : saluting ? at(-0.8, -0.7) : knapped ? at(s * 0.72, -0.7) : at(s * 0.68, -0.55);
    QPointF claw = salute ? at(0.5, -1.1) : saluting ? elbow + QPointF(-W * 0.06, -H * 0.85) : elbow + QPointF(s * W * 0.08, -H * 0.75 * k);
    shaded(p, tube({shoulder, elbow, claw}, {5.5, 5.0, 4.5}), legC, Outline::Thin);
    if (knapped) {
      // A claw of knapped stone: flat facets and a jagged cutting edge.
      const double cw = W * 0.14 * k, ch = H * 0.8 * k;
      std::vector<QPointF> edge{claw + QPointF(-cw, ch * 0.25), claw + QPointF(-cw * 1.05, -ch * 0.35), claw + QPointF(-cw * 0.45, -ch * 1.0)};
      for (int i = 0; i < 4; ++i) edge.push_back(claw + QPointF(-cw * 0.2 + (i % 2) * cw * 0.15, -ch * (0.85 - 0.2 * i)));
      edge.push_back(claw + QPointF(cw * 0.15, -ch * 0.1));
      edge.push_back(claw + QPointF(cw * 0.55, -ch * 0.7));
      edge.push_back(claw + QPointF(cw, ch * 0.25));
      QPainterPath pincer;
      pincer.addPolygon(QPolygonF(QList<QPointF>(edge.begin(), edge.end())));
      pincer.closeSubpath();
      shaded(p, pincer, d.pal.second);
      stroke(p, smoothOpen({claw + QPointF(-cw * 0.7, ch * 0.1), claw + QPointF(-cw * 0.5, -ch * 0.6)}), withAlpha(inkFor(d.pal.second), 150), 1.0);
      stroke(p, smoothOpen({claw + QPointF(cw * 0.6, ch * 0.1), claw + QPointF(cw * 0.4, -ch * 0.45)}), withAlpha(inkFor(d.pal.second), 150), 1.0);
      continue;
    }
    if (salute) k = 0.7;
    QPainterPath pincer = smoothClosed({claw + QPointF(-W * 0.13 * k, H * 0.2), claw + QPointF(-W * 0.15 * k, -H * 0.35 * k),
                                        claw + QPointF(-W * 0.02, -H * 0.75 * k), claw + QPointF(W * 0.05, -H * 0.2 * k),
                                        claw + QPointF(W * 0.14 * k, H * 0.2)});
    QPainterPath notch = hornPath(claw + QPointF(W * 0.02, H * 0.05), claw + QPointF(W * 0.03, -H * 0.6 * k), W * 0.04, 0);
    if (!salute) shaded(p, pincer.subtracted(notch), d.pal.second);
  }
  if (!saluting)
    for (int s : {-1, 1}) {
      QPointF root = at(s * 0.15, -0.4), top = at(s * 0.2, -1.05);
      inkedStroke(p, smoothOpen({root, top}), body, 2.2, 3.4);
      eye(p, top, H * 0.16 * eyeScale(d), d.eyes, d.pal.iris, {0, 0});
    }
  if (saluting)
    // Points along the front rim of its shell.
    for (int s : {-1, 1})
      for (int i = 0; i < 3; ++i)
        shaded(p, hornPath(at(s * (0.4 + 0.07 * i), -0.3 + 0.15 * i), at(s * (0.52 + 0.09 * i), -0.42 + 0.15 * i), W * 0.025, 0), shade(body, -0.1),
               Outline::Thin);
  QPainterPath shell = saluting ? smoothClosed({at(-0.62, 0.0), at(-0.5, -0.38), at(0, -0.5), at(0.5, -0.38), at(0.62, 0.0), at(0.35, 0.42), at(-0.35, 0.42)})
                                : smoothClosed({at(-0.55, 0.05), at(-0.45, -0.4), at(0, -0.55), at(0.45, -0.4), at(0.55, 0.05), at(0.3, 0.45),
                                                at(-0.3, 0.45)});
  shaded(p, shell, body);
  if (knapped) {
    // A shell layered like a cliff face: bands of stone, each its own shade.
    for (int i = 0; i < 4; ++i) {
      double y = -0.4 + 0.2 * i;
      QPainterPath band;
      band.addRect(QRectF(at(-0.6, y).x(), at(0, y).y(), W * 1.2, H * 0.1));
      clippedFill(p, shell, band, shade(body, i % 2 ? -0.18 : 0.12));
    }
    stroke(p, smoothOpen({at(-0.2, -0.5), at(-0.1, -0.2), at(-0.18, 0.1)}), withAlpha(inkFor(body), 150), 1.1);
  } else if (saluting) {
    // Brass plates riveted round the rim.
    stroke(p, smoothOpen({at(-0.5, 0.12), at(0, 0.26), at(0.5, 0.12)}), withAlpha(inkFor(body), 120), 1.1);
    for (int i = 0; i < 9; ++i) {
      QPointF r = at(-0.48 + 0.96 * i / 8, 0.1 + 0.14 * (1 - std::abs(i - 4) / 4.0));
      flat(p, ellipsePath(r, 1.8, 1.8), shade(body, 0.45), Outline::Thin);
    }
    gloss(p, shell.boundingRect(), 0.9);
  } else {
    // The carapace's ridges and layered edge.
    stroke(p, smoothOpen({at(-0.4, -0.1), at(0, -0.25), at(0.4, -0.1)}), withAlpha(inkFor(body), 140), 1.1);
    stroke(p, smoothOpen({at(-0.35, 0.15), at(0, 0.05), at(0.35, 0.15)}), withAlpha(inkFor(body), 110), 1.0);
  }
  drawMouth(p, at(0, 0.25), H * (saluting ? 0.3 : 0.35), d.eyes == EyeLook::Sharp, false);
  if (saluting) {
    // A dented helmet found on a wreck, perched tilted on the back of its shell.
    QPainterPath helm = smoothClosed({at(-0.05, -0.48), at(0.0, -0.85), at(0.22, -1.0), at(0.44, -0.86), at(0.5, -0.44)});
    helm = helm.subtracted(ellipsePath(at(0.4, -0.92), W * 0.05, H * 0.1));
    shaded(p, helm, QColor(200, 160, 70));
    stroke(p, smoothOpen({at(-0.1, -0.5), at(0.58, -0.42)}), QColor(150, 110, 40), 3.0);
    // Eyes on stalks, up in front of the helmet.
    for (int s : {0, 1}) {
      QPointF root = at(-0.3 + 0.16 * s, -0.35), top = at(-0.36 + 0.2 * s, -1.0 - 0.05 * s);
      inkedStroke(p, smoothOpen({root, top}), body, 2.2, 3.4);
      eye(p, top, H * 0.17 * eyeScale(d), d.eyes, d.pal.iris, {0, 0});
    }
    // The saluting claw, closed, held to the brim.
    const QPointF claw = at(0.5, -1.1);
    shaded(p, smoothClosed({claw + QPointF(-W * 0.11, H * 0.08), claw + QPointF(-W * 0.03, -H * 0.2), claw + QPointF(W * 0.13, -H * 0.14),
                            claw + QPointF(W * 0.15, H * 0.08), claw + QPointF(W * 0.02, H * 0.2)}), d.pal.second);
  }
  // Above the eyes, clear of their stalks and of the helmet.
  drawTypeMotifs(p, d, at(0, saluting ? -1.5 : -1.5), at(-0.15, 0.9) + QPointF(0, -H * 0.2), 11 + 5 * g);
  if (saluting) p.restore();
}

}  // namespace artgen
