#include <QTransform>
#include <cmath>
#include <tuple>
#include <vector>

#include "creature_parts.h"
#include "creature_plans.h"
#include "drawing_constants.h"
#include "rng.h"

namespace artgen {

double eyeScale(const Design& d) { return 1.3 - 0.3 * d.growth; }

void drawFace(QPainter& p, const Design& d, QPointF c, double radius) {
  double er = radius * 0.22 * eyeScale(d);
  double shift = -radius * 0.08;
  for (int s : {-1, 1}) eye(p, c + QPointF(shift + s * radius * 0.4, -radius * 0.02), er, d.eyes, d.pal.iris);
  QColor blush(240, 110, 120, 70);
  if (d.variant != 3)
    for (int s : {-1, 1})
      flat(p, ellipsePath(c + QPointF(shift + s * radius * 0.62, radius * 0.32), radius * 0.15, radius * 0.09), blush,
           Outline::None);
  drawMouth(p, c + QPointF(shift, radius * 0.4), radius * 0.34, d.eyes == EyeLook::Sharp, d.variant == 2);
}

namespace {

// The spine feature of the newt family: a clover, then vines, then saplings.
void drawBackGrowth(QPainter& p, const Design& d, QPointF at, double size) {
  const QColor leaf = mix(QColor(84, 170, 62), d.pal.second, 0.25);
  if (d.growth < 0.3) {
    stroke(p, smoothOpen({at, at + QPointF(-2, -size * 0.6)}), shade(leaf, -0.4), 2.0);
    for (int i = 0; i < 3; ++i) {
      QPointF c = at + QPointF(-2, -size * 0.6) + rotated(QPointF(0, -size * 0.32), -60 + 60 * i);
      shaded(p, ellipsePath(c, size * 0.24, size * 0.22), leaf, Outline::Thin);
    }
  } else if (d.growth < 0.8) {
    for (int s : {-1, 1})
      stroke(p, smoothOpen({at, at + QPointF(s * size * 0.5, -size * 0.6), at + QPointF(s * size * 0.2, -size * 1.1),
                            at + QPointF(s * size * 0.45, -size * 1.3)}),
             shade(leaf, -0.3), 2.6);
    for (int s : {-1, 1})
      shaded(p, leafPath(at + QPointF(s * size * 0.45, -size * 1.3), at + QPointF(s * size * 0.9, -size * 1.5), size * 0.2),
             leaf);
  } else {
    // Saplings: trunks with round crowns standing along the back.
    for (int i = -1; i <= 1; ++i) {
      QPointF base = at + QPointF(i * size * 0.7, std::abs(i) * size * 0.15);
      double h = size * (1.3 - 0.3 * std::abs(i));
      stroke(p, smoothOpen({base, base + QPointF(0, -h)}), QColor(110, 78, 50), 3.0);
      shaded(p, ellipsePath(base + QPointF(0, -h - size * 0.2), size * 0.42, size * 0.36), leaf);
    }
  }
}


// Heads that the round skull cannot make. Each draws its ears, skull,
// snout and eyes about the head's centre `h`, facing left, `R` its radius.
QPointF headAt(QPointF h, double R, double x, double y) { return h + QPointF(x * R, y * R); }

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
  for (int s : {-1, 1}) flat(p, ellipsePath(at(-1.7, 0.22 + s * 0.14), R * 0.05, R * 0.08), QColor(60, 36, 44), Outline::None);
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

// A farm hog: a round head, a long snout ending in a broad disc, the ear
// flopped forward over the eye.
void drawHogHead(QPainter& p, const Design& d, QPointF h, double R) {
  auto at = [&](double x, double y) { return headAt(h, R, x, y); };
  const QColor body = d.pal.body;
  shaded(p, leafPath(at(0.4, -0.6), at(0.15, -1.7), R * 0.42), sided(body, Side::Far));
  shaded(p, ellipsePath(h, R * 1.05, R * 0.92), body);
  const QColor snoutC = d.feature == Feature::IronSnout ? QColor(150, 156, 168) : mix(d.pal.belly, QColor(236, 150, 150), 0.4);
  // A short thick snout ending in the flat round disc of a pig's nose.
  shaded(p, capsule(at(-0.6, 0.3), at(-1.3, 0.34), R * 0.48, R * 0.46), mix(body, snoutC, 0.35), Outline::Thin);
  shaded(p, ellipsePath(at(-1.58, 0.34), R * 0.27, R * 0.52), shade(snoutC, 0.15), Outline::Thin);
  for (int s : {-1, 1}) flat(p, ellipsePath(at(-1.62, 0.34 + s * 0.2), R * 0.08, R * 0.12), QColor(60, 36, 44), Outline::None);
  eye(p, at(-0.5, -0.2), R * 0.2 * eyeScale(d), d.eyes, d.pal.iris);
  eye(p, at(0.02, -0.18), R * 0.17 * eyeScale(d), d.eyes, d.pal.iris);
  stroke(p, smoothOpen({at(-0.9, 0.82), at(-0.6, 0.9), at(-0.3, 0.78)}), inkFor(body), 1.1);
  if (d.tusks) {
    QPointF root = at(-0.9, 0.78);
    shaded(p, hornPath(root, root + QPointF(-R * 0.12, -R * 0.5), R * 0.1, R * 0.12), QColor(248, 242, 224), Outline::Thin);
  }
  // The near ear, broad and pointed, flops forward over the eye.
  shaded(p, leafPath(at(0.15, -0.8), at(-0.8, -0.2), R * 0.5), mix(body, QColor(236, 160, 160), 0.25));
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
    stroke(p, smoothOpen({at(-1.4, 0.42), at(-1.7, 0.3 + 0.2 * i), at(-1.95, 0.15 + 0.35 * i)}), withAlpha(QColor(250, 240, 230), 200), 0.8);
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
  QPainterPath cheek = smoothClosed({at(-2.1, 0.36), at(-1.0, 0.2), at(-0.2, 0.15), at(0.6, 0.35), at(0.3, 1.0), at(-1.2, 0.9)});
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
  QPointF farTip = goat || sheep ? at(0.95, -0.25) : at(0.35, -1.55), nearTip = goat || sheep ? at(1.2, 0.15) : at(1.35, -1.05);
  shaded(p, leafPath(at(0.2, -0.5), farTip, R * 0.3), sided(body, Side::Far));
  QPainterPath skull = smoothClosed({at(0.7, -0.3), at(0.15, -0.72), at(-0.45, -0.55), at(-1.55, 0.02), at(-1.78, 0.32),
                                     at(-1.3, 0.58), at(-0.3, 0.62), at(0.65, 0.38)});
  shaded(p, skull, body);
  clippedFill(p, skull, ellipsePath(at(-1.2, 0.62), R * 0.75, R * 0.3), d.pal.belly);
  flat(p, ellipsePath(at(-1.7, 0.18), R * 0.12, R * 0.1), QColor(40, 30, 36), Outline::None);
  stroke(p, smoothOpen({at(-1.62, 0.42), at(-1.3, 0.48)}), inkFor(body), 1.0);
  if (goat || sheep) {
    // A goat's beard; the bar-shaped pupil of goats and sheep.
    if (goat) shaded(p, leafPath(at(-1.25, 0.5), at(-1.15, 1.35 + 0.2 * d.growth), R * 0.2), d.pal.second, Outline::Thin);
    QPointF e = at(-0.35, -0.2);
    double r = R * 0.2 * eyeScale(d);
    shaded(p, ellipsePath(e, r, r * 0.9), QColor(236, 200, 90), Outline::Thin);
    flat(p, roundedPolygon({e + QPointF(-r * 0.75, -r * 0.2), e + QPointF(r * 0.75, -r * 0.2), e + QPointF(r * 0.75, r * 0.2),
                            e + QPointF(-r * 0.75, r * 0.2)}, 0.4), QColor(30, 24, 28), Outline::None);
  } else {
    eye(p, at(-0.35, -0.15), R * 0.22 * eyeScale(d), d.eyes, QColor(70, 44, 30));
  }
  // A sheep's woolly topknot.
  if (sheep) shaded(p, ellipsePath(at(0.15, -0.62), R * 0.6, R * 0.32), mix(QColor(252, 250, 244), body, 0.15), Outline::Thin);
  QPainterPath nearEar = leafPath(at(0.35, -0.48), nearTip, R * 0.34);
  shaded(p, nearEar, body);
  flat(p, leafPath(at(0.35, -0.48) + (nearTip - at(0.35, -0.48)) * 0.2, at(0.35, -0.48) + (nearTip - at(0.35, -0.48)) * 0.85,
                   R * 0.16), inner, Outline::None);
}

// A broad brush of a tail held out behind, tipped white.
void drawBrush(QPainter& p, const Design& d, QPointF root, double size) {
  std::vector<QPointF> c{root, root + QPointF(size * 0.45, size * 0.18), root + QPointF(size * 0.95, size * 0.12),
                         root + QPointF(size * 1.35, -size * 0.12), root + QPointF(size * 1.55, -size * 0.3)};
  QPainterPath brush = tube(c, {size * 0.1, size * 0.26, size * 0.3, size * 0.22, size * 0.08});
  shaded(p, brush, d.pal.body);
  if (d.feature == Feature::RingedTail) {
    QPainterPath rings;
    for (double t : {0.55, 0.85, 1.15}) rings.addEllipse(root + QPointF(size * t, size * (0.16 - 0.2 * (t - 0.5))), size * 0.08, size * 0.4);
    clippedFill(p, brush, rings, shade(d.pal.second, -0.1));
  }
  clippedFill(p, brush, ellipsePath(root + QPointF(size * 1.52, -size * 0.28), size * 0.3, size * 0.3), QColor(250, 247, 240));
}


// A cat sits upright on its haunches, forelegs straight, its tail curled
// round its feet: no other walker holds itself so.
// The frost ward sits so too, a maned sentinel on its plinth of ice.
void drawSittingCat(QPainter& p, const Design& d) {
  const double g = d.growth;
  const bool ward = d.anatomy == Anatomy::Guardian;
  const QColor body = d.pal.body, far = sided(body, Side::Far);
  const double k = ward ? 1.2 : 1.0 + 0.25 * g;
  auto pt = [&](double x, double y) { return QPointF(x * k, y * k); };
  if (ward) {
    // A block of glacier ice under it, cracked and rimed.
    const QColor ice(176, 222, 240);
    shaded(p, roundedPolygon({pt(-34, 0), pt(-34, -20), pt(46, -20), pt(46, 0)}, 0.05), ice, Outline::Thin);
    shaded(p, roundedPolygon({pt(-38, -18), pt(-38, -25), pt(50, -25), pt(50, -18)}, 0.1), QColor(214, 240, 250), Outline::Thin);
    for (int i = 0; i < 3; ++i)
      stroke(p, smoothOpen({pt(-20 + 24 * i, -18), pt(-16 + 24 * i, -10), pt(-21 + 24 * i, -2)}), QColor(120, 170, 200), 1.2);
    p.translate(0, -25 * k);
  }
  // The tail sweeps out along the ground and curls up at its tip.
  shaded(p, tube({pt(30, -8), pt(50, -4), pt(64, -10), pt(70, -26), pt(62, -36)}, {6 * k, 5.5 * k, 5 * k, 4 * k, 3 * k}), body);
  // Far foreleg, then the body rising from the haunch to the chest.
  shaded(p, capsule(pt(-12, -50), pt(-16, -4), 6 * k, 4.5 * k), far);
  shaded(p, ellipsePath(pt(-20, -4), 7 * k, 4 * k), far);
  QPainterPath torso = smoothClosed({pt(-22, -52), pt(-12, -72), pt(6, -64), pt(30, -34), pt(38, -12), pt(26, 0), pt(-6, 0), pt(-20, -24)});
  shaded(p, torso, body);
  clippedFill(p, torso, ellipsePath(pt(-18, -34), 12 * k, 26 * k), d.pal.belly);
  if (d.marking == Marking::Stripes || d.marking == Marking::Spots) {
    QPainterPath stripes;
    for (int i = 0; i < 3; ++i) stripes.addPath(leafPath(pt(2 + 9 * i, -62 + 10 * i), pt(18 + 9 * i, -40 + 12 * i), 3 * k));
    clippedFill(p, torso, stripes, mix(d.pal.second, body, 0.2));
  }
  // The haunch and the hind foot folded under it.
  shaded(p, ellipsePath(pt(18, -18), 17 * k, 17 * k), body, Outline::Thin);
  shaded(p, ellipsePath(pt(8, -3), 11 * k, 4 * k), body, Outline::Thin);
  // Near foreleg.
  shaded(p, capsule(pt(-8, -48), pt(-10, -4), 6.5 * k, 5 * k), body);
  shaded(p, ellipsePath(pt(-14, -4), 7.5 * k, 4.2 * k), body, Outline::Thin);
  // The head: a round skull, tall pointed ears, a short muzzle and whiskers.
  const QPointF h = pt(-16, -84);
  const double R = 15 * k * (1.15 - 0.15 * g);
  if (ward) {
    drawMane(p, d, h + QPointF(R * 0.3, R * 0.15), R * 1.6);
    drawHorns(p, d, h + QPointF(R * 0.05, -R * 0.82), R * 0.8);
  }
  drawEar(p, d, h + QPointF(-R * 0.45, -R * 0.7), R * 0.5, -14, Side::Far);
  shaded(p, ellipsePath(h, R * 1.05, R * 0.9), body);
  drawEar(p, d, h + QPointF(R * 0.35, -R * 0.72), R * 0.55, 16, Side::Near);
  shaded(p, ellipsePath(h + QPointF(-R * 0.62, R * 0.35), R * 0.42, R * 0.3), mix(d.pal.belly, body, 0.25), Outline::Thin);
  flat(p, ellipsePath(h + QPointF(-R * 0.98, R * 0.2), R * 0.13, R * 0.09), QColor(52, 36, 44), Outline::None);
  const double er = R * 0.22 * eyeScale(d);
  eye(p, h + QPointF(-R * 0.5, -R * 0.12), er, d.eyes, d.pal.iris, {-0.25, 0.05});
  eye(p, h + QPointF(R * 0.08, -R * 0.1), er * 0.85, d.eyes, d.pal.iris);
  for (int i = -1; i <= 1; ++i)
    stroke(p, smoothOpen({h + QPointF(-R * 0.8, R * 0.4), h + QPointF(-R * 1.3, R * (0.35 + 0.12 * i)), h + QPointF(-R * 1.7, R * (0.4 + 0.3 * i))}),
           withAlpha(inkFor(body), 160), 1.0);
  if (ward) {
    // Its breath freezes as it leaves its jaws.
    QPainterPath plume;
    for (int i = 0; i < 3; ++i)
      plume = plume.united(ellipsePath(h + QPointF(-R * (1.7 + 0.7 * i), R * (0.5 + 0.1 * i)), R * (0.4 + 0.12 * i), R * (0.3 + 0.1 * i)));
    flat(p, plume, QColor(226, 244, 252, 230), Outline::Thin);
  }
  drawTypeMotifs(p, d, pt(48, -60), h + QPointF(R * 0.3, -R * 1.9), 12 + 6 * g);
}

}  // namespace

void drawQuadruped(QPainter& p, const Design& design) {
  Design d = design;
  if (d.anatomy == Anatomy::Cat || (d.anatomy == Anatomy::Guardian && d.hasType(typeOf(Motif::Frost)))) {
    drawSittingCat(p, d);
    return;
  }
  // Coats some animals wear whatever their types: an ash-grey badger, a
  // velvet-dark mole, a dark wolverine.
  switch (d.anatomy) {
    case Anatomy::Badger: d.pal.body = mix(d.pal.body, QColor(128, 126, 130), 0.55); break;
    case Anatomy::Mole: d.pal.body = shade(d.pal.body, -0.3); break;
    case Anatomy::Wolverine: d.pal.body = mix(d.pal.body, QColor(78, 50, 36), 0.72); break;
    case Anatomy::Sheep: d.eyes = EyeLook::Sleepy; break;  // the dozing flock grazes half asleep
    case Anatomy::Ram: d.pal.horn = QColor(240, 136, 60); break;  // horns aglow like iron from the forge
    // A grown bull's hide is solid and dark, with no dairy patches.
    case Anatomy::Bovine: if (d.growth > 0.5) d.pal.body = mix(d.pal.body, QColor(58, 34, 30), 0.55); break;
    case Anatomy::Guardian: d.snout = Snout::Short; break;  // a lion's muzzle, not a hog's disc
    // A porcupine: a dusky rodent with a blunt nose, hidden under its quills.
    case Anatomy::Porcupine: d.snout = Snout::Short; d.pal.body = mix(d.pal.body, QColor(92, 72, 62), 0.6); break;
    default: break;
  }
  const double g = d.growth;
  const Anatomy a = d.anatomy;
  double legK = 1, wK = 1, hK = 1, limbK = 1, headK = 1;
  switch (d.build) {
    case Build::Normal: break;
    case Build::Low: legK = 0.55; wK = 0.85; hK = 0.9; headK = 1.2; limbK = 1.0; break;
    case Build::Heavy: legK = 0.72; wK = 1.15; hK = 1.3; limbK = 1.45; headK = 0.9; break;
    case Build::Small: legK = 0.5; wK = 0.85; hK = 1.05; headK = 1.1; break;
    case Build::Long: legK = 0.5; wK = 1.15; hK = 0.8; headK = 1.0; limbK = 0.9; break;
  }
  if (d.feet == Feet::Hooves) { legK *= d.back == Back::Wool ? 0.85 : 1.45; limbK *= 0.75; }
  if (d.feature == Feature::Mound) legK *= 0.35;  // lying down
  if (a == Anatomy::Hare) wK *= 0.9;
  // Each animal's own bearing on top of its build.
  switch (a) {
    case Anatomy::Boar: legK *= 0.9; hK *= 1.05; break;
    case Anatomy::Hog: legK *= 0.6; wK *= 0.82; hK *= 1.45; headK *= 1.3; break;
    case Anatomy::Newt: hK *= 1.3; headK *= 1.2; wK *= 0.9; break;
    // A sand gecko stands tall on the hot sand, head up.
    case Anatomy::Lizard: if (d.feature == Feature::Dune) { hK *= 1.3; legK *= 1.4; headK *= 1.15; } break;
    case Anatomy::Badger: legK *= 0.55; wK *= 0.92; hK *= 1.05; headK *= 1.3; break;
    case Anatomy::Mole: legK *= 0.3; wK *= 0.8; hK *= 1.7; headK *= 1.35; limbK *= 1.3; break;
    case Anatomy::Fox: hK *= 0.85; limbK *= 0.75; if (g < 0.3) { headK *= 1.2; legK *= 0.8; } else { wK *= 1.1; legK *= 0.85; } break;
    // A cat arches its back, up on its toes.
    case Anatomy::Cat: legK *= 1.25; limbK *= 0.8; break;
    // Each ward its own: the storm ward lean and tall under its cloud, the
    // frost ward massive and low.
    case Anatomy::Guardian:
      if (d.hasType(typeOf(Motif::Spark))) { hK *= 0.8; legK *= 1.3; limbK *= 0.85; }
      else if (d.hasType(typeOf(Motif::Flame))) { legK *= 2.2; wK *= 1.25; hK *= 1.3; limbK *= 1.5; headK *= 1.6; }
      break;
    // A hare at rest crouches in a round loaf, its ears laid along its back.
    case Anatomy::Hare: if (d.feature != Feature::Pads) { legK *= 0.35; hK *= 1.1; wK *= 0.95; } break;
    // A pup is mostly head and paws.
    case Anatomy::Hound: if (g < 0.3) { headK *= 1.25; legK *= 0.85; } else { legK *= 1.25; limbK *= 0.85; } break;
    // A calf lies sulking, legs folded under it.
    case Anatomy::Bovine: if (g < 0.3) { hK *= 1.1; limbK *= 1.15; legK *= 0.3; } break;
    case Anatomy::Stoat: legK *= 0.8; wK *= 1.1; hK *= 0.8; headK *= 0.9; limbK *= 0.8; break;
    case Anatomy::Wolverine: legK *= 0.7; hK *= 0.82; limbK *= 1.1; headK *= 1.05; break;
    case Anatomy::Deer:
      if (d.feature == Feature::StoneCairns) { hK *= 1.15; limbK *= 1.05; wK *= 1.1; }  // a massive elk
      else { hK *= 0.82; limbK *= 0.72; legK *= 1.1; }
      break;
    case Anatomy::Goat: hK *= 0.85; limbK *= 0.8; if (g < 0.3) { wK *= 0.8; legK *= 1.15; } break;
    case Anatomy::Sheep: headK *= 0.85; hK *= 1.1; break;
    case Anatomy::Porcupine: legK *= 0.55; headK *= 0.62; wK *= 1.1; break;
    // A ram is a stocky barrel of fleece on short legs, its head held low
    // and square under heavy horns.
    case Anatomy::Ram: legK *= 1.15; hK *= 1.4; wK *= 1.0; headK *= 1.15; limbK *= 1.4; break;
    default: break;
  }
  const double legLen = (14 + 16 * d.legLength) * (0.75 + 0.45 * g) * legK;
  const double W = (62 + 22 * d.stretch + 10 * g) * wK;
  const double H = (32 + 12 * d.bulk) * hK;
  const double limb = (6 + 3 * d.bulk + 1.5 * g) * limbK;
  const QPointF bc(6, -(legLen + H * 0.45));
  const double R = (15 + 5 * d.headSize) * (1.25 - 0.3 * g) * headK;
  if (a == Anatomy::Guardian && d.hasType(typeOf(Motif::Flame))) {
    // The lava ward stands its watch like a statue on a plinth of black
    // basalt, molten rock glowing in the cracks between the columns.
    const double px0 = bc.x() - W * 0.42, px1 = bc.x() + W * 0.42, ph = H * 0.8;
    const QColor basalt(62, 56, 58), glow(250, 130, 40);
    shaded(p, roundedPolygon({QPointF(px0, 0), QPointF(px0 + W * 0.06, -ph), QPointF(px1 - W * 0.06, -ph), QPointF(px1, 0)}, 0.04),
           basalt);
    shaded(p, roundedPolygon({QPointF(px0 - W * 0.36, -ph + 2), QPointF(px0 - W * 0.36, -ph - 8), QPointF(px1 + W * 0.36, -ph - 8),
                              QPointF(px1 + W * 0.36, -ph + 2)}, 0.15), QColor(88, 80, 82));
    for (int i = 1; i < 5; ++i) {
      const double x = px0 + (px1 - px0) * i / 5.0;
      stroke(p, smoothOpen({QPointF(x, -ph + 4), QPointF(x + 3, -ph * 0.55), QPointF(x - 2, -ph * 0.2), QPointF(x + 1, -2)}), glow, 2.2);
    }
    p.translate(0, -ph - 8);
  }
  if (a == Anatomy::Guardian && d.hasType(typeOf(Motif::Spark))) {
    // The storm ward keeps watch from the top of a lightning-split crag,
    // the strike's scorch still glowing down its face.
    const double cx = bc.x(), cw = W * 0.55, ch = H * 0.8;
    shaded(p, roundedPolygon({QPointF(cx - cw * 1.3, 0), QPointF(cx - cw * 1.0, -ch * 0.55), QPointF(cx - cw * 0.95, -ch),
                              QPointF(cx - cw * 0.2, -ch * 1.04), QPointF(cx + cw * 0.5, -ch * 0.97), QPointF(cx + cw * 0.9, -ch),
                              QPointF(cx + cw * 1.05, -ch * 0.5), QPointF(cx + cw * 1.5, 0)}, 0.08),
           QColor(104, 108, 122));
    QPainterPath crack(QPointF(cx + cw * 0.15, -ch * 0.98));
    crack.lineTo(cx - cw * 0.15, -ch * 0.66);
    crack.lineTo(cx + cw * 0.2, -ch * 0.5);
    crack.lineTo(cx - cw * 0.1, -ch * 0.2);
    crack.lineTo(cx + cw * 0.1, 0);
    stroke(p, crack, QColor(40, 40, 52), 4.0);
    stroke(p, crack, QColor(255, 236, 120), 1.6);
    p.translate(0, -ch * 0.98);
  }
  const bool low = d.build == Build::Low;
  // Rooters and diggers carry the head low and forward, deer and goats
  // high on a long neck.
  // A sheep grazes, its head down in the grass.
  const bool grazing = a == Anatomy::Sheep;
  // A grown bull charges head down; the elk carries its heavy antlers
  // forward; a kid lowers its head to butt.
  const bool charging = a == Anatomy::Bovine && g > 0.5 && d.feature != Feature::Mound;
  const bool elk = a == Anatomy::Deer && d.feature == Feature::StoneCairns;
  const bool butting = a == Anatomy::Goat && g < 0.3;
  const bool headDown = charging || a == Anatomy::Porcupine || a == Anatomy::Badger || a == Anatomy::Mole || a == Anatomy::Hog || a == Anatomy::Boar;
  // The lava ward holds its maned head high above the flow.
  const bool neckUp = a == Anatomy::Deer || a == Anatomy::Goat || a == Anatomy::Stoat ||
                      (a == Anatomy::Guardian && d.hasType(typeOf(Motif::Flame)));
  const bool ram = a == Anatomy::Ram;
  const QPointF head = grazing    ? QPointF(bc.x() - W * 0.55 - R * 0.55, -R * 0.95)
                       : elk      ? QPointF(bc.x() - W * 0.55 - R * 0.9, bc.y() - H * 0.25 - R * 0.45)
                       : butting  ? QPointF(bc.x() - W * 0.55 - R * 0.8, bc.y() - H * 0.3)
                       : ram      ? QPointF(bc.x() - W * 0.52 - R * 0.7, bc.y() - H * 0.4 - R * 0.35)
                       : low      ? QPointF(bc.x() - W * 0.5 - R * 0.55, bc.y() - H * 0.2 - R * 0.35)
                       : headDown ? QPointF(bc.x() - W * 0.5 - R * (a == Anatomy::Hog ? 0.75 : 0.45),
                                            bc.y() - H * 0.05 - R * 0.1 + (a == Anatomy::Badger || a == Anatomy::Boar ? H * 0.22 : 0.0))
                       : neckUp   ? QPointF(bc.x() - W * 0.52 - R * 0.1, bc.y() - H * 0.55 - R * (a == Anatomy::Stoat ? 1.3 : 1.35))
                                  : QPointF(bc.x() - W * 0.46 - R * 0.2, bc.y() - H * 0.45 - R * 0.65);
  auto at = [&](double x, double y) { return bc + QPointF(x * W, y * H); };
  const QColor body = d.pal.body;

  if (d.feature == Feature::Dune) {
    // It basks on the crest of a dune, the sand its own pale colour.
    const double h = H * 0.9;
    QPainterPath dune = smoothClosed({QPointF(-W * 0.7, 0), QPointF(-W * 0.35, -h * 0.8), QPointF(W * 0.1, -h * 1.1), QPointF(W * 0.6, -h * 0.7),
                                      QPointF(W * 0.95, 0)});
    shaded(p, dune, QColor(204, 172, 112), Outline::Thin);
    p.translate(0, -h * 0.92);
  }
  if (ram) {
    // The smith's anvil it stands by, a bar of iron glowing on its face.
    const double ax = bc.x() + W * 0.62, ah = H * 0.95, aw = H * 0.75;
    const QColor iron(78, 76, 84);
    shaded(p, roundedPolygon({QPointF(ax - aw * 0.55, 0), QPointF(ax - aw * 0.3, -ah * 0.25), QPointF(ax + aw * 0.3, -ah * 0.25),
                              QPointF(ax + aw * 0.55, 0)}, 0.1), shade(iron, -0.1), Outline::Thin);
    shaded(p, roundedPolygon({QPointF(ax - aw * 0.22, -ah * 0.22), QPointF(ax - aw * 0.22, -ah * 0.72), QPointF(ax + aw * 0.22, -ah * 0.72),
                              QPointF(ax + aw * 0.22, -ah * 0.22)}, 0.1), iron, Outline::Thin);
    shaded(p, roundedPolygon({QPointF(ax - aw * 0.5, -ah * 0.7), QPointF(ax - aw * 1.05, -ah), QPointF(ax + aw * 0.6, -ah),
                              QPointF(ax + aw * 0.6, -ah * 0.7)}, 0.15), shade(iron, 0.12), Outline::Thin);
    shaded(p, capsule(QPointF(ax - aw * 0.3, -ah * 1.06), QPointF(ax + aw * 0.4, -ah * 1.06), H * 0.07, H * 0.07), QColor(255, 150, 50),
           Outline::Thin);
    // Sparks fly up off the hot iron.
    for (int i = 0; i < 5; ++i) {
      const QPointF from = QPointF(ax + aw * 0.05, -ah * 1.12) + rotated(QPointF(0, -H * (0.25 + 0.06 * (i % 2))), -50 + 25 * i);
      stroke(p, smoothOpen({from, from + rotated(QPointF(0, -H * 0.22), -50 + 25 * i)}), QColor(255, 196, 70), 1.8);
    }
  }
  if (d.feature == Feature::Mound) {
    // The grassy hill it sleeps under, rising behind it.
    QPainterPath hill = ellipsePath(at(0.45, 0.5), W * 1.05, H * 1.9);
    QPainterPath below;
    below.addRect(QRectF(-1000, 0, 2000, 1000));
    hill = hill.subtracted(below);
    shaded(p, hill, mix(QColor(112, 150, 72), body, 0.2));
    for (int i = 0; i < 6; ++i)
      stroke(p, smoothOpen({at(-0.1 + 0.18 * i, -0.9 - 0.3 * std::sin(i * 0.6)), at(-0.08 + 0.18 * i, -1.05 - 0.3 * std::sin(i * 0.6))}),
             QColor(70, 110, 50), 1.2);
    // A lone tree stands on the hill's top.
    QPointF crown = at(0.45, 0.5) + QPointF(W * 0.1, -H * 1.9);
    stroke(p, smoothOpen({crown + QPointF(0, H * 0.1), crown + QPointF(W * 0.02, -H * 0.5)}), QColor(96, 70, 46), 3.5);
    shaded(p, ellipsePath(crown + QPointF(W * 0.02, -H * 0.75), W * 0.16, H * 0.38), QColor(84, 140, 62));
  }
  // Tail first: it goes behind the haunch.
  QPointF tailRoot = at(0.46, -0.12);
  double tailSize = (d.tail == Tail::Long ? 34 : 26) + 16 * g;
  if (a == Anatomy::Newt) {
    // A newt's flat tail lies along the ground behind it, finned above.
    std::vector<QPointF> c{at(0.38, 0.0), at(0.66, 0.3), at(0.9, 0.2), at(1.04, -0.6), at(0.98, -1.6)};
    shaded(p, leafPath(at(0.62, 0.1), at(1.02, -1.64), H * 0.18), shade(d.pal.second, 0.1), Outline::Thin);
    shaded(p, tube(c, {H * 0.3, H * 0.22, H * 0.16, H * 0.1, H * 0.04}), body);
  } else if (d.feature == Feature::Dune) {
    // A sand gecko's thick tail trails down the dune behind it.
    shaded(p, tube({at(0.38, -0.02), at(0.62, 0.2), at(0.82, 0.5), at(0.9, 0.85), at(0.8, 1.1)},
                   {H * 0.34, H * 0.3, H * 0.24, H * 0.16, H * 0.06}), body);
  } else if (d.build == Build::Low && d.tail == Tail::Long) {
    // A lizard's long tail sweeps out and curls up over its back.
    const double up = 1.6 + 0.5 * d.variant / 3.0 + 0.3 * g;
    shaded(p, tube({at(0.38, -0.02), at(0.66, 0.2), at(0.92, 0.0), at(0.98, -0.55 * up), at(0.8, -1.0 * up), at(0.6, -1.05 * up),
                    at(0.55, -0.8 * up)},
                   {H * 0.34, H * 0.26, H * 0.2, H * 0.15, H * 0.1, H * 0.07, H * 0.04}), body);
  }
  else if (a == Anatomy::Boar) {
    // A thin tail hanging with a tuft at its end.
    QPointF end = tailRoot + QPointF(H * 0.3, H * 0.55);
    inkedStroke(p, smoothOpen({tailRoot, tailRoot + QPointF(H * 0.25, H * 0.1), end}), body, 2.0, 3.6);
    shaded(p, leafPath(end, end + QPointF(H * 0.05, H * 0.3), H * 0.08), shade(d.pal.second, -0.25), Outline::Thin);
  } else if (a == Anatomy::Stoat) {
    // A long thin tail held out, black at the tip.
    std::vector<QPointF> c{tailRoot, tailRoot + QPointF(W * 0.2, -H * 0.2), tailRoot + QPointF(W * 0.34, -H * 1.1),
                           tailRoot + QPointF(W * 0.38, -H * 2.2)};
    QPainterPath t = tube(c, {H * 0.13, H * 0.12, H * 0.11, H * 0.1});
    shaded(p, t, body);
    clippedFill(p, t, ellipsePath(c.back(), H * 0.3, H * 0.3), QColor(40, 34, 40));
  } else if (a == Anatomy::Hound && g > 0.3) {
    drawTail(p, d, tailRoot, tailSize, 20);  // held out level behind
  } else if (a == Anatomy::Wolverine) {
    drawTail(p, d, tailRoot, tailSize * 0.9, 100);  // a bushy tail held out low
  } else if (a == Anatomy::Fox)
    drawBrush(p, d, at(0.44, -0.2), tailSize * 1.2);
  else
    // A rearing animal's tail stays along the ground behind it.
    drawTail(p, d, tailRoot, tailSize, d.tail == Tail::Long ? (d.tilt > 0 ? 12 - d.tilt : 25) : -35 - 14 * g);

  // Legs: only what shows below the body is seen.
  const bool plantFeet = a == Anatomy::Hound && g < 0.3 && d.tilt != 0;
  const bool stride = a == Anatomy::Lynx;
  auto leg = [&](double x, Side side, bool hind) {
    QColor c = sided(body, side);
    double splay = d.feet == Feet::Splayed ? (hind ? limb * 1.2 : -limb * 1.2) : 0;
    // A bowing pup is drawn tilted; its feet reach down to where the ground
    // falls once the tilt is applied.
    const double drop = plantFeet ? -(x - d.tiltPivotX) * std::tan(radians(d.tilt)) : 0.0;
    // A striding lynx lifts its near forepaw; its kitten paws at a snowflake.
    const bool lifted = stride && side == Side::Near && !hind;
    const double reach = lifted ? -limb * 3.0 : 0.0, lift = lifted ? -legLen * 0.55 : 0.0;
    // A ram's legs show only below its deep fleece.
    QPointF top(x, bc.y() + H * (ram ? 0.5 : 0.1)), foot(x - 1 + splay + reach, -limb * 0.6 + drop + lift);
    double footR = d.feet == Feet::Hooves ? limb * 0.9 : limb * 1.15;
    if (a == Anatomy::Hare && hind) footR *= 1.8;
    QPainterPath limbPath = capsule(top, foot, limb * (hind ? 1.15 : 1.0), limb * 0.78);
    if (a == Anatomy::Badger) c = sided(QColor(50, 46, 52), side);  // a badger's legs are black
    shaded(p, limbPath, c);
    if (a == Anatomy::Fox) {
      // Dark stockings below the knee.
      QPainterPath below;
      below.addRect(QRectF(foot.x() - limb * 3, top.y() + (foot.y() - top.y()) * 0.55, limb * 6, 1000));
      clippedFill(p, limbPath, below, sided(QColor(60, 40, 44), side));
      c = sided(QColor(60, 40, 44), side);
    }
    if (a == Anatomy::Mole && !hind) {
      // A spade of a forepaw turned outward: a broad pink palm and five claws.
      QPointF palm(foot.x() - limb * 1.4, -limb * 1.6);
      const QColor pink(236, 156, 164);
      for (int i = 0; i < 5; ++i) {
        QPointF base = palm + rotated(QPointF(-limb * 0.9, 0), -40 + 22 * i);
        QPointF tip = palm + rotated(QPointF(-limb * 2.6, 0), -46 + 24 * i);
        shaded(p, hornPath(base, tip, limb * 0.3, limb * 0.2), sided(QColor(246, 240, 226), side), Outline::Thin);
      }
      QPainterPath spade = ellipsePath(QPointF(), limb * 1.2, limb * 1.8);
      spade = QTransform().translate(palm.x(), palm.y()).rotate(-25).map(spade);
      shaded(p, spade, sided(pink, side));
      for (int i = -1; i <= 1; ++i)
        stroke(p, smoothOpen({palm + QPointF(i * limb * 0.4, -limb * 0.9), palm + QPointF(i * limb * 0.5 - limb * 0.3, limb * 0.8)}),
               withAlpha(inkFor(pink), 110), 0.8);
      return;
    }
    p.save();
    p.translate(reach, drop + lift);
    foot -= QPointF(reach, drop + lift);
    if (d.feet == Feet::Hooves) {
      QPainterPath hoof = roundedPolygon({foot + QPointF(-limb * 0.85, -limb * 0.3), foot + QPointF(limb * 0.85, -limb * 0.3),
                                          QPointF(foot.x() + limb * 0.95, 0), QPointF(foot.x() - limb * 1.05, 0)}, 0.2);
      shaded(p, hoof, QColor(70, 56, 60), Outline::Thin);
    } else if (a != Anatomy::Mole && (d.feet == Feet::Spades || (d.feature == Feature::Spades && !hind))) {
      // Broad digging paws with claws.
      QPointF paw(foot.x() - limb * 0.6, -limb * 0.55);
      shaded(p, ellipsePath(paw, limb * 1.7, limb * 0.75), mix(c, d.pal.belly, 0.4));
      for (int i = 0; i < 3; ++i)
        shaded(p, hornPath(paw + QPointF(-limb * 1.2 + i * limb * 0.4, limb * 0.2), paw + QPointF(-limb * 1.9 + i * limb * 0.3, limb * 0.6),
                           limb * 0.16, 0), QColor(240, 232, 212), Outline::Thin);
    } else {
      shaded(p, ellipsePath(QPointF(foot.x() - footR * 0.45, -limb * 0.5), footR, limb * 0.55), c);
      // Forepaws bound in tough pads, as a boxer's are.
      if (d.feature == Feature::Pads && !hind)
        shaded(p, ellipsePath(QPointF(foot.x() - footR * 0.45, -limb * 0.75), footR * 0.95, limb * 0.7), QColor(236, 226, 200), Outline::Thin);
      for (double t : {-0.4, 0.1})
        stroke(p, smoothOpen({QPointF(foot.x() - footR * 0.45 + t * footR * 1.4, -limb * 0.3),
                              QPointF(foot.x() - footR * 0.45 + t * footR * 1.4, -limb * 0.05)}),
               inkFor(c), 0.9);
    }
    p.restore();
  };
  if (a == Anatomy::Lizard && d.feature == Feature::Frill) {
    // The window it clings to, upright whatever the lizard's tilt.
    p.save();
    p.translate(d.tiltPivotX, 0);
    p.rotate(-d.tilt);
    p.translate(-d.tiltPivotX, 0);
    const QPointF centre = QPointF(d.tiltPivotX, 0) + rotated(bc - QPointF(d.tiltPivotX, 0), d.tilt);
    // A pane of a glass door, standing on the ground.
    const double paneTop = centre.y() - W * 1.05;
    const QRectF pane(centre.x() - W * 0.75, paneTop, W * 1.5, -paneTop);
    flat(p, roundedPolygon({pane.topLeft(), pane.topRight(), pane.bottomRight(), pane.bottomLeft()}, 0.02), QColor(214, 232, 244), Outline::Thin);
    stroke(p, smoothOpen({QPointF(pane.center().x(), pane.top()), QPointF(pane.center().x(), pane.bottom())}), QColor(150, 120, 90), 3.0);
    stroke(p, smoothOpen({QPointF(pane.left(), pane.center().y()), QPointF(pane.right(), pane.center().y())}), QColor(150, 120, 90), 3.0);
    stroke(p, roundedPolygon({pane.topLeft(), pane.topRight(), pane.bottomRight(), pane.bottomLeft()}, 0.02), QColor(150, 120, 90), 3.5);
    p.restore();
  }
  if (a == Anatomy::Newt)
    // The puddle it naps in.
    shaded(p, ellipsePath(QPointF(bc.x() + W * 0.1, -1), W * 0.85, 5 + H * 0.08), QColor(120, 176, 224), Outline::Thin);
  if (charging)
    // Dust kicked up behind its hooves.
    for (int i = 0; i < 3; ++i)
      shaded(p, ellipsePath(QPointF(at(0.6, 0).x() + W * 0.12 * i, -H * (0.12 + 0.1 * i)), H * (0.16 + 0.05 * i), H * (0.12 + 0.04 * i)),
             QColor(206, 196, 176), Outline::Thin);
  leg(at(-0.3, 0).x() + 6, Side::Far, false);
  leg(at(0.3, 0).x() + 6, Side::Far, true);

  // The body: long and low, heavy and humped, or plain.
  std::vector<QPointF> bodyPts{at(-0.52, -0.02), at(-0.4, -0.46), at(-0.05, -0.52), at(0.3, -0.5),
                               at(0.52, -0.14), at(0.42, 0.4),   at(0.0, 0.52),    at(-0.38, 0.46)};
  if (d.build == Build::Heavy) bodyPts[1] = at(-0.36, -0.66), bodyPts[2] = at(-0.1, -0.62);
  switch (a) {
    case Anatomy::Boar:  // a wedge: high shoulders, a narrow rump
      bodyPts = {at(-0.55, 0.0), at(-0.44, -0.72), at(-0.12, -0.74), at(0.3, -0.42), at(0.5, -0.1), at(0.44, 0.32), at(0.0, 0.46), at(-0.42, 0.5)};
      break;
    case Anatomy::Hog:  // a barrel
      bodyPts = {at(-0.58, 0.0), at(-0.46, -0.5), at(0.0, -0.62), at(0.46, -0.5), at(0.6, 0.0), at(0.46, 0.5), at(0.0, 0.62), at(-0.46, 0.5)};
      break;
    case Anatomy::Badger:  // wide and flat-backed
      bodyPts = {at(-0.56, 0.05), at(-0.46, -0.48), at(0.0, -0.6), at(0.4, -0.52), at(0.58, -0.05), at(0.46, 0.42), at(0.0, 0.5), at(-0.42, 0.45)};
      break;
    case Anatomy::Hound:  // a grown hound's deep chest and tucked waist
      if (g > 0.3)
        bodyPts = {at(-0.54, -0.05), at(-0.42, -0.58), at(0.0, -0.5), at(0.4, -0.46), at(0.52, -0.16), at(0.36, 0.12), at(0.0, 0.08), at(-0.36, 0.55)};
      break;
    case Anatomy::Cat:  // an arched back
      bodyPts = {at(-0.5, 0.0), at(-0.4, -0.62), at(0.0, -0.95), at(0.4, -0.62), at(0.52, 0.0), at(0.4, 0.38), at(0.0, 0.05), at(-0.4, 0.38)};
      break;
    case Anatomy::Mole:  // a mound of velvet
      bodyPts = {at(-0.55, 0.15), at(-0.42, -0.55), at(0.05, -0.72), at(0.45, -0.5), at(0.6, 0.05), at(0.45, 0.48), at(0.0, 0.55), at(-0.42, 0.45)};
      break;
    default: break;
  }
  if (d.back == Back::Wool) {
    // A fleece: a scalloped cloud over the body.
    bodyPts.clear();
    // A ram's is deeper and shaggier, hanging low over its legs.
    const int n = ram ? 28 : 20;
    for (int i = 0; i < n; ++i) {
      double t = 2 * kPi * i / n;
      double r = i % 2 == 0 ? 1.08 : ram ? 0.93 : 0.9;
      bodyPts.push_back(ram ? at(std::cos(t) * 0.62 * r, std::sin(t) * (std::sin(t) > 0 ? 0.72 : 0.6) * r - 0.02)
                            : at(std::cos(t) * 0.6 * r, std::sin(t) * 0.62 * r - 0.06));
    }
  }
  QPainterPath torso = smoothClosed(bodyPts);
  const QColor coat = d.back == Back::Wool ? mix(QColor(252, 250, 244), body, 0.15) : body;
  if (d.back == Back::Quills || d.feature == Feature::Quills) {
    // Quills stand in rows over the back, longest in the middle.
    // A porcupine's are its bulk: a dense coat of long quills over all
    // its back and flanks, swept back towards the tail.
    const bool porc = a == Anatomy::Porcupine;
    const int n = porc ? 30 : 11 + static_cast<int>(5 * g);
    for (int i = 0; i < n; ++i) {
      double t = static_cast<double>(i) / (n - 1);
      double ang = porc ? -175 + 165 * t : -150 + 120 * t;
      QPointF base = at(-0.05 + 0.45 * std::cos(radians(ang)), 0.0 + 0.5 * std::sin(radians(ang)));
      if (porc) ang += 20;  // swept back
      QPointF tip = base + rotated(QPointF(H * (0.55 + 0.35 * std::sin(t * kPi)) * (porc ? 1.9 : 1.0), 0), ang);
      shaded(p, hornPath(base, tip, H * 0.06, 0), i % 2 ? shade(d.pal.second, 0.3) : d.pal.second, Outline::Thin);
      if (d.feature == Feature::Quills) flat(p, hornPath(base + (tip - base) * 0.7, tip, H * 0.03, 0), QColor(130, 126, 120), Outline::None);
    }
  }
  // The neck sits under the body's outline.
  shaded(p, capsule(at(-0.34, -0.1), head + QPointF(R * 0.3, R * 0.2), R * 0.5, R * 0.55), body,
         neckUp ? Outline::Normal : Outline::None);
  shaded(p, torso, coat);
  if (a == Anatomy::Porcupine) {
    // The quilled coat over its back, bristling at the edge, each quill
    // banded pale at its stone tip.
    std::vector<QPointF> coatPts;
    const int m = 26;
    for (int i = 0; i <= m; ++i) {
      double t = static_cast<double>(i) / m, ang = kPi * (1.0 + t);
      double r = i % 2 ? 1.0 : 1.22;
      coatPts.push_back(at(0.06 + 0.5 * r * std::cos(ang), 0.12 + 0.78 * r * std::sin(ang)));
    }
    coatPts.push_back(at(0.5, 0.2));
    coatPts.push_back(at(-0.42, 0.2));
    const QColor quill = shade(d.pal.second, -0.3);
    shaded(p, roundedPolygon(coatPts, 0.05), quill, Outline::Thin);
    for (int i = 0; i < 14; ++i) {
      const double t = (i + 0.5) / 14, ang = kPi * (1.05 + 0.9 * t);
      const QPointF from = at(0.06 + 0.22 * std::cos(ang), 0.1 + 0.35 * std::sin(ang));
      const QPointF to = at(0.06 + 0.52 * std::cos(ang), 0.1 + 0.82 * std::sin(ang)) + QPointF(W * 0.05, 0);
      stroke(p, smoothOpen({from, to}), QColor(236, 228, 210), 1.4);
    }
  }
  if (ram) {
    // Thick fleece in tight curls all over.
    for (int row = 0; row < 3; ++row)
      for (int i = 0; i < 5 - (row % 2); ++i) {
        QPointF c = at(-0.36 + 0.17 * i + 0.085 * (row % 2), -0.38 + 0.3 * row);
        stroke(p, smoothOpen({c + QPointF(W * 0.04, 0), c + QPointF(0, -H * 0.07), c + QPointF(-W * 0.04, 0), c + QPointF(0, H * 0.06),
                              c + QPointF(W * 0.015, 0)}),
               withAlpha(inkFor(coat), 90), 1.1);
      }
  } else if (d.back == Back::Wool) {
    // Curls in the fleece.
    for (int i = 0; i < 6; ++i)
      stroke(p, ellipsePath(at(-0.3 + 0.12 * i, -0.2 + 0.25 * (i % 2)), W * 0.05, H * 0.06), withAlpha(inkFor(coat), 70), 1.0);
  } else {
    clippedFill(p, torso, ellipsePath(at(-0.12, 0.5), W * 0.36, H * 0.3), d.pal.belly);
    if (a == Anatomy::Deer && d.marking == Marking::Spots) {
      // A fawn's white spots in rows along the back.
      QPainterPath spots;
      for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 5 - row; ++i)
          spots.addEllipse(at(-0.32 + 0.16 * i + 0.08 * row, -0.36 + 0.2 * row), W * 0.032, W * 0.028);
      clippedFill(p, torso, spots, QColor(252, 250, 242));
    } else if (d.marking == Marking::Spots || (d.marking == Marking::Stripes && d.anatomy != Anatomy::Badger)) {
      drawMarkings(p, d, torso);
    }
  }
  if (a == Anatomy::Boar) {
    // Bristles stand in a ragged ridge from the nape down the spine.
    QPainterPath ridge;
    const int n = 13;
    ridge.moveTo(at(-0.5, -0.55));
    for (int i = 0; i <= n; ++i) {
      double t = static_cast<double>(i) / n;
      QPointF on = at(-0.5 + 0.75 * t, -0.72 + 0.3 * t * t);
      double len = H * (0.5 - 0.3 * t) * (i % 2 ? 0.55 : 1.0);
      ridge.lineTo(on + rotated(QPointF(0, -len), 25));
      ridge.lineTo(at(-0.48 + 0.75 * t, -0.62 + 0.3 * t * t));
    }
    ridge.closeSubpath();
    shaded(p, ridge, shade(d.pal.second, -0.25), Outline::Thin);
  } else if (a == Anatomy::Guardian && (d.hasType(typeOf(Motif::Frost)) || d.hasType(typeOf(Motif::Flame)))) {
    // The frost ward's back bristles with ice shards, the lava ward's with
    // plates of cooled rock.
    const bool ice = d.hasType(typeOf(Motif::Frost));
    const int n = ice ? 6 : 4;
    for (int i = 0; i < n; ++i) {
      double t = (i + 0.5) / n;
      QPointF base = at(-0.4 + 0.75 * t, -0.5 - 0.08 * std::sin(t * kPi));
      if (ice) {
        QPointF tip = base + rotated(QPointF(0, -H * (0.55 + 0.35 * std::sin(t * kPi))), -15 + 30 * t);
        shaded(p, hornPath(base, tip, H * 0.1, 0), i % 2 ? QColor(214, 240, 250) : QColor(170, 220, 240), Outline::Thin);
      } else {
        QPainterPath plate = roundedPolygon({base + QPointF(-W * 0.09, H * 0.05), base + QPointF(-W * 0.05, -H * 0.3),
                                             base + QPointF(W * 0.06, -H * 0.34), base + QPointF(W * 0.1, H * 0.05)}, 0.2);
        shaded(p, plate, QColor(88, 70, 64), Outline::Thin);
        stroke(p, smoothOpen({base + QPointF(-W * 0.02, -H * 0.25), base + QPointF(W * 0.02, -H * 0.02)}), QColor(255, 150, 60), 1.4);
      }
    }
  } else if (d.back == Back::Mane && a != Anatomy::Lynx) {
    // A bristling crest from the nape down the back.
    std::vector<QPointF> crest;
    for (int i = 0; i <= 8; ++i) {
      double t = i / 8.0;
      QPointF on = at(-0.45 + 0.6 * t, -0.5 - 0.05 * std::sin(t * kPi));
      crest.push_back(on + QPointF(0, (i % 2 ? -0.12 : -0.3) * H * (1.0 - 0.5 * t)));
    }
    crest.push_back(at(0.2, -0.42));
    crest.push_back(at(-0.4, -0.35));
    shaded(p, smoothClosed(crest), d.pal.second, Outline::Thin);
  }
  if (a == Anatomy::Badger) {
    // A shaggy fringe of grey fur hangs along the flank.
    std::vector<QPointF> fringe;
    for (int i = 0; i <= 10; ++i) fringe.push_back(at(-0.44 + 0.88 * i / 10.0, 0.3 + (i % 2 ? 0.22 : 0.08)));
    fringe.push_back(at(0.44, 0.1));
    fringe.push_back(at(-0.44, 0.1));
    QPainterPath f;
    f.addPolygon(QPolygonF(QVector<QPointF>(fringe.begin(), fringe.end())));
    f.closeSubpath();
    flat(p, f, shade(d.pal.body, 0.12), Outline::None);
    for (int i = 0; i < 5; ++i)
      stroke(p, smoothOpen({at(-0.35 + 0.18 * i, -0.35), at(-0.3 + 0.18 * i, -0.1)}), withAlpha(inkFor(d.pal.body), 90), 1.0);
  }
  if (a == Anatomy::Wolverine) {
    // The pale band along each side, shoulder to rump, and a pale brow.
    clippedFill(p, torso, leafPath(at(-0.58, -0.25), at(0.64, -0.05), H * 0.26), QColor(236, 222, 196));
  }
  if (a == Anatomy::Hog) {
    // A saddleback's pale band over the shoulders.
    clippedFill(p, torso, roundedPolygon({at(-0.3, -0.8), at(-0.06, -0.8), at(-0.02, 0.8), at(-0.34, 0.8)}, 0.2),
                mix(d.pal.belly, QColor(240, 226, 214), 0.5));
  }
  if (d.feature == Feature::Scars)
    for (int i = 0; i < 3; ++i)
      stroke(p, smoothOpen({at(-0.1 + 0.15 * i, -0.45), at(0.0 + 0.15 * i, -0.2)}), shade(body, 0.45), 1.6);
  if (d.feature == Feature::Sash)
    clippedFill(p, torso, leafPath(at(-0.5, -0.6), at(0.2, 0.7), W * 0.07), QColor(150, 190, 70));
  if (d.feature == Feature::Clover) drawBackGrowth(p, d, at(-0.02, -0.52), H * 0.5);
  if (a != Anatomy::Mole) leg(at(-0.34, 0).x(), Side::Near, false);
  leg(at(0.26, 0).x(), Side::Near, true);
  // The near haunch; a ram's is lost in its fleece.
  if (!ram) shaded(p, ellipsePath(at(0.28, 0.04), limb * (a == Anatomy::Hare ? 2.5 : 1.7), H * 0.36), coat, Outline::Thin);
  if (d.feature == Feature::Spades) {
    // It comes up out of its molehill, the heap hiding its hind end.
    const double hx = bc.x() + W * 0.35;
    QPainterPath heap = smoothClosed({QPointF(hx - R * 0.7, 0), QPointF(hx - R * 0.3, -R * 2.7), QPointF(hx + R * 0.5, -R * 4.5),
                                      QPointF(hx + R * 1.3, -R * 5.0), QPointF(hx + R * 2.2, -R * 3.9), QPointF(hx + R * 2.8, -R * 1.8),
                                      QPointF(hx + R * 3.0, 0)});
    shaded(p, heap, QColor(120, 90, 60), Outline::Thin);
  }
  if (a == Anatomy::Mole && g > 0.5) {
    // The buried boulder one blow of its claws has split.
    const QPointF b(head.x() - R * 3.0, 0);
    for (int s : {-1, 1})
      shaded(p, roundedPolygon({b + QPointF(s * R * 0.12, 0), b + QPointF(s * R * 0.22, -R * 1.6), b + QPointF(s * R * 1.05, -R * 1.2),
                                b + QPointF(s * R * 1.3, 0)}, 0.25), s < 0 ? QColor(150, 146, 150) : QColor(128, 124, 130), Outline::Thin);
  }
  if (d.feature == Feature::CarriedStone)
    shaded(p, ellipsePath(at(-0.42, 0.35), W * 0.1, W * 0.07), QColor(150, 150, 160));

