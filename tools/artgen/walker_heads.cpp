// The heads of the kinds that the round skull cannot make: boar, hog,
// badger, mole, fox, and the long faces of deer, goats and sheep.

#include "drawing_constants.h"
#include "walker.h"
#include "walker_stoats.h"

namespace artgen {

namespace {

// A point of a head, in head radii from its centre.
QPointF headAt(QPointF h, double R, double x, double y) { return h + QPointF(x * R, y * R); }

}  // namespace

// A boar: a long wedge ending in a flat disc, ears laid back, tusks
// sweeping up from the jaw.
void drawBoarHead(QPainter& p, const Design& d, QPointF h, double R) {
  auto at = [&](double x, double y) { return headAt(h, R, x, y); };
  const QColor body = d.pal.body;
  drawEar(p, d, at(0.3, -0.62), R * 0.4, 58, Side::Far);
  QPainterPath skull = smoothClosed({at(0.85, -0.5), at(0.15, -0.85), at(-0.75, -0.45), at(-1.6, -0.08), at(-1.65, 0.5),
                                     at(-0.9, 0.78), at(0.15, 0.92), at(0.9, 0.4)});
  shaded(p, skull, body);
  // Coarse hair along the cheek.
  for (int i = 0; i < 4; ++i)
    stroke(p, smoothOpen({at(0.2 + 0.18 * i, 0.25), at(0.35 + 0.18 * i, 0.7)}), withAlpha(inkFor(body), 120), 1.0);
  const QColor snoutC = mix(d.pal.belly, QColor(220, 140, 140), 0.45);
  shaded(p, ellipsePath(at(-1.66, 0.22), R * 0.2, R * 0.36), snoutC, Outline::Thin);
  for (int s : {-1, 1}) flat(p, ellipsePath(at(-1.7, 0.22 + s * 0.14), R * 0.05, R * 0.08), kNostrilInk, Outline::None);
  stroke(p, smoothOpen({at(-1.5, 0.58), at(-1.0, 0.66), at(-0.55, 0.55)}), inkFor(body), 1.1);
  // Two tusks, the near one the larger.
  const QColor ivory(248, 242, 224);
  for (int s : {1, 0}) {
    QPointF root = at(-1.05 + 0.3 * s, 0.62);
    double len = R * (0.75 + 0.45 * d.growth) * (s ? 0.75 : 1.0);
    shaded(p, hornPath(root, root + QPointF(-len * 0.2, -len), R * 0.18, R * 0.3), s ? shade(ivory, -0.12) : ivory,
           Outline::Thin);
  }
  drawEar(p, d, at(0.55, -0.58), R * 0.46, 52, Side::Near);
  eye(p, at(-0.5, -0.28), R * 0.17 * eyeScale(d), d.eyes == EyeLook::Round ? EyeLook::Sharp : d.eyes, d.pal.iris);
}

// A badger: a white head with a dark band running back through each eye,
// a tapering snout with a black nose, small round ears.
void drawBadgerHead(QPainter& p, const Design& d, QPointF h, double R) {
  auto at = [&](double x, double y) { return headAt(h, R, x, y); };
  const QColor white(244, 242, 236), band(40, 36, 42);
  shaded(p, ellipsePath(at(0.45, -0.72), R * 0.26, R * 0.24), band);
  QPainterPath face = ellipsePath(h, R * 0.98, R * 0.82).united(hornPath(at(-0.3, 0.15), at(-1.75, 0.42), R * 0.58, 0));
  shaded(p, face, white);
  clippedFill(p, face, leafPath(at(-1.55, 0.34), at(1.3, -0.5), R * 0.34), band);
  clippedFill(p, face, ellipsePath(at(0.7, 0.1), R * 0.55, R * 0.75), mix(d.pal.body, band, 0.5));
  flat(p, ellipsePath(at(-1.72, 0.4), R * 0.16, R * 0.13), QColor(28, 24, 30), Outline::None);
  stroke(p, smoothOpen({at(-1.55, 0.6), at(-1.1, 0.66), at(-0.7, 0.58)}), inkFor(white), 1.1);
  eye(p, at(-0.45, -0.04), R * 0.15 * eyeScale(d), d.eyes, d.pal.iris);
  shaded(p, ellipsePath(at(0.3, -0.78), R * 0.28, R * 0.26), band);
  flat(p, ellipsePath(at(0.3, -0.8), R * 0.14, R * 0.13), white, Outline::None);
}

// A mole: a pointed pink snout, eyes all but lost in the fur, no ears.
void drawMoleHead(QPainter& p, const Design& d, QPointF h, double R) {
  auto at = [&](double x, double y) { return headAt(h, R, x, y); };
  const QColor pink(236, 156, 164);
  shaded(p, ellipsePath(h, R * 1.05, R * 0.85), d.pal.body);
  shaded(p, hornPath(at(-0.75, 0.22), at(-2.05, 0.48), R * 0.42, -R * 0.04), pink, Outline::Thin);
  shaded(p, ellipsePath(at(-2.02, 0.47), R * 0.14, R * 0.16), shade(pink, -0.1), Outline::Thin);
  flat(p, ellipsePath(at(-2.08, 0.47), R * 0.04, R * 0.06), QColor(90, 40, 50), Outline::None);
  for (int i = -1; i <= 1; ++i)
    stroke(p, smoothOpen({at(-1.4, 0.42), at(-1.7, 0.3 + 0.2 * i), at(-1.95, 0.15 + 0.35 * i)}),
           withAlpha(QColor(250, 240, 230), 200), 0.8);
  // A pinprick of an eye.
  flat(p, ellipsePath(at(-0.5, -0.12), R * 0.06, R * 0.05), QColor(24, 20, 26), Outline::None);
  stroke(p, smoothOpen({at(-0.65, 0.55), at(-0.35, 0.65), at(-0.1, 0.58)}), inkFor(d.pal.body), 1.0);
}

// A fox: a narrow tapering muzzle with a black nose, white cheeks and
// large pointed ears.
void drawFoxHead(QPainter& p, const Design& d, QPointF h, double R) {
  auto at = [&](double x, double y) { return headAt(h, R, x, y); };
  const QColor body = d.pal.body, white(250, 247, 240), dark(52, 36, 40);
  drawEar(p, d, at(-0.05, -0.62), R * 0.62, -14, Side::Far);
  QPainterPath skull = smoothClosed({at(0.78, -0.3), at(0.2, -0.78), at(-0.5, -0.6), at(-1.1, -0.08), at(-2.0, 0.22),
                                     at(-1.85, 0.48), at(-0.9, 0.72), at(0.25, 0.82), at(0.85, 0.3)});
  shaded(p, skull, body);
  QPainterPath cheek =
      smoothClosed({at(-2.1, 0.36), at(-1.0, 0.2), at(-0.2, 0.15), at(0.6, 0.35), at(0.3, 1.0), at(-1.2, 0.9)});
  clippedFill(p, skull, cheek, white);
  flat(p, ellipsePath(at(-1.97, 0.27), R * 0.15, R * 0.12), dark, Outline::None);
  stroke(p, smoothOpen({at(-1.85, 0.45), at(-1.4, 0.5), at(-1.0, 0.42)}), inkFor(body), 1.0);
  QPointF earBase = at(0.35, -0.62);
  drawEar(p, d, earBase, R * 0.66, 14, Side::Near);
  // Dark backs to the ears' tips.
  QPointF tip = earBase + rotated(QPointF(0, -R * 0.66 * 1.25), 14);
  clippedFill(p, hornPath(earBase, tip, R * 0.33, R * 0.066), ellipsePath(tip, R * 0.32, R * 0.3), dark);
  eye(p, at(-0.5, -0.18), R * 0.2 * eyeScale(d), d.eyes, d.pal.iris);
}

// A deer or a goat: a long narrow face on a raised neck, big ears held out.
void drawDeerHead(QPainter& p, const Design& d, QPointF h, double R) {
  auto at = [&](double x, double y) { return headAt(h, R, x, y); };
  const QColor body = d.pal.body;
  const bool goat = d.anatomy == Anatomy::Goat, sheep = d.anatomy == Anatomy::Sheep;
  const QColor inner = mix(d.pal.belly, d.pal.accent, 0.25);
  // A goat holds its ears out sideways, a deer up and wide.
  QPointF farTip = goat || sheep ? at(0.95, -0.25) : at(0.35, -1.55),
          nearTip = goat || sheep ? at(1.2, 0.15) : at(1.35, -1.05);
  shaded(p, leafPath(at(0.2, -0.5), farTip, R * 0.3), sided(body, Side::Far));
  QPainterPath skull = smoothClosed({at(0.7, -0.3), at(0.15, -0.72), at(-0.45, -0.55), at(-1.55, 0.02), at(-1.78, 0.32),
                                     at(-1.3, 0.58), at(-0.3, 0.62), at(0.65, 0.38)});
  shaded(p, skull, body);
  clippedFill(p, skull, ellipsePath(at(-1.2, 0.62), R * 0.75, R * 0.3), d.pal.belly);
  flat(p, ellipsePath(at(-1.7, 0.18), R * 0.12, R * 0.1), QColor(40, 30, 36), Outline::None);
  stroke(p, smoothOpen({at(-1.62, 0.42), at(-1.3, 0.48)}), inkFor(body), 1.0);
  if (goat || sheep) {
    // A goat's beard; the bar-shaped pupil of goats and sheep.
    if (goat)
      shaded(p, leafPath(at(-1.25, 0.5), at(-1.15, 1.35 + 0.2 * d.growth), R * 0.2), d.pal.second, Outline::Thin);
    QPointF e = at(-0.35, -0.2);
    double r = R * 0.2 * eyeScale(d);
    shaded(p, ellipsePath(e, r, r * 0.9), QColor(236, 200, 90), Outline::Thin);
    flat(p,
         roundedPolygon({e + QPointF(-r * 0.75, -r * 0.2), e + QPointF(r * 0.75, -r * 0.2),
                         e + QPointF(r * 0.75, r * 0.2), e + QPointF(-r * 0.75, r * 0.2)},
                        0.4),
         QColor(30, 24, 28), Outline::None);
  } else {
    eye(p, at(-0.35, -0.15), R * 0.22 * eyeScale(d), d.eyes, QColor(70, 44, 30));
  }
  // A sheep's woolly topknot.
  if (sheep)
    shaded(p, ellipsePath(at(0.15, -0.62), R * 0.6, R * 0.32), mix(QColor(252, 250, 244), body, 0.15), Outline::Thin);
  QPainterPath nearEar = leafPath(at(0.35, -0.48), nearTip, R * 0.34);
  shaded(p, nearEar, body);
  flat(p,
       leafPath(at(0.35, -0.48) + (nearTip - at(0.35, -0.48)) * 0.2,
                at(0.35, -0.48) + (nearTip - at(0.35, -0.48)) * 0.85, R * 0.16),
       inner, Outline::None);
}

// A wolverine: a broad low head, dark-masked, small round ears, a frost
// white band across the brow as along its flanks, its teeth bared.
void drawWolverineHead(QPainter& p, const Design& d, QPointF h, double R) {
  auto at = [&](double x, double y) { return headAt(h, R, x, y); };
  const QColor body = d.pal.body, mask = shade(body, -0.35), band = kRimeLineWhite;
  shaded(p, ellipsePath(at(0.5, -0.7), R * 0.24, R * 0.22), sided(body, Side::Far), Outline::Thin);
  QPainterPath skull = smoothClosed({at(0.9, -0.2), at(0.45, -0.72), at(-0.3, -0.7), at(-0.95, -0.35), at(-1.45, 0.1),
                                     at(-1.35, 0.5), at(-0.6, 0.7), at(0.4, 0.72), at(0.95, 0.3)});
  shaded(p, skull, body);
  clippedFill(p, skull, ellipsePath(at(-0.75, 0.15), R * 0.75, R * 0.5), mask);
  clippedFill(p, skull, leafPath(at(-0.9, -0.42), at(0.95, -0.45), R * 0.2), band);
  flat(p, ellipsePath(at(-1.38, 0.14), R * 0.15, R * 0.12), kNoseInk, Outline::None);
  // The mouth drawn back over white fangs.
  stroke(p, smoothOpen({at(-1.3, 0.45), at(-0.95, 0.55), at(-0.6, 0.48)}), QColor(30, 20, 22), 1.4);
  for (double x : {-1.12, -0.78})
    shaded(p, hornPath(at(x, 0.46), at(x - 0.02, 0.72), R * 0.07, 0), QColor(248, 244, 232), Outline::Thin);
  shaded(p, ellipsePath(at(0.22, -0.7), R * 0.25, R * 0.23), body, Outline::Thin);
  flat(p, ellipsePath(at(0.22, -0.68), R * 0.12, R * 0.1), band, Outline::None);
  eye(p, at(-0.55, -0.14), R * 0.15 * eyeScale(d), EyeLook::Sharp, d.pal.iris);
}

}  // namespace artgen
