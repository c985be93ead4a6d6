// What the upright figures hold and stand among.

#include <QRadialGradient>

#include "creature_parts.h"
#include "creature_plans.h"
#include "figure_parts.h"

namespace artgen {

namespace {

// The warmth a dancing soot imp has stolen from a dozing sleeper, held up like a lamp.
void stolenWarmth(QPainter& p, QPointF hand, double limb) {
  QRadialGradient warm(hand + QPointF(0, -limb * 1.9), limb * 1.6);
  warm.setColorAt(0, QColor(255, 246, 200));
  warm.setColorAt(0.6, QColor(255, 170, 60));
  warm.setColorAt(1, QColor(230, 90, 40));
  p.setPen(QPen(QColor(150, 60, 30), 1.2));
  p.setBrush(warm);
  p.drawEllipse(hand + QPointF(0, -limb * 1.9), limb * 1.5, limb * 1.5);
}

// A seer's tall staff, taller than it is, a crescent moon at its head.
void seerStaff(QPainter& p, const Figure& f, QPointF grip) {
  const double W = f.W, R = f.R;
  const QPointF tip = QPointF(grip.x() + W * 0.1, f.head.y() - R * 2.2);
  stroke(p, smoothOpen({QPointF(grip.x() + W * 0.02, -1), grip, tip}), QColor(110, 80, 56), 3.6);
  QPainterPath moon = ellipsePath(tip + QPointF(0, -R * 0.45), R * 0.55, R * 0.55)
                          .subtracted(ellipsePath(tip + QPointF(R * 0.28, -R * 0.6), R * 0.5, R * 0.5));
  shaded(p, moon, QColor(250, 236, 170));
}

// An oracle's glowing orb, held up in its far hand.
void seerOrb(QPainter& p, QPointF hand, double limb) {
  QRadialGradient orb(hand + QPointF(0, -limb * 1.6), limb * 1.6);
  orb.setColorAt(0, QColor(255, 250, 230));
  orb.setColorAt(1, QColor(170, 140, 230));
  p.setPen(QPen(QColor(90, 70, 140), 1.2));
  p.setBrush(orb);
  p.drawEllipse(hand + QPointF(0, -limb * 1.6), limb * 1.4, limb * 1.4);
}

}  // namespace

void drawRisingSun(QPainter& p, const Figure& f) {
  const double sunR = f.W * 1.25;
  QPainterPath sun = ellipsePath(QPointF(0, 0), sunR, sunR);
  QPainterPath below;
  below.addRect(QRectF(-sunR * 2, 0, sunR * 4, sunR * 2));
  sun = sun.subtracted(below);
  for (int i = 0; i < 9; ++i) {
    QPointF dir = rotated(QPointF(-1, 0), 20.0 * i);
    if (dir.y() > -0.05) continue;
    shaded(p, hornPath(dir * sunR * 1.05, dir * sunR * 1.45, sunR * 0.09, 0), QColor(252, 200, 90), Outline::Thin);
  }
  shaded(p, sun, QColor(252, 186, 80));
}

void drawFigureScenery(QPainter& p, const Design& d, const Figure& f) {
  const double W = f.W, H = f.H;
  if (f.imp == ImpBuild::Dancing) {
    // The embers of a dying hearth it dances in.
    for (int i = 0; i < 3; ++i)
      drawFlame(p, QPointF(-W * 0.8 + W * 0.8 * i, -4), H * (0.35 + 0.12 * (i % 2)), 0, d.seed + i);
    for (int i = 0; i < 9; ++i) {
      QPointF at(-W * 1.3 + W * 2.6 * i / 8, -3 - (i % 2) * 3);
      shaded(p, ellipsePath(at, W * 0.16, 5), i % 2 ? QColor(200, 70, 40) : QColor(120, 60, 50), Outline::Thin);
      flat(p, ellipsePath(at + QPointF(0, -1), W * 0.07, 2), QColor(255, 190, 80), Outline::None);
    }
  }
}

void drawChimney(QPainter& p, const Figure& f) {
  // A brick stack with a black handprint on it.
  const double cw = f.W * 0.85, top = f.bc.y() + f.H * 0.05, limb = f.limb;
  QPainterPath stack;
  stack.addRect(QRectF(-cw, top, 2 * cw, -top));
  shaded(p, stack, QColor(176, 84, 60));
  QPainterPath rim;
  rim.addRect(QRectF(-cw * 1.12, top - 6, 2 * cw * 1.12, 10));
  shaded(p, rim, QColor(150, 70, 52));
  QPainterPath joints;
  for (int row = 0; row < 6; ++row) {
    double y = top + 4 + (-top - 4) * (row + 1) / 6.0;
    joints.moveTo(-cw, y);
    joints.lineTo(cw, y);
    for (int i = 0; i < 3; ++i) {
      double x = -cw + 2 * cw * (i + (row % 2 ? 0.5 : 0.25)) / 3;
      joints.moveTo(x, y);
      joints.lineTo(x, y - (-top - 4) / 6.0);
    }
  }
  p.save();
  p.setClipPath(stack);
  stroke(p, joints, QColor(230, 200, 180), 1.2);
  p.restore();
  const QPointF hand(cw * 0.35, top * 0.45);
  flat(p, ellipsePath(hand, limb * 0.75, limb * 0.85), QColor(34, 28, 30), Outline::None);
  for (int i = 0; i < 4; ++i)
    flat(p, ellipsePath(hand + rotated(QPointF(0, -limb * 1.3), -45 + 30 * i), limb * 0.22, limb * 0.38),
         QColor(34, 28, 30), Outline::None);
}

void drawHeldThing(QPainter& p, const Figure& f, int side, QPointF hand) {
  const bool near = side > 0;
  if (f.imp == ImpBuild::Dancing && near) stolenWarmth(p, hand, f.limb);
  if (f.kind == Anatomy::Oracle && near) seerStaff(p, f, hand);
  if (f.kind == Anatomy::Oracle && !near) seerOrb(p, hand, f.limb);
}

}  // namespace artgen
