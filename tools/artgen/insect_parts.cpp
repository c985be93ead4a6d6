// Legs, feelers, wings and the six-legged frame the insects share.

#include "insect_parts.h"

#include <cmath>

#include "creature_plans.h"
#include "drawing_constants.h"

namespace artgen {

void jointedLeg(QPainter& p, QPointF root, QPointF knee, QPointF foot, double w, const QColor& c) {
  shaded(p, tube({root, knee, foot}, {w, w * 0.85, w * 0.55}), c, Outline::Thin);
}

void antennae(QPainter& p, const Design& d, QPointF head, double R, double len, Feelers kind) {
  for (int s : {0, 1}) {
    QPointF root = head + QPointF(-R * 0.3 + s * R * 0.45, -R * 0.75);
    QPointF tip = root + QPointF(-len * 0.45 + s * len * 0.35, -len);
    stroke(p, smoothOpen({root, root + QPointF(-2, -len * 0.55), tip}), inkFor(d.pal.body), 1.5);
    if (kind == Feelers::Feathered) {
      for (int i = 1; i <= 5; ++i) {
        QPointF at = root + (tip - root) * (i / 6.0);
        stroke(p, smoothOpen({at + QPointF(-3, 1), at, at + QPointF(3, 1)}), inkFor(d.pal.body), 0.9);
      }
    } else {
      shaded(p, ellipsePath(tip, 2.6, 2.6), d.pal.second, Outline::Thin);
    }
  }
}

void clearWing(QPainter& p, QPointF root, QPointF tip, double w, Side side) {
  p.save();
  p.setOpacity(0.72);
  shaded(p, leafPath(root, tip, w), sided(QColor(206, 228, 246), side), Outline::Thin);
  p.restore();
  stroke(p, smoothOpen({root, root + (tip - root) * 0.9}), QColor(110, 130, 150, 140), 0.8);
}

void gear(QPainter& p, QPointF c, double r, const QColor& col) {
  QPainterPath teeth;
  for (int i = 0; i < 16; ++i) {
    double a = kPi * i / 8;
    double rr = i % 2 ? r : r * 1.3;
    QPointF pt = c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
    if (i == 0)
      teeth.moveTo(pt);
    else
      teeth.lineTo(pt);
  }
  teeth.closeSubpath();
  shaded(p, teeth.subtracted(ellipsePath(c, r * 0.4, r * 0.4)), col, Outline::Thin);
}

Hexapod hexapodOf(const Design& d, double legBase) {
  Hexapod h;
  const double g = h.g = d.growth;
  h.body = d.pal.body;
  h.legC = shade(h.body, -0.35);
  h.legLen = legBase + 8 * d.legLength + 6 * g;
  h.ax = 24 + 10 * d.bulk + 8 * g;
  h.ay = 17 + 6 * d.bulk + 4 * g;
  return h;
}

void placeTrunk(Hexapod& h, const Design& d, double lift, double raise, double headK) {
  h.abdomen = QPointF(h.ax * 0.9, -(lift * 0.6 + h.ay * 0.9));
  h.thorax = QPointF(-4, -(lift * 0.6 + h.ay * 0.9 + raise));
  h.R = (11 + 4 * d.headSize) * (1.2 - 0.2 * h.g) * headK;
}

double legOffset(Side side) { return side == Side::Far ? 5 : 0; }

void plainLegs(QPainter& p, const Hexapod& h, Side side, double spreadK, double kneeRise, double w) {
  const double off = legOffset(side);
  for (int i = 0; i < 3; ++i) {
    double spread = (i - 1) * spreadK;
    QPointF root = h.thorax + QPointF(spread * 5 + off, 5);
    QPointF foot(root.x() + spread * h.legLen * 0.9 - 2 + off, -1);
    QPointF knee = root + QPointF(spread * h.legLen * 0.5 - 4, -h.legLen * kneeRise);
    jointedLeg(p, root, knee, foot, w, sided(h.legC, side));
  }
}

QPainterPath plainAbdomen(const Hexapod& h) {
  const QPointF a = h.abdomen;
  const double ax = h.ax, ay = h.ay;
  return smoothClosed({a + QPointF(-ax, -ay * 0.2), a + QPointF(-ax * 0.4, -ay), a + QPointF(ax * 0.6, -ay * 0.85),
                       a + QPointF(ax * 1.05, ay * 0.1), a + QPointF(ax * 0.3, ay), a + QPointF(-ax * 0.6, ay * 0.8)});
}

QPainterPath wingCases(const Hexapod& h) {
  const QPointF t = h.thorax, a = h.abdomen;
  const double ax = h.ax, ay = h.ay;
  return smoothClosed({t + QPointF(-ax * 0.35, -ay * 0.2), t + QPointF(0, -ay * 1.15), a + QPointF(ax * 0.3, -ay * 1.1),
                       a + QPointF(ax * 0.95, -ay * 0.1), a + QPointF(ax * 0.5, ay * 0.7), t + QPointF(0, ay * 0.7)});
}

void caseSeam(QPainter& p, const Design& d, const Hexapod& h, const QPainterPath& abd) {
  const QPointF t = h.thorax, a = h.abdomen;
  const double ax = h.ax, ay = h.ay;
  stroke(p,
         smoothOpen(
             {t + QPointF(-ax * 0.1, -ay * 1.0), a + QPointF(ax * 0.1, -ay * 0.4), a + QPointF(ax * 0.7, ay * 0.5)}),
         inkFor(h.body), 1.4);
  gloss(p, abd.boundingRect(), 1.2);
  if (d.feature == Feature::Gears) {
    gear(p, a + QPointF(-ax * 0.15, -ay * 0.45), ay * 0.28, d.pal.horn);
    gear(p, a + QPointF(ax * 0.45, -ay * 0.1), ay * 0.2, d.pal.horn);
  }
}

void abdomenRings(QPainter& p, const Design& d, const Hexapod& h, const QPainterPath& abd) {
  QPainterPath rings;
  for (int i = 0; i < 3; ++i) {
    double x = h.abdomen.x() - h.ax * 0.1 + i * h.ax * 0.35;
    rings.addPath(
        leafPath(QPointF(x, h.abdomen.y() - h.ay * 1.2), QPointF(x + 3, h.abdomen.y() + h.ay * 1.2), h.ax * 0.06));
  }
  clippedFill(p, abd, rings, d.pal.second);
}

void plainChest(QPainter& p, const Hexapod& h) {
  shaded(p, ellipsePath(h.thorax, 13 + 3 * h.g, 11 + 2 * h.g), shade(h.body, 0.08));
}

void roundHead(QPainter& p, const Design& d, const Hexapod& h, double feelerK, Feelers kind, const QColor& skull) {
  antennae(p, d, h.head, h.R, h.R * feelerK, kind);
  shaded(p, ellipsePath(h.head, h.R, h.R * 0.92), skull);
}

void mandibles(QPainter& p, const Design& d, const Hexapod& h) {
  const double R = h.R;
  for (int s : {-1, 1})
    shaded(p,
           hornPath(h.head + QPointF(-R * 0.75, R * 0.35 + s * R * 0.12),
                    h.head + QPointF(-R * 1.3, R * 0.55 + s * R * 0.28), R * 0.12, s * R * 0.12),
           d.pal.horn, Outline::Thin);
}

void insectFace(QPainter& p, const Design& d, const Hexapod& h) {
  drawFace(p, d, h.head + QPointF(-h.R * 0.15, 0), h.R * 0.95);
}

void hexapodMotifs(QPainter& p, const Design& d, const Hexapod& h) {
  drawTypeMotifs(p, d, h.abdomen + QPointF(h.ax * 0.2, -h.ay * 1.6), h.head + QPointF(-h.R * 0.6, -h.R * 2.6),
                 11 + 5 * h.g);
}

}  // namespace artgen
