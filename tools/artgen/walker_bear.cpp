// Bears. The cub sits on its bottom, hind paws out in front of it, the
// honey it fetched for its litter held in its forepaws; the grown bear rears
// up tall in its sash.

#include <utility>

#include "drawing_constants.h"
#include "plans_walkers.h"
#include "walker.h"

namespace artgen {

namespace {

// The honey pot in a cub's paws.
void drawHoneyPot(QPainter& p, QPointF c, double r) {
  const QColor clay(196, 132, 70), honey(244, 180, 40);
  shaded(p, ellipsePath(c, r, r * 0.92), clay);
  shaded(p,
         roundedPolygon({c + QPointF(-r * 0.66, -r * 0.8), c + QPointF(r * 0.66, -r * 0.8),
                         c + QPointF(r * 0.6, -r * 1.06), c + QPointF(-r * 0.6, -r * 1.06)},
                        0.2),
         shade(clay, -0.1), Outline::Thin);
  shaded(
      p,
      smoothClosed({c + QPointF(-r * 0.55, -r * 1.02), c + QPointF(r * 0.55, -r * 1.02), c + QPointF(r * 0.4, -r * 0.4),
                    c + QPointF(r * 0.26, -r * 0.1), c + QPointF(r * 0.12, -r * 0.45)}),
      honey, Outline::Thin);
}

void drawSittingCub(QPainter& p, const Design& d) {
  const double k = 1.0;
  auto pt = [&](double x, double y) { return QPointF(x * k, y * k); };
  const QColor body = d.pal.body, far = sided(body, Side::Far), pad = mix(d.pal.belly, QColor(120, 80, 70), 0.3);
  // The far hind leg out in front, then the round body sitting up.
  shaded(p, capsule(pt(6, -12), pt(-18, -8), 11, 9), far);
  shaded(p, ellipsePath(pt(-24, -12), 7, 10), far, Outline::Thin);
  QPainterPath torso = smoothClosed(
      {pt(-20, -40), pt(-10, -62), pt(14, -64), pt(30, -40), pt(30, -10), pt(14, 0), pt(-12, 0), pt(-22, -16)});
  shaded(p, torso, body);
  clippedFill(p, torso, ellipsePath(pt(-6, -26), 14, 20), d.pal.belly);
  // The near hind leg, its sole turned to us.
  shaded(p, capsule(pt(14, -10), pt(-8, -6), 12, 10), body);
  shaded(p, ellipsePath(pt(-14, -10), 8, 11), body, Outline::Thin);
  shaded(p, ellipsePath(pt(-15, -10), 5, 7.5), pad, Outline::None);
  for (int i = -1; i <= 1; ++i) shaded(p, ellipsePath(pt(-19, -10 + 6 * i), 1.8, 1.6), pad, Outline::None);
  // The pot in its lap, a forepaw round each side.
  shaded(p, capsule(pt(4, -52), pt(-16, -34), 7, 6), far);
  shaded(p, capsule(pt(10, -50), pt(6, -30), 7.5, 6.5), body);
  drawHoneyPot(p, pt(-6, -26), 11);
  shaded(p, ellipsePath(pt(-17, -30), 5, 4.5), far, Outline::Thin);
  shaded(p, ellipsePath(pt(6, -28), 5.5, 5), body, Outline::Thin);
  // The big round head with round ears, a short muzzle.
  const QPointF h = pt(2, -80);
  const double R = 20;
  for (auto [x, side] : {std::pair{-0.6, Side::Far}, std::pair{0.62, Side::Near}}) {
    shaded(p, ellipsePath(h + QPointF(R * x, -R * 0.78), R * 0.32, R * 0.3), sided(body, side));
    flat(p, ellipsePath(h + QPointF(R * x, -R * 0.76), R * 0.16, R * 0.15), sided(pad, side), Outline::None);
  }
  shaded(p, ellipsePath(h, R * 1.0, R * 0.9), body);
  shaded(p, ellipsePath(h + QPointF(-R * 0.3, R * 0.35), R * 0.45, R * 0.32), mix(d.pal.belly, body, 0.2),
         Outline::Thin);
  flat(p, ellipsePath(h + QPointF(-R * 0.5, R * 0.22), R * 0.16, R * 0.12), kNoseInk, Outline::None);
  const double er = R * 0.2 * eyeScale(d);
  eye(p, h + QPointF(-R * 0.5, -R * 0.2), er, d.eyes, d.pal.iris);
  eye(p, h + QPointF(R * 0.15, -R * 0.2), er, d.eyes, d.pal.iris);
  drawMouth(p, h + QPointF(-R * 0.3, R * 0.55), R * 0.3, Fang::None, MouthShape::Open);
  drawTypeMotifs(p, d, pt(34, -70), h + QPointF(R * 0.5, -R * 1.6), 12);
}

}  // namespace

void drawBear(QPainter& p, const Design& d) {
  if (d.growth < 0.3)
    drawSittingCub(p, d);
  else
    drawWalker(p, walkerFor(d), {});
}

}  // namespace artgen
