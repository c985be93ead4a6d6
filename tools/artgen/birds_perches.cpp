// The perches some birds are drawn on: the owlet's hollow in a broken trunk
// and the dead branch a young vulture waits on.

#include "birds.h"
#include "creature_parts.h"
#include "creature_plans.h"

namespace artgen {

namespace {

// The dead branch a young vulture waits on.
void drawDeadBranch(QPainter& p, double y) {
  const QColor wood(128, 110, 96);
  QPainterPath branch =
      tube({QPointF(-76, y + 34), QPointF(-20, y + 4), QPointF(30, y - 2), QPointF(80, y - 30)}, {6, 5.5, 5, 3});
  shaded(p, branch, wood);
  shaded(p, tube({QPointF(48, y - 14), QPointF(62, y - 44), QPointF(58, y - 60)}, {3, 2.2, 1.2}), wood, Outline::Thin);
  shaded(p, tube({QPointF(-46, y + 20), QPointF(-62, y + 10)}, {2.6, 1.4}), wood, Outline::Thin);
}

}  // namespace

void drawOwletInHollow(QPainter& p, const Design& d) {
  // An old stump weathered grey, touched with the owls' slate.
  const QColor bark = mix(QColor(132, 100, 76), d.pal.body, 0.3);
  const double sill = 26;
  // A broken stump: the top jagged where the trunk snapped.
  QPainterPath trunk = roundedPolygon(
      {QPointF(-96, 0), QPointF(-72, -30), QPointF(-64, -140), QPointF(-44, -166), QPointF(-26, -152),
       QPointF(-6, -172), QPointF(18, -154), QPointF(40, -170), QPointF(70, -140), QPointF(78, -30), QPointF(104, 0)},
      0.08);
  shaded(p, trunk, bark);
  for (double x : {-50.0, 56.0})
    stroke(p, smoothOpen({QPointF(x, -8), QPointF(x + 4, -80), QPointF(x - 2, -150)}), shade(bark, -0.3), 1.4);
  QPainterPath hollow = ellipsePath(QPointF(4, -sill - 60), 46, 64);
  flat(p, hollow, QColor(50, 34, 30), Outline::Normal);
  p.save();
  p.setClipPath(hollow, Qt::IntersectClip);
  p.translate(0, -sill);
  drawCommonBird(p, d);
  p.restore();
  // The lip of bark in front of its feet.
  shaded(p,
         smoothClosed({QPointF(-40, -sill - 4), QPointF(4, -sill + 4), QPointF(48, -sill - 4), QPointF(46, -sill + 10),
                       QPointF(4, -sill + 16), QPointF(-38, -sill + 10)}),
         shade(bark, 0.1), Outline::Thin);
}

void drawVultureOnBranch(QPainter& p, const Design& d) {
  const double perch = 44;
  drawDeadBranch(p, -perch + 6);
  p.save();
  p.translate(0, -perch);
  drawCommonBird(p, d);
  p.restore();
}

}  // namespace artgen
