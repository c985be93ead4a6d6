// The crag goat's own parts: the ledge it stands on, sure-footed, and its
// short tail flicked up.

#include <algorithm>

#include "scenery.h"
#include "walker.h"

namespace artgen {

void drawCrag(QPainter& p, const Walker& w) {
  const SceneryLayer scenery(p, w.d);
  const double W = w.W, H = w.H * 1.1;
  const double l = w.at(-0.62, 0).x(), r = w.at(0.62, 0).x();
  const QColor rock(150, 144, 140);
  // A broken ledge of rock, its flat top under the hooves and a sheer face
  // falling away in front.
  // The ledge slopes up as the goat climbs, but its foot rests level on
  // the ground: the foot is laid out level and brought into the tilted
  // body's coordinates.
  const QPointF pivot(w.d.tiltPivotX, 0);
  auto toWorld = [&](QPointF local) { return pivot + rotated(local - pivot, w.d.tilt); };
  auto toLocal = [&](QPointF world) { return pivot + rotated(world - pivot, -w.d.tilt); };
  const QPointF footL = toWorld(QPointF(l - W * 0.1, 0)), footR = toWorld(QPointF(r + W * 0.42, 0));
  const double ground = std::max(footL.y(), footR.y());
  const QPainterPath crag =
      roundedPolygon({toLocal(QPointF(footL.x(), ground)), QPointF(l + W * 0.05, -H * 0.95),
                      QPointF(l + W * 0.3, -H * 1.02), QPointF(r - W * 0.1, -H * 1.0), QPointF(r + W * 0.12, -H * 0.8),
                      QPointF(r + W * 0.3, -H * 0.35), toLocal(QPointF(footR.x(), ground))},
                     0.08);
  shaded(p, crag, rock, Outline::Thin);
  // Cracks down its face and a darker shelf under the lip.
  const QColor crack = shade(rock, -0.35);
  stroke(p,
         smoothOpen({QPointF(l + W * 0.25, -H * 0.98), QPointF(l + W * 0.3, -H * 0.6), QPointF(l + W * 0.2, -H * 0.3)}),
         crack, 1.1);
  stroke(
      p,
      smoothOpen({QPointF(r - W * 0.05, -H * 0.95), QPointF(r + W * 0.05, -H * 0.5), QPointF(r + W * 0.2, -H * 0.2)}),
      crack, 1.1);
  clippedFill(
      p, crag,
      roundedPolygon({QPointF(l, -H * 0.9), QPointF(r, -H * 0.9), QPointF(r, -H * 0.84), QPointF(l, -H * 0.84)}, 0.2),
      shade(rock, -0.2));
  p.translate(0, -H * 0.98);
}

void drawGoatTail(QPainter& p, const Walker& w) {
  const double H = w.H;
  const QPointF r = w.tailRoot + QPointF(-H * 0.05, -H * 0.1);
  const QPainterPath tail = leafPath(r, r + QPointF(H * 0.32, -H * 0.42), H * 0.11);
  shaded(p, tail, w.d.pal.body, Outline::Thin);
  clippedFill(p, tail, ellipsePath(r + QPointF(H * 0.12, -H * 0.08), H * 0.2, H * 0.1), w.d.pal.belly);
}

}  // namespace artgen
