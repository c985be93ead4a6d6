// The iron-snouted hogs drawn whole, side on: the young root hog nosing up
// the frozen soil, the grown furrow hog charging behind its plough of a
// snout. The shared walker's round skull cannot make a hog's long head.

#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "creature_plans.h"
#include "drawing_constants.h"
#include "scenery.h"
#include "walker.h"
#include "walker_farm.h"

namespace artgen {

namespace {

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
  drawHoofedLeg(p, pt(grown ? -14 : -10, legTop), 0, r, -1, far, hoof, Knees::Smooth, grown ? -9 * k : 0);
  drawHoofedLeg(p, pt(grown ? 34 : 24, legTop), 0, r, 1, far, hoof, Knees::Smooth, grown ? 7 * k : 0);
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
  drawHoofedLeg(p, pt(grown ? -20 : -15, legTop), 0, r, -1, coat, hoof, Knees::Smooth, grown ? -11 * k : 0);
  drawHoofedLeg(p, pt(grown ? 28 : 18, legTop), 0, r, 1, coat, hoof, Knees::Smooth, grown ? 9 * k : 0);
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
