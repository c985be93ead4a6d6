// The grown boxer hare, drawn on its own: reared up on its long hind feet,
// its body turned to its sparring partner, forepaws raised like fists in
// their pads of callus, ears laid back.

#include <vector>

#include "drawing_constants.h"
#include "plans_walkers.h"
#include "walker.h"

namespace artgen {

namespace {

// A fist wrapped in its pad of callus, the wraps showing across it.
void drawPaddedFist(QPainter& p, QPointF at, double r, double deg, Side side) {
  const QColor pad = sided(QColor(238, 224, 192), side);
  const QPainterPath fist = ellipsePath(at, r, r * 0.88);
  shaded(p, fist, pad);
  for (int i = -1; i <= 1; ++i) {
    const QPointF c = at + rotated(QPointF(r * 0.32 * i, 0), deg);
    stroke(p,
           smoothOpen({c + rotated(QPointF(0, -r * 0.8), deg), c + rotated(QPointF(r * 0.1, 0), deg),
                       c + rotated(QPointF(0, r * 0.8), deg)}),
           withAlpha(inkFor(pad), 90), 0.9);
  }
}

// A foreleg bent at the elbow, shoulder to elbow to fist.
void drawArm(QPainter& p, QPointF shoulder, QPointF elbow, QPointF fist, double r, QColor coat, Side side) {
  const QColor c = sided(coat, side);
  shaded(p, capsule(shoulder, elbow, r * 1.25, r), c);
  shaded(p, capsule(elbow, fist, r, r * 0.9), c);
  drawPaddedFist(p, fist, r * 1.45, -30, side);
}

}  // namespace

void drawBoxerHare(QPainter& p, const Design& d) {
  const QColor coat = d.pal.body, far = sided(coat, Side::Far), white(250, 248, 242);
  const QColor ink = withAlpha(inkFor(coat), 110);
  // The scut, white beneath, at the back of the rump.
  const QPainterPath scut = ellipsePath(QPointF(40, -30), 9, 8);
  shaded(p, scut, white, Outline::Thin);
  clippedFill(p, scut, ellipsePath(QPointF(38, -37), 8, 5), coat);
  // The far hind foot set back, the far haunch behind the near one.
  shaded(p, capsule(QPointF(44, -5), QPointF(6, -4), 6.5, 5.5), far);
  shaded(p, ellipsePath(QPointF(26, -30), 17, 19), far, Outline::Thin);
  // The far forepaw held high, guarding the chin.
  drawArm(p, QPointF(2, -106), QPointF(-16, -88), QPointF(-30, -112), 7, coat, Side::Far);
  // The body reared up and turned, a deep muscled chest leaning into the
  // fight over a narrow waist.
  const QPainterPath torso = smoothClosed({{-6, -122},
                                           {-24, -114},
                                           {-32, -96},
                                           {-27, -78},
                                           {-17, -62},
                                           {-9, -44},
                                           {4, -24},
                                           {22, -14},
                                           {40, -20},
                                           {45, -42},
                                           {35, -60},
                                           {27, -84},
                                           {22, -106},
                                           {10, -124}});
  shaded(p, torso, coat);
  clippedFill(p, torso, ellipsePath(QPointF(-24, -78), 12, 36), mix(d.pal.belly, coat, 0.2));
  if (d.marking != Marking::None) {
    QPainterPath streaks;
    for (int i = 0; i < 3; ++i)
      streaks.addPath(leafPath(QPointF(14 + 6 * i, -96 + 12 * i), QPointF(26 + 6 * i, -80 + 12 * i), 2.6));
    clippedFill(p, torso, streaks, d.pal.second);
  }
  // The muscle of the chest and shoulder, and the ridges of the belly.
  stroke(p, smoothOpen({{-28, -100}, {-16, -92}, {-4, -98}}), ink, 1.1);
  stroke(p, smoothOpen({{8, -116}, {16, -100}, {12, -86}}), ink, 1.0);
  for (int i = 0; i < 3; ++i)
    stroke(p, smoothOpen({QPointF(-27 + 2.5 * i, -84 + 9 * i), QPointF(-19 + 3 * i, -82 + 9 * i)}), ink, 0.9);
  // The near haunch, big and hard-muscled, and the long near hind foot
  // planted forward along the ground.
  const QPainterPath haunch = ellipsePath(QPointF(20, -30), 21, 23);
  shaded(p, haunch, coat, Outline::Thin);
  stroke(p, smoothOpen({{6, -44}, {14, -32}, {12, -16}}), ink, 1.0);
  shaded(p, capsule(QPointF(28, -6), QPointF(-16, -5), 7, 6), coat);
  flat(p, ellipsePath(QPointF(-14, -4), 6, 3.5), shade(coat, -0.2), Outline::None);
  // The head, chin tucked behind the guard, ears laid back.
  Walker w = walkerFor(d);
  w.head = QPointF(-10, -134);
  w.R = 19;
  drawWalkerHead(p, w, nullptr);
  // The near forepaw thrown out in a jab.
  drawArm(p, QPointF(-8, -104), QPointF(-34, -98), QPointF(-58, -108), 7.5, coat, Side::Near);
  drawTypeMotifs(p, d, QPointF(52, -84), w.head + QPointF(w.R * 0.4, -w.R * 2.9), 18);
}

}  // namespace artgen
