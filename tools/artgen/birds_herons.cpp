// The heron: a wader on stilts, its neck folded in an S and a long dagger
// of a bill held level, standing on one leg in a hot spring.

#include <QRadialGradient>
#include <cmath>
#include <vector>

#include "birds.h"
#include "creature_parts.h"
#include "creature_plans.h"
#include "drawing_constants.h"

namespace artgen {

namespace {

// The hot spring it stands in: a pool with rings round the leg and steam
// curling up off the water.
void hotSpring(QPainter& p, QPointF leg, double w) {
  QPainterPath pool = ellipsePath(QPointF(leg.x() + w * 0.1, -4), w * 0.62, 9);
  shaded(p, pool, QColor(120, 176, 200), Outline::Thin);
  clippedFill(p, pool, ellipsePath(QPointF(leg.x() + w * 0.05, -6), w * 0.4, 4), QColor(170, 214, 228));
  for (int k = 0; k < 3; ++k) {
    const double x = leg.x() - w * 0.4 + k * w * 0.42;
    stroke(p, smoothOpen({QPointF(x, -10), QPointF(x - 6, -22), QPointF(x + 4, -34), QPointF(x - 2, -48)}),
           QColor(226, 230, 236, 170), 3.0);
  }
}

// Two long plumes trailing back from the crown.
void crestPlumes(QPainter& p, QPointF head, double R, const QColor& c) {
  for (int i = 0; i < 2; ++i)
    shaded(
        p,
        leafPath(head + QPointF(R * 0.4, -R * 0.4), head + QPointF(R * (2.6 + 0.6 * i), R * (0.1 + 0.5 * i)), R * 0.16),
        c, Outline::Thin);
}

}  // namespace

void drawHeron(QPainter& p, const Design& d) {
  const double g = d.growth;
  const QColor body = mix(d.pal.body, QColor(92, 88, 104), 0.35);
  const QColor pale = mix(d.pal.belly, QColor(246, 240, 232), 0.4);
  const QColor dark = shade(mix(body, QColor(30, 28, 40), 0.5), -0.1);
  const QColor legC = mix(d.pal.accent, QColor(200, 150, 60), 0.6);
  const double legLen = 54 + 14 * d.legLength;
  const double W = 66 + 12 * d.bulk, H = 32 + 6 * d.stretch;
  const QPointF bc(16, -(legLen + H * 0.35));
  auto at = [&](double x, double y) { return bc + QPointF(x * W, y * H); };
  const QPointF foot(bc.x() - 2, -6);
  hotSpring(p, foot, W);
  // Long plumes drooping from the back over the short tail.
  for (int i = 0; i < 3; ++i)
    shaded(p, leafPath(at(0.1, -0.3), at(0.72 + 0.06 * i, 0.22 + 0.16 * i), H * 0.1), shade(pale, -0.08 * i),
           Outline::Thin);
  // The standing leg, straight down into the water, and the other tucked up.
  const QPointF hip = at(0.02, 0.3);
  const QPointF heel(hip.x() + 3, hip.y() + legLen * 0.5);
  inkedStroke(p, smoothOpen({hip, heel, foot}), legC, 2.8, 4.2);
  stroke(p, ellipsePath(foot + QPointF(0, 1), 7, 2.2), QColor(210, 236, 244), 1.2);
  inkedStroke(p, smoothOpen({at(0.12, 0.3), at(0.3, 0.9), at(0.08, 1.05)}), legC, 2.4, 3.8);
  // A lean body, hunched at the shoulder.
  QPainterPath torso = smoothClosed(
      {at(-0.5, -0.25), at(-0.2, -0.58), at(0.25, -0.45), at(0.6, 0.0), at(0.3, 0.4), at(-0.2, 0.45), at(-0.46, 0.22)});
  shaded(p, torso, body);
  QPainterPath wing = smoothClosed({at(-0.25, -0.4), at(0.2, -0.42), at(0.62, 0.02), at(0.48, 0.32), at(-0.05, 0.3)});
  shaded(p, wing, shade(body, -0.06));
  clippedFill(p, wing, ellipsePath(at(0.5, 0.2), W * 0.22, H * 0.3), dark);
  // The neck folded in an S: up from the breast, back, and forward to the head.
  const double R = 10 + 2 * d.headSize;
  const QPointF head = at(-0.62, -2.35);
  std::vector<QPointF> neck{at(-0.36, -0.1), at(-0.62, -0.75), at(-0.36, -1.45), at(-0.44, -2.0),
                            head + QPointF(R * 0.5, R * 0.3)};
  QPainterPath neckPath = tube(neck, {H * 0.34, H * 0.2, H * 0.17, H * 0.16, R * 0.8});
  shaded(p, neckPath, pale);
  // Dark streaks down the front of the neck.
  p.save();
  p.setClipPath(neckPath, Qt::IntersectClip);
  for (int i = 0; i < 6; ++i) {
    const QPointF m = at(-0.62 + 0.03 * (i % 2), -0.55 - 0.28 * i);
    stroke(p, smoothOpen({m + QPointF(-R * 0.8, -R * 0.3), m + QPointF(-R * 0.4, R * 0.6)}), withAlpha(dark, 200), 1.6);
  }
  p.restore();
  crestPlumes(p, head, R, dark);
  QPainterPath skull = smoothClosed({head + QPointF(-R * 1.05, R * 0.1), head + QPointF(-R * 0.6, -R * 0.8),
                                     head + QPointF(R * 0.5, -R * 0.8), head + QPointF(R * 1.0, R * 0.1),
                                     head + QPointF(R * 0.2, R * 0.75), head + QPointF(-R * 0.7, R * 0.6)});
  shaded(p, skull, pale);
  // The black stripe from the eye back over the crown.
  clippedFill(p, skull, leafPath(head + QPointF(-R * 0.6, -R * 0.5), head + QPointF(R * 1.3, -R * 0.2), R * 0.32),
              dark);
  // The dagger of a bill, long and straight, held level.
  const QPointF base = head + QPointF(-R * 0.9, R * 0.05);
  const QPointF tip = base + QPointF(-R * 4.4, R * 0.45);
  QPainterPath bill;
  bill.moveTo(base + QPointF(R * 0.1, -R * 0.3));
  bill.lineTo(tip);
  bill.lineTo(base + QPointF(R * 0.1, R * 0.3));
  bill.closeSubpath();
  shaded(p, bill, QColor(226, 170, 60), Outline::Thin);
  stroke(p, smoothOpen({base + QPointF(0, R * 0.02), tip + QPointF(R * 0.5, -R * 0.02)}),
         withAlpha(QColor(60, 40, 30), 160), 0.9);
  if (d.feature == Feature::Embers) {
    // The bill glows red hot towards the tip.
    QRadialGradient heat(tip, R * 1.4);
    heat.setColorAt(0, QColor(255, 180, 80, 200));
    heat.setColorAt(1, QColor(255, 120, 40, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(heat);
    p.drawEllipse(tip, R * 1.4, R * 1.4);
    clippedFill(p, bill, ellipsePath(tip, R * 2.0, R * 0.8), QColor(226, 44, 30));
    clippedFill(p, bill, ellipsePath(tip, R * 0.8, R * 0.4), QColor(255, 226, 140));
  }
  eye(p, head + QPointF(-R * 0.3, -R * 0.1), R * 0.26 * eyeScale(d), EyeLook::Sharp, QColor(236, 200, 60), {-0.3, 0.0});
  drawTypeMotifs(p, d, at(0.5, -1.6), head + QPointF(R * 1.4, -R * 2.2), 12 + 6 * g);
}

}  // namespace artgen
