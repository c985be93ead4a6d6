// Upright figures: imps, elves, knights, the oracle and the myth, all
// on one build (figureOf) with their legs, body, arms and head drawn here
// and what they hold in figure_props.cpp.

#include <cmath>
#include <vector>

#include "creature_parts.h"
#include "creature_plans.h"
#include "drawing_constants.h"
#include "figure_parts.h"

namespace artgen {

Figure figureOf(const Design& d) {
  Figure f;
  const double g = d.growth;
  const Anatomy a = d.anatomy;
  f.kind = a;
  f.robed = a == Anatomy::Oracle || a == Anatomy::Myth;
  f.slim = a == Anatomy::Elf || a == Anatomy::Myth;
  if (a == Anatomy::Imp)
    f.imp = d.feature == Feature::Embers     ? ImpBuild::Slag
            : d.feature == Feature::AcornCap ? ImpBuild::Acorn
            : d.growth < 0.5                 ? ImpBuild::Chimney
                                             : ImpBuild::Dancing;
  const bool slag = f.imp == ImpBuild::Slag, acorn = f.imp == ImpBuild::Acorn, soot = f.soot();
  const bool dancing = f.imp == ImpBuild::Dancing;
  f.legLen = f.robed ? 0
                     : (10 + 14 * d.legLength) * (0.75 + 0.4 * g) * (f.slim ? 1.5 : 1.0) *
                           (slag      ? 0.45
                            : dancing ? 0.9
                            : soot    ? 1.3
                                      : 1.0);
  f.W = (40 + 18 * d.bulk + 8 * g) * (f.slim ? 0.75 : 1.0) * (a == Anatomy::Knight ? 1.15 : 1.0) *
        (slag    ? 1.45
         : soot  ? 0.72
         : acorn ? 1.15
                 : 1.0);
  f.H = (42 + 16 * d.stretch + 14 * g) * (f.robed ? 1.6 : 1.0) * (slag ? 0.9 : acorn ? 0.85 : 1.0);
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

// What the body wears: a breastplate's bands, a pale belly, a robe's fold,
// an elf's belt, soot smudges, slag cracks.
void torsoDetails(QPainter& p, const Design& d, const Figure& f, const QPainterPath& torso, const QColor& cloth) {
  if (f.kind == Anatomy::Knight) {
    for (double y : {-0.15, 0.1, 0.32})
      stroke(p, smoothOpen({f.at(-0.44, y), f.at(0, y + 0.06), f.at(0.44, y)}), shade(cloth, 0.35), 1.6);
  } else if (!f.robed) {
    clippedFill(p, torso, ellipsePath(f.at(-0.05, 0.1), f.W * 0.32, f.H * 0.34), d.pal.belly);
  } else {
    stroke(p, smoothOpen({f.at(0, -0.45), f.at(0, 0.52)}), shade(cloth, 0.3), 1.5);
  }
  if (f.kind == Anatomy::Elf)
    stroke(p, smoothOpen({f.at(-0.45, 0.15), f.at(0, 0.22), f.at(0.45, 0.15)}), QColor(200, 160, 60), 2.5);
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
  return a == Anatomy::Oracle && s > 0     ? f.at(0.62, -0.05)
         : imp == ImpBuild::Dancing        ? (s > 0 ? f.at(0.55, -1.05) : f.at(-1.0, -0.55))
         : imp == ImpBuild::Chimney        ? f.at(s * 0.75, 0.0)
         : imp == ImpBuild::Slag           ? f.at(s * 0.7, 0.45)
         : a == Anatomy::Elf && s < 0      ? f.at(-0.75, -0.55)
         : imp == ImpBuild::Acorn && s < 0 ? f.at(-0.7, -0.45)
         : (s < 0 && d.variant % 2 == 1)   ? f.at(-0.72, -0.6)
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

// Horns, sneezed sparks, caps, hoods and the myth's crown of rays.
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
  if (d.feature == Feature::AcornCap || a == Anatomy::Knight) {
    // A cap that sits low on the brow: an acorn's, or a helm with a plume.
    QPainterPath cap = smoothClosed({head + QPointF(-R * 1.12, -R * 0.2), head + QPointF(-R * 0.8, -R * 0.95),
                                     head + QPointF(0, -R * 1.15), head + QPointF(R * 0.8, -R * 0.95),
                                     head + QPointF(R * 1.12, -R * 0.2)});
    QColor capC = d.feature == Feature::AcornCap ? QColor(150, 104, 58) : d.pal.horn;
    shaded(p, cap, capC);
    if (d.feature == Feature::AcornCap) {
      QPainterPath hatch;
      for (int i = -3; i <= 3; ++i) {
        hatch.moveTo(head + QPointF(i * R * 0.28 - R * 0.2, -R * 1.1));
        hatch.lineTo(head + QPointF(i * R * 0.28 + R * 0.2, -R * 0.25));
      }
      p.save();
      p.setClipPath(cap);
      stroke(p, hatch, shade(capC, -0.35), 1.0);
      p.restore();
      stroke(p, smoothOpen({head + QPointF(0, -R * 1.1), head + QPointF(R * 0.1, -R * 1.45)}), QColor(110, 76, 40),
             3.0);
    } else {
      shaded(p, leafPath(head + QPointF(0, -R * 1.1), head + QPointF(R * 1.0, -R * 1.9), R * 0.25),
             QColor(200, 60, 60));
    }
  }
  if (a == Anatomy::Elf)
    shaded(p,
           smoothClosed({head + QPointF(-R * 1.0, -R * 0.3), head + QPointF(-R * 0.4, -R * 1.05),
                         head + QPointF(R * 0.6, -R * 1.0), head + QPointF(R * 1.1, -R * 0.1),
                         head + QPointF(R * 0.5, -R * 0.6), head + QPointF(-R * 0.4, -R * 0.55)}),
           shade(d.pal.second, -0.2));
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
  const bool clothed = f.kind == Anatomy::Knight || f.kind == Anatomy::Elf || f.robed;
  const QColor cloth = clothed ? d.pal.second : d.pal.body;
  shaded(p, torso, cloth);
  torsoDetails(p, d, f, torso, cloth);
  if (f.imp == ImpBuild::Chimney) drawChimney(p, f);
  for (int s : {-1, 1}) {
    const QPointF hand = handAt(d, f, s);
    shaded(p, capsule(f.at(s * 0.4, -0.3), hand, f.limb * 0.85, f.limb * 0.72), d.pal.body);
    shaded(p, ellipsePath(hand, f.limb * 0.9, f.limb * 0.85), mix(d.pal.body, d.pal.belly, 0.25));
    drawHeldThing(p, d, f, s, hand);
  }
  figureHead(p, d, f, cloth);
  headwear(p, d, f);
  drawTypeMotifs(p, d, f.head + QPointF(-f.R * 1.5, -f.R * 1.0), f.at(0.75, 0.25), 12 + 5 * g);
}

}  // namespace artgen
