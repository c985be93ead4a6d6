// The toads: the young fume toad crouched and puffing its yellow fog, and
// the grown bog toad sitting up in its marsh to bellow.

#include <cmath>

#include "beasts.h"
#include "creature_parts.h"
#include "creature_plans.h"
#include "rng.h"

namespace artgen {

namespace {

// Warts scattered over the back, `count` of them within the box (x0..x1, y0..y1) in body units.
void warts(QPainter& p, const Design& d, QPointF bc, double W, double H, int count, double size) {
  Rng rng(d.seed + 81);
  for (int i = 0; i < count; ++i) {
    const QPointF at = bc + QPointF(rng.range(-0.15, 0.45) * W, rng.range(-0.45, 0.15) * H);
    shaded(p, ellipsePath(at, W * size, W * size * 0.88), shade(d.pal.second, 0.1), Outline::Thin);
  }
}

// A bulging eye on top of the head.
void bulgingEye(QPainter& p, const Design& d, QPointF c, double r, const QColor& lid) {
  shaded(p, ellipsePath(c, r, r * 0.9), lid);
  eye(p, c + QPointF(0, -r * 0.1), r * 0.66, d.eyes, d.pal.iris, {-0.2, 0});
}

// A puff of fog, a few soft blobs drifting from `from` along `dir`.
void fogPuffs(QPainter& p, QPointF from, QPointF dir, double size, const QColor& c, int count) {
  QPainterPath fog;
  for (int i = 0; i < count; ++i) {
    const double k = 1.0 + 0.3 * i;
    const QPointF at = from + dir * (size * 1.5 * i);
    for (int j = 0; j < 3; ++j)
      fog = fog.united(ellipsePath(at + QPointF(size * k * (j - 1) * 0.6, -size * k * 0.35 * (j % 2)), size * k * 0.7,
                                   size * k * 0.55));
  }
  flat(p, fog, withAlpha(c, 170), Outline::Thin);
}

}  // namespace

void drawFumeToad(QPainter& p, const Design& d) {
  // A toadlet crouched low, all head and eyes, its throat sac puffed and a
  // yellow fog rolling out of its mouth; flies veer off its back.
  const double g = d.growth;
  const double W = 66 + 12 * d.bulk, H = 44 + 6 * d.stretch;
  const QPointF bc(6, -H * 0.5 - 3);
  auto at = [&](double x, double y) { return bc + QPointF(x * W, y * H); };
  const QColor body = d.pal.body;
  for (Side side : {Side::Far, Side::Near}) {
    const double off = side == Side::Far ? -5 : 0;
    // A small folded hind leg and a stubby front foot.
    shaded(p, ellipsePath(at(0.3, 0.22) + QPointF(off, 0), W * 0.2, H * 0.26), sided(body, side));
    shaded(p, ellipsePath(QPointF(at(0.36, 0).x() + off, -3), W * 0.14, 4), sided(shade(body, -0.1), side));
    const QPointF shoulder = at(-0.28, 0.25) + QPointF(off, 0);
    shaded(p, capsule(shoulder, QPointF(shoulder.x() - 4, -3), 5, 4), sided(body, side));
    for (int t = -1; t <= 1; ++t)
      shaded(p, ellipsePath(QPointF(shoulder.x() - 6 + t * 4, -2), 2.6, 2.0), sided(d.pal.belly, side), Outline::Thin);
  }
  // A round body, the head as wide as the rest of it.
  QPainterPath torso = smoothClosed({at(-0.55, 0.12), at(-0.5, -0.42), at(-0.15, -0.66), at(0.3, -0.52), at(0.5, -0.05),
                                     at(0.32, 0.42), at(-0.3, 0.46)});
  shaded(p, torso, body);
  clippedFill(p, torso, ellipsePath(at(-0.3, 0.45), W * 0.35, H * 0.3), d.pal.belly);
  warts(p, d, bc, W, H, 4, 0.022);
  // The throat sac, puffed up round.
  shaded(p, ellipsePath(at(-0.46, 0.2), W * 0.2, H * 0.26), mix(d.pal.belly, QColor(236, 220, 120), 0.45),
         Outline::Thin);
  for (int s : {0, 1}) bulgingEye(p, d, at(-0.36 + s * 0.24, -0.62 - 0.02 * s), W * 0.12, body);
  stroke(p, smoothOpen({at(-0.58, 0.0), at(-0.4, 0.06), at(-0.2, 0.02)}), inkFor(body), 1.3);
  // The yellow fog it breathes out.
  fogPuffs(p, at(-0.66, -0.05), QPointF(-0.8, -0.25), H * 0.16, QColor(226, 210, 84), 4);
  // Flies veering away from its back.
  for (int i = 0; i < 2; ++i) {
    const QPointF fly = at(0.2 + 0.3 * i, -1.2 - 0.25 * i);
    stroke(p, smoothOpen({fly + QPointF(-12, 10), fly + QPointF(-4, 6), fly}), QColor(120, 120, 130, 160), 1.0);
    flat(p, ellipsePath(fly, 2.2, 1.6), QColor(40, 40, 46), Outline::None);
    for (int s : {-1, 1})
      flat(p, ellipsePath(fly + QPointF(s * 1.5, -2.2), 1.8, 1.1), QColor(220, 230, 240, 200), Outline::Thin);
  }
  drawTypeMotifs(p, d, at(0.05, -1.55), at(0.75, -0.75), 12 + 5 * g);
}

void drawBogToad(QPainter& p, const Design& d) {
  // The grown toad sits up on its haunches in the marsh, huge and warty,
  // glands swollen behind its eyes, mouth open and the sac under its chin
  // ballooned as it bellows; its fog lies over the water in long banks.
  const double g = d.growth;
  const double W = 100 + 16 * d.bulk, H = 88 + 10 * d.stretch;
  const QPointF bc(8, -H * 0.5 - 6);
  auto at = [&](double x, double y) { return bc + QPointF(x * W, y * H); };
  const QColor body = d.pal.body;
  // Reeds behind it.
  for (int i = 0; i < 4; ++i) {
    const double x = (i < 2 ? -W * (0.78 + 0.14 * i) : W * (0.7 + 0.14 * (i - 2)));
    shaded(p, leafPath(QPointF(x, 0), QPointF(x + 6 - 4 * i, -H * (0.95 + 0.2 * (i % 2))), 2.6), QColor(110, 140, 80),
           Outline::Thin);
  }
  // The great hind leg folded at its side, the foot splayed in front.
  for (Side side : {Side::Far, Side::Near}) {
    const double off = side == Side::Far ? -8 : 0;
    shaded(p, ellipsePath(at(0.3, 0.22) + QPointF(off, 0), W * 0.24, H * 0.24), sided(shade(body, -0.04), side));
    shaded(p,
           roundedPolygon({QPointF(at(0.05, 0).x() + off, -2), QPointF(at(0.45, 0).x() + off, -2),
                           QPointF(at(0.42, 0).x() + off, -10), QPointF(at(0.1, 0).x() + off, -9)},
                          0.4),
           sided(shade(body, -0.1), side));
  }
  // Upright: a pear of a body, broad at the base.
  QPainterPath torso = smoothClosed({at(-0.45, 0.45), at(-0.5, -0.05), at(-0.42, -0.45), at(-0.15, -0.62),
                                     at(0.25, -0.5), at(0.45, -0.1), at(0.52, 0.3), at(0.25, 0.5), at(-0.2, 0.52)});
  shaded(p, torso, body);
  clippedFill(p, torso, ellipsePath(at(-0.38, 0.28), W * 0.22, H * 0.3), d.pal.belly);
  warts(p, d, bc + QPointF(0, H * 0.1), W, H, 12, 0.02);
  // The glands, swollen ridges behind the eyes.
  for (int s : {0, 1})
    shaded(p, leafPath(at(-0.12 + 0.18 * s, -0.5), at(0.22 + 0.16 * s, -0.38), H * 0.05), shade(body, 0.12),
           Outline::Thin);
  // The front legs propped straight down like arms.
  for (Side side : {Side::Far, Side::Near}) {
    const double off = side == Side::Far ? 10 : 0;
    const QPointF shoulder = at(-0.34, 0.0) + QPointF(off, 0), hand(shoulder.x() - 4, -3);
    shaded(p, capsule(shoulder, hand, 8, 6), sided(body, side));
    for (int t = -1; t <= 1; ++t)
      shaded(p, ellipsePath(QPointF(hand.x() - 6 + t * 6, -2), 3.4, 2.4), sided(d.pal.belly, side), Outline::Thin);
  }
  // The ballooned sac under the chin, and the wide open mouth above it.
  shaded(p, ellipsePath(at(-0.5, -0.12), W * 0.2, H * 0.16), mix(d.pal.belly, d.pal.second, 0.3), Outline::Thin);
  QPainterPath mouth =
      smoothClosed({at(-0.56, -0.36), at(-0.3, -0.4), at(-0.08, -0.36), at(-0.3, -0.3), at(-0.54, -0.28)});
  flat(p, mouth, QColor(90, 40, 50), Outline::Thin);
  stroke(p, smoothOpen({at(-0.58, -0.37), at(-0.3, -0.41), at(-0.05, -0.37)}), inkFor(body), 1.6);
  // Heavy lids over the eyes.
  for (int s : {0, 1}) {
    const QPointF c = at(-0.3 + 0.22 * s, -0.62 - 0.02 * s);
    bulgingEye(p, d, c, W * 0.085, body);
    stroke(
        p,
        smoothOpen({c + QPointF(-W * 0.075, -W * 0.02), c + QPointF(0, -W * 0.06), c + QPointF(W * 0.075, -W * 0.02)}),
        inkFor(body), 1.8);
  }
  // Rings of the bellow, and the fog lying in banks over the marsh.
  for (int i = 0; i < 2; ++i) {
    const double r = W * (0.22 + 0.12 * i);
    const QPointF c = at(-0.55, -0.3);
    const QPainterPath arc = arcPath(c, r, 150, 60);
    stroke(p, arc, withAlpha(inkFor(body), 140), 1.6);
  }
  for (int i = 0; i < 3; ++i)
    flat(p, ellipsePath(QPointF(-W * 0.3 + i * W * 0.45, -6 - 8 * (i % 2)), W * 0.34, 6), QColor(200, 206, 170, 120),
         Outline::None);
  drawTypeMotifs(p, d, at(0.1, -0.95), at(0.75, -0.55), 12 + 5 * g);
}

}  // namespace artgen
