// Small field and farm animals drawn whole, side on, each in an outline of
// its own: the coal shrew, the ember kid on its rock and the bull calf at
// its haystack (the hogs are in walker_hogs.cpp). The shared walker's round
// skull and barrel cannot make a shrew's low wedge or a kid's goat face, so
// these do not go through it.

#include "walker_farm.h"

#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "creature_plans.h"
#include "drawing_constants.h"
#include "scenery.h"
#include "walker.h"

namespace artgen {

namespace {

// A goat's eye: an amber iris crossed by a wide bar of a pupil.
void goatEye(QPainter& p, QPointF c, double r) {
  shaded(p, ellipsePath(c, r, r * 0.9), QColor(232, 176, 60), Outline::Thin);
  flat(p,
       roundedPolygon({c + QPointF(-r * 0.75, -r * 0.26), c + QPointF(r * 0.75, -r * 0.26),
                       c + QPointF(r * 0.75, r * 0.26), c + QPointF(-r * 0.75, r * 0.26)},
                      0.4),
       QColor(24, 18, 28), Outline::None);
  flat(p, ellipsePath(c + QPointF(-r * 0.35, -r * 0.45), r * 0.2, r * 0.18), QColor(255, 255, 255), Outline::None);
}

}  // namespace

// A hoofed leg from the body down to the ground: upper leg, a knobbly
// knee, the cannon and a dark hoof. `bend` moves the knee back (hind legs)
// or forward (forelegs); `splay` sets the foot that far out from under the
// hip.
void drawHoofedLeg(QPainter& p, QPointF top, double ground, double r, double bend, const QColor& coat,
                   const QColor& hoof, Knees knees, double splay) {
  const double len = ground - top.y();
  const QPointF knee = top + QPointF(bend + splay * 0.55, len * 0.55);
  const QPointF foot(top.x() + bend * 0.3 + splay, ground - r * 1.1);
  if (knees == Knees::Knobbly) shaded(p, ellipsePath(knee, r * 1.2, r * 1.1), coat, Outline::Thin);
  shaded(p, tube({top, knee, foot}, {r * 1.5, r * 0.95, r * 0.8}), coat, Outline::Thin);
  shaded(p,
         roundedPolygon({foot + QPointF(-r * 1.0, -r * 0.3), foot + QPointF(r * 0.85, -r * 0.3),
                         QPointF(foot.x() + r * 1.0, ground), QPointF(foot.x() - r * 1.3, ground)},
                        0.2),
         hoof, Outline::Thin);
}

// A shrew runs low along the ground: a long plump body that narrows
// straight into a short pointed snout, tiny eyes, small round ears half
// lost in the fur, short legs and a thin straight tail half its length.
// This one is coal, its whiskers glowing like embers. It runs along the
// top of a stone, its tail laid down the stone's side.
void drawCoalShrew(QPainter& p, const Design& d) {
  const QColor coat = d.pal.body, far = sided(coat, Side::Far);
  const QColor belly = mix(coat, QColor(150, 146, 150), 0.35), toes(176, 136, 136);
  constexpr double lift = 38;  // the stone's top
  {
    const SceneryLayer scenery(p, d);
    const QColor stone = kFieldStone;
    shaded(p,
           roundedPolygon({QPointF(-54, 0), QPointF(-46, -32), QPointF(-30, -lift - 2), QPointF(28, -lift - 1),
                           QPointF(44, -28), QPointF(52, 0)},
                          0.3),
           stone);
    stroke(p, smoothOpen({QPointF(-20, -30), QPointF(-12, -18), QPointF(-14, -6)}), shade(stone, -0.3), 1.0);
    // Lumps of coal it has dug out, at the stone's foot.
    for (auto [x, r] : {std::pair{-60.0, 5.0}, std::pair{-50.0, 3.6}, std::pair{58.0, 4.2}})
      shaded(p,
             roundedPolygon(
                 {QPointF(x - r, 0), QPointF(x - r * 0.6, -r * 1.2), QPointF(x + r * 0.5, -r * 1.4), QPointF(x + r, 0)},
                 0.3),
             QColor(44, 42, 48), Outline::Thin);
  }
  p.save();
  p.translate(0, -lift);
  // The thin tail held straight out behind, then down the stone's side.
  shaded(p, tube({QPointF(30, -13), QPointF(42, -10), QPointF(50, -2), QPointF(56, 10)}, {3.2, 2.6, 2.0, 1.2}), coat,
         Outline::Thin);
  // The far feet, half under the belly.
  for (double x : {-20.0, 16.0}) {
    shaded(p, capsule(QPointF(x, -9), QPointF(x - 1, -2), 3.4, 2.6), far, Outline::Thin);
    shaded(p, ellipsePath(QPointF(x - 3, -1.4), 3.6, 1.6), sided(toes, Side::Far), Outline::Thin);
  }
  QPainterPath body =
      smoothClosed({QPointF(36, -12), QPointF(30, -27), QPointF(12, -35), QPointF(-10, -34), QPointF(-26, -28),
                    QPointF(-38, -21), QPointF(-50, -14), QPointF(-58, -10.5), QPointF(-56, -7), QPointF(-44, -6),
                    QPointF(-28, -4), QPointF(0, -3), QPointF(26, -4)});
  shaded(p, body, coat);
  clippedFill(p, body, ellipsePath(QPointF(-6, -1), 36, 8), belly);
  // Embers smoulder in the coat along its back.
  for (auto [x, y, r] : {std::tuple{6.0, -31.0, 2.2}, std::tuple{18.0, -28.0, 1.6}, std::tuple{-6.0, -30.0, 1.4}})
    clippedFill(p, body, ellipsePath(QPointF(x, y), r * 1.6, r), QColor(236, 120, 40, 170));
  // The near feet, pale pink-grey toes spread on the ground.
  for (double x : {-26.0, 22.0}) {
    shaded(p, capsule(QPointF(x + 2, -10), QPointF(x, -2.5), 4.0, 2.8), coat, Outline::Thin);
    shaded(p, ellipsePath(QPointF(x - 3, -1.6), 4.2, 1.8), toes, Outline::Thin);
  }
  // A small round ear close against the head.
  shaded(p, ellipsePath(QPointF(-20, -28.5), 3.4, 3.0), coat, Outline::Thin);
  flat(p, ellipsePath(QPointF(-20.4, -28.2), 1.7, 1.4), mix(toes, coat, 0.55), Outline::None);
  // The snout's tip: a pink-grey nose, a little downturned.
  shaded(p, ellipsePath(QPointF(-58, -9.5), 2.6, 2.2), mix(toes, coat, 0.3), Outline::Thin);
  eye(p, QPointF(-35, -19), 2.1, EyeLook::Round, d.pal.iris, {-0.2, 0.05});
  // Whiskers fan from the snout, glowing orange: it is hungry.
  const QColor glow(250, 150, 50);
  for (int i = -2; i <= 2; ++i) {
    const QPainterPath wh = smoothOpen({QPointF(-50, -11), QPointF(-58, -12 + 2.5 * i), QPointF(-66, -13 + 5.5 * i)});
    stroke(p, wh, withAlpha(glow, 80), 2.6);
    stroke(p, wh, glow, 0.8);
  }
  drawTypeMotifs(p, d, QPointF(52, -34), QPointF(-20, -50), 12);
  p.restore();
}

// A goat kid stands four-square on its rock: a short stocky body, long
// knobbly-kneed legs, a short straight muzzle with a tuft at the chin,
// ears held out sideways, horn buds on its brow glowing like the forge
// ram's horns, and a short tail flicked up.
void drawEmberKid(QPainter& p, const Design& d) {
  const QColor coat = d.pal.body, far = sided(coat, Side::Far), hoof(58, 42, 40);
  const QColor pale = mix(d.pal.belly, QColor(250, 236, 220), 0.4);
  const double top = -16;  // the rock's top, where its hooves stand
  {
    const SceneryLayer scenery(p, d);
    const QColor stone = kFieldStone;
    // A ledge of the crag, stepped down at its front.
    shaded(p,
           roundedPolygon({QPointF(-58, 0), QPointF(-54, -8), QPointF(-24, -10), QPointF(-18, -18), QPointF(34, -18),
                           QPointF(50, -10), QPointF(58, 0)},
                          0.25),
           stone);
    stroke(p, smoothOpen({QPointF(-8, -17), QPointF(-2, -9), QPointF(6, -6)}), shade(stone, -0.35), 1.0);
  }
  // The far legs.
  drawHoofedLeg(p, QPointF(-8, -46), top, 3.2, -2, far, hoof, Knees::Knobbly);
  drawHoofedLeg(p, QPointF(26, -46), top, 3.2, 3, far, hoof, Knees::Knobbly);
  // The short tail flicked up over the rump.
  shaded(p, leafPath(QPointF(29, -58), QPointF(36, -74), 4.2), coat, Outline::Thin);
  // A short barrel of a body on a thick neck.
  QPainterPath body =
      smoothClosed({QPointF(33, -54), QPointF(28, -65), QPointF(8, -67), QPointF(-10, -66), QPointF(-20, -60),
                    QPointF(-22, -48), QPointF(-12, -40), QPointF(10, -40), QPointF(29, -44)});
  shaded(p, capsule(QPointF(-13, -56), QPointF(-23, -66), 10, 8.5), coat);
  shaded(p, body, coat);
  clippedFill(p, body, ellipsePath(QPointF(4, -39), 22, 6), pale);
  // A dark stripe along the spine, as kids are marked.
  clippedFill(p, body, ellipsePath(QPointF(6, -67), 26, 3.2), shade(coat, -0.3));
  // The near legs.
  // The near foreleg lifted, pawing at the rock.
  {
    const QPointF hip(-14, -46), knee(-20, -32), foot(-14, -24);
    shaded(p, ellipsePath(knee, 3.4 * 1.2, 3.4 * 1.1), coat, Outline::Thin);
    shaded(p, tube({hip, knee, foot}, {5.1, 3.2, 2.7}), coat, Outline::Thin);
    shaded(
        p,
        roundedPolygon(
            {foot + QPointF(-2.6, -2), foot + QPointF(1.4, -3.6), foot + QPointF(4, 1), foot + QPointF(-0.4, 3)}, 0.2),
        hoof, Outline::Thin);
  }
  drawHoofedLeg(p, QPointF(20, -46), top, 3.4, 3, coat, hoof, Knees::Knobbly);
  shaded(p, ellipsePath(QPointF(21, -53), 7.5, 9), coat, Outline::Thin);
  // The head up, looking for something to butt: a broad brow and a short
  // straight muzzle.
  const QPointF h(-27, -70);
  p.save();
  p.translate(h);
  p.rotate(20);
  p.translate(-h);
  constexpr double hk = 1.25;  // a kid's big head
  auto hp = [&](double x, double y) { return h + QPointF(x * hk, y * hk); };
  // The far ear held out sideways behind the head.
  shaded(p, leafPath(hp(2, -5), hp(14, -10), 3.4), far, Outline::Thin);
  QPainterPath head = smoothClosed(
      {hp(8, -2), hp(4, -9), hp(-4, -10), hp(-11, -5), hp(-17, 2), hp(-18, 6), hp(-13, 8), hp(-2, 7), hp(6, 5)});
  shaded(p, head, coat);
  clippedFill(p, head, ellipsePath(hp(-15, 5), 5, 4.5), pale);
  flat(p, ellipsePath(hp(-17, 3), 1.6, 1.1), kNoseInk, Outline::None);
  stroke(p, smoothOpen({hp(-17, 6.5), hp(-13, 7), hp(-10, 6)}), inkFor(coat), 0.8);
  // The tuft at its chin.
  shaded(p, leafPath(hp(-10, 6), hp(-12, 14), 2.2), pale, Outline::Thin);
  // Horn buds on the brow, hot at their tips.
  for (double x : {-1.0, 3.0}) {
    const QPointF base = hp(x, -8.5);
    shaded(p, hornPath(base, base + QPointF(2, -6) * hk, 2.4 * hk, 0.1), d.pal.horn, Outline::Thin);
    flat(p, ellipsePath(base + QPointF(1.8, -5.4) * hk, 1.3, 1.3), QColor(250, 150, 60), Outline::None);
  }
  // The near ear out to the side, pale inside.
  const QPainterPath ear = leafPath(hp(2, -3), hp(15, -2), 3.8);
  shaded(p, ear, coat, Outline::Thin);
  clippedFill(p, ear, leafPath(hp(4, -3), hp(14, -2.2), 1.8), mix(pale, QColor(230, 150, 140), 0.4));
  goatEye(p, hp(-5, -3), 2.6 * hk);
  p.restore();
  drawTypeMotifs(p, d, QPointF(44, -78), h + QPointF(-4, -30), 12);
}

// A bull calf stands before the haystack it charged, on long gangly legs:
// a boxy body, a long face ending in a broad flat muzzle with a dark nose,
// ears out sideways under small horn buds, a white blaze down its face, a
// thin tail hanging with a tuft at its end.
void drawBullCalf(QPainter& p, const Design& d) {
  const QColor coat = d.pal.body, far = sided(coat, Side::Far), hoof(52, 40, 40);
  const QColor white(246, 242, 234), muzzle(118, 92, 96);
  {
    const SceneryLayer scenery(p, d);
    const QColor straw(226, 190, 96);
    const QPainterPath stack = smoothClosed({QPointF(-20, 0), QPointF(-24, -46), QPointF(-10, -82), QPointF(12, -94),
                                             QPointF(34, -84), QPointF(50, -48), QPointF(48, 0)});
    shaded(p, stack, straw);
    for (int i = 0; i < 8; ++i)
      stroke(p, smoothOpen({QPointF(-16 + 8 * i, -4), QPointF(-16 + 8 * i, -40), QPointF(-4 + 5 * i, -80)}),
             shade(straw, -0.25), 0.9);
    // Straw knocked loose by its last charge.
    for (int i = 0; i < 5; ++i)
      stroke(p, smoothOpen({QPointF(-64 + 7 * i, -1), QPointF(-58 + 7 * i, -3 - (i % 2) * 2)}), shade(straw, -0.1),
             1.4);
  }
  // The far legs, and the tail hanging down behind.
  drawHoofedLeg(p, QPointF(-18, -42), 0, 3.1, -1, far, hoof, Knees::Knobbly);
  drawHoofedLeg(p, QPointF(26, -42), 0, 3.1, 3, far, hoof, Knees::Knobbly);
  const QPointF tailEnd(36, -26);
  inkedStroke(p, smoothOpen({QPointF(28, -64), QPointF(34, -54), QPointF(36, -38), tailEnd}), coat, 1.8, 3.2);
  shaded(p, leafPath(tailEnd, tailEnd + QPointF(0.5, 9), 2.6), shade(coat, -0.35), Outline::Thin);
  // A boxy body.
  QPainterPath body = roundedPolygon(
      {QPointF(-24, -70), QPointF(26, -68), QPointF(32, -54), QPointF(28, -38), QPointF(-20, -38), QPointF(-28, -54)},
      0.3);
  shaded(p, capsule(QPointF(-18, -60), QPointF(-36, -64), 10, 8), coat);
  shaded(p, body, coat);
  clippedFill(p, body, ellipsePath(QPointF(2, -36), 22, 5), white);
  drawHoofedLeg(p, QPointF(-24, -42), 0, 3.3, -1, coat, hoof, Knees::Knobbly);
  drawHoofedLeg(p, QPointF(20, -42), 0, 3.3, 3, coat, hoof, Knees::Knobbly);
  shaded(p, ellipsePath(QPointF(21, -51), 7.5, 10), coat, Outline::Thin);
  // The far ear, out to the other side of the head.
  const QPointF h(-40, -66);   // the top of the skull
  constexpr double hk = 1.35;  // a calf's big head
  auto hp = [&](double x, double y) { return h + QPointF(x * hk, y * hk); };
  shaded(p, leafPath(hp(-4, -2), hp(-17, -8), 4.2), far, Outline::Thin);
  clippedFill(p, leafPath(hp(-4, -2), hp(-17, -8), 4.2), leafPath(hp(-6, -2.4), hp(-15, -7), 2),
              sided(QColor(226, 150, 150), Side::Far));
  // A long face held a little down, ready to charge again.
  QPainterPath head = smoothClosed({hp(9, -2), hp(3, -7), hp(-5, -6), hp(-10, 1), hp(-14, 12), hp(-16, 19), hp(-11, 23),
                                    hp(-1, 21), hp(6, 12), hp(10, 4)});
  shaded(p, head, coat);
  clippedFill(p, head, leafPath(hp(-2, -6), hp(-10, 18), 3.4), white);
  // The broad flat muzzle, dark, with its nostrils.
  const QPainterPath nose = roundedPolygon({hp(-18, 15), hp(-7, 14), hp(-3, 21), hp(-7, 25), hp(-17, 24)}, 0.4);
  shaded(p, nose, muzzle, Outline::Thin);
  for (double x : {-14.5, -9.0}) flat(p, ellipsePath(hp(x, 18), 1.4 * hk, 1.8 * hk), QColor(30, 22, 26), Outline::None);
  stroke(p, smoothOpen({hp(-15, 23.5), hp(-11, 24.5), hp(-6, 23)}), inkFor(muzzle), 0.8);
  // Horn buds, and the near ear out sideways below them, pink inside.
  for (double x : {-2.0, 3.0}) {
    const QPointF base = hp(x, -4.5);
    shaded(p, hornPath(base, base + QPointF(1, -5) * hk, 2.4 * hk, 0.1), mix(d.pal.horn, QColor(240, 230, 210), 0.5),
           Outline::Thin);
  }
  const QPainterPath ear = leafPath(hp(5, 0), hp(20, -3), 4.8);
  shaded(p, ear, coat, Outline::Thin);
  clippedFill(p, ear, leafPath(hp(7, -0.5), hp(18.5, -2.8), 2.2), QColor(226, 150, 150));
  eye(p, hp(-4, 6), 2.6 * hk, EyeLook::Round, QColor(70, 46, 36), {-0.25, 0.1});
  drawTypeMotifs(p, d, QPointF(46, -76), hp(4, -22), 12);
}

}  // namespace artgen
