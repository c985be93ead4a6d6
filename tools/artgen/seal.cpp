// A seal raised on its front flippers, the tail flippers fanned behind.

#include <cmath>

#include "creature_parts.h"
#include "creature_plans.h"

namespace artgen {

void drawSeal(QPainter& p, const Design& d) {
  const double g = d.growth;
  const double W = 100 + 20 * d.bulk + 16 * g;
  const double H = 44 + 10 * d.stretch + 8 * g;
  const QPointF bc(8, -H * 0.45);
  auto at = [&](double x, double y) { return bc + QPointF(x * W, y * H); };
  const QColor body = d.pal.body;
  // The tail flippers fan out behind.
  for (int s : {-1, 1})
    shaded(p, leafPath(at(0.45, 0.25), at(0.68, 0.32 + 0.25 * s), H * 0.14), shade(body, s > 0 ? 0 : -0.15));
  // The body rises from the tail to a raised chest and head.
  QPainterPath torso = smoothClosed({at(0.5, 0.3), at(0.2, -0.1), at(-0.2, -0.55), at(-0.42, -0.95), at(-0.55, -0.65),
                                     at(-0.45, 0.05), at(-0.2, 0.45), at(0.2, 0.48)});
  shaded(p, torso, body);
  clippedFill(p, torso, ellipsePath(at(-0.3, 0.2), W * 0.2, H * 0.55), d.pal.belly);
  drawMarkings(p, d, torso);
  // A front flipper planted on the ground.
  shaded(p, leafPath(at(-0.25, -0.1), at(-0.35, 0.48), H * 0.14), shade(body, -0.1));
  QPointF head = at(-0.5, -1.05);
  const double R = H * 0.42;
  shaded(p, ellipsePath(head, R, R * 0.88), body);
  shaded(p, ellipsePath(head + QPointF(-R * 0.55, R * 0.3), R * 0.5, R * 0.38), mix(d.pal.belly, body, 0.2),
         Outline::Thin);
  if (g > 0.9) {
    // The twin tusks of the last stage.
    for (int s : {0, 1})
      shaded(p,
             hornPath(head + QPointF(-R * (0.7 - 0.25 * s), R * 0.55), head + QPointF(-R * (0.75 - 0.25 * s), R * 1.6),
                      R * 0.1, R * 0.06),
             QColor(246, 240, 222), Outline::Thin);
  }
  for (int s : {0, 1})
    for (int i = -1; i <= 1; ++i)
      stroke(p, smoothOpen({head + QPointF(-R * 0.7, R * 0.3), head + QPointF(-R * 1.3, R * (0.2 + 0.18 * i) + s)}),
             withAlpha(inkFor(body), 140), 0.9);
  flat(p, ellipsePath(head + QPointF(-R * 0.95, R * 0.12), R * 0.13, R * 0.09), QColor(40, 30, 40), Outline::None);
  for (int s : {0, 1})
    eye(p, head + QPointF(-R * (0.45 - 0.5 * s), -R * 0.2), R * 0.2 * eyeScale(d), d.eyes, d.pal.iris, {-0.2, 0});
  if (d.feature == Feature::CarriedStone)
    shaded(p, ellipsePath(at(-0.38, 0.3), W * 0.07, H * 0.13), QColor(150, 150, 160));
  drawTypeMotifs(p, d, at(0.2, -0.75), head + QPointF(R * 0.6, -R * 1.5), 12 + 5 * g);
}

}  // namespace artgen
