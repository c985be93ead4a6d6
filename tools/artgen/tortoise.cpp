// A tortoise: a high plated dome on stumpy legs, the head out on a wrinkled neck.

#include <cmath>

#include "creature_parts.h"
#include "creature_plans.h"
#include "rng.h"

namespace artgen {

void drawTortoise(QPainter& p, const Design& d) {
  const double g = d.growth;
  const double W = 88 + 20 * d.bulk;
  const double H = 52 + 10 * d.stretch;
  const QPointF bc(8, -(10 + H * 0.5));
  auto at = [&](double x, double y) { return bc + QPointF(x * W, y * H); };
  const QColor skin = mix(d.pal.body, QColor(150, 140, 110), 0.4);
  // Stumpy, scaly legs under the rim of the shell.
  for (double x : {-0.32, 0.3}) {
    for (Side side : {Side::Far, Side::Near}) {
      double off = side == Side::Far ? 7 : 0;
      QPainterPath leg = roundedPolygon({at(x, 0.2) + QPointF(off - 8, 0), at(x, 0.2) + QPointF(off + 8, 0),
                                         QPointF(at(x, 0).x() + off + 9, 0), QPointF(at(x, 0).x() + off - 9, 0)},
                                        0.3);
      shaded(p, leg, sided(skin, side));
    }
  }
  // Head on a wrinkled neck, stretched forward.
  QPointF head = at(-0.66, -0.15);
  shaded(p, capsule(at(-0.4, 0.15), head, H * 0.18, H * 0.16), skin);
  for (int i = 0; i < 3; ++i)
    stroke(p, smoothOpen({at(-0.45 - 0.05 * i, 0.0), at(-0.47 - 0.05 * i, 0.2)}), withAlpha(inkFor(skin), 120), 1.0);
  QPainterPath skull = ellipsePath(head, H * 0.24, H * 0.2);
  shaded(p, skull, skin);
  eye(p, head + QPointF(-H * 0.05, -H * 0.06), H * 0.07, EyeLook::Sleepy, d.pal.iris, {-0.2, 0});
  stroke(p, smoothOpen({head + QPointF(-H * 0.22, H * 0.06), head + QPointF(-H * 0.08, H * 0.1)}), inkFor(skin), 1.2);
  // The high dome and its plates.
  QPainterPath dome = smoothClosed({at(-0.5, 0.25), at(-0.42, -0.45), at(0, -0.72), at(0.42, -0.5), at(0.52, 0.25)});
  shaded(p, dome, d.pal.second);
  QPainterPath plates;
  for (int i = -1; i <= 1; ++i)
    plates.addPath(roundedPolygon(
        {at(i * 0.28 - 0.1, -0.05 - (i == 0 ? 0.3 : 0.1)), at(i * 0.28 + 0.1, -0.05 - (i == 0 ? 0.3 : 0.1)),
         at(i * 0.28 + 0.12, 0.12), at(i * 0.28 - 0.12, 0.12)},
        0.3));
  clippedFill(p, dome, plates, shade(d.pal.second, 0.2));
  stroke(p, smoothOpen({at(-0.52, 0.25), at(0, 0.32), at(0.54, 0.25)}), shade(d.pal.second, -0.35), 3.0);
  if (d.feature == Feature::Barnacles) {
    Rng rng(d.seed + 83);
    for (int i = 0; i < 6; ++i) {
      QPointF c = at(rng.range(-0.3, 0.35), rng.range(-0.55, -0.2));
      shaded(p, ellipsePath(c, 3.6, 3.0), QColor(226, 220, 200), Outline::Thin);
      flat(p, ellipsePath(c, 1.2, 1.0), QColor(90, 80, 70), Outline::None);
    }
  }
  drawTypeMotifs(p, d, at(0.05, -1.0), at(0.6, -0.5), 12 + 5 * g);
}

}  // namespace artgen
