// The rime stoat's line. A stoat is frost white with a dark brown cap and a
// thin saddle down its back, the last of its summer coat, and a black tail
// tip; the wolverine it grows into is that brown all over but for a frost
// white band along its flanks and across its brow, its tail tipped black.

#include "walker_stoats.h"

#include <cmath>
#include <vector>

#include "creature_plans.h"
#include "drawing_constants.h"
#include "walker.h"

namespace artgen {

void drawStoatHead(QPainter& p, const Design& d, QPointF h, double R) {
  auto at = [&](double x, double y) { return h + QPointF(x * R, y * R); };
  const QColor white = d.pal.body, brown = mix(kRimeLineBrown, white, 0.15);
  // The far ear, small and round, low at the back.
  shaded(p, ellipsePath(at(0.55, -0.55), R * 0.24, R * 0.22), sided(brown, Side::Far), Outline::Thin);
  const QPainterPath skull =
      smoothClosed({at(0.85, -0.1), at(0.5, -0.62), at(-0.2, -0.66), at(-0.9, -0.42), at(-1.45, -0.12), at(-1.5, 0.12),
                    at(-1.0, 0.42), at(0.0, 0.6), at(0.8, 0.35)});
  shaded(p, skull, white);
  // The cap, from the nose over the crown, the cheeks and chin white.
  clippedFill(p, skull,
              smoothClosed({at(-1.6, -0.05), at(-0.9, -0.8), at(0.4, -0.9), at(1.0, -0.3), at(0.4, -0.12),
                            at(-0.4, -0.06), at(-1.2, 0.06)}),
              brown);
  flat(p, ellipsePath(at(-1.44, -0.02), R * 0.13, R * 0.11), kNoseInk, Outline::None);
  for (int i = -1; i <= 1; ++i)
    stroke(p, smoothOpen({at(-1.2, 0.12), at(-1.5, 0.1 + 0.1 * i), at(-1.75, 0.12 + 0.22 * i)}),
           withAlpha(inkFor(white), 150), 0.8);
  // The near ear, rimmed white as the stoat's are.
  shaded(p, ellipsePath(at(0.35, -0.62), R * 0.27, R * 0.25), brown, Outline::Thin);
  flat(p, ellipsePath(at(0.35, -0.6), R * 0.14, R * 0.12), white, Outline::None);
  eye(p, at(-0.62, -0.2), R * 0.19 * eyeScale(d), d.eyes, d.pal.iris, {-0.2, 0.05});
}

void drawStoatSaddle(QPainter& p, const Walker& w) {
  auto at = [&](double x, double y) { return w.at(x, y); };
  const QPainterPath torso = walkerTorso(w);
  const QColor brown = mix(kRimeLineBrown, w.d.pal.body, 0.15);
  clippedFill(p, torso, leafPath(at(-0.66, -0.5), at(0.62, -0.45), w.H * 0.3), brown);
  // Rime on the guard hairs of its saddle.
  std::vector<QPointF> frost;
  for (int i = 0; i <= 12; ++i) {
    const double t = i / 12.0;
    frost.push_back(at(-0.4 + 0.8 * t, -0.5 - 0.08 * std::sin(t * kPi) - (i % 2 ? 0.1 : 0.03)));
  }
  for (int i = 12; i >= 0; --i) frost.push_back(at(-0.4 + 0.8 * i / 12.0, -0.44 - 0.08 * std::sin(i / 12.0 * kPi)));
  shaded(p, smoothClosed(frost), QColor(214, 236, 248), Outline::Thin);
}

}  // namespace artgen
