// Foxes. The kit sleeps curled on moss, its brush round it; the
// dream fox stands and yawns; the trance fox sits upright and still, eyes
// half shut, its great brush swung out like a clock's pendulum.

#include <vector>

#include "plans_walkers.h"
#include "walker.h"

namespace artgen {

namespace {

// A bed of moss to curl up on.
void drawMossBed(QPainter& p, double k) {
  auto pt = [&](double x, double y) { return QPointF(x * k, y * k); };
  const QColor moss(112, 150, 82);
  QPainterPath bed = smoothClosed({pt(-66, 4), pt(-62, -10), pt(-30, -20), pt(20, -20), pt(62, -12), pt(68, 4)});
  shaded(p, bed, moss, Outline::Thin);
  for (int i = 0; i < 9; ++i) {
    const double x = -54 + 13.5 * i;
    stroke(p, smoothOpen({pt(x, -8 - (i % 3) * 2), pt(x + 3, -14 - (i % 2) * 3)}), shade(moss, -0.25), 1.0);
  }
}

// A kit curled into a ball asleep on moss, its white-tipped brush laid
// over its nose.
void drawCurledKit(QPainter& p, const Design& d) {
  const double k = 1.3;
  auto pt = [&](double x, double y) { return QPointF(x * k, y * k); };
  const QColor body = d.pal.body, white(250, 247, 240);
  drawMossBed(p, k);
  p.translate(0, -16 * k);
  QPainterPath ball = ellipsePath(pt(8, -22), 32 * k, 22 * k);
  shaded(p, ball, body);
  // The white chest, tucked in under the head.
  clippedFill(p, ball, ellipsePath(pt(-18, -12), 14 * k, 14 * k), white);
  // The brush wrapped round the front, one faint ring on it (the family's
  // rings to come), its white tip laid over the nose.
  const std::vector<QPointF> c{pt(38, -8), pt(22, 2), pt(-6, 4), pt(-30, -2), pt(-46, -12)};
  const QPainterPath brush = tube(c, {7 * k, 10 * k, 12 * k, 10 * k, 6 * k});
  shaded(p, brush, body);
  if (d.feature == Feature::RingedTail)
    clippedFill(p, brush, ellipsePath(pt(10, 2), 4 * k, 13 * k), mix(body, d.pal.second, 0.2));
  Design asleep = d;
  asleep.eyes = EyeLook::Sleepy;
  const QPointF h = pt(-12, -26);
  const double R = 16 * k;
  drawFoxHead(p, asleep, h, R);
  // A cub's ears, big for its head.
  const QColor dark(52, 36, 40);
  drawEar(p, d, h + QPointF(-0.1 * R, -0.5 * R), R * 0.9, -16, Side::Far);
  const QPointF earBase = h + QPointF(0.36 * R, -0.5 * R), earTip = earBase + rotated(QPointF(0, -R * 1.2), 12);
  drawEar(p, d, earBase, R * 0.96, 12, Side::Near);
  clippedFill(p, hornPath(earBase, earTip, R * 0.48, R * 0.1), ellipsePath(earTip, R * 0.34, R * 0.3), dark);
  QPainterPath tip = smoothClosed({pt(-30, -4), pt(-40, -12), pt(-52, -16), pt(-56, -10), pt(-48, -2), pt(-36, 2)});
  shaded(p, tip, white, Outline::Thin);
  drawTypeMotifs(p, d, pt(36, -56), pt(-6, -64), 12);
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
