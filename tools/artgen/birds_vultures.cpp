// The rot condor: a great carrion bird mantling over a battlefield, its
// wings spread wide and the fog they make rolling off them.

#include <vector>

#include "birds.h"
#include "creature_parts.h"
#include "creature_plans.h"

namespace artgen {

namespace {

// What is left on the field: a dented round shield and a broken spear.
void fieldLeavings(QPainter& p) {
  const QColor iron(150, 146, 150), wood(130, 100, 70);
  shaded(p, capsule(QPointF(40, -4), QPointF(96, -12), 2.2, 2.0), wood, Outline::Thin);
  shaded(p, hornPath(QPointF(96, -12), QPointF(108, -15), 3.2, 0), iron, Outline::Thin);
  QPainterPath shield = ellipsePath(QPointF(-70, -9), 22, 9);
  shaded(p, shield, shade(iron, -0.1));
  flat(p, ellipsePath(QPointF(-70, -10), 5, 2.4), shade(iron, 0.3), Outline::Thin);
  stroke(p, smoothOpen({QPointF(-84, -12), QPointF(-76, -8), QPointF(-80, -4)}), shade(iron, -0.4), 1.2);
}

// The fog its wings spread, in banks to either side.
void wingFog(QPainter& p, const Design& d, QPointF c, double w) {
  QPainterPath fog;
  for (int i = 0; i < 7; ++i) {
    const double x = -w + i * w / 3;
    fog = fog.united(ellipsePath(c + QPointF(x, -8 * (i % 2)), w * (0.2 + 0.04 * (i % 3)), w * 0.12));
  }
  flat(p, fog, withAlpha(mix(d.pal.second, QColor(206, 206, 212), 0.55), 190), Outline::Thin);
}

}  // namespace

void drawRotCondor(QPainter& p, const Design& d) {
  const double g = d.growth;
  const QColor body = mix(d.pal.body, QColor(40, 34, 46), 0.45);
  const QColor wingC = shade(mix(body, d.pal.second, 0.3), -0.05);
  const QColor skin(226, 150, 150);
  const double W = 56 + 10 * d.bulk, H = 74 + 10 * d.stretch, legLen = 14;
  const QPointF bc(6, -(legLen + H * 0.5));
  auto at = [&](double x, double y) { return bc + QPointF(x * W, y * H); };
  wingFog(p, d, QPointF(bc.x(), -14), 100);
  fieldLeavings(p);
  // Both wings spread wide to either side, the long fingers drooping.
  const double span = (104 + 16 * d.legLength) * 0.85;
  spreadWing(p, at(0.18, -0.3), 10, span, 42, 6, sided(wingC, Side::Far), sided(shade(wingC, -0.35), Side::Far));
  const QPointF nearShoulder = at(-0.12, -0.28);
  p.save();
  p.translate(nearShoulder);
  p.scale(-1, 1);
  spreadWing(p, QPointF(0, 0), 40, span * 0.95, 42, 6, wingC, shade(wingC, -0.35));
  p.restore();
  // A short wedge of a tail and stout grey legs on the ground.
  shaded(p, roundedPolygon({at(0.05, 0.35), at(0.4, 0.62), at(0.15, 0.68), at(-0.15, 0.5)}, 0.2), shade(wingC, -0.1));
  const QColor legC(150, 140, 140);
  for (double x : {0.12, -0.12}) {
    const QPointF hip = at(x, 0.42), foot(bc.x() + x * W * 1.2, -2);
    inkedStroke(p, smoothOpen({hip, foot}), legC, 3.6, 5.0);
    talons(p, foot, 6.0, legC, 0);
  }
  QPainterPath torso = smoothClosed({at(-0.45, -0.3), at(-0.2, -0.52), at(0.3, -0.45), at(0.5, 0.05), at(0.35, 0.45),
                                     at(0.0, 0.55), at(-0.42, 0.35)});
  shaded(p, torso, body);
  // The white ruff round the base of its bare neck.
  const QPointF collar = at(-0.22, -0.5);
  QPainterPath ruff = ellipsePath(collar, W * 0.34, H * 0.1);
  for (int i = 0; i < 9; ++i)
    ruff = ruff.united(ellipsePath(collar + rotated(QPointF(W * 0.3, 0), 20.0 * i + 10) * 1.0 + QPointF(0, -H * 0.02),
                                   W * 0.09, W * 0.08));
  shaded(p, ruff, QColor(236, 232, 226));
  // The bare neck and the bald head, hunched low over the ruff.
  const double R = 14 + 3 * d.headSize;
  const QPointF head = collar + QPointF(-R * 1.3, -R * 1.1);
  shaded(p,
         tube({collar + QPointF(0, -H * 0.04), collar + QPointF(-R * 0.6, -R * 1.0), head + QPointF(R * 0.5, R * 0.3)},
              {R * 0.55, R * 0.45, R * 0.5}),
         shade(skin, -0.08));
  shaded(p, ellipsePath(head, R * 1.05, R * 0.88), skin);
  // The wattle over the bill, and its folds of bare skin.
  shaded(p, ellipsePath(head + QPointF(-R * 0.55, -R * 0.7), R * 0.32, R * 0.22), shade(skin, -0.15), Outline::Thin);
  for (int i = 0; i < 2; ++i)
    stroke(p,
           smoothOpen({head + QPointF(R * (0.2 + 0.25 * i), -R * 0.6), head + QPointF(R * (0.35 + 0.25 * i), R * 0.5)}),
           withAlpha(shade(skin, -0.5), 150), 1.0);
  drawBill(p, head + QPointF(-R * 0.85, R * 0.1), R * 1.05, QColor(90, 80, 76), shade(skin, -0.1));
  eye(p, head + QPointF(-R * 0.25, -R * 0.12), R * 0.24, EyeLook::Sharp, QColor(170, 40, 40), {-0.25, 0.0});
  drawTypeMotifs(p, d, at(-0.1, -1.45), at(1.4, -1.1), 12 + 6 * g);
}

}  // namespace artgen
