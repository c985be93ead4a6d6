// A kite of tin, riveted at its edges, its tail string hung with bows.

#include <vector>

#include "birds.h"
#include "creature_parts.h"
#include "creature_plans.h"

namespace artgen {

void drawToyKite(QPainter& p, const Design& d) {
  const double g = d.growth;
  const double S = 48 + 14 * d.bulk + 10 * g;
  const QPointF c(0, -(S * 2.2));
  QPainterPath kite = roundedPolygon({c + QPointF(0, -S), c + QPointF(S * 0.72, -S * 0.15), c + QPointF(0, S * 1.05),
                                      c + QPointF(-S * 0.72, -S * 0.15)},
                                     0.06);
  // The tail string with its bows, hanging in a curve to the ground.
  std::vector<QPointF> string{c + QPointF(0, S * 1.05), c + QPointF(S * 0.35, S * 1.5), c + QPointF(S * 0.1, S * 1.9),
                              QPointF(c.x() + S * 0.45, -S * 0.05)};
  stroke(p, smoothOpen(string), QColor(90, 80, 90), 1.4);
  for (int i = 1; i <= 3; ++i) {
    QPointF b = string[static_cast<std::size_t>(i)];
    for (int s : {-1, 1})
      shaded(p, leafPath(b, b + QPointF(s * S * 0.2, -S * 0.05), S * 0.07), d.pal.second, Outline::Thin);
  }
  shaded(p, kite, d.pal.body);
  stroke(p, smoothOpen({c + QPointF(0, -S), c + QPointF(0, S * 1.05)}), shade(d.pal.body, -0.4), 1.4);
  stroke(p, smoothOpen({c + QPointF(-S * 0.72, -S * 0.15), c + QPointF(S * 0.72, -S * 0.15)}), shade(d.pal.body, -0.4),
         1.4);
  // Rivets along the hammered edges.
  for (double t : {0.25, 0.5, 0.75})
    for (QPointF e : {QPointF(S * 0.72, -S * 0.15), QPointF(-S * 0.72, -S * 0.15)})
      flat(p, ellipsePath(c + QPointF(0, -S) + (c + e - (c + QPointF(0, -S))) * t, 1.6, 1.6), shade(d.pal.body, 0.4),
           Outline::Thin);
  drawFace(p, d, c + QPointF(0, S * 0.1), S * 0.45);
  drawTypeMotifs(p, d, c + QPointF(S * 0.75, -S * 0.7), c + QPointF(-S * 0.8, -S * 0.6), 13 + 5 * g);
}

}  // namespace artgen
