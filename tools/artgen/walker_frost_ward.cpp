// The frost ward sits its watch on a block of glacier ice like a sentinel
// at a gate: massive, upright on its haunches, heavy forelegs planted, a
// mane of icicles, horns, its breath freezing as it leaves its jaws.

#include "drawing_constants.h"
#include "plans_walkers.h"
#include "walker.h"

namespace artgen {

namespace {

// The sitting pose's own units: `k` scales the whole animal.
struct Sitter {
  const Design& d;
  double k;
  QPointF pt(double x, double y) const { return QPointF(x * k, y * k); }
};

// A block of glacier ice under the frost ward, cracked and rimed.
void drawIceBlock(QPainter& p, const Sitter& s) {
  auto pt = [&](double x, double y) { return s.pt(x, y); };
  const QColor ice(176, 222, 240);
  shaded(p, roundedPolygon({pt(-34, 0), pt(-34, -20), pt(46, -20), pt(46, 0)}, 0.05), ice, Outline::Thin);
  shaded(p, roundedPolygon({pt(-38, -18), pt(-38, -25), pt(50, -25), pt(50, -18)}, 0.1), QColor(214, 240, 250),
         Outline::Thin);
  for (int i = 0; i < 3; ++i)
    stroke(p, smoothOpen({pt(-20 + 24 * i, -18), pt(-16 + 24 * i, -10), pt(-21 + 24 * i, -2)}), QColor(120, 170, 200),
           1.2);
  p.translate(0, -25 * s.k);
}

// A short thick tail, heavy forelegs on broad paws, a deep chest rising
// from the haunch.
void drawSittingBody(QPainter& p, const Sitter& s) {
  const Design& d = s.d;
  const double k = s.k;
  auto pt = [&](double x, double y) { return s.pt(x, y); };
  const QColor body = d.pal.body, far = sided(body, Side::Far);
  shaded(p, tube({pt(30, -8), pt(46, -4), pt(58, -10), pt(60, -22)}, {8 * k, 7.5 * k, 6.5 * k, 5 * k}), body);
  shaded(p, capsule(pt(-14, -50), pt(-18, -6), 9 * k, 7.5 * k), far);
  shaded(p, ellipsePath(pt(-24, -5), 11 * k, 5.5 * k), far);
  QPainterPath torso = smoothClosed(
      {pt(-30, -54), pt(-16, -80), pt(8, -72), pt(32, -36), pt(40, -12), pt(28, 0), pt(-8, 0), pt(-28, -26)});
  shaded(p, torso, body);
  clippedFill(p, torso, ellipsePath(pt(-22, -40), 14 * k, 30 * k), d.pal.belly);
  // Frost crazing over the flank.
  for (int i = 0; i < 3; ++i)
    stroke(p, smoothOpen({pt(4 + 8 * i, -52 + 10 * i), pt(12 + 8 * i, -40 + 10 * i), pt(8 + 8 * i, -30 + 10 * i)}),
           withAlpha(QColor(240, 250, 255), 200), 1.2);
  shaded(p, ellipsePath(pt(18, -18), 19 * k, 18 * k), body, Outline::Thin);
  shaded(p, ellipsePath(pt(10, -4), 13 * k, 5 * k), body, Outline::Thin);
  // The near foreleg, a pillar on a broad clawed paw.
  shaded(p, capsule(pt(-8, -50), pt(-10, -6), 10 * k, 8 * k), body);
  shaded(p, ellipsePath(pt(-16, -5), 12 * k, 6 * k), body, Outline::Thin);
  for (int i = 0; i < 3; ++i)
    shaded(p, hornPath(pt(-24 + 5 * i, -3), pt(-28 + 5 * i, 1), 1.4 * k, 0), QColor(236, 244, 250), Outline::Thin);
}

// A mane of icicles hanging round its neck.
void drawIcicleMane(QPainter& p, QPointF c, double radius) {
  for (int i = 0; i < 11; ++i) {
    const double a = -150 + 300.0 * i / 10;
    const QPointF base = c + rotated(QPointF(0, -radius * 0.55), a);
    const QPointF tip = c + rotated(QPointF(0, -radius * (1.0 + 0.15 * (i % 2))), a);
    shaded(p, hornPath(base, tip, radius * 0.16, 0), i % 2 ? QColor(214, 240, 250) : QColor(170, 220, 240),
           Outline::Thin);
  }
}

// A broad skull, short pointed ears, a heavy muzzle with fangs.
void drawWardHead(QPainter& p, const Design& d, QPointF h, double R) {
  const QColor body = d.pal.body;
  drawEar(p, d, h + QPointF(-R * 0.45, -R * 0.7), R * 0.5, -14, Side::Far);
  shaded(p, ellipsePath(h, R * 1.05, R * 0.9), body);
  drawEar(p, d, h + QPointF(R * 0.35, -R * 0.72), R * 0.55, 16, Side::Near);
  shaded(p, ellipsePath(h + QPointF(-R * 0.66, R * 0.38), R * 0.55, R * 0.36), mix(d.pal.belly, body, 0.25),
         Outline::Thin);
  flat(p, ellipsePath(h + QPointF(-R * 0.98, R * 0.2), R * 0.13, R * 0.09), kNoseInk, Outline::None);
  const double er = R * 0.2 * eyeScale(d);
  eye(p, h + QPointF(-R * 0.5, -R * 0.12), er, EyeLook::Sharp, d.pal.iris, {-0.25, 0.05});
  eye(p, h + QPointF(R * 0.08, -R * 0.1), er * 0.85, EyeLook::Sharp, d.pal.iris);
  for (double x : {-0.85, -0.45})
    shaded(p, hornPath(h + QPointF(R * x, R * 0.55), h + QPointF(R * x, R * 0.9), R * 0.08, 0), QColor(248, 248, 244),
           Outline::Thin);
}

// The frost ward's breath freezes as it leaves its jaws.
void drawFrostBreath(QPainter& p, QPointF h, double R) {
  QPainterPath plume;
  for (int i = 0; i < 3; ++i)
    plume = plume.united(
        ellipsePath(h + QPointF(-R * (1.7 + 0.7 * i), R * (0.5 + 0.1 * i)), R * (0.4 + 0.12 * i), R * (0.3 + 0.1 * i)));
  flat(p, plume, QColor(226, 244, 252, 230), Outline::Thin);
}

}  // namespace

void drawFrostWard(QPainter& p, const Design& d) {
  const double g = d.growth;
  const Sitter s{d, 1.2};
  drawIceBlock(p, s);
  drawSittingBody(p, s);
  const QPointF h = s.pt(-20, -90);
  const double R = 15 * s.k * (1.15 - 0.15 * g);
  drawIcicleMane(p, h + QPointF(R * 0.3, R * 0.2), R * 1.7);
  drawHorns(p, d, h + QPointF(R * 0.05, -R * 0.82), R * 0.9);
  drawWardHead(p, d, h, R);
  drawFrostBreath(p, h, R);
  drawTypeMotifs(p, d, s.pt(48, -60), h + QPointF(R * 0.3, -R * 1.9), 12 + 6 * g);
}

}  // namespace artgen
