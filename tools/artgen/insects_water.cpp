// Insects of the water: the strider skating on it and the diver swimming
// under it.

#include <QLinearGradient>

#include "creature_plans.h"
#include "drawing_constants.h"
#include "insect_parts.h"
#include "insects.h"

namespace artgen {

namespace {

// A bubble of air carried under the body.
void airBubble(QPainter& p, const Hexapod& h) {
  p.setPen(QPen(QColor(150, 170, 200), 1.2));
  p.setBrush(QColor(235, 242, 250, 190));
  p.drawEllipse(h.abdomen + QPointF(h.ax * 0.2, h.ay * 0.9), h.ax * 0.45, h.ay * 0.45);
}

// The water behind a diver, waves on top, a trail of bubbles rising from it.
void lakeWater(QPainter& p, const Hexapod& h) {
  const double top = h.thorax.y() - h.ay * 4.2, x0 = -h.ax * 1.5, x1 = h.ax * 2.05;
  QPainterPath water;
  water.moveTo(x0, 0);
  water.lineTo(x0, top);
  for (int i = 1; i <= 6; ++i)
    water.quadTo(QPointF(x0 + (x1 - x0) * (i - 0.5) / 6, top - 5), QPointF(x0 + (x1 - x0) * i / 6, top));
  water.lineTo(x1, 0);
  water.closeSubpath();
  QLinearGradient deep(0, top, 0, 0);
  deep.setColorAt(0, QColor(190, 222, 244, 170));
  deep.setColorAt(1, QColor(120, 170, 214, 170));
  p.setPen(Qt::NoPen);
  p.setBrush(deep);
  p.drawPath(water);
  for (int i = 1; i <= 6; ++i)
    stroke(p,
           smoothOpen({QPointF(x0 + (x1 - x0) * (i - 1) / 6, top), QPointF(x0 + (x1 - x0) * (i - 0.5) / 6, top - 5),
                       QPointF(x0 + (x1 - x0) * i / 6, top)}),
           kWaterBlue, 1.6);
  for (int i = 0; i < 4; ++i)
    stroke(p,
           ellipsePath(h.abdomen + QPointF(h.ax * (0.55 + 0.12 * i), -h.ay * (1.2 + 0.7 * i)), 2.5 + i * 0.6,
                       2.5 + i * 0.6),
           kWaterBlue, 1.1);
}

// A diver's legs: two walking pairs and the oar-like hind leg, fringed.
void swimmingLegs(QPainter& p, const Hexapod& h, Side side) {
  const double off = legOffset(side);
  for (int i = 0; i < 3; ++i) {
    double spread = (i - 1) * 1.0;
    QPointF root = h.thorax + QPointF(spread * 5 + off, 5);
    if (i == 2) {
      shaded(p, leafPath(root, root + QPointF(h.legLen * 1.4, -h.legLen * 0.3), 5), sided(h.legC, side), Outline::Thin);
      continue;
    }
    QPointF foot(root.x() + spread * h.legLen * 0.9 - 2 + off, -1);
    QPointF knee = root + QPointF(spread * h.legLen * 0.5 - 4, -h.legLen * 0.35);
    jointedLeg(p, root, knee, foot, 2.6, sided(h.legC, side));
  }
}

}  // namespace

void drawStrider(QPainter& p, const Design& d) {
  Hexapod h = hexapodOf(d, 34);
  h.ay *= 0.45;
  placeTrunk(h, d, h.legLen * 0.3, 2, 1.0);
  h.head = h.thorax + QPointF(-h.R * 1.5, -h.R * 0.4);
  // Dimples where its feet press the water.
  for (double x : {-h.legLen * 1.2, h.legLen * 1.3, -h.legLen * 0.3, h.legLen * 0.5})
    stroke(p, ellipsePath(QPointF(x, 0), 9, 2.2), QColor(110, 160, 210, 200), 1.2);
  plainLegs(p, h, Side::Far, 1.6, 0.45, 1.6);
  QPainterPath abd = plainAbdomen(h);
  shaded(p, abd, h.body);
  abdomenRings(p, d, h, abd);
  if (d.feature == Feature::Bubble) airBubble(p, h);
  plainChest(p, h);
  plainLegs(p, h, Side::Near, 1.6, 0.45, 1.6);
  roundHead(p, d, h, 1.5, Feelers::Clubbed, h.body);
  insectFace(p, d, h);
  hexapodMotifs(p, d, h);
}

void drawDiver(QPainter& p, const Design& d) {
  Hexapod h = hexapodOf(d, 16);
  h.ax *= 1.45;  // streamlined for swimming
  h.ay *= 0.85;
  placeTrunk(h, d, h.legLen, 2, 1.0);
  h.head = h.thorax + QPointF(-h.ax * 0.45 - h.R, h.R * 0.2);
  lakeWater(p, h);
  swimmingLegs(p, h, Side::Far);
  QPainterPath abd = wingCases(h);
  shaded(p, abd, h.body);
  caseSeam(p, d, h, abd);
  if (d.feature == Feature::Bubble) airBubble(p, h);
  swimmingLegs(p, h, Side::Near);
  roundHead(p, d, h, 1.5, Feelers::Clubbed, h.body);
  insectFace(p, d, h);
  hexapodMotifs(p, d, h);
}

}  // namespace artgen
