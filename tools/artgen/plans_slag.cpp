// The slag line's young: the slag imp, standing on a heap of slag.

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
  // It stands up on two wiry legs, knees a little bent, tail whipping behind.
  whipTail(p, d, QPointF(6, top - 34), 44);
  wiryLimb(p, far, QPointF(5, top - 34), QPointF(12, top - 18), QPointF(8, top - 1), 4.4);
  const QPointF bc(0, top - 46);
  // A lean chest, narrow at the waist.
  QPainterPath torso =
      smoothClosed({bc + QPointF(-11, -14), bc + QPointF(0, -17), bc + QPointF(11, -14), bc + QPointF(9, 2),
                    bc + QPointF(7, 14), bc + QPointF(-7, 14), bc + QPointF(-9, 2)});
  shaded(p, torso, body);
  clippedFill(p, torso, ellipsePath(bc + QPointF(-2, 2), 6, 9), mix(body, d.pal.belly, 0.4));
  drawEmberCracks(p, torso, bc, 20, 26, d.seed);
  wiryLimb(p, body, QPointF(-4, top - 34), QPointF(-11, top - 18), QPointF(-8, top - 1), 4.6);
  // Far arm: a fist on its hip.
  wiryLimb(p, far, QPointF(10, top - 58), QPointF(20, top - 48), QPointF(9, top - 40), 3.4);
  // The big head of a young one: a pointed chin, a brow that juts.
  const QPointF head(-2, top - 80);
  const double R = 17 + 3 * (1 - g);
  for (int s : {-1, 1})
    // Small pointed ears set low at the sides, the way an imp's are.
    shaded(p, hornPath(head + QPointF(s * R * 0.85, R * 0.1), head + QPointF(s * R * 1.45, -R * 0.05), R * 0.14, 0),
           s < 0 ? far : body, Outline::Thin);
  // Two small horns curling up and out from the brow.
  for (int s : {-1, 1})
    shaded(
        p,
        hornPath(head + QPointF(s * R * 0.4, -R * 0.7), head + QPointF(s * R * 0.95, -R * 1.5), R * 0.17, s * R * 0.28),
        QColor(58, 44, 42), Outline::Thin);
  QPainterPath skull = smoothClosed({head + QPointF(-R * 0.9, -R * 0.2), head + QPointF(-R * 0.6, -R * 0.82),
                                     head + QPointF(R * 0.6, -R * 0.82), head + QPointF(R * 0.9, -R * 0.2),
                                     head + QPointF(R * 0.55, R * 0.6), head + QPointF(0, R * 1.05),
                                     head + QPointF(-R * 0.55, R * 0.6)});
  shaded(p, skull, body);
  drawEmberCracks(p, skull, head + QPointF(0, -R * 0.3), R * 1.1, R * 0.6, d.seed + 5);
  for (int s : {-1, 1}) {
    eye(p, head + QPointF(s * R * 0.36, -R * 0.12), R * 0.22 * eyeScale(d), EyeLook::Sharp, QColor(250, 200, 60),
        {0.1, 0.05});
    // Brows slanting down to the middle: up to mischief.
    stroke(p, smoothOpen({head + QPointF(s * R * 0.12, -R * 0.34), head + QPointF(s * R * 0.62, -R * 0.5)}),
           QColor(40, 30, 30), 2.0);
  }
  // A wide grin from cheek to cheek, glowing inside as its cracks do, a row of teeth.
  QPainterPath grin;
  grin.moveTo(head + QPointF(-R * 0.62, R * 0.22));
  grin.quadTo(head + QPointF(0, R * 0.95), head + QPointF(R * 0.62, R * 0.22));
  grin.quadTo(head + QPointF(0, R * 0.42), head + QPointF(-R * 0.62, R * 0.22));
  flat(p, grin, QColor(255, 170, 60), Outline::Thin);
  for (int k = -2; k <= 2; ++k) {
    const QPointF t = head + QPointF(k * R * 0.16, R * (0.36 + 0.02 * (2 - std::abs(k))));
    flat(p, hornPath(t, t + QPointF(0, R * 0.14), R * 0.05, 0), QColor(250, 246, 236), Outline::None);
  }
  // Near arm: a lump of slag held up, about to be nibbled.
  wiryLimb(p, body, QPointF(-9, top - 58), QPointF(-22, top - 50), QPointF(-28, top - 68), 3.6);
  const QPointF lump(-31, top - 73);
  shaded(p,
         roundedPolygon({lump + QPointF(-6, 2), lump + QPointF(-4, -6), lump + QPointF(4, -6), lump + QPointF(7, 1),
                         lump + QPointF(1, 6)},
                        0.3),
         QColor(74, 66, 64), Outline::Thin);
  flat(p, ellipsePath(lump + QPointF(1, -1), 2.4, 1.6), QColor(255, 190, 80), Outline::None);
  drawTypeMotifs(p, d, head + QPointF(-R * 1.8, -R * 1.3), QPointF(heapW * 1.1, -heapW * 0.55), 12 + 5 * g);
}

}  // namespace artgen
