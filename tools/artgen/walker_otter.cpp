// Otters: a flat broad head with small ears set low, a blunt whiskered
// muzzle, a long neck and a thick tail that tapers to a point. The young
// one rears up with its stone under one arm; the grown one floats on its
// back among the kelp.

#include <algorithm>
#include <vector>

#include "drawing_constants.h"
#include "plans_walkers.h"
#include "walker.h"

namespace artgen {

namespace {

// The head about its centre `h`, facing left: flat on top, the ears small
// and low at the back, the muzzle broad with whisker pads.
void drawOtterHead(QPainter& p, const Design& d, QPointF h, double R) {
  auto at = [&](double x, double y) { return h + QPointF(x * R, y * R); };
  const QColor body = d.pal.body, pale = mix(d.pal.belly, QColor(250, 246, 236), 0.4);
  shaded(p, ellipsePath(at(0.62, -0.42), R * 0.2, R * 0.17), sided(body, Side::Far), Outline::Thin);
  QPainterPath skull = smoothClosed({at(0.9, -0.1), at(0.55, -0.58), at(-0.2, -0.66), at(-0.95, -0.45), at(-1.45, -0.1),
                                     at(-1.4, 0.35), at(-0.8, 0.62), at(0.2, 0.66), at(0.85, 0.35)});
  shaded(p, skull, body);
  // A pale chin and throat, and the whisker pads of the muzzle.
  clippedFill(p, skull, ellipsePath(at(-0.6, 0.62), R * 0.95, R * 0.32), pale);
  for (int s : {0, 1})
    shaded(p, ellipsePath(at(-1.08 + 0.28 * s, 0.16), R * 0.3, R * 0.24), mix(pale, body, 0.2 + 0.2 * s),
           Outline::Thin);
  flat(p, roundedPolygon({at(-1.5, -0.12), at(-1.22, -0.16), at(-1.26, 0.06), at(-1.46, 0.06)}, 0.3), kNoseInk,
       Outline::None);
  for (int i = -1; i <= 1; ++i)
    stroke(p, smoothOpen({at(-1.0, 0.2), at(-1.5, 0.2 + 0.12 * i), at(-1.95, 0.25 + 0.3 * i)}),
           withAlpha(inkFor(body), 170), 0.9);
  shaded(p, ellipsePath(at(0.42, -0.48), R * 0.22, R * 0.19), body, Outline::Thin);
  flat(p, ellipsePath(at(0.42, -0.45), R * 0.1, R * 0.08), shade(body, -0.35), Outline::None);
  eye(p, at(-0.55, -0.3), R * 0.17 * eyeScale(d), d.eyes, d.pal.iris, {-0.25, 0.05});
}

// A thick tail, broad where it joins the body, tapering to a point. A
// rearing otter props itself on it, so the tail is laid out on the ground
// and brought into the tilted body's own coordinates.
void drawOtterTail(QPainter& p, const Walker& w) {
  const Design& d = w.d;
  const double H = w.H;
  const QPointF pivot(d.tiltPivotX, 0);
  auto toWorld = [&](QPointF local) { return pivot + rotated(local - pivot, d.tilt); };
  auto toLocal = [&](QPointF world) { return pivot + rotated(world - pivot, -d.tilt); };
  const QPointF root = toWorld(w.at(0.4, 0.05));
  const double drop = std::max(0.0, -root.y() - H * 0.3);
  std::vector<QPointF> c;
  for (QPointF off :
       {QPointF(0, 0), QPointF(H * 0.6, drop * 0.55), QPointF(H * 1.3, drop * 0.9), QPointF(H * 2.1, drop + H * 0.05)})
    c.push_back(toLocal(root + off));
  shaded(p, tube(c, {H * 0.34, H * 0.27, H * 0.16, H * 0.04}), d.pal.body);
}

// Kelp blades rising from the water and one strand across its belly.
void drawKelp(QPainter& p, QPointF root, double height, double lean, double width) {
  const QColor kelp(112, 120, 52);
  const QPointF tip = root + QPointF(lean, -height);
  shaded(p, leafPath(root, tip, width), kelp, Outline::Thin);
  stroke(p, smoothOpen({root, root + (tip - root) * 0.5 + QPointF(width * 0.2, 0), tip}), shade(kelp, -0.3), 0.8);
}

}  // namespace

void drawOtter(QPainter& p, const Design& d) {
  WalkerParts parts{.tail = drawOtterTail, .head = drawOtterHead};
  if (d.feature == Feature::CarriedStone) parts.front = drawCarriedStone;
  drawWalker(p, walkerFor(d), parts);
}

// Floating on its back in the swell, paws folded on its chest, a strand of
// kelp over it so that it does not drift while it naps.
void drawFloatingOtter(QPainter& p, const Design& d) {
  const double k = 1.1 + 0.2 * d.growth;
  auto pt = [&](double x, double y) { return QPointF(x * k, y * k); };
  const QColor body = d.pal.body, belly = mix(d.pal.belly, body, 0.25), far = sided(body, Side::Far);
  const QColor sea(96, 160, 206);
  drawKelp(p, pt(-54, 0), 92 * k, -8 * k, 7 * k);
  drawKelp(p, pt(-42, 0), 62 * k, 8 * k, 6 * k);
  drawKelp(p, pt(-30, 0), 78 * k, 10 * k, 6 * k);
  drawKelp(p, pt(50, 0), 64 * k, 4 * k, 5 * k);
  // The far paws and the tail, lying back along the water.
  shaded(p, tube({pt(40, -14), pt(62, -16), pt(80, -24), pt(90, -32)}, {8 * k, 6.5 * k, 4 * k, 1.5 * k}), far);
  shaded(p, capsule(pt(30, -22), pt(40, -40), 4.5 * k, 4 * k), far);
  shaded(p, ellipsePath(pt(42, -44), 6 * k, 3.5 * k), far, Outline::Thin);
  // The body on its back: the belly uppermost, pale.
  QPainterPath torso = smoothClosed(
      {pt(-34, -20), pt(-20, -34), pt(10, -36), pt(38, -28), pt(48, -16), pt(34, -8), pt(0, -6), pt(-30, -10)});
  shaded(p, torso, body);
  clippedFill(p, torso, ellipsePath(pt(4, -34), 38 * k, 10 * k), belly);
  // The near hind foot raised, webbed.
  shaded(p, capsule(pt(26, -28), pt(34, -46), 5 * k, 4 * k), body);
  shaded(p, leafPath(pt(30, -48), pt(46, -52), 5 * k), body, Outline::Thin);
  // The head, raised a little to watch, and the paws folded on the chest.
  const QPointF h = pt(-40, -30);
  const double R = 15 * k;
  drawOtterHead(p, d, h, R);
  shaded(p, capsule(pt(-18, -30), pt(-10, -40), 4 * k, 3.5 * k), body);
  shaded(p, ellipsePath(pt(-10, -41), 4.5 * k, 3.5 * k), body, Outline::Thin);
  shaded(p, capsule(pt(-8, -30), pt(-2, -40), 4 * k, 3.5 * k), body);
  shaded(p, ellipsePath(pt(-1, -41), 4.5 * k, 3.5 * k), body, Outline::Thin);
  // The kelp strand across the belly, the swell lapping at its sides.
  stroke(p, smoothOpen({pt(-52, -4), pt(-22, -22), pt(6, -27), pt(34, -22), pt(60, -4)}), QColor(112, 120, 52), 3 * k);
  QPainterPath swell;
  swell.moveTo(pt(-70, 0));
  for (int i = 0; i <= 8; ++i) swell.quadTo(pt(-62 + 18 * i, -12 + 4 * (i % 2)), pt(-53 + 18 * i, -6));
  swell.lineTo(pt(92, 0));
  swell.closeSubpath();
  flat(p, swell, withAlpha(sea, 215), Outline::Thin);
  for (int i = 0; i < 4; ++i)
    stroke(p, smoothOpen({pt(-66 + 44 * i, -3), pt(-58 + 44 * i, -5), pt(-50 + 44 * i, -3)}), QColor(230, 244, 252),
           1.2);
  drawTypeMotifs(p, d, pt(78, -52), h + QPointF(R * 0.2, -R * 1.6), 12 + 6 * d.growth);
}

}  // namespace artgen
