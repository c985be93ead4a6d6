// The slag line's young: the slag imp, squatting on a heap of slag.

#include <cmath>
#include <vector>

#include "creature_parts.h"
#include "creature_plans.h"
#include "plans_stone.h"
#include "rng.h"
#include "scenery.h"

namespace artgen {

namespace {

// The heap of cooled slag an imp squats on, lumpy and dark with a glow
// left in its cracks.
void slagHeap(QPainter& p, const Design& d, double w) {
  Rng rng(d.seed + 17);
  const QColor slag(74, 66, 64);
  for (int i = 0; i < 7; ++i) {
    const double x = -w + 2 * w * i / 6.0 + rng.range(-3, 3);
    const double r = w * (0.2 + 0.1 * (i % 3 == 1)) * (1.0 - 0.25 * std::abs(i - 3) / 3.0);
    QPainterPath lump =
        roundedPolygon({QPointF(x - r, 0), QPointF(x - r * 0.7, -r * 1.1), QPointF(x + r * 0.4, -r * 1.3),
                        QPointF(x + r, -r * 0.4), QPointF(x + r * 0.9, 0)},
                       0.3);
    shaded(p, lump, i % 2 ? slag : shade(slag, 0.12), Outline::Thin);
  }
  for (int i = 0; i < 3; ++i) {
    const QPointF at(-w * 0.6 + w * 0.6 * i, -w * (0.12 + 0.06 * (i % 2)));
    stroke(p, smoothOpen({at, at + QPointF(5, -3), at + QPointF(9, 1)}), QColor(255, 170, 60), 1.4);
  }
}

// A thin tail that whips up behind it and ends in an arrowhead.
void whipTail(QPainter& p, const Design& d, QPointF root, double s) {
  const std::vector<QPointF> c{root, root + QPointF(s * 0.5, s * 0.1), root + QPointF(s * 0.95, -s * 0.3),
                               root + QPointF(s * 0.9, -s * 0.95), root + QPointF(s * 1.2, -s * 1.35)};
  shaded(p, tube(c, {s * 0.09, s * 0.075, s * 0.06, s * 0.05, s * 0.04}), d.pal.body, Outline::Thin);
  const QPointF tip = c.back();
  QPainterPath head;
  head.moveTo(tip + QPointF(-s * 0.16, s * 0.08));
  head.lineTo(tip + QPointF(s * 0.14, -s * 0.34));
  head.lineTo(tip + QPointF(s * 0.22, s * 0.02));
  head.lineTo(tip + QPointF(s * 0.04, -s * 0.02));
  head.closeSubpath();
  shaded(p, head, shade(d.pal.body, -0.2), Outline::Thin);
}

// A thin limb bent at the joint: knobbly, wiry, three claws at its end.
void wiryLimb(QPainter& p, const QColor& col, QPointF from, QPointF joint, QPointF to, double w) {
  shaded(p, tube({from, joint, to}, {w, w * 0.8, w * 0.7}), col, Outline::Thin);
  shaded(p, ellipsePath(joint, w * 1.05, w * 1.05), col, Outline::Thin);
  const QPointF dir = (to - joint) / std::hypot(to.x() - joint.x(), to.y() - joint.y());
  for (int k = -1; k <= 1; ++k)
    shaded(p, hornPath(to, to + rotated(dir, 35.0 * k) * w * 1.9, w * 0.35, 0), QColor(60, 40, 36), Outline::None);
}

}  // namespace

void drawSlagImp(QPainter& p, const Design& d) {
  const double g = d.growth;
  const QColor body = d.pal.body, far = shade(body, -0.22);
  const double heapW = 44;
  {
    const SceneryLayer scenery(p, d);
    slagHeap(p, d, heapW);
  }
  const double top = -heapW * 0.3;  // where its feet grip the heap
  // Far limbs first: a leg crouched, an arm reaching for the slag.
  wiryLimb(p, far, QPointF(6, top - 30), QPointF(22, top - 40), QPointF(16, top - 2), 4.2);
  wiryLimb(p, far, QPointF(-4, top - 46), QPointF(-20, top - 34), QPointF(-30, top - 48), 3.6);
  whipTail(p, d, QPointF(16, top - 26), 46);
  // A lean body hunched forward over its meal.
  const QPointF bc(2, top - 38);
  QPainterPath torso = smoothClosed({bc + QPointF(-14, -14), bc + QPointF(-2, -20), bc + QPointF(14, -8),
                                     bc + QPointF(16, 8), bc + QPointF(4, 14), bc + QPointF(-12, 6)});
  shaded(p, torso, body);
  clippedFill(p, torso, ellipsePath(bc + QPointF(-6, 4), 8, 9), mix(body, d.pal.belly, 0.4));
  drawEmberCracks(p, torso, bc, 30, 30, d.seed);
  // Near leg: a knee up by its ribs, long toes gripping the slag.
  wiryLimb(p, body, QPointF(10, top - 28), QPointF(26, top - 44), QPointF(24, top - 1), 4.6);
  // The big head of a young one, thrust forward.
  const QPointF head(-20, top - 66);
  const double R = 20 + 3 * (1 - g);
  for (int s : {-1, 1}) {
    // Pointed ears swept out sideways.
    shaded(p,
           hornPath(head + QPointF(s * R * 0.8, -R * 0.1), head + QPointF(s * R * 1.65, -R * 0.45), R * 0.22, s * -2.0),
           s < 0 ? far : body, Outline::Thin);
  }
  // Two horns curling back from the brow.
  for (int s : {-1, 1})
    shaded(p,
           hornPath(head + QPointF(s * R * 0.42 + R * 0.05, -R * 0.75),
                    head + QPointF(s * R * 0.6 + R * 0.45, -R * 1.6), R * 0.16, -R * 0.22),
           QColor(58, 44, 42), Outline::Thin);
  QPainterPath skull = smoothClosed({head + QPointF(-R, -R * 0.05), head + QPointF(-R * 0.7, -R * 0.8),
                                     head + QPointF(R * 0.2, -R * 0.95), head + QPointF(R * 0.95, -R * 0.35),
                                     head + QPointF(R * 0.85, R * 0.45), head + QPointF(0, R * 0.8),
                                     head + QPointF(-R * 0.8, R * 0.55)});
  shaded(p, skull, body);
  drawEmberCracks(p, skull, head + QPointF(R * 0.2, R * 0.1), R * 1.2, R * 1.0, d.seed + 5);
  for (int s : {-1, 1})
    eye(p, head + QPointF(s * R * 0.38 - R * 0.1, -R * 0.12), R * 0.26 * eyeScale(d), EyeLook::Round,
        QColor(250, 200, 60), {-0.25, 0.1});
  // A wide laughing grin, a fang at one corner, glowing inside as its cracks do.
  QPainterPath grin;
  grin.moveTo(head + QPointF(-R * 0.62, R * 0.3));
  grin.quadTo(head + QPointF(-R * 0.1, R * 0.78), head + QPointF(R * 0.42, R * 0.3));
  grin.quadTo(head + QPointF(-R * 0.1, R * 0.45), head + QPointF(-R * 0.62, R * 0.3));
  flat(p, grin, QColor(255, 170, 60), Outline::Thin);
  shaded(p, hornPath(head + QPointF(-R * 0.45, R * 0.38), head + QPointF(-R * 0.4, R * 0.6), R * 0.07, 0),
         QColor(250, 246, 236), Outline::None);
  // Near arm: a lump of slag held up to its mouth.
  wiryLimb(p, body, QPointF(-6, top - 48), QPointF(-18, top - 36), QPointF(-34, top - 56), 3.8);
  const QPointF lump(-38, top - 60);
  shaded(p,
         roundedPolygon({lump + QPointF(-6, 2), lump + QPointF(-4, -6), lump + QPointF(4, -6), lump + QPointF(7, 1),
                         lump + QPointF(1, 6)},
                        0.3),
         QColor(74, 66, 64), Outline::Thin);
  flat(p, ellipsePath(lump + QPointF(1, -1), 2.4, 1.6), QColor(255, 190, 80), Outline::None);
  drawTypeMotifs(p, d, head + QPointF(-R * 1.5, -R * 1.5), QPointF(heapW * 1.1, -heapW * 0.55), 12 + 5 * g);
}

}  // namespace artgen
