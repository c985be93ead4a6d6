// Upright figures: the soot imps, the oracle and the myth, all on one
// build (figureOf) with their legs, body, arms and head drawn here and what
// they hold in figure_props.cpp; and the memory elf, drawn its own way.

#include <QRadialGradient>
#include <cmath>
#include <vector>

#include "creature_parts.h"
#include "creature_plans.h"
#include "drawing_constants.h"
#include "figure_parts.h"
#include "scenery.h"

namespace artgen {

Figure figureOf(const Design& d) {
  Figure f;
  const double g = d.growth;
  const Anatomy a = d.anatomy;
  f.kind = a;
  f.robed = a == Anatomy::Oracle || a == Anatomy::Myth;
  f.slim = a == Anatomy::Myth;
  if (a == Anatomy::Imp)
    f.imp = d.feature == Feature::Embers ? ImpBuild::Slag : d.growth < 0.5 ? ImpBuild::Chimney : ImpBuild::Dancing;
  const bool slag = f.imp == ImpBuild::Slag, soot = f.soot();
  const bool dancing = f.imp == ImpBuild::Dancing;
  f.legLen = f.robed ? 0
                     : (10 + 14 * d.legLength) * (0.75 + 0.4 * g) * (f.slim ? 1.5 : 1.0) *
                           (slag      ? 0.45
                            : dancing ? 0.9
                            : soot    ? 1.3
                                      : 1.0);
  f.W = (40 + 18 * d.bulk + 8 * g) * (f.slim ? 0.75 : 1.0) * (slag ? 1.45 : soot ? 0.72 : 1.0);
  f.H = (42 + 16 * d.stretch + 14 * g) * (f.robed ? 1.6 : 1.0) * (slag ? 0.9 : 1.0);
  f.limb = (6 + 3 * d.bulk + 2 * g) * (f.slim ? 0.8 : 1.0) * (slag ? 1.6 : soot ? 0.75 : 1.0);
  f.bc = QPointF(0, -(f.legLen + f.H * 0.5));
  f.R = (20 + 7 * d.headSize) * (1.2 - 0.3 * g);
  f.head = QPointF(0, f.bc.y() - f.H * 0.5 - f.R * 0.62);
  return f;
}

namespace {

// A soot imp's thin tail with an arrow tip.
void arrowTail(QPainter& p, const Design& d, const Figure& f) {
  std::vector<QPointF> c{f.at(0.3, 0.35), f.at(0.8, 0.45), f.at(1.0, 0.1), f.at(0.95, -0.2)};
  inkedStroke(p, smoothOpen(c), d.pal.body, 2.6, 4.0);
  shaded(p, hornPath(f.at(0.95, -0.15), f.at(0.97, -0.45), 5, 0), d.pal.second, Outline::Thin);
}

// Legs and feet; a dancer squats, one leg kicked out level, the other knee bent wide.
void figureLegs(QPainter& p, const Design& d, const Figure& f) {
  const bool dancing = f.imp == ImpBuild::Dancing;
  const double W = f.W, H = f.H, limb = f.limb, legLen = f.legLen;
  for (int s : {-1, 1}) {
    double x = s * W * 0.24;
    QPointF foot = dancing ? (s > 0 ? QPointF(x - W * 1.3, -legLen * 0.75) : QPointF(x + W * 0.3, -limb * 0.7))
                           : QPointF(x, -limb * 0.7);
    QPointF knee = dancing ? (s > 0 ? QPointF(x - W * 0.6, -legLen * 0.85) : QPointF(x + W * 0.7, -legLen * 0.55))
                           : (QPointF(x, f.bc.y() + H * 0.3) + foot) / 2;
    shaded(p, tube({QPointF(x, f.bc.y() + H * 0.3), knee, foot}, {limb, limb * 0.95, limb * 0.9}), d.pal.body);
    shaded(p, ellipsePath(foot + QPointF(s * 2 - 2, limb * 0.15), limb * 1.35, limb * 0.62),
           mix(d.pal.body, d.pal.belly, 0.3));
  }
}

// The body: a robe that falls to the ground and flares, or a round trunk;
// slag cools in lumps.
QPainterPath figureTorso(const Figure& f) {
  if (f.robed)
    return smoothClosed({f.at(-0.3, -0.5), f.at(0.3, -0.5), f.at(0.45, 0.0), f.at(0.72, 0.5), f.at(0.0, 0.56),
                         f.at(-0.72, 0.5), f.at(-0.45, 0.0)});
  const bool slag = f.imp == ImpBuild::Slag;
  std::vector<QPointF> pts;
  for (int i = 0; i < 12; ++i) {
    double t = 2 * kPi * i / 12;
    double x = std::cos(t), y = std::sin(t);
    double lump = slag ? (i % 3 == 0 ? 1.08 : i % 3 == 1 ? 0.95 : 1.0) : 1.0;
    pts.push_back(f.at(x * 0.5 * (y > 0 ? 1.1 : 0.92) * lump, y * 0.5 * lump));
  }
  return slag ? roundedPolygon(pts, 0.3) : smoothClosed(pts);
}

// What the body wears: a pale belly, a robe's fold, soot smudges, slag cracks.
void torsoDetails(QPainter& p, const Design& d, const Figure& f, const QPainterPath& torso, const QColor& cloth) {
  if (!f.robed) {
    clippedFill(p, torso, ellipsePath(f.at(-0.05, 0.1), f.W * 0.32, f.H * 0.34), d.pal.belly);
  } else {
    stroke(p, smoothOpen({f.at(0, -0.45), f.at(0, 0.52)}), shade(cloth, 0.3), 1.5);
  }
  if (f.soot()) {
    QPainterPath smudges;
    smudges.addEllipse(f.at(-0.2, -0.25), f.W * 0.14, f.H * 0.08);
    smudges.addEllipse(f.at(0.25, 0.2), f.W * 0.1, f.H * 0.07);
    clippedFill(p, torso, smudges, QColor(40, 34, 36, 150));
  }
  if (f.imp == ImpBuild::Slag) drawEmberCracks(p, torso, f.bc, f.W, f.H, d.seed);
}

// Where the hand on `side` is: an oracle holds out its staff, a dancer
// throws its arms wide.
QPointF handAt(const Design& d, const Figure& f, int s) {
  const Anatomy a = f.kind;
  const ImpBuild imp = f.imp;
  return a == Anatomy::Oracle && s > 0   ? f.at(0.62, -0.05)
         : imp == ImpBuild::Dancing      ? (s > 0 ? f.at(0.55, -1.05) : f.at(-1.0, -0.55))
         : imp == ImpBuild::Chimney      ? f.at(s * 0.75, 0.0)
         : imp == ImpBuild::Slag         ? f.at(s * 0.7, 0.45)
         : (s < 0 && d.variant % 2 == 1) ? f.at(-0.72, -0.6)
                                         : f.at(s * 0.62, 0.16);
}

// The head and its face; an oracle's great eyes sit in a dark mask.
void figureHead(QPainter& p, const Design& d, const Figure& f, const QColor& cloth) {
  const Anatomy a = f.kind;
  const QPointF head = f.head;
  const double R = f.R;
  const QColor body = d.pal.body;
  // Ears as the anatomy gives them.
  for (int s : {-1, 1}) drawEar(p, d, head + QPointF(s * R * 0.85, -R * 0.1), R * 0.5, s * 75, Side::Near);
  QPainterPath skull = ellipsePath(head, R * 1.05, R * 0.95);
  if (a == Anatomy::Oracle) shaded(p, ellipsePath(head + QPointF(0, -R * 0.05), R * 1.3, R * 1.2), cloth);
  shaded(p, skull, body);
  // The oracle keeps the great masked eyes of the loris it grew from.
  if (a == Anatomy::Oracle) {
    for (int s : {-1, 1})
      flat(p, ellipsePath(head + QPointF(s * R * 0.4, -R * 0.05), R * 0.38, R * 0.42), shade(body, -0.35),
           Outline::None);
    for (int s : {-1, 1}) eye(p, head + QPointF(s * R * 0.4, -R * 0.05), R * 0.3, EyeLook::Round, d.pal.iris, {0, 0});
    flat(p, ellipsePath(head + QPointF(0, R * 0.4), R * 0.1, R * 0.07), QColor(50, 36, 44), Outline::None);
  } else {
    drawFace(p, d, head + QPointF(0, R * 0.08), R);
  }
}

// Horns, sneezed sparks and the myth's crown of rays.
void headwear(QPainter& p, const Design& d, const Figure& f) {
  const Anatomy a = f.kind;
  const QPointF head = f.head;
  const double R = f.R;
  if (f.soot()) drawHorns(p, d, head + QPointF(0, -R * 0.85), R * 0.7);
  if (f.imp == ImpBuild::Slag) {
    // Nubs of slag for horns.
    for (int s : {-1, 1})
      shaded(p, ellipsePath(head + QPointF(s * R * 0.55, -R * 0.85), R * 0.22, R * 0.18), shade(d.pal.body, -0.25));
  }
  if (f.imp == ImpBuild::Chimney) {
    // It sneezes out sparks.
    for (int i = 0; i < 6; ++i) {
      QPointF at = head + QPointF(-R * (1.2 + 0.3 * (i % 3)), R * (0.1 + 0.25 * (i / 3) - 0.2 * (i % 3)));
      flat(p, ellipsePath(at, 1.8 + (i % 2), 1.8 + (i % 2)), i % 2 ? QColor(255, 200, 60) : QColor(255, 140, 40),
           Outline::None);
    }
  }
  if (a == Anatomy::Myth)
    for (int i = 0; i < 5; ++i) {
      QPointF base = head + rotated(QPointF(0, -R * 0.9), -50 + 25 * i);
      shaded(p, hornPath(base, base + rotated(QPointF(0, -R * 0.7), -50 + 25 * i), R * 0.12, 0), QColor(250, 220, 110),
             Outline::Thin);
    }
}

}  // namespace

void drawBiped(QPainter& p, const Design& d) {
  const double g = d.growth;
  const Figure f = figureOf(d);
  if (f.kind == Anatomy::Myth) drawRisingSun(p, f);
  if (d.wings) {
    for (int s : {1, -1}) {
      p.save();
      p.translate(f.at(0, -0.3));
      p.scale(s, 1);
      drawWing(p, d, QPointF(f.W * 0.1, 0), 60 + 20 * g, -25, s > 0 ? Side::Near : Side::Far, WingKind::Feathered);
      p.restore();
    }
  }
  if (f.soot()) arrowTail(p, d, f);
  drawFigureScenery(p, d, f);
  if (!f.robed) figureLegs(p, d, f);
  const QPainterPath torso = figureTorso(f);
  const QColor cloth = f.robed ? d.pal.second : d.pal.body;
  shaded(p, torso, cloth);
  torsoDetails(p, d, f, torso, cloth);
  if (f.imp == ImpBuild::Chimney) drawChimney(p, f);
  for (int s : {-1, 1}) {
    const QPointF hand = handAt(d, f, s);
    shaded(p, capsule(f.at(s * 0.4, -0.3), hand, f.limb * 0.85, f.limb * 0.72), d.pal.body);
    shaded(p, ellipsePath(hand, f.limb * 0.9, f.limb * 0.85), mix(d.pal.body, d.pal.belly, 0.25));
    drawHeldThing(p, f, s, hand);
  }
  figureHead(p, d, f, cloth);
  headwear(p, d, f);
  drawTypeMotifs(p, d, f.head + QPointF(-f.R * 1.5, -f.R * 1.0), f.at(0.75, 0.25), 12 + 5 * g);
}

}  // namespace artgen

