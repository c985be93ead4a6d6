// Small field and farm animals drawn whole, side on, each in an outline of
// its own: the coal shrew, the ember kid on its rock, the bull calf at its
// haystack and the iron-snouted hogs at their rooting and ploughing. The
// shared walker's round skull and barrel cannot make a shrew's low wedge, a
// kid's goat face or a hog's long head, so these do not go through it.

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

// A hoofed leg from the body down to the ground: upper leg, a knobbly
// knee, the cannon and a dark hoof. `bend` moves the knee back (hind legs)
// or forward (forelegs); `splay` sets the foot that far out from under the
// hip.
void drawHoofedLeg(QPainter& p, QPointF top, double ground, double r, double bend, const QColor& coat,
                   const QColor& hoof, bool knobbly, double splay = 0) {
  const double len = ground - top.y();
  const QPointF knee = top + QPointF(bend + splay * 0.55, len * 0.55);
  const QPointF foot(top.x() + bend * 0.3 + splay, ground - r * 1.1);
  if (knobbly) shaded(p, ellipsePath(knee, r * 1.2, r * 1.1), coat, Outline::Thin);
  shaded(p, tube({top, knee, foot}, {r * 1.5, r * 0.95, r * 0.8}), coat, Outline::Thin);
  shaded(p,
         roundedPolygon({foot + QPointF(-r * 1.0, -r * 0.3), foot + QPointF(r * 0.85, -r * 0.3),
                         QPointF(foot.x() + r * 1.0, ground), QPointF(foot.x() - r * 1.3, ground)},
                        0.2),
         hoof, Outline::Thin);
}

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

// A hog's flat disc of a snout, iron in this family: a plate seen a little
// from the side, riveted round its rim, two nostrils in its face.
void drawIronDisc(QPainter& p, QPointF c, double r) {
  const QColor iron(120, 128, 138);
  shaded(p, ellipsePath(c + QPointF(r * 0.35, 0), r * 0.6, r), shade(iron, -0.25), Outline::Thin);
  shaded(p, ellipsePath(c, r * 0.55, r), iron);
  flat(p, ellipsePath(c + QPointF(-r * 0.05, -r * 0.32), r * 0.14, r * 0.24), QColor(36, 34, 40), Outline::None);
  flat(p, ellipsePath(c + QPointF(-r * 0.05, r * 0.32), r * 0.14, r * 0.24), QColor(36, 34, 40), Outline::None);
  for (double a : {-70.0, 70.0, 180.0 - 70, 180.0 + 70})
    flat(p,
         ellipsePath(c + QPointF(std::cos(radians(a)) * r * 0.45, std::sin(radians(a)) * r * 0.86), r * 0.07, r * 0.07),
         QColor(210, 214, 222), Outline::None);
  gloss(p, QRectF(c.x() - r * 0.5, c.y() - r, r, r * 2), 0.8);
}

// A soil clod thrown up by a rooting or ploughing snout.
void drawClod(QPainter& p, QPointF c, double r, const QColor& soil) {
  shaded(p,
         roundedPolygon({c + QPointF(-r, 0), c + QPointF(-r * 0.3, -r * 0.9), c + QPointF(r, -r * 0.4),
                         c + QPointF(r * 0.7, r * 0.7), c + QPointF(-r * 0.5, r * 0.8)},
                        0.35),
         soil, Outline::Thin);
}

}  // namespace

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
  drawHoofedLeg(p, QPointF(-8, -46), top, 3.2, -2, far, hoof, true);
  drawHoofedLeg(p, QPointF(26, -46), top, 3.2, 3, far, hoof, true);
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
  drawHoofedLeg(p, QPointF(20, -46), top, 3.4, 3, coat, hoof, true);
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
  drawHoofedLeg(p, QPointF(-18, -42), 0, 3.1, -1, far, hoof, true);
  drawHoofedLeg(p, QPointF(26, -42), 0, 3.1, 3, far, hoof, true);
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
  drawHoofedLeg(p, QPointF(-24, -42), 0, 3.3, -1, coat, hoof, true);
  drawHoofedLeg(p, QPointF(20, -42), 0, 3.3, 3, coat, hoof, true);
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

