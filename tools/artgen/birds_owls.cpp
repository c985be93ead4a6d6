// Owls: the moor owl gliding at the watcher, and the owlet looking out of its hollow.

#include <vector>

#include "birds.h"
#include "creature_parts.h"
#include "creature_plans.h"

namespace artgen {

// A moor owl gliding towards the watcher: the round face with both eyes
// forward, ear tufts, and the broad soft wings spread flat to either side.
void drawGlidingOwl(QPainter& p, const Design& d) {
  const QColor body = d.pal.body;
  const QColor wingC = mix(body, d.pal.second, 0.4);
  const QPointF c(0, -80);
  const double span = 104 + 16 * d.legLength;
  // The wings: the right one drawn, then the same mirrored for the left.
  for (int s : {1, -1}) {
    p.save();
    p.translate(c);
    p.scale(s, 1);
    p.translate(-c);
    spreadWing(p, c + QPointF(14, -14), -10, span, 40, 5, s > 0 ? wingC : sided(wingC, Side::Far), shade(wingC, -0.3));
    // Bars across the flight feathers.
    for (double t : {0.3, 0.5, 0.7}) {
      QPointF a = c + QPointF(14, -14) + rotated(QPointF(span * t, -6), -10);
      stroke(p, smoothOpen({a, a + rotated(QPointF(0, 22), -10)}), withAlpha(shade(wingC, -0.45), 150), 2.0);
    }
    p.restore();
  }
  // A short fan of a tail below, and the talons tucked under the body.
  shaded(p,
         smoothClosed({c + QPointF(-12, 24), c + QPointF(-18, 50), c + QPointF(0, 56), c + QPointF(18, 50),
                       c + QPointF(12, 24)}),
         shade(wingC, -0.1));
  const QColor skin(230, 190, 70);
  for (int s : {-1, 1}) talons(p, c + QPointF(s * 9, 38), 5, skin, 90 + s * 10);
  QPainterPath torso = ellipsePath(c + QPointF(0, 6), 27, 36);
  shaded(p, torso, body);
  clippedFill(p, torso, ellipsePath(c + QPointF(0, 18), 18, 26), d.pal.belly);
  std::vector<QPointF> chevrons;
  for (int row = 0; row < 3; ++row)
    for (int col = -1; col <= 1; ++col) chevrons.push_back(c + QPointF(col * 9 + (row % 2) * 4.5, 8 + row * 9));
  breastChevrons(p, torso, chevrons, QPointF(3, 2), shade(body, -0.35));
  const double R = 25 + 3 * d.headSize;
  const QPointF head = c + QPointF(0, -R * 1.0);
  for (int s : {-1, 1})
    shaded(p, hornPath(head + QPointF(s * R * 0.55, -R * 0.65), head + QPointF(s * R * 0.95, -R * 1.3), R * 0.2, 0),
           body);
  shaded(p, ellipsePath(head, R * 1.05, R * 0.92), body);
  for (int s : {-1, 1})
    flat(p, ellipsePath(head + QPointF(s * R * 0.42, R * 0.05), R * 0.46, R * 0.5), mix(d.pal.belly, body, 0.2),
         Outline::Thin);
  for (int s : {-1, 1}) eye(p, head + QPointF(s * R * 0.42, 0), R * 0.3, d.eyes, kOwlIris, {0, 0.05});
  drawOwlBeak(p, head, R);
  drawTypeMotifs(p, d, c + QPointF(-span * 0.55, -span * 0.55), c + QPointF(span * 0.6, -span * 0.55), 16);
}

}  // namespace artgen
