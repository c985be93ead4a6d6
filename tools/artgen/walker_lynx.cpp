// Lynxes. The frost kit is a fluffy kitten, all head and eyes, sitting up
// to swipe at a snowflake it never catches, its paws leaving frost where they
// touch. The mist lynx is the grown cat: long legs, broad
// paws, a bobbed black-tipped tail, long black ear tufts and a ruff hanging
// from its cheeks, stalking out of the morning fog.

#include <QTransform>
#include <cmath>
#include <tuple>
#include <vector>

#include "drawing_constants.h"
#include "plans_walkers.h"
#include "scenery.h"
#include "walker.h"

namespace artgen {

namespace {

// An ellipse whose edge is broken into soft tufts of fur.
QPainterPath fluffy(QPointF c, double rx, double ry, int tufts) {
  std::vector<QPointF> pts;
  for (int i = 0; i < tufts * 2; ++i) {
    const double a = kPi * 2 * i / (tufts * 2), r = i % 2 ? 0.92 : 1.0;
    pts.emplace_back(c.x() + std::cos(a) * rx * r, c.y() + std::sin(a) * ry * r);
  }
  return smoothClosed(pts);
}

// A big round paw with its toes, seen from the side.
void drawBigPaw(QPainter& p, QPointF at, double r, const QColor& c) {
  shaded(p, ellipsePath(at, r * 1.25, r * 0.7), c, Outline::Thin);
  for (double t : {-0.45, 0.0, 0.45})
    stroke(p,
           smoothOpen({at + QPointF(t * r * 1.25 - r * 0.1, r * 0.05), at + QPointF(t * r * 1.25 - r * 0.15, r * 0.6)}),
           inkFor(c), 0.9);
}

// The family's dark spots over a flank.
void drawSpots(QPainter& p, const QPainterPath& on, const QColor& body, const std::vector<QPointF>& at, double r) {
  QPainterPath spots;
  for (QPointF c : at) spots.addEllipse(c, r, r * 0.8);
  clippedFill(p, on, spots, shade(body, -0.22));
}

// A print of frost where a paw has been: a pad and four toes.
void drawFrostPrint(QPainter& p, QPointF at, double r) {
  const QColor frost(206, 236, 250);
  flat(p, ellipsePath(at, r, r * 0.45), frost, Outline::Thin);
  for (int i = 0; i < 4; ++i)
    flat(p,
         ellipsePath(at + QPointF((-1.5 + i) * r * 0.6, -r * 0.75 + std::abs(i - 1.5) * r * 0.15), r * 0.26, r * 0.16),
         frost, Outline::None);
}

// The lynx's face through the walker's own head, so the line keeps one face.
Walker headAt(const Design& d, QPointF h, double R) {
  Walker w = walkerFor(d);
  w.head = h;
  w.R = R;
  return w;
}

}  // namespace

void drawFrostKit(QPainter& p, const Design& d) {
  const QColor body = d.pal.body, far = sided(body, Side::Far), belly = mix(d.pal.belly, QColor(250, 250, 250), 0.3);
  {
    const SceneryLayer scenery(p, d);
    drawFrostPrint(p, QPointF(-56, -1), 5);
    drawFrostPrint(p, QPointF(-74, -2), 4.5);
  }
  // Sitting up to bat at the snowflake: the far forepaw planted, the near
  // one swiping out and up, its short fluffy tail curled round its feet.
  shaded(p, capsule(QPointF(-6, -34), QPointF(-14, -5), 6, 5.5), far);
  shaded(p, ellipsePath(QPointF(-17, -4), 8, 4.5), far, Outline::Thin);
  const QPainterPath torso = fluffy(QPointF(8, -28), 26, 27, 11);
  shaded(p, torso, body);
  clippedFill(p, torso, ellipsePath(QPointF(-10, -26), 11, 22), belly);
  drawSpots(p, torso, body, {{18, -40}, {28, -28}, {10, -14}, {22, -48}}, 3.8);
  shaded(p, fluffy(QPointF(22, -17), 17, 15, 8), body, Outline::Thin);
  shaded(p, ellipsePath(QPointF(6, -4), 13, 5), body, Outline::Thin);
  shaded(p, tube({{34, -10}, {26, -2}, {6, 2}, {-8, -2}}, {8, 8, 7, 5}), body);
  shaded(p, capsule(QPointF(-10, -42), QPointF(-48, -70), 6.5, 5.5), body);
  shaded(p, ellipsePath(QPointF(-51, -72), 8, 7), body, Outline::Thin);
  flat(p, ellipsePath(QPointF(-54, -73), 3.2, 2.6), QColor(236, 170, 180), Outline::None);
  // The big head tipped up to watch it, the kitten's ruff round its neck.
  drawWalkerHead(p, headAt(d, QPointF(-2, -66), 22), nullptr);
  drawTypeMotifs(p, d, QPointF(-64, -100), QPointF(30, -104), 18);
}

void drawMistLynx(QPainter& p, const Design& d) {
  const QColor body = d.pal.body, far = sided(body, Side::Far), belly = mix(d.pal.belly, QColor(244, 244, 244), 0.4);
  const QColor fog(236, 240, 246);
  auto leg = [&](QPointF hip, QPointF knee, QPointF foot, double r, const QColor& c) {
    shaded(p, tube({hip, knee, foot}, {r * 1.25, r, r * 0.85}), c);
    drawBigPaw(p, foot + QPointF(-r * 0.3, -r * 0.6), r * 1.05, c);
  };
  // The bobbed tail, its tip black.
  const QPainterPath tail = tube({{46, -66}, {58, -70}, {68, -67}}, {8, 7.5, 6.5});
  shaded(p, tail, body);
  clippedFill(p, tail, ellipsePath(QPointF(70, -67), 7, 8), QColor(40, 36, 40));
  // The far legs, bent in the crouch: the fore placed, the hind gathered.
  leg(QPointF(-30, -48), QPointF(-40, -24), QPointF(-30, 0), 8, far);
  leg(QPointF(30, -52), QPointF(54, -30), QPointF(38, 0), 8.5, far);
  // A lean deep-chested body slung low between the shoulders and haunches.
  const QPainterPath torso = smoothClosed(
      {{-52, -58}, {-34, -74}, {0, -66}, {36, -72}, {56, -58}, {46, -40}, {10, -38}, {-30, -34}, {-52, -42}});
  shaded(p, torso, body);
  clippedFill(p, torso, ellipsePath(QPointF(-10, -32), 40, 7), belly);
  drawSpots(p, torso, body, {{-20, -58}, {0, -58}, {20, -56}, {34, -64}, {8, -48}}, 3.4);
  // The near legs: the hind gathered under it, the fore lifted mid-step.
  shaded(p, ellipsePath(QPointF(36, -56), 18, 19), body, Outline::Thin);
  leg(QPointF(36, -48), QPointF(60, -26), QPointF(46, 0), 9, body);
  leg(QPointF(-38, -46), QPointF(-56, -34), QPointF(-66, -12), 8.5, body);
  // The head low and forward as it stalks, below the shoulders: long black ear tufts, and the
  // ruff of pale fur hanging in points from its cheeks, barred dark.
  Design grown = d;
  grown.back = Back::None;
  grown.eyes = EyeLook::Sharp;
  const QPointF h(-70, -60);
  const double R = 21;
  const QColor ruff = mix(d.pal.second, QColor(250, 250, 250), 0.35);
  shaded(p, capsule(QPointF(-40, -56), h + QPointF(R * 0.4, R * 0.3), 16, 13), body, Outline::None);
  std::vector<QPointF> cheek{h + QPointF(R * 0.9, -R * 0.2)};
  for (int i = 0; i < 6; ++i) {
    const double a = 10 + 26 * i;
    cheek.push_back(h + QPointF(R * 0.2, R * 0.2) + rotated(QPointF(R * (i % 2 ? 1.15 : 1.5), 0), a));
  }
  cheek.push_back(h + QPointF(-R * 0.8, R * 0.4));
  const QPainterPath ruffPath = smoothClosed(cheek);
  shaded(p, ruffPath, ruff);
  for (int i = 0; i < 3; ++i)
    stroke(p, smoothOpen({h + QPointF(R * (0.6 - 0.4 * i), R * 0.7), h + QPointF(R * (0.7 - 0.45 * i), R * 1.2)}),
           QColor(50, 46, 50), 1.3);
  const Walker w = headAt(grown, h, R);
  drawWalkerHead(p, w, nullptr);
  // Long black tufts standing from the ears' tips (where drawEar puts them).
  for (auto [base, size, tilt] : {std::tuple{QPointF(-0.2, -0.78), 0.46, -18.0}, {QPointF(0.3, -0.7), 0.5, 22.0}}) {
    const QPointF tip = h + base * R + rotated(QPointF(0, -size * R * 1.3), tilt);
    shaded(
        p,
        hornPath(tip + rotated(QPointF(0, R * 0.05), tilt), tip + rotated(QPointF(0, -R * 0.7), tilt - 6), R * 0.07, 0),
        QColor(40, 36, 40), Outline::None);
  }
  {
    // The bank of fog it walks out of, swallowing its hind legs, and the
    // mist curling round its forepaws.
    const SceneryLayer scenery(p, d);
    QPainterPath bank;
    bank.setFillRule(Qt::WindingFill);
    for (auto [x, y, r] :
         {std::tuple{24.0, -14.0, 18.0}, {46, -20, 20}, {66, -16, 16}, {36, -36, 15}, {56, -38, 16}, {74, -28, 11}})
      bank.addEllipse(QPointF(x, y), r, r * 0.85);
    bank = bank.simplified();
    flat(p, bank, withAlpha(fog, 215), Outline::None);
    stroke(p, bank, withAlpha(QColor(190, 200, 214), 160), 1.2);
    for (int i = 0; i < 2; ++i)
      stroke(
          p,
          smoothOpen({QPointF(-80 + 14 * i, -3 - 8 * i), QPointF(-50, -8 - 6 * i), QPointF(-20 + 10 * i, -2 - 8 * i)}),
          withAlpha(fog, 200 - 50 * i), 6 - 2 * i);
  }
  drawTypeMotifs(p, d, QPointF(76, -110), h + QPointF(R * 0.2, -R * 2.6), 18);
}

}  // namespace artgen
