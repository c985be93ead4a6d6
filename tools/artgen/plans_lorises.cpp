// The loris line's young and grown: the dusk loris clinging to a stem, the
// moon loris sitting up before a full moon. The oracle they grow into is
// one of the upright figures (plans_figures.cpp).

#include <cmath>
#include <vector>

#include "creature_parts.h"
#include "creature_plans.h"
#include "figure_parts.h"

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

void drawLoris(QPainter& p, const Design& d) {
  const double g = d.growth;
  const QColor body = d.pal.body;
  if (d.stage == 1) {
    // A young dusk loris clings to an upright stem, so slow that moss grows
    // on its fingers.
    shaded(p, capsule(QPointF(4, -2), QPointF(8, -170), 4.5, 3.5), QColor(120, 92, 64));
    for (int k = 0; k < 3; ++k) {
      const QPointF at(6, -150 + 34 * k);
      shaded(p, leafPath(at, at + QPointF(24 - 6 * k, -10), 6), k % 2 ? QColor(100, 150, 70) : QColor(80, 130, 60),
             Outline::Thin);
    }
    const QPointF bc(-14, -82);
    grip(p, d, bc + QPointF(4, 16), QPointF(2, -54), 6, Fingers::Mossy);
    QPainterPath torso = ellipsePath(bc, 17, 23);
    shaded(p, torso, body);
    clippedFill(p, torso, ellipsePath(bc + QPointF(-6, 4), 9, 14), d.pal.belly);
    grip(p, d, bc + QPointF(6, 22), QPointF(2, -64), 6.5, Fingers::Mossy);
    grip(p, d, bc + QPointF(2, -14), QPointF(3, -110), 5.5, Fingers::Mossy);
    const QPointF head(-24, -112);
    lorisHead(p, d, head, 22 * (1.1 - 0.1 * g), Gaze::Dusk);
    grip(p, d, bc + QPointF(-2, -10), QPointF(3, -98), 5.5, Fingers::Mossy);
    drawTypeMotifs(p, d, head + QPointF(-28, -34), QPointF(34, -140), 12 + 5 * g);
    return;
  }
  // A moon loris sits up on a branch before the full moon, which its eyes
  // catch so well that owls take it for a second moon.
  const QPointF moon(16, -128);
  shaded(p, ellipsePath(moon, 62, 62), QColor(250, 240, 200), Outline::Thin);
  for (int k = 0; k < 3; ++k)
    flat(p, ellipsePath(moon + QPointF(-20 + 22 * k, -14 + 18 * (k % 2)), 8 - k, 6 - k * 0.5), QColor(232, 220, 176),
         Outline::None);
  shaded(p, capsule(QPointF(-90, -52), QPointF(96, -60), 6, 4.5), QColor(120, 86, 60));
  const QPointF bc(0, -86);
  for (int s : {-1, 1}) grip(p, d, bc + QPointF(s * 10, 14), QPointF(s * 16, -58), 7, Fingers::Bare);
  QPainterPath torso = ellipsePath(bc, 22, 28);
  shaded(p, torso, body);
  clippedFill(p, torso, ellipsePath(bc + QPointF(0, 6), 13, 18), d.pal.belly);
  for (int s : {-1, 1}) grip(p, d, bc + QPointF(s * 16, -14), QPointF(s * 26, -56), 6, Fingers::Bare);
  const QPointF head(0, -132);
  lorisHead(p, d, head, 24, Gaze::Moonlit);
  drawTypeMotifs(p, d, QPointF(-70, -170), QPointF(86, -80), 12 + 5 * g);
}

}  // namespace artgen
