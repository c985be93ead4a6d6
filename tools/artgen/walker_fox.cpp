// Foxes. The kit sleeps curled on a pillow, its brush wrapped round it; the
// dream fox stands and yawns; the trance fox sways its ringed tail, held
// high, like a clock's pendulum.

#include <vector>

#include "plans_walkers.h"
#include "walker.h"

namespace artgen {

namespace {

void drawPillow(QPainter& p, double k) {
  auto pt = [&](double x, double y) { return QPointF(x * k, y * k); };
  const QColor cloth(214, 200, 236);
  QPainterPath pillow = roundedPolygon({pt(-60, 2), pt(-70, -24), pt(0, -20), pt(70, -24), pt(60, 2), pt(0, 6)}, 0.18);
  shaded(p, pillow, cloth, Outline::Thin);
  for (int s : {-1, 1}) stroke(p, smoothOpen({pt(s * 40, -16), pt(s * 46, -8)}), shade(cloth, -0.2), 1.0);
}

// A kit curled into a ball, its head on its tail.
void drawCurledKit(QPainter& p, const Design& d) {
  const double k = 1.0;
  auto pt = [&](double x, double y) { return QPointF(x * k, y * k); };
  const QColor body = d.pal.body, white(250, 247, 240);
  drawPillow(p, k);
  p.translate(0, -16 * k);
  QPainterPath ball = ellipsePath(pt(8, -24), 34 * k, 24 * k);
  shaded(p, ball, body);
  clippedFill(p, ball, ellipsePath(pt(20, -40), 20 * k, 8 * k), shade(body, -0.1));
  // The brush wrapped round the front, its white tip under the chin.
  const std::vector<QPointF> c{pt(40, -10), pt(24, 0), pt(-6, 2), pt(-30, -4), pt(-42, -14)};
  const QPainterPath brush = tube(c, {7 * k, 10 * k, 11 * k, 9 * k, 5 * k});
  shaded(p, brush, body);
  if (d.feature == Feature::RingedTail) {
    QPainterPath rings;
    for (double x : {14.0, -4.0}) rings.addEllipse(pt(x, 0), 3 * k, 12 * k);
    clippedFill(p, brush, rings, shade(d.pal.second, -0.1));
  }
  clippedFill(p, brush, ellipsePath(pt(-40, -12), 10 * k, 10 * k), white);
  Design asleep = d;
  asleep.eyes = EyeLook::Sleepy;
  drawFoxHead(p, asleep, pt(-14, -24), 14 * k);
  drawTypeMotifs(p, d, pt(36, -56), pt(-6, -62), 12);
}

// A trance fox's ringed tail held high, swaying, with the arc it swings in.
void drawPendulumTail(QPainter& p, const Walker& w) {
  const Design& d = w.d;
  const double s = w.tailSize * 1.1;
  const QPointF root = w.at(0.44, -0.3);
  const std::vector<QPointF> c{root, root + QPointF(s * 0.3, -s * 0.4), root + QPointF(s * 0.4, -s * 0.95),
                               root + QPointF(s * 0.3, -s * 1.45), root + QPointF(s * 0.1, -s * 1.7)};
  const QPainterPath brush = tube(c, {s * 0.1, s * 0.24, s * 0.3, s * 0.24, s * 0.1});
  shaded(p, brush, d.pal.body);
  QPainterPath rings;
  for (double t : {0.65, 1.0, 1.35}) rings.addEllipse(root + QPointF(s * 0.38, -s * t), s * 0.36, s * 0.08);
  clippedFill(p, brush, rings, shade(d.pal.second, -0.1));
  clippedFill(p, brush, ellipsePath(c.back(), s * 0.3, s * 0.28), QColor(250, 247, 240));
  // The arc it sways in.
  for (int i = 0; i < 2; ++i) {
    const QPointF a = root + QPointF(-s * (0.35 + 0.15 * i), -s * (1.55 + 0.15 * i));
    const QPointF b = root + QPointF(s * (0.75 + 0.15 * i), -s * (1.55 + 0.15 * i));
    stroke(p, smoothOpen({a, root + QPointF(s * 0.2, -s * (1.8 + 0.18 * i)), b}), withAlpha(d.pal.second, 170), 1.2);
  }
}

// The dream fox's yawn: eyes shut, jaws wide.
void drawYawningFoxHead(QPainter& p, const Design& d, QPointF h, double R) {
  Design drowsy = d;
  drowsy.eyes = EyeLook::Sleepy;
  drawFoxHead(p, drowsy, h, R);
  auto at = [&](double x, double y) { return h + QPointF(x * R, y * R); };
  flat(p, smoothClosed({at(-1.7, 0.5), at(-1.05, 0.44), at(-0.65, 0.56), at(-1.05, 0.86), at(-1.55, 0.8)}),
       QColor(120, 40, 56), Outline::Thin);
  flat(p, leafPath(at(-1.4, 0.74), at(-0.95, 0.7), R * 0.09), QColor(236, 120, 140), Outline::None);
}

}  // namespace

void drawFox(QPainter& p, const Design& d) {
  if (d.growth < 0.3) {
    drawCurledKit(p, d);
    return;
  }
  const bool trance = d.growth > 0.7;
  drawWalker(p, walkerFor(d),
             {.tail = trance ? drawPendulumTail : drawBrushTail, .head = trance ? drawFoxHead : drawYawningFoxHead});
}

}  // namespace artgen
