// A toad sitting up: a wide flat body, the head sunk into it, a throat sac and bulging eyes.

#include <cmath>

#include "creature_parts.h"
#include "creature_plans.h"
#include "rng.h"

namespace artgen {

void drawToad(QPainter& p, const Design& d) {
  const double g = d.growth;
  const double W = 80 + 20 * d.bulk + 16 * g;
  const double H = 46 + 10 * d.stretch + 14 * g;  // it swells as it grows
  const QPointF bc(4, -H * 0.5 - 4);
  auto at = [&](double x, double y) { return bc + QPointF(x * W, y * H); };
  const QColor body = d.pal.body;
  // Folded hind legs at the sides, splayed front feet.
  for (Side side : {Side::Far, Side::Near}) {
    double off = side == Side::Far ? -6 : 0;
    shaded(p, ellipsePath(at(0.32, 0.2) + QPointF(off, 0), W * 0.22, H * 0.32), sided(body, side));
    shaded(p, ellipsePath(QPointF(at(0.38, 0).x() + off, -4), W * 0.16, 5), sided(shade(body, -0.1), side));
    QPointF shoulder = at(-0.3, 0.2) + QPointF(off, 0);
    shaded(p, capsule(shoulder, QPointF(shoulder.x() - 6, -4), 6, 5), sided(body, side));
    for (int t = -1; t <= 1; ++t)
      shaded(p, ellipsePath(QPointF(shoulder.x() - 8 + t * 5, -2.5), 3.2, 2.4), sided(d.pal.belly, side),
             Outline::Thin);
  }
  // A wide, flat body and the head sunk into it.
  QPainterPath torso = smoothClosed({at(-0.55, 0.1), at(-0.45, -0.45), at(-0.1, -0.62), at(0.35, -0.5), at(0.55, 0.0),
                                     at(0.35, 0.45), at(-0.3, 0.48)});
  shaded(p, torso, body);
  clippedFill(p, torso, ellipsePath(at(-0.3, 0.45), W * 0.35, H * 0.3), d.pal.belly);
  // Warts.
  Rng rng(d.seed + 81);
  for (int i = 0; i < 7; ++i)
    shaded(p, ellipsePath(at(rng.range(-0.1, 0.45), rng.range(-0.45, 0.1)), W * 0.025, W * 0.022),
           shade(d.pal.second, 0.1), Outline::Thin);
  // The throat sac it puffs up.
  QPainterPath sac = ellipsePath(at(-0.42 - 0.1 * g, 0.28 - 0.1 * g), W * (0.14 + 0.14 * g), H * (0.2 + 0.16 * g));
  shaded(p, sac, mix(d.pal.belly, d.pal.second, 0.3), Outline::Thin);
  // Eyes on top of the head, bulging.
  for (int s : {0, 1}) {
    QPointF c = at(-0.34 + s * 0.2, -0.62 - 0.02 * s);
    shaded(p, ellipsePath(c, W * 0.1, W * 0.09), body);
    eye(p, c + QPointF(0, -1), W * 0.065, d.eyes, d.pal.iris, {-0.2, 0});
  }
  stroke(p, smoothOpen({at(-0.56, 0.02), at(-0.35, 0.1), at(-0.1, 0.05)}), inkFor(body), 1.4);
  drawTypeMotifs(p, d, at(0.15, -0.95), at(0.55, -0.7), 12 + 5 * g);
}

}  // namespace artgen
