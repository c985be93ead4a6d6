// Insects of the ground: the cog beetle and, grown, the cog scarab at its
// mill wheel.

#include <cmath>
#include <vector>

#include "creature_plans.h"
#include "drawing_constants.h"
#include "insect_parts.h"
#include "insects.h"
#include "scenery.h"

namespace artgen {

namespace {

// Short legs set along the underside of the dome, splayed fore and aft and
// bent at the knee, so the beetle crouches low on six feet.
void crouchingLegs(QPainter& p, const Hexapod& h, Side side) {
  const double off = legOffset(side);
  for (int i = 0; i < 3; ++i) {
    double spread = (i - 1) * 1.0;
    QPointF root(h.thorax.x() + h.ax * 0.15 + spread * h.ax * 0.45 + off, h.thorax.y() + h.ay * 0.55);
    QPointF knee =
        root + QPointF(spread * h.legLen * 0.75 - (i == 1 ? h.legLen * 0.3 : 0), h.legLen * (i == 1 ? 0.2 : 0.05));
    QPointF foot(knee.x() + spread * h.legLen * 0.45 + (i == 1 ? h.legLen * 0.2 : 0), -1);
    jointedLeg(p, root, knee, foot, 3.0, sided(h.legC, side));
  }
}

// A mill wheel of wood, its paddles dipping into the river below it.
void millWheel(QPainter& p, QPointF c, double r) {
  const QColor wood(140, 100, 66);
  for (int i = 0; i < 10; ++i) {
    const QPointF dir = rotated(QPointF(1, 0), 36.0 * i);
    shaded(
        p,
        roundedPolygon(
            {c + dir * (r * 0.92) + rotated(dir, 90) * (r * 0.1), c + dir * (r * 1.18) + rotated(dir, 90) * (r * 0.1),
             c + dir * (r * 1.18) - rotated(dir, 90) * (r * 0.1), c + dir * (r * 0.92) - rotated(dir, 90) * (r * 0.1)},
            0.1),
        shade(wood, -0.1), Outline::Thin);
  }
  QPainterPath rim = ellipsePath(c, r, r).subtracted(ellipsePath(c, r * 0.8, r * 0.8));
  shaded(p, rim, wood);
  for (int i = 0; i < 4; ++i) {
    const QPointF dir = rotated(QPointF(r * 0.82, 0), 45.0 * i);
    shaded(p, capsule(c - dir, c + dir, r * 0.06, r * 0.06), shade(wood, 0.08), Outline::Thin);
  }
  shaded(p, ellipsePath(c, r * 0.16, r * 0.16), shade(wood, -0.2), Outline::Thin);
}

// A scarab's digging foreleg: a broad shin toothed along its outer edge.
void toothedLeg(QPainter& p, QPointF root, QPointF knee, QPointF foot, double w, const QColor& c) {
  shaded(p, tube({root, knee, foot}, {w, w * 1.05, w * 0.8}), c, Outline::Thin);
  const QPointF along = foot - knee;
  const double len = std::hypot(along.x(), along.y());
  if (len < 1) return;
  const QPointF u = along / len, n(u.y(), -u.x());
  for (int i = 0; i < 3; ++i) {
    const QPointF base = knee + along * (0.3 + 0.25 * i) + n * w * 0.6;
    shaded(p, hornPath(base, base + n * w * 1.4 + u * w * 0.5, w * 0.45, 0), c, Outline::Thin);
  }
}

}  // namespace

void drawCogBeetle(QPainter& p, const Design& d) {
  // A young beetle, small and round with a big head, its wing cases parted
  // on the gears that tick inside; one it has shed lies on the ground.
  Hexapod h = hexapodOf(d, 9);
  h.ax *= 1.1;
  h.ay *= 1.3;
  placeTrunk(h, d, h.legLen * 0.5, 2, 1.3);
  const double R = h.R;
  h.head = h.thorax + QPointF(-h.ax * 0.45 - R * 0.9, R * 0.15);
  // The gear it shed, lying on its side in front of it.
  gear(p, QPointF(h.head.x() - R * 1.2, -R * 0.32), R * 0.42, d.pal.horn);
  crouchingLegs(p, h, Side::Far);
  QPainterPath cases = wingCases(h);
  shaded(p, cases, h.body);
  // The cases parted along the seam, the works showing in the gap.
  const QPointF t = h.thorax, a = h.abdomen;
  QPainterPath gap = smoothClosed({t + QPointF(-h.ax * 0.1, -h.ay * 1.0), a + QPointF(h.ax * 0.35, -h.ay * 0.75),
                                   a + QPointF(h.ax * 0.8, h.ay * 0.3), a + QPointF(h.ax * 0.1, -h.ay * 0.2)});
  clippedFill(p, cases, gap, QColor(60, 52, 56));
  p.save();
  p.setClipPath(cases.intersected(gap), Qt::IntersectClip);
  gear(p, a + QPointF(-h.ax * 0.1, -h.ay * 0.55), h.ay * 0.4, QColor(214, 176, 90));
  gear(p, a + QPointF(h.ax * 0.45, -h.ay * 0.15), h.ay * 0.3, d.pal.horn);
  p.restore();
  gloss(p, cases.boundingRect(), 1.2);
  crouchingLegs(p, h, Side::Near);
  roundHead(p, d, h, 1.5, Feelers::Clubbed, h.body);
  mandibles(p, d, h);
  insectFace(p, d, h);
  hexapodMotifs(p, d, h);
}

void drawCogScarab(QPainter& p, const Design& d) {
  // Grown, it keeps the old mill wheel turning the way its kind rolls its
  // ball: a great broad scarab head down on its toothed forelegs, its back
  // end raised and its hind legs shoving the wheel's rim, a shield over its
  // shoulders and a curved horn on its head.
  Hexapod h = hexapodOf(d, 9);
  h.ax *= 1.45;
  h.ay *= 1.55;
  placeTrunk(h, d, h.legLen * 0.9, 2, 1.4);
  const double R = h.R;
  h.head = h.thorax + QPointF(-h.ax * 0.5 - R * 0.75, h.ay * 0.2);
  // Tipped forward on its head end, the tail raised.
  const QPointF pivot(h.head.x(), h.head.y());
  QTransform tilt;
  tilt.translate(pivot.x(), pivot.y());
  tilt.rotate(-18);
  tilt.translate(-pivot.x(), -pivot.y());
  auto on = [&](QPointF at) { return tilt.map(at); };
  // The wheel behind it, and the mill race running low under it.
  const double wr = h.ay * 1.15;
  const QPointF tail = on(h.abdomen + QPointF(h.ax * 0.95, 0));
  const QPointF wc(tail.x() + wr * 0.55, -wr * 1.12);
  {
    const SceneryLayer scenery(p, d);
    shaded(p,
           roundedPolygon({QPointF(wc.x() - wr * 0.9, 0), QPointF(wc.x() - wr * 0.9, -wr * 0.2),
                           QPointF(wc.x() + wr * 1.3, -wr * 0.2), QPointF(wc.x() + wr * 1.3, 0)},
                          0.05),
           QColor(130, 180, 214), Outline::Thin);
    for (int i = 0; i < 3; ++i)
      stroke(p,
             smoothOpen({QPointF(wc.x() - wr * (0.7 - 0.7 * i), -wr * 0.1),
                         QPointF(wc.x() - wr * (0.5 - 0.7 * i), -wr * 0.14),
                         QPointF(wc.x() - wr * (0.3 - 0.7 * i), -wr * 0.1)}),
             kWaterBlue, 1.4);
  }
  millWheel(p, wc, wr);
  // Legs drawn outside the tilt so that their feet stay on the ground: the
  // hind pair up on the wheel's rim, the middle pair braced, the toothed
  // front pair dug in ahead of its head.
  auto legs = [&](Side side) {
    const double off = legOffset(side);
    const QColor c = sided(h.legC, side);
    const double w = 3.6 + 0.6 * h.g;
    const QPointF hindRoot = on(h.abdomen + QPointF(h.ax * 0.2 + off, h.ay * 0.55));
    const QPointF rimAt = wc + rotated(QPointF(-wr * 1.02, 0), side == Side::Far ? -35 : -20);
    jointedLeg(p, hindRoot, (hindRoot + rimAt) / 2 + QPointF(-h.legLen * 0.1, h.legLen * 0.75), rimAt, w, c);
    const QPointF midRoot = on(h.thorax + QPointF(h.ax * 0.25 + off, h.ay * 0.6));
    const QPointF midFoot(midRoot.x() + h.legLen * 0.5, -1);
    jointedLeg(p, midRoot, midRoot + QPointF(h.legLen * 0.7, h.legLen * 0.15), midFoot, w, c);
    const QPointF foreRoot = on(h.thorax + QPointF(-h.ax * 0.2 + off, h.ay * 0.55));
    const QPointF foreFoot(h.head.x() - R * 1.3 - off, -1);
    toothedLeg(p, foreRoot, foreRoot + QPointF(-h.legLen * 0.2, h.legLen * 0.45), foreFoot, w * 1.1, c);
  };
  legs(Side::Far);
  p.save();
  p.setTransform(tilt, true);
  // Broad wing cases, square-shouldered and round behind, ribbed along
  // their length, with the works of its gears at the seam.
  const QPointF t = h.thorax, a = h.abdomen;
  const double ax = h.ax, ay = h.ay;
  // Its wings half open from under the cases as it heaves, ready to fly.
  for (Side side : {Side::Far, Side::Near}) {
    const QPointF root = t + QPointF(ax * 0.35, -ay * 0.95);
    const double ang = side == Side::Far ? -28 : -10;
    clearWing(p, root, root + rotated(QPointF(ax * 1.5, 0), ang), ay * 0.32, side);
  }
  QPainterPath cases = smoothClosed({t + QPointF(ax * 0.02, -ay * 1.0), a + QPointF(ax * 0.05, -ay * 1.2),
                                     a + QPointF(ax * 0.85, -ay * 0.75), a + QPointF(ax * 1.0, ay * 0.1),
                                     a + QPointF(ax * 0.2, ay * 0.72), t + QPointF(ax * 0.05, ay * 0.7)});
  shaded(p, cases, h.body);
  for (int i = 1; i <= 3; ++i) {
    const double v = -0.85 + 0.38 * i;
    stroke(p,
           smoothOpen({t + QPointF(ax * 0.12, ay * v), a + QPointF(ax * 0.2, ay * (v - 0.1)),
                       a + QPointF(ax * 0.8, ay * v * 0.6)}),
           withAlpha(inkFor(h.body), 90), 0.9);
  }
  caseSeam(p, d, h, cases);
  // The shield over its shoulders, riveted.
  QPainterPath shield = smoothClosed({t + QPointF(-ax * 0.45, -ay * 0.15), t + QPointF(-ax * 0.3, -ay * 0.8),
                                      t + QPointF(ax * 0.05, -ay * 0.98), t + QPointF(ax * 0.14, -ay * 0.2),
                                      t + QPointF(ax * 0.05, ay * 0.55), t + QPointF(-ax * 0.35, ay * 0.45)});
  shaded(p, shield, shade(h.body, 0.06));
  for (int i = 0; i < 5; ++i)
    flat(p, ellipsePath(t + QPointF(-ax * 0.32 + i * ax * 0.09, -ay * (0.6 - 0.04 * (i % 2))), 1.8, 1.8),
         shade(d.pal.horn, 0.3), Outline::Thin);
  roundHead(p, d, h, 0.6, Feelers::Clubbed, h.body);
  // The rake of its head, toothed like its forelegs, and its curved horn.
  for (int i = 0; i < 3; ++i)
    shaded(p,
           hornPath(h.head + QPointF(-R * 0.7, R * (0.1 + 0.28 * i)), h.head + QPointF(-R * 1.25, R * (0.05 + 0.3 * i)),
                    R * 0.14, 0),
           shade(h.body, -0.2), Outline::Thin);
  shaded(p, hornPath(h.head + QPointF(-R * 0.2, -R * 0.6), h.head + QPointF(-R * 0.9, -R * 2.6), R * 0.45, R * 0.5),
         shade(h.body, -0.25));
  insectFace(p, d, h);
  p.restore();
  legs(Side::Near);
  drawTypeMotifs(p, d, wc + QPointF(0, -wr * 1.9), on(h.head) + QPointF(-R * 0.4, -R * 3.4), 11 + 5 * h.g);
}

}  // namespace artgen
