// The loris line's young and grown: the dusk loris, a ball of fluff clinging
// to a stem, and the moon loris going hand over hand up a branch before the
// full moon. The oracle they grow into is
// one of the upright figures (plans_figures.cpp).

#include <cmath>
#include <vector>

#include "creature_parts.h"
#include "creature_plans.h"
#include "drawing_constants.h"
#include "figure_parts.h"
#include "scenery.h"

namespace artgen {

namespace {

enum class Gaze { Dusk, Moonlit };
enum class Fingers { Bare, Mossy };

// A loris's round head: small ears set wide, a dark mask round its great
// eyes, a small nose. A moonlit gaze holds the full moon's reflection.
void lorisHead(QPainter& p, const Design& d, QPointF head, double R, Gaze gaze) {
  const QColor body = d.pal.body;
  for (int s : {-1, 1}) shaded(p, ellipsePath(head + QPointF(s * R * 0.88, -R * 0.35), R * 0.24, R * 0.22), body);
  shaded(p, ellipsePath(head, R * 1.05, R * 0.95), body);
  clippedFill(p, ellipsePath(head, R * 1.05, R * 0.95), ellipsePath(head + QPointF(0, R * 0.55), R * 0.5, R * 0.4),
              d.pal.belly);
  for (int s : {-1, 1}) {
    const QPointF e = head + QPointF(s * R * 0.42, -R * 0.05);
    flat(p, ellipsePath(e, R * 0.42, R * 0.46), shade(body, -0.4), Outline::None);
    eye(p, e, R * 0.34, EyeLook::Round, d.pal.iris, {0, 0});
    if (gaze == Gaze::Moonlit)
      flat(p, ellipsePath(e + QPointF(R * 0.08, R * 0.06), R * 0.11, R * 0.11), QColor(255, 248, 210), Outline::Thin);
  }
  // A pale stripe down the brow between the eyes.
  flat(p, leafPath(head + QPointF(0, -R * 0.85), head + QPointF(0, R * 0.25), R * 0.1), shade(body, 0.3),
       Outline::None);
  flat(p, ellipsePath(head + QPointF(0, R * 0.42), R * 0.1, R * 0.07), QColor(50, 36, 44), Outline::None);
}

// A slow grip: a short limb ending in a hand wrapped round what it holds,
// moss grown on its fingers.
void grip(QPainter& p, const Design& d, QPointF from, QPointF hand, double w, Fingers fingers) {
  shaded(p, capsule(from, hand, w, w * 0.85), d.pal.body);
  shaded(p, ellipsePath(hand, w * 1.05, w * 0.9), mix(d.pal.body, d.pal.belly, 0.25));
  if (fingers == Fingers::Mossy)
    for (int k = 0; k < 3; ++k)
      flat(p, ellipsePath(hand + QPointF(-w * 0.6 + w * 0.6 * k, -w * 0.7), w * 0.32, w * 0.26), QColor(110, 160, 80),
           Outline::Thin);
}

}  // namespace

namespace {

// A soft round ball of baby fur: a circle whose edge breaks into small tufts.
QPainterPath fluffyBall(QPointF c, double rx, double ry) {
  std::vector<QPointF> pts;
  constexpr int kTufts = 22;
  for (int i = 0; i < kTufts * 2; ++i) {
    const double a = kPi * 2 * i / (kTufts * 2), k = i % 2 ? 1.0 : 1.09;
    pts.push_back(c + QPointF(std::cos(a) * rx * k, std::sin(a) * ry * k));
  }
  return smoothClosed(pts);
}

// A grown loris's long slender limb, bent at the elbow or knee, its hand
// wrapped round what it holds.
void longLimb(QPainter& p, const Design& d, QPointF from, QPointF joint, QPointF hand, double w, const QColor& fur) {
  shaded(p, capsule(from, joint, w, w * 0.8), fur);
  shaded(p, capsule(joint, hand, w * 0.8, w * 0.65), fur);
  shaded(p, ellipsePath(hand, w * 0.95, w * 0.8), mix(fur, d.pal.belly, 0.25));
}

// A young dusk loris, a round ball of fluff with a head as big as its body,
// clings to an upright stem, so slow that moss grows on its fingers.
void youngDuskLoris(QPainter& p, const Design& d) {
  const double g = d.growth;
  {
    const SceneryLayer scenery(p, d);
    shaded(p, capsule(QPointF(4, -2), QPointF(8, -170), 4.5, 3.5), QColor(120, 92, 64));
    for (int k = 0; k < 3; ++k) {
      const QPointF at(6, -150 + 34 * k);
      shaded(p, leafPath(at, at + QPointF(24 - 6 * k, -10), 6), k % 2 ? QColor(100, 150, 70) : QColor(80, 130, 60),
             Outline::Thin);
    }
  }
  const QPointF bc(-12, -78);
  grip(p, d, bc + QPointF(4, 12), QPointF(2, -56), 5.5, Fingers::Mossy);
  const QPainterPath torso = fluffyBall(bc, 19, 20);
  shaded(p, torso, d.pal.body);
  clippedFill(p, torso, ellipsePath(bc + QPointF(-5, 5), 10, 12), d.pal.belly);
  grip(p, d, bc + QPointF(6, 16), QPointF(2, -62), 6, Fingers::Mossy);
  grip(p, d, bc + QPointF(2, -10), QPointF(3, -104), 5, Fingers::Mossy);
  const QPointF head(-22, -114);
  // A baby's fuzz round the head, then the head itself, as wide as its body.
  shaded(p, fluffyBall(head + QPointF(0, 2), 29, 26), d.pal.body);
  lorisHead(p, d, head, 27 * (1.1 - 0.1 * g), Gaze::Dusk);
  grip(p, d, bc + QPointF(-2, -6), QPointF(3, -94), 5, Fingers::Mossy);
  drawTypeMotifs(p, d, head + QPointF(-34, -36), QPointF(34, -150), 12 + 5 * g);
}

// A grown moon loris goes hand over hand along a branch before the full
// moon: a long low body on long slender limbs, one hand reaching for its
// next hold, its head turned to the viewer with the moon in its eyes.
void moonLorisReaching(QPainter& p, const Design& d) {
  const double g = d.growth;
  const QColor body = d.pal.body, far = shade(body, -0.18);
  const QPointF moon(18, -150);
  {
    const SceneryLayer scenery(p, d);
    shaded(p, ellipsePath(moon, 66, 66), QColor(250, 240, 200), Outline::Thin);
    for (int k = 0; k < 3; ++k)
      flat(p, ellipsePath(moon + QPointF(-22 + 24 * k, -16 + 20 * (k % 2)), 8 - k, 6 - k * 0.5), QColor(232, 220, 176),
           Outline::None);
  }
  // The branch climbs towards the moon, and the loris with it.
  p.save();
  p.translate(0, -90);
  p.rotate(22);
  p.translate(0, 90);
  {
    const SceneryLayer scenery(p, d);
    shaded(p, capsule(QPointF(-118, -68), QPointF(112, -84), 6, 4.5), QColor(120, 86, 60));
    shaded(p, capsule(QPointF(60, -81), QPointF(96, -112), 3, 2), QColor(120, 86, 60));
  }
  // The far limbs first: a hind foot gripping behind, a hand gripping ahead.
  longLimb(p, d, QPointF(46, -112), QPointF(62, -96), QPointF(70, -84), 6, far);
  longLimb(p, d, QPointF(-22, -118), QPointF(-40, -96), QPointF(-56, -76), 5.5, far);
  // The long body, lying low along the branch.
  const QPainterPath torso = smoothClosed({QPointF(-34, -118), QPointF(-20, -134), QPointF(20, -136), QPointF(56, -126),
                                           QPointF(62, -110), QPointF(40, -100), QPointF(0, -102), QPointF(-28, -104)});
  shaded(p, torso, body);
  clippedFill(p, torso, ellipsePath(QPointF(10, -100), 40, 8), d.pal.belly);
  // A dark stripe down the back, as a grown loris has.
  clippedFill(p, torso, ellipsePath(QPointF(14, -137), 44, 5), shade(body, -0.3));
  // The near limbs: a hind foot gripping, and a long arm reaching for the next hold.
  longLimb(p, d, QPointF(40, -108), QPointF(30, -88), QPointF(42, -78), 6.5, body);
  longLimb(p, d, QPointF(-28, -112), QPointF(-66, -118), QPointF(-104, -92), 6, body);
  const QPointF head(-46, -136);
  lorisHead(p, d, head, 19, Gaze::Moonlit);
  p.restore();
  drawTypeMotifs(p, d, QPointF(-92, -176), QPointF(100, -60), 12 + 5 * g);
}

}  // namespace

void drawLoris(QPainter& p, const Design& d) {
  if (d.stage == 1) return youngDuskLoris(p, d);
  moonLorisReaching(p, d);
}

}  // namespace artgen
