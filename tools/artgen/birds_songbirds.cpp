// The lark that sings the sun up.

#include "birds.h"

#include <vector>

#include "creature_parts.h"
#include "creature_plans.h"

namespace artgen {

// A lark that sings the sun up: perched on a tuft, breast thrown out, head
// back and bill open to the sky, a crest of rays raised.
void drawSingingLark(QPainter& p, const Design& d) {
  const double W = 52 + 14 * d.bulk, H = 36 + 8 * d.stretch;
  const double tuft = 14;
  const QPointF bc(6, -(tuft + 10 + H * 0.5));
  // The body is drawn tilted back, breast up.
  auto at = [&](double x, double y) { return bc + rotated(QPointF(x * W, y * H), 32); };
  const QColor body = d.pal.body;
  // The tuft of grass it perches on.
  for (int i = 0; i < 7; ++i) {
    double x = -22 + i * 7.5;
    shaded(p, leafPath(QPointF(x, 0), QPointF(x + (i - 3) * 3.0, -tuft - 6 * ((i * 5) % 3)), 2.6), QColor(110, 160, 80),
           Outline::Thin);
  }
  // A long tail pointing down and back.
  for (int i = 0; i < 3; ++i)
    shaded(p, leafPath(at(0.36, 0.0), at(0.36, 0.0) + QPointF(W * (0.5 + 0.05 * i), H * (0.05 + 0.12 * i)), W * 0.06),
           i % 2 ? d.pal.second : shade(d.pal.second, -0.15));
  const QColor legC(200, 150, 90);
  for (double x : {-0.06, 0.06}) {
    QPointF hip = at(x, 0.42), foot(bc.x() + x * W - 4, -tuft + 2);
    inkedStroke(p, smoothOpen({hip, foot}), legC, 2.6, 3.8);
    for (double toe : {-6.0, -2.0, 5.0}) inkedStroke(p, smoothOpen({foot, foot + QPointF(toe, 2)}), legC, 1.2, 2.2);
  }
  QPainterPath torso = smoothClosed({at(-0.5, -0.1), at(-0.3, -0.48), at(0.15, -0.46), at(0.46, -0.1), at(0.36, 0.3),
                                     at(-0.05, 0.5), at(-0.42, 0.32)});
  shaded(p, torso, body);
  clippedFill(p, torso, ellipsePath(at(-0.35, 0.25), W * 0.34, H * 0.42), d.pal.belly);
  // A lark's streaked back and breast.
  QPainterPath streaks;
  for (int i = 0; i < 7; ++i) {
    QPointF c = at(-0.35 + 0.1 * i, -0.28 + 0.18 * (i % 3));
    streaks.addPath(leafPath(c, c + QPointF(4, 3), 1.1));
  }
  clippedFill(p, torso, streaks, shade(body, -0.35));
  QPainterPath wing =
      smoothClosed({at(-0.15, -0.3), at(0.25, -0.36), at(0.62, -0.05), at(0.7, 0.15), at(0.2, 0.18), at(-0.1, 0.05)});
  const QColor wingC = mix(body, d.pal.second, 0.5);
  shaded(p, wing, wingC);
  for (double t : {0.0, 0.12, 0.24})
    stroke(p, smoothOpen({at(0.0 + t, -0.15 + t * 0.5), at(0.55, 0.05 + t * 0.3)}), withAlpha(inkFor(wingC), 130), 0.9);
  const double R = 13 + 5 * d.headSize;
  const QPointF head = at(-0.55, -0.42) + QPointF(0, -R * 0.55);
  // The crest of rays, fanned back from the crown.
  for (int i = 0; i < 5; ++i) {
    QPointF root = head + QPointF(R * 0.1, -R * 0.7);
    shaded(p, leafPath(root, root + rotated(QPointF(0, -R * 1.05), 10 + i * 18), R * 0.13), d.pal.second,
           Outline::Thin);
  }
  shaded(p, ellipsePath(head, R, R * 0.95), body);
  // The bill, open to the sky.
  const QPointF base = head + QPointF(-R * 0.7, -R * 0.3);
  const QColor beakC(230, 170, 70);
  QPainterPath upper, lower;
  upper.moveTo(base + QPointF(R * 0.1, -R * 0.25));
  upper.lineTo(base + QPointF(-R * 0.55, -R * 0.75));
  upper.lineTo(base + QPointF(R * 0.05, R * 0.05));
  upper.closeSubpath();
  lower.moveTo(base + QPointF(R * 0.05, R * 0.05));
  lower.lineTo(base + QPointF(-R * 0.8, -R * 0.15));
  lower.lineTo(base + QPointF(R * 0.15, R * 0.3));
  lower.closeSubpath();
  shaded(p, lower, shade(beakC, -0.1), Outline::Thin);
  shaded(p, upper, beakC, Outline::Thin);
  eye(p, head + QPointF(-R * 0.1, -R * 0.15), R * 0.27 * eyeScale(d), EyeLook::Round, d.pal.iris, {-0.25, -0.2});
  // Its song, rising.
  for (int i = 0; i < 3; ++i) {
    double k = 1.0 + 0.45 * i;
    QPointF c = base + QPointF(-R * 0.6, -R * 0.6);
    QPainterPath arc;
    arc.arcMoveTo(QRectF(c.x() - R * k, c.y() - R * k, 2 * R * k, 2 * R * k), 100);
    arc.arcTo(QRectF(c.x() - R * k, c.y() - R * k, 2 * R * k, 2 * R * k), 100, 60);
    stroke(p, arc, withAlpha(shade(d.pal.second, -0.2), 200), 1.6);
  }
  drawTypeMotifs(p, d, bc + QPointF(W * 0.75, -H * 0.9), head + QPointF(R * 1.8, -R * 1.9), 14);
}

}  // namespace artgen
