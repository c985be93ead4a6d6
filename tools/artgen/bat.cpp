// A bat face on, membrane wings spread wide, great ears up for the echo.

#include <cmath>

#include "creature_parts.h"
#include "creature_plans.h"

namespace artgen {

void drawBat(QPainter& p, const Design& d) {
  const double g = d.growth;
  const double R = 20 + 6 * d.headSize;
  const QPointF body(0, -(60 + 20 * g));
  const double span = 70 + 24 * d.bulk + 30 * g;
  // Two membrane wings spread wide, fingers showing.
  for (int s : {-1, 1}) {
    p.save();
    p.translate(body + QPointF(0, -R * 0.2));
    p.scale(s, 1);
    drawWing(p, d, QPointF(R * 0.3, 0), span, -10, s > 0 ? Side::Near : Side::Far, WingKind::Membrane);
    p.restore();
  }
  QPainterPath torso = ellipsePath(body + QPointF(0, R * 0.6), R * 0.7, R * 1.0);
  shaded(p, torso, d.pal.body);
  clippedFill(p, torso, ellipsePath(body + QPointF(0, R * 1.0), R * 0.45, R * 0.6), d.pal.belly);
  for (int s : {-1, 1})
    stroke(p, smoothOpen({body + QPointF(s * R * 0.3, R * 1.5), body + QPointF(s * R * 0.4, R * 2.0)}),
           inkFor(d.pal.body), 2.0);
  const QPointF head = body + QPointF(0, -R * 0.55);
  // Great ears, for hearing the echo.
  for (int s : {-1, 1})
    shaded(
        p,
        hornPath(head + QPointF(s * R * 0.45, -R * 0.4), head + QPointF(s * R * 1.0, -R * 1.7), R * 0.35, s * R * 0.1),
        d.pal.body);
  shaded(p, ellipsePath(head, R * 0.85, R * 0.75), d.pal.body);
  drawFace(p, d, head + QPointF(0, R * 0.05), R * 0.8);
  for (int s : {-1, 1})
    flat(p, hornPath(head + QPointF(s * R * 0.15, R * 0.35), head + QPointF(s * R * 0.16, R * 0.6), R * 0.07, 0),
         QColor(255, 255, 255), Outline::Thin);
  drawTypeMotifs(p, d, body + QPointF(-span * 0.6, -span * 0.55), body + QPointF(span * 0.6, -span * 0.5), 12 + 5 * g);
}

}  // namespace artgen
