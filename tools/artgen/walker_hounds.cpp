// The hounds' own parts: the scar hound's tail held out level as it stands
// guard, and the war hound's iron plates and docked tail.

#include <cmath>

#include "drawing_constants.h"
#include "walker.h"

namespace artgen {

// Held out straight behind, a little below the back: alert, not wagging.
void drawHoundLevelTail(QPainter& p, const Walker& w) {
  const QPointF r = w.tailRoot;
  const double s = w.tailSize;
  shaded(p,
         tube({r, r + QPointF(s * 0.45, s * 0.02), r + QPointF(s * 0.9, s * 0.02), r + QPointF(s * 1.3, s * 0.1)},
              {s * 0.11, s * 0.09, s * 0.07, s * 0.04}),
         w.d.pal.body);
}

// A war hound's tail is short and carried low behind it as it braces.
void drawHoundDockedTail(QPainter& p, const Walker& w) {
  const QPointF r = w.tailRoot;
  const double s = w.tailSize;
  shaded(p, tube({r, r + QPointF(s * 0.3, s * 0.12), r + QPointF(s * 0.55, s * 0.32)}, {s * 0.14, s * 0.11, s * 0.07}),
         w.d.pal.body);
}

// Iron plates grown over the war hound's shoulders and along its spine,
// overlapping like scales, each riveted.
void drawHoundArmour(QPainter& p, const Walker& w) {
  const double W = w.W, H = w.H;
  const QColor iron(128, 132, 146), dark = shade(iron, -0.2);
  // Along the back, from the withers to the rump.
  for (int i = 4; i >= 0; --i) {
    const double t = i / 4.0;
    const QPointF c = w.at(-0.3 + 0.62 * t, -0.58 + 0.16 * t * t);
    const QPainterPath plate = roundedPolygon({c + QPointF(-W * 0.1, H * 0.12), c + QPointF(-W * 0.07, -H * 0.12),
                                               c + QPointF(W * 0.08, -H * 0.14), c + QPointF(W * 0.1, H * 0.1)},
                                              0.35);
    shaded(p, plate, i % 2 ? dark : iron, Outline::Thin);
    flat(p, ellipsePath(c + QPointF(0, -H * 0.02), W * 0.012, W * 0.012), QColor(230, 232, 240), Outline::None);
  }
  // A heavy plate over the near shoulder.
  const QPointF s = w.at(-0.34, -0.3);
  const QPainterPath pauldron =
      smoothClosed({s + QPointF(-W * 0.11, H * 0.02), s + QPointF(-W * 0.07, -H * 0.2),
                    s + QPointF(W * 0.07, -H * 0.22), s + QPointF(W * 0.1, 0), s + QPointF(0, H * 0.18)});
  shaded(p, pauldron, iron, Outline::Normal);
  for (int i = 0; i < 3; ++i)
    flat(p, ellipsePath(s + QPointF(-W * 0.05 + W * 0.05 * i, -H * 0.1), W * 0.012, W * 0.014), QColor(230, 232, 240),
         Outline::None);
}

}  // namespace artgen
