// The parts that several birds of prey share: hooked bills, spread wings, talons and barred breasts.

#include <vector>

#include "birds.h"
#include "creature_parts.h"
#include "creature_plans.h"

namespace artgen {

QPainterPath hookedBill(QPointF base, double k) {
  QPainterPath bill;
  bill.moveTo(base + QPointF(0.15 * k, -k * 0.34));
  bill.cubicTo(base + QPointF(-k * 0.45, -k * 0.46), base + QPointF(-k * 0.92, -k * 0.12),
               base + QPointF(-k * 0.7, k * 0.46));
  bill.quadTo(base + QPointF(-k * 0.55, k * 0.14), base + QPointF(-k * 0.28, k * 0.2));
  bill.lineTo(base + QPointF(0.15 * k, k * 0.24));
  bill.closeSubpath();
  return bill;
}

void drawBill(QPainter& p, QPointF base, double k, const QColor& bill, const QColor& cere) {
  shaded(p, hookedBill(base, k), bill, Outline::Thin);
  // The bare wax at the root of a raptor's bill.
  shaded(p, ellipsePath(base + QPointF(k * 0.02, -k * 0.06), k * 0.2, k * 0.32), cere, Outline::Thin);
}

void spreadWing(QPainter& p, QPointF sh, double ang, double len, double chord, int fingers, const QColor& c,
                const QColor& tip) {
  auto w = [&](double x, double y) { return sh + rotated(QPointF(x * len, y * chord), ang); };
  for (int i = 0; i < fingers; ++i) {
    double t = fingers > 1 ? static_cast<double>(i) / (fingers - 1) : 0.5;
    QPointF root = w(0.7, -0.38 + 0.78 * t);
    QPointF end = root + rotated(QPointF(len * (0.38 - 0.12 * t), 0), ang - 12 + 34 * t);
    shaded(p, leafPath(root, end, chord * 0.1), i % 2 ? tip : shade(tip, -0.15), Outline::Thin);
  }
  QPainterPath wing = fingers > 0
                          ? smoothClosed({w(-0.05, -0.4), w(0.3, -0.56), w(0.62, -0.52), w(0.8, -0.4), w(0.84, 0.3),
                                          w(0.62, 0.56), w(0.42, 0.48), w(0.22, 0.6), w(0.02, 0.45)})
                          : smoothClosed({w(-0.05, -0.4), w(0.35, -0.5), w(0.72, -0.3), w(1.0, -0.04), w(0.62, 0.22),
                                          w(0.3, 0.46), w(0.02, 0.45)});
  shaded(p, wing, c);
  // A paler band of coverts along the leading edge, and the flight feathers behind it.
  p.save();
  p.setClipPath(wing, Qt::IntersectClip);
  flat(p, tube({w(-0.05, -0.4), w(0.35, -0.48), w(0.75, -0.36)}, {chord * 0.3, chord * 0.28, chord * 0.16}),
       shade(c, 0.22), Outline::None);
  for (double x = 0.12; x < (fingers > 0 ? 0.8 : 0.72); x += 0.11)
    stroke(p, smoothOpen({w(x, -0.12), w(x + 0.05, 0.6)}), withAlpha(inkFor(c), 120), 0.9);
  p.restore();
}

void talons(QPainter& p, QPointF foot, double s, const QColor& skin, double turnDeg) {
  for (double a : {150.0, 115.0, 60.0, -20.0}) {
    QPointF toe = foot + rotated(QPointF(s, 0), a + turnDeg);
    inkedStroke(p, smoothOpen({foot, toe}), skin, s * 0.28, s * 0.28 + 1.3);
    shaded(p, hornPath(toe, toe + rotated(QPointF(s * 0.55, 0), a + turnDeg + 70), s * 0.14, s * 0.12),
           QColor(40, 36, 44), Outline::None);
  }
}

void breastChevrons(QPainter& p, const QPainterPath& torso, const std::vector<QPointF>& at, QPointF arm,
                    const QColor& c) {
  QPainterPath marks;
  for (QPointF m : at) {
    marks.moveTo(m + QPointF(-arm.x(), -arm.y()));
    marks.lineTo(m);
    marks.lineTo(m + QPointF(arm.x(), -arm.y()));
  }
  p.save();
  p.setClipPath(torso, Qt::IntersectClip);
  stroke(p, marks, c, 1.3);
  p.restore();
}

}  // namespace artgen