namespace artgen {

namespace {

// The strip of beach an elf walks, a few shells lying on it.
void shellBeach(QPainter& p, const Design& d) {
  const SceneryLayer scenery(p, d);
  shaded(p, smoothClosed({QPointF(-70, 2), QPointF(-40, -5), QPointF(20, -6), QPointF(66, -3), QPointF(70, 2)}),
         QColor(232, 214, 170), Outline::Thin);
  for (int i = 0; i < 2; ++i) {
    const QPointF at(-58 + 100 * i, -5);
    shaded(p, smoothClosed({at + QPointF(-4, 1), at + QPointF(0, -4), at + QPointF(4, 1)}), QColor(250, 222, 210),
           Outline::Thin);
  }
}

// A spiral shell, a memory found, glowing softly.
void glowingShell(QPainter& p, QPointF c, double r) {
  QRadialGradient glow(c, r * 2.4);
  glow.setColorAt(0, QColor(255, 246, 200, 190));
  glow.setColorAt(1, QColor(255, 246, 200, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(c, r * 2.4, r * 2.4);
  shaded(p,
         smoothClosed({c + QPointF(-r, r * 0.5), c + QPointF(-r * 0.6, -r * 0.8), c + QPointF(r * 0.5, -r),
                       c + QPointF(r, r * 0.25), c + QPointF(0, r * 0.8)}),
         QColor(250, 222, 210));
  stroke(p,
         smoothOpen({c + QPointF(r * 0.4, -r * 0.5), c + QPointF(-r * 0.25, -r * 0.25), c + QPointF(-r * 0.1, r * 0.3),
                     c + QPointF(r * 0.45, r * 0.1)}),
         QColor(170, 110, 110), 1.1);
}

}  // namespace

void drawElf(QPainter& p, const Design& d) {
  // Slender and long of limb, walking the beach where memories wash up: it
  // steps forward holding out the shell of one it has found, its bag of
  // others at its hip, long ears and hair swept back, its narrow face calm.
  const QColor skin = d.pal.body, tunic = d.pal.second, hair = mix(QColor(236, 228, 250), tunic, 0.25);
  const QColor far = sided(skin, Side::Far);
  shellBeach(p, d);
  const QPointF hip(0, -74), shoulderF(-9, -112), shoulderB(5, -111), head(-11, -134);
  const double R = 12.5;
  // Hair swept back from the face and lifting behind the head in the wind.
  shaded(p,
         smoothClosed({head + QPointF(-6, -R * 1.05), head + QPointF(R * 1.1, -R * 1.0),
                       head + QPointF(R * 2.3, -R * 0.55), head + QPointF(R * 2.6, -R * 0.1),
                       head + QPointF(R * 1.6, -R * 0.05), head + QPointF(R * 0.6, R * 0.5)}),
         hair);
  // The far arm reaching back to the strap, and the far leg pushing off.
  shaded(p, tube({shoulderB, QPointF(15, -94), QPointF(14, -80)}, {3.4, 3.0, 2.8}), far);
  shaded(p, tube({hip + QPointF(4, 0), QPointF(14, -40), QPointF(30, -8)}, {4.6, 3.8, 3.0}), far);
  shaded(p, roundedPolygon({QPointF(26, -12), QPointF(36, -6), QPointF(36, -2), QPointF(24, -3)}, 0.3),
         shade(tunic, -0.3), Outline::Thin);
  // The bag of memories at its hip, on a strap across the chest.
  stroke(p, smoothOpen({shoulderF + QPointF(0, 2), QPointF(4, -96), QPointF(16, -82)}), QColor(130, 96, 60), 2.2);
  const QPointF bag(20, -72);
  shaded(p, smoothClosed({bag + QPointF(-9, -8), bag + QPointF(9, -9), bag + QPointF(10, 6), bag + QPointF(-8, 7)}),
         QColor(176, 132, 86));
  for (int i = 0; i < 2; ++i)
    shaded(p, ellipsePath(bag + QPointF(-3 + 6 * i, -10 - 2 * i), 3.2, 3.2),
           i ? QColor(240, 220, 250) : QColor(250, 226, 200), Outline::Thin);
  // The near leg stepping forward, its shoe pointed.
  shaded(p, tube({hip + QPointF(-4, 0), QPointF(-14, -38), QPointF(-24, -5)}, {4.8, 4.0, 3.0}), skin);
  shaded(p, roundedPolygon({QPointF(-20, -8), QPointF(-20, -1), QPointF(-38, -1), QPointF(-34, -4)}, 0.3),
         shade(tunic, -0.2), Outline::Thin);
  // A fitted tunic to mid-thigh, flared at the hem, belted in gold.
  const QPainterPath body = smoothClosed({shoulderF + QPointF(-3, 0), shoulderB + QPointF(4, 1), QPointF(9, -92),
                                          QPointF(16, -60), QPointF(-2, -57), QPointF(-20, -62), QPointF(-11, -92)});
  shaded(p, body, tunic);
  stroke(p, smoothOpen({QPointF(-13, -86), QPointF(-2, -84), QPointF(10, -86)}), QColor(214, 176, 70), 2.4);
  stroke(p, smoothOpen({QPointF(-4, -80), QPointF(-8, -60)}), shade(tunic, -0.25), 1.0);
  // The long neck and the near arm held out with the shell.
  shaded(p, capsule(QPointF(-9, -113), head + QPointF(1, R * 0.7), 3.2, 3.0), skin);
  shaded(p, tube({shoulderF, QPointF(-26, -100), QPointF(-42, -96)}, {3.4, 3.0, 2.8}), skin);
  shaded(p, ellipsePath(QPointF(-43, -96), 3.2, 2.8), mix(skin, d.pal.belly, 0.25));
  glowingShell(p, QPointF(-46, -104), 6.5);
  // Long ears swept back and up from the sides of the head.
  for (int s : {-1, 1}) {
    const QPointF base = head + QPointF(s * R * 0.72, -R * 0.12);
    const QPointF tip = base + QPointF(s * R * 1.5, -R * 1.15);
    shaded(p, hornPath(base, tip, R * 0.3, -s * R * 0.15), s < 0 ? far : skin);
    flat(p, hornPath(base + (tip - base) * 0.15, base + (tip - base) * 0.75, R * 0.13, -s * R * 0.06),
         mix(d.pal.belly, d.pal.accent, 0.25), Outline::None);
  }
  // A narrow face tapering to a pointed chin.
  const QPainterPath skull = smoothClosed({head + QPointF(0, -R * 1.05), head + QPointF(R * 0.8, -R * 0.6),
                                           head + QPointF(R * 0.7, R * 0.45), head + QPointF(0, R * 1.1),
                                           head + QPointF(-R * 0.7, R * 0.45), head + QPointF(-R * 0.8, -R * 0.6)});
  shaded(p, skull, skin);
  // Hair across the brow, parted and swept back.
  clippedFill(
      p, skull,
      smoothClosed({head + QPointF(-R, -R * 0.3), head + QPointF(-R * 0.2, -R * 1.2), head + QPointF(R * 1.0, -R * 0.8),
                    head + QPointF(R * 0.9, -R * 0.15), head + QPointF(R * 0.1, -R * 0.62)}),
      hair);
  // Calm eyes on the shell it holds, and a quiet smile.
  for (int s : {-1, 1})
    eye(p, head + QPointF(s * R * 0.33, R * 0.02), R * 0.19, EyeLook::Round, d.pal.iris, {-0.3, 0.1});
  stroke(p,
         smoothOpen(
             {head + QPointF(-R * 0.18, R * 0.58), head + QPointF(0, R * 0.66), head + QPointF(R * 0.18, R * 0.58)}),
         inkFor(skin), 1.1);
  drawTypeMotifs(p, d, head + QPointF(-R * 2.6, -R * 1.6), QPointF(36, -40), 12);
}

}  // namespace artgen