// A hog side on: a long barrel on short legs, a long head ending in the
// family's flat iron disc, small eyes, pointed ears tipped forward and a
// thin tail. The young root hog noses the frozen soil up, striped like a
// wild piglet; the grown furrow hog is heavy in the shoulder under a ridge
// of bristles, its tusks out, ploughing a straight furrow.
void drawFieldHog(QPainter& p, const Design& d) {
  const bool grown = d.growth > 0.5;
  const double k = grown ? 1.25 : 1.0;
  auto pt = [&](double x, double y) { return QPointF(x * k, y * k); };
  // The grown hog's bristly coat has darkened with age.
  const QColor coat = grown ? shade(d.pal.body, -0.12) : d.pal.body, far = sided(coat, Side::Far), hoof(48, 40, 42);
  const QColor soil = mix(QColor(112, 82, 58), coat, 0.2);
  if (grown) {
    // The furrow it has cut runs straight back behind it, turned soil
    // heaped along its edge.
    const SceneryLayer scenery(p, d);
    flat(p, roundedPolygon({pt(-50, 0), pt(56, 0), pt(56, 5), pt(-50, 5)}, 0.2), shade(soil, -0.3), Outline::None);
    shaded(p, smoothClosed({pt(-56, 1), pt(-40, -8), pt(0, -6), pt(40, -5), pt(58, -3), pt(58, 2), pt(-56, 3)}), soil,
           Outline::Thin);
  }
  // The far legs, the thin tail.
  const double legTop = grown ? -22 : -18, r = grown ? 4.2 : 3.4;
  // The grown hog charges: forelegs reaching out ahead, hind legs driving back.
  drawHoofedLeg(p, pt(grown ? -14 : -10, legTop), 0, r, -1, far, hoof, false, grown ? -9 * k : 0);
  drawHoofedLeg(p, pt(grown ? 34 : 24, legTop), 0, r, 1, far, hoof, false, grown ? 7 * k : 0);
  const QPointF tr = grown ? pt(42, -42) : pt(29, -44);
  inkedStroke(p, smoothOpen({tr, tr + pt(5, -2), tr + pt(8, 2), tr + pt(6, 5), tr + pt(9, 8)}), coat, 1.6, 3.0);
  // The long barrel; the grown one rises to a heavy hump at the shoulders.
  QPainterPath body = grown
                          ? smoothClosed({pt(46, -30), pt(40, -44), pt(20, -50), pt(2, -60), pt(-12, -72), pt(-28, -66),
                                          pt(-34, -42), pt(-26, -20), pt(0, -16), pt(30, -17), pt(42, -20)})
                          : smoothClosed({pt(31, -34), pt(26, -52), pt(10, -58), pt(-8, -57), pt(-20, -50),
                                          pt(-25, -34), pt(-19, -18), pt(0, -16), pt(22, -16), pt(29, -22)});
  shaded(p, body, coat);
  clippedFill(p, body, ellipsePath(pt(8, -12), 34, 5), mix(coat, d.pal.belly, 0.5));
  if (!grown)
    for (int i = 0; i < 4; ++i)
      clippedFill(p, body, leafPath(pt(-14 + 12 * i, -52), pt(-7 + 12 * i, -20), 2.4),
                  withAlpha(mix(d.pal.belly, QColor(240, 226, 196), 0.5), 170));
  if (grown) {
    // Coarse dark bristles all over its coat.
    for (int i = 0; i < 14; ++i) {
      const QPointF at = pt(-26 + 5 * i, -56 + 10 * std::sin(i * 1.9) + (i > 8 ? 10 : 0));
      clippedFill(p, body, leafPath(at, at + pt(3, -5), 0.9), shade(coat, -0.35));
    }
    // The bristled ridge from the nape along the back.
    std::vector<QPointF> at, out;
    for (int i = 0; i < 9; ++i) {
      const double t = i / 8.0;
      at.push_back(pt(-22 + 46 * t, -70 + 22 * t - 3 * std::sin(t * kPi)));
      out.push_back(QPointF(0.35 - 0.25 * t, -1));
    }
    drawRidge(p, d, at, out, 8 * k);
  }
  drawHoofedLeg(p, pt(grown ? -20 : -15, legTop), 0, r, -1, coat, hoof, false, grown ? -11 * k : 0);
  drawHoofedLeg(p, pt(grown ? 28 : 18, legTop), 0, r, 1, coat, hoof, false, grown ? 9 * k : 0);
  shaded(p, ellipsePath(grown ? pt(30, -31) : pt(19, -32), 10 * k, 11 * k), coat, Outline::Thin);
  // The long head, carried low: the young one's snout down in the soil,
  // the grown one's pushed out level through it.
  // A hog's snout runs straight from the brow to its flat disc; the young
  // one's is short, angled down into the soil.
  // The grown one charges with its head up, snout thrust out level.
  const QPointF h = grown ? pt(-38, -52) : pt(-27, -33);  // the back of the skull
  const double dip = grown ? 2 : 11, reach = grown ? 28 : 15;
  const QPointF tip = h + QPointF(-reach * k, dip * k);
  const QPointF brow = h + pt(-2, -12), muzzleTop = tip + pt(0, -6);
  QPainterPath head = smoothClosed({h + pt(8, -10), brow, grown ? h + pt(-12, -6) : brow + (muzzleTop - brow) * 0.5,
                                    grown ? tip + pt(1, -6) : muzzleTop, tip + pt(grown ? 1 : 0, 5),
                                    tip + pt(grown ? 8 : 6, 7), h + pt(-4, 12), h + pt(8, 10)});
  shaded(p, head, coat);
  stroke(p, smoothOpen({tip + pt(3, 4), tip + pt(9, 5.5), tip + pt(14, 4)}), inkFor(coat), 1.0);
  if (grown) {
    // Long tusks curving up from its jaw, and an iron share under the snout.
    for (double s : {0.0, 1.0})
      shaded(p, hornPath(tip + pt(13 + 3 * s, 5), tip + pt(5 + 3 * s, -11 - 2 * s), 2.8 * k, -0.45),
             QColor(244, 238, 222), Outline::Thin);
    shaded(p, roundedPolygon({tip + pt(2, 3), tip + pt(-9, 9), tip + pt(10, 9)}, 0.15), QColor(112, 118, 128),
           Outline::Thin);
  }
  drawIronDisc(p, tip, (grown ? 7.5 : 6.5) * k);
  // The ears, pointed and tipped forward.
  shaded(p, leafPath(h + pt(2, -9), h + pt(-4, -22), 4), far, Outline::Thin);
  const QPainterPath ear = leafPath(h + pt(6, -8), h + pt(2, -22), 4.4);
  shaded(p, ear, coat, Outline::Thin);
  clippedFill(p, ear, leafPath(h + pt(5.5, -9), h + pt(2.5, -19), 2), QColor(216, 150, 146));
  eye(p, h + pt(-8, -2), 1.9 * k, grown ? EyeLook::Sharp : EyeLook::Round, d.pal.iris, {-0.2, 0.1});
  if (grown) stroke(p, smoothOpen({h + pt(-12, -6), h + pt(-5, -4.5)}), QColor(40, 28, 26), 1.6);
  if (!grown) {
    // The frozen soil it heaps up before its snout, clods flung off it.
    const SceneryLayer scenery(p, d);
    const QPointF s(tip.x() - 4, 0);
    // The field's turned soil round its trotters, heaped up at its snout.
    std::vector<QPointF> ground{s + pt(6, 0)};
    for (QPointF q : {s + pt(2, -14), s + pt(-6, -44), s + pt(-16, -56), s + pt(-26, -38), s + pt(-30, -4)})
      ground.push_back(q);
    const QPainterPath heap = smoothClosed(ground);
    shaded(p, heap, soil);
    clippedFill(p, heap, ellipsePath(s + pt(-16, -56), 11 * k, 7 * k), QColor(226, 238, 246));
    drawClod(p, s + pt(0, -56), 2.6, soil);
    drawClod(p, s + pt(-30, -56), 2.0, soil);
    drawClod(p, s + pt(-12, -70), 2.2, soil);
    for (QPointF f : {pt(-22, -68), pt(-4, -70), pt(-34, -40)})
      flat(p, ellipsePath(s + f, 1.3, 1.3), QColor(220, 236, 246), Outline::Thin);
  }
  if (!grown) {
    // Its iron snout shows, pushed into the heap.
    drawIronDisc(p, tip, 6.5 * k);
  } else {
    // Clods kicked up behind its driving hooves, and soil curling off the
    // share under its snout like off a ploughshare.
    const SceneryLayer scenery(p, d);
    for (QPointF f : {pt(50, -8), pt(58, -16), pt(46, -20)}) drawClod(p, f, 2.4, soil);
    shaded(p, smoothClosed({tip + pt(-2, 10), tip + pt(-14, 4), tip + pt(-22, -8), tip + pt(-16, -4), tip + pt(-6, 6)}),
           soil, Outline::Thin);
    drawClod(p, tip + pt(-24, -14), 2.4, soil);
    drawClod(p, tip + pt(-16, -20), 2.0, soil);
  }
  drawTypeMotifs(p, d, grown ? pt(58, -48) : pt(12, -84), h + pt(0, -36), 12 + 6 * d.growth);
}

}  // namespace artgen