  // The head.
  // The lava ward wears no mane: its head is bare rock under heavy horns.
  const bool lavaWard = a == Anatomy::Guardian && d.hasType(typeOf(Motif::Flame));
  if (d.back == Back::Mane && (a == Anatomy::Lynx || (a == Anatomy::Guardian && !lavaWard)))
    drawMane(p, d, head + QPointF(R * 0.3, R * 0.15), R * (a == Anatomy::Guardian ? 1.5 : 1.2));
  const bool ownHead = a == Anatomy::Boar || a == Anatomy::Hog || a == Anatomy::Badger || a == Anatomy::Mole ||
                       a == Anatomy::Fox || a == Anatomy::Deer || a == Anatomy::Goat || a == Anatomy::Sheep;
  switch (a) {
    case Anatomy::Boar: drawBoarHead(p, d, head, R); break;
    case Anatomy::Hog: drawHogHead(p, d, head, R); break;
    case Anatomy::Badger: drawBadgerHead(p, d, head, R); break;
    case Anatomy::Mole: drawMoleHead(p, d, head, R); break;
    case Anatomy::Fox: drawFoxHead(p, d, head, R); break;
    case Anatomy::Deer: case Anatomy::Goat: case Anatomy::Sheep: drawDeerHead(p, d, head, R); break;
    default: break;
  }
  // A mole's spade of a paw shows in front of its face.
  if (a == Anatomy::Mole) leg(at(-0.34, 0).x(), Side::Near, false);
  QPointF nose;
  if (!ownHead) {
    const bool restingHare = a == Anatomy::Hare && d.feature != Feature::Pads;
    const bool boxingHare = a == Anatomy::Hare && d.feature == Feature::Pads;
    const double earK = a == Anatomy::Hound ? 1.6 : boxingHare ? 1.7 : a == Anatomy::Porcupine ? 0.55 : d.build == Build::Small ? 1.25 : 1.0;
    // A boxing hare's long ears stand straight up however far it rears.
    const double earTilt = restingHare ? 62 : boxingHare ? -48 : d.ears == Ears::Long ? 10 : 0;
    drawEar(p, d, head + QPointF(-R * 0.2, -R * 0.78), R * 0.46 * earK, -18 + earTilt, Side::Far);
    QPainterPath skull;
    switch (d.snout) {
      case Snout::Round: skull = ellipsePath(head, R * 1.15, R * 0.8); break;
      case Snout::Flat:
        skull = smoothClosed({head + QPointF(-R * 1.45, R * 0.2), head + QPointF(-R * 0.9, -R * 0.55), head + QPointF(R * 0.3, -R * 0.8),
                              head + QPointF(R * 0.95, -R * 0.1), head + QPointF(R * 0.5, R * 0.65), head + QPointF(-R * 0.8, R * 0.55)});
        break;
      default: skull = ellipsePath(head, R * 1.02, R * 0.92); break;
    }
    QColor muzzle = mix(d.pal.belly, body, 0.25);
    nose = head + QPointF(-R * 1.0, R * 0.25);
    if (d.snout == Snout::Pointed) {
      // A tapering snout that ends in a small nose.
      QPainterPath cone = hornPath(head + QPointF(-R * 0.3, R * 0.2), head + QPointF(-R * 2.0, R * 0.45), R * 0.45, R * 0.1);
      shaded(p, cone, body);
      nose = head + QPointF(-R * 1.95, R * 0.42);
    }
    shaded(p, skull, body);
    drawEar(p, d, head + QPointF(R * 0.3, -R * 0.7), R * 0.5 * earK, 22 + earTilt, Side::Near);
    if (a == Anatomy::Badger)
      clippedFill(p, skull, leafPath(head + QPointF(R * 1.0, -R * 0.55), head + QPointF(-R * 1.2, R * 0.1), R * 0.18),
                  QColor(245, 242, 232));
    switch (d.snout) {
      case Snout::Long:
        shaded(p, ellipsePath(head + QPointF(-R * 0.95, R * 0.3), R * 0.75, R * 0.38), muzzle, Outline::Thin);
        nose = head + QPointF(-R * 1.6, R * 0.14);
        break;
      case Snout::Short:
        shaded(p, ellipsePath(head + QPointF(-R * 0.62, R * 0.38), R * 0.42, R * 0.3), muzzle, Outline::Thin);
        nose = head + QPointF(-R * 0.95, R * 0.22);
        break;
      case Snout::Broad:
        shaded(p, ellipsePath(head + QPointF(-R * 0.8, R * 0.42), R * 0.6, R * 0.45), muzzle, Outline::Thin);
        for (int s : {0, 1})
          flat(p, ellipsePath(head + QPointF(-R * (1.15 - 0.3 * s), R * 0.35), R * 0.09, R * 0.07), QColor(52, 36, 44), Outline::None);
        nose = QPointF();
        break;
      case Snout::Disc: {
        QColor snoutC = d.feature == Feature::IronSnout ? QColor(150, 156, 168) : mix(d.pal.belly, QColor(236, 150, 150), 0.4);
        shaded(p, capsule(head + QPointF(-R * 0.6, R * 0.3), head + QPointF(-R * 1.25, R * 0.32), R * 0.36, R * 0.34), snoutC,
               Outline::Thin);
        shaded(p, ellipsePath(head + QPointF(-R * 1.4, R * 0.32), R * 0.14, R * 0.34), shade(snoutC, 0.15), Outline::Thin);
        for (int s : {-1, 1}) flat(p, ellipsePath(head + QPointF(-R * 1.4, R * (0.32 + s * 0.14)), R * 0.05, R * 0.07), QColor(60, 36, 44), Outline::None);
        nose = QPointF();
        break;
      }
      default: break;
    }
    if (d.tusks) {
      // Tusks curve up from the lower jaw.
      QPointF root = head + QPointF(-R * 0.9, R * 0.62);
      double len = R * (0.5 + 0.5 * g);
      shaded(p, hornPath(root, root + QPointF(-len * 0.4, -len), R * 0.12, -R * 0.15), QColor(246, 240, 222), Outline::Thin);
    }
    if (!nose.isNull() && d.snout != Snout::Round && d.snout != Snout::Flat)
      flat(p, ellipsePath(nose, R * 0.14, R * 0.1), QColor(52, 36, 44), Outline::None);
    if (d.feature == Feature::Whiskers || a == Anatomy::Cat || a == Anatomy::Lynx || a == Anatomy::Shrew) {
      QColor w = d.feature == Feature::Whiskers ? QColor(255, 170, 50) : withAlpha(inkFor(body), 160);
      QPointF root = nose.isNull() ? head + QPointF(-R, R * 0.3) : nose + QPointF(R * 0.25, R * 0.05);
      for (int i = -1; i <= 1; ++i)
        stroke(p, smoothOpen({root, root + QPointF(-R * 0.5, R * 0.12 * i - R * 0.05), root + QPointF(-R * 0.9, R * 0.3 * i)}), w, 1.0);
    }
    if (d.back == Back::Wool)
      shaded(p, ellipsePath(head + QPointF(R * 0.1, -R * 0.75), R * 0.55, R * 0.3), coat, Outline::Thin);
  }
  drawHorns(p, d, head + QPointF(R * 0.05, -R * 0.82),
            R * (d.horns == Horns::Antlers ? (elk ? 1.15 : 0.9) : a == Anatomy::Ram ? 1.5 : lavaWard ? 1.2 : a == Anatomy::Bovine ? (g > 0.5 ? 1.5 : 1.05) : a == Anatomy::Goat ? 1.05 : 0.7));
  if (d.feature == Feature::StoneCairns && d.horns == Horns::Antlers)
    // Cairns of stacked stones on the antlers' tips.
    for (QPointF tip : {head + QPointF(-R * 0.3, -R * 2.6), head + QPointF(R * 1.75, -R * 2.6)})
      for (int i = 0; i < 3; ++i)
        shaded(p, ellipsePath(tip + QPointF(R * 0.04 * (i % 2), -R * (0.05 + 0.3 * i)), R * (0.34 - 0.08 * i), R * (0.17 - 0.03 * i)),
               i % 2 ? QColor(170, 164, 156) : QColor(138, 134, 128), Outline::Thin);
  if (d.feature == Feature::HaloRing) {
    QPointF c = head + QPointF(0, -R * (d.horns == Horns::Antlers ? 2.3 : 1.6));
    stroke(p, ellipsePath(c, R * 0.75, R * 0.22), QColor(230, 190, 60), 3.2);
    stroke(p, ellipsePath(c, R * 0.75, R * 0.22), QColor(255, 244, 170), 1.6);
  }
  if (!ownHead) {
    double er = R * 0.24 * eyeScale(d) * (d.anatomy == Anatomy::Mole ? 0.5 : 1.0);
    QPointF eyeAt = d.snout == Snout::Round || d.snout == Snout::Flat ? head + QPointF(-R * 0.45, -R * 0.35) : head + QPointF(-R * 0.45, -R * 0.15);
    eye(p, eyeAt, er, d.eyes, d.pal.iris, {-0.25, 0.05});
    if (d.snout != Snout::Pointed && d.snout != Snout::Flat) eye(p, eyeAt + QPointF(R * 0.55, R * 0.03), er * 0.85, d.eyes, d.pal.iris);
    if (d.snout == Snout::Round || d.snout == Snout::Flat)
      stroke(p, smoothOpen({head + QPointF(-R * 1.05, R * 0.2), head + QPointF(-R * 0.4, R * 0.38), head + QPointF(R * 0.1, R * 0.3)}),
             inkFor(body), 1.2);
  }
  if (a == Anatomy::Wolverine)
    // A pale brow band across the dark face, as the side band runs.
    stroke(p, smoothOpen({head + QPointF(-R * 0.75, -R * 0.42), head + QPointF(-R * 0.1, -R * 0.72), head + QPointF(R * 0.65, -R * 0.55)}),
           QColor(226, 196, 150), R * 0.3);
  if (a == Anatomy::Hound && g < 0.3) {
    // A pup pants with its tongue out and wags its tail.
    shaded(p, leafPath(head + QPointF(-R * 1.25, R * 0.5), head + QPointF(-R * 1.2, R * 1.25), R * 0.2), QColor(236, 110, 130),
           Outline::Thin);
    for (int i = 0; i < 2; ++i)
      stroke(p, smoothOpen({tailRoot + QPointF(tailSize * (0.55 + 0.25 * i), -tailSize * (1.35 + 0.1 * i)),
                            tailRoot + QPointF(tailSize * (0.85 + 0.25 * i), -tailSize * (1.05 + 0.1 * i))}),
             QColor(110, 100, 110), 1.2);
  }
  if (d.feature == Feature::Frill) {
    // The frill behind the head, wider with each stage: of the second type's
    // colour, or of a deeper body colour, never a companion hue that reads
    // as leaves.
    const QColor frill = d.type2 ? d.pal.second : shade(body, -0.12);
    for (int i = 0; i < 5; ++i) {
      QPointF base = head + QPointF(R * 0.55, 0);
      shaded(p, leafPath(base, base + rotated(QPointF(R * (0.8 + 0.6 * g), 0), -80 + 40 * i), R * 0.22), frill, Outline::Thin);
    }
  }
  if (a == Anatomy::Guardian && d.hasType(typeOf(Motif::Frost))) {
    // Its breath freezes as it leaves its jaws: a plume of frost ahead of it.
    QPainterPath plume;
    for (int i = 0; i < 4; ++i)
      plume = plume.united(ellipsePath(head + QPointF(-R * (1.6 + 0.75 * i), R * (0.3 - 0.12 * i)), R * (0.45 + 0.15 * i), R * (0.35 + 0.12 * i)));
    flat(p, plume, QColor(226, 244, 252, 230), Outline::Thin);
  }
  if (a == Anatomy::Guardian && d.hasType(typeOf(Motif::Spark))) {
    // The thundercloud that follows it, a bolt striking down.
    const QPointF c = at(0.2, -1.6);
    QPainterPath cloud;
    for (auto [x, y, r] : {std::tuple{-0.3, 0.05, 0.2}, {0.0, -0.08, 0.26}, {0.3, 0.04, 0.2}, {0.05, 0.12, 0.22}})
      cloud = cloud.united(ellipsePath(c + QPointF(x * W, y * H * 2), W * r, W * r * 0.75));
    shaded(p, cloud, QColor(150, 150, 166));
    QPainterPath bolt;
    bolt.moveTo(c + QPointF(-W * 0.02, W * 0.12));
    bolt.lineTo(c + QPointF(-W * 0.1, W * 0.3));
    bolt.lineTo(c + QPointF(-W * 0.03, W * 0.29));
    bolt.lineTo(c + QPointF(-W * 0.09, W * 0.45));
    bolt.lineTo(c + QPointF(W * 0.04, W * 0.25));
    bolt.lineTo(c + QPointF(-W * 0.02, W * 0.26));
    bolt.lineTo(c + QPointF(W * 0.05, W * 0.12));
    bolt.closeSubpath();
    flat(p, bolt, QColor(255, 226, 70), Outline::Thin);
  }
  drawTypeMotifs(p, d, d.tail == Tail::None || d.tail == Tail::Stub ? at(0.25, -0.75) : at(0.7, -0.7),
                 head + QPointF(R * 0.3, -R * 1.9), 12 + 6 * g);
}

}  // namespace artgen
