// Foxes. The kit sleeps curled on a pillow, its brush wrapped round it; the
// dream fox stands and yawns; the trance fox sits upright and still, eyes
// half shut, its great brush swung out like a clock's pendulum.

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
    // Two faint, soft rings on the kit's brush too.
    for (double x : {14.0, -4.0}) rings.addEllipse(pt(x, 0), 4 * k, 12 * k);
    clippedFill(p, brush, rings, mix(body, d.pal.second, 0.3));
  }
  clippedFill(p, brush, ellipsePath(pt(-40, -12), 10 * k, 10 * k), white);
  Design asleep = d;
  asleep.eyes = EyeLook::Sleepy;
  drawFoxHead(p, asleep, pt(-14, -24), 14 * k);
  drawTypeMotifs(p, d, pt(36, -56), pt(-6, -62), 12);
}

// The trance fox sits tall and still on its haunches, a ruff round its
// throat, eyes half shut. Its great brush, faintly ringed and tipped white,
// is swung out to one side of the arc it sways in.
void drawSittingTranceFox(QPainter& p, const Design& d) {
  const QColor body = d.pal.body, far = sided(body, Side::Far), white(250, 247, 240), sock(60, 40, 44);
  const QColor ring = mix(body, d.pal.second, 0.3);
  // The brush, from under the rump out and up, broad in the middle.
  const std::vector<QPointF> c{{40, -10}, {72, -12}, {98, -34}, {106, -68}, {94, -100}};
  const QPainterPath brush = tube(c, {9, 19, 24, 20, 9});
  shaded(p, brush, body);
  QPainterPath rings;
  for (QPointF at : {QPointF(86, -20), QPointF(103, -50)}) rings.addEllipse(at, 26, 6);
  clippedFill(p, brush, rings, ring);
  clippedFill(p, brush, ellipsePath(QPointF(95, -100), 20, 17), white);
  stroke(p, smoothOpen({{62, -16}, {88, -30}, {98, -60}}), withAlpha(inkFor(body), 90), 1.0);
  // The arc it sways in, from the far side over to the tip.
  for (int i = 0; i < 2; ++i)
    stroke(
        p,
        smoothOpen({QPointF(20 - 6 * i, -118 - 6 * i), QPointF(64, -128 - 8 * i), QPointF(114 + 6 * i, -112 - 6 * i)}),
        withAlpha(d.pal.second, 170), 1.2);
  // The far foreleg, then the body sitting up.
  QPainterPath farLeg = capsule(QPointF(-8, -52), QPointF(-10, -4), 6, 5);
  shaded(p, farLeg, far);
  QPainterPath farSock;
  farSock.addRect(QRectF(-30, -26, 40, 40));
  clippedFill(p, farLeg, farSock, sided(sock, Side::Far));
  shaded(p, ellipsePath(QPointF(-14, -3), 8, 4), sided(sock, Side::Far), Outline::Thin);
  const QPainterPath torso = smoothClosed({{-16, -100},
                                           {-28, -78},
                                           {-30, -46},
                                           {-22, -14},
                                           {-6, -2},
                                           {30, 0},
                                           {52, -6},
                                           {58, -24},
                                           {44, -48},
                                           {20, -76},
                                           {4, -100}});
  shaded(p, torso, body);
  clippedFill(p, torso, ellipsePath(QPointF(-30, -56), 12, 34), white);
  // The near haunch and its long hind foot along the ground.
  shaded(p, ellipsePath(QPointF(28, -22), 25, 21), body, Outline::Thin);
  shaded(p, capsule(QPointF(32, -5), QPointF(0, -4), 6, 5), sock, Outline::Thin);
  // The near foreleg, straight and still, its dark sock to the ground.
  QPainterPath leg = capsule(QPointF(-18, -56), QPointF(-24, -4), 7, 6);
  shaded(p, leg, body);
  QPainterPath legSock;
  legSock.addRect(QRectF(-40, -28, 40, 40));
  clippedFill(p, leg, legSock, sock);
  shaded(p, ellipsePath(QPointF(-28, -4), 9, 4.5), sock, Outline::Thin);
  // The ruff: long fur standing out round the neck like a mane, and a
  // white bib hanging down the chest in points.
  std::vector<QPointF> ruff;
  const QPointF neck(-6, -104);
  for (int i = 0; i < 24; ++i) {
    const double r = i % 2 ? 19 : 28;
    ruff.push_back(neck + rotated(QPointF(r, 0), 15 * i));
  }
  shaded(p, smoothClosed(ruff), shade(body, 0.06));
  shaded(p,
         smoothClosed({{-32, -106},
                       {-10, -102},
                       {-12, -86},
                       {-18, -70},
                       {-22, -80},
                       {-28, -66},
                       {-32, -80},
                       {-38, -70},
                       {-38, -88}}),
         white, Outline::Thin);
  // The head held high, chin lifted, eyes half shut.
  Design trance = d;
  trance.eyes = EyeLook::Sleepy;
  const QPointF h(-22, -116);
  const double R = 17;
  drawFoxHead(p, trance, h, R);
  drawTypeMotifs(p, d, QPointF(120, -80), h + QPointF(R * 0.2, -R * 2.0), 18);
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
  if (d.growth > 0.7) {
    drawSittingTranceFox(p, d);
    return;
  }
  drawWalker(p, walkerFor(d), {.tail = drawBrushTail, .head = drawYawningFoxHead});
}

}  // namespace artgen
