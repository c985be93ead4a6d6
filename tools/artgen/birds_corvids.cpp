// Rooks and ravens.

#include <QRadialGradient>
#include <cmath>
#include <vector>

#include "birds.h"
#include "creature_parts.h"
#include "creature_plans.h"
#include "drawing_constants.h"
#include "scenery.h"

namespace artgen {

namespace {

// The live coal a rook steals, held at the tip of its bill: white-hot at
// the heart, `glow` the reach of its heat, rx by ry its size, set by the
// bird's head radius R.
void glowingCoal(QPainter& p, QPointF tip, double R, double glow, double rx, double ry) {
  QRadialGradient g(tip + QPointF(-2, 0), glow);
  g.setColorAt(0, QColor(255, 236, 150));
  g.setColorAt(0.5, QColor(250, 130, 40));
  g.setColorAt(1, QColor(160, 40, 20));
  p.setPen(QPen(QColor(90, 30, 20), 1.0));
  p.setBrush(g);
  p.drawEllipse(tip + QPointF(-R * 0.15, R * 0.25), rx, ry);
}

enum class Corvid { Rook, Raven };

// The head: a raven's shaggy throat, or a rook's bare grey face; the heavy
// bill, and what it carries to it.
void corvidHead(QPainter& p, QPointF head, double R, Corvid kind, const QColor& black) {
  const bool raven = kind == Corvid::Raven;
  if (raven) {
    // The shaggy hackles of the throat.
    for (int i = 0; i < 5; ++i) {
      QPointF root = head + QPointF(-R * 0.5 + i * R * 0.28, R * 0.55);
      shaded(p, leafPath(root, root + QPointF(-R * 0.12, R * (0.7 - 0.06 * i)), R * 0.16), black, Outline::Thin);
    }
  }
  QPainterPath skull = raven ? smoothClosed({head + QPointF(-R * 0.95, 0), head + QPointF(-R * 0.6, -R * 0.8),
                                             head + QPointF(R * 0.4, -R * 0.85), head + QPointF(R * 1.0, -R * 0.1),
                                             head + QPointF(R * 0.6, R * 0.75), head + QPointF(-R * 0.6, R * 0.7)})
                             : smoothClosed({head + QPointF(-R * 0.95, 0), head + QPointF(-R * 0.4, -R * 0.95),
                                             head + QPointF(R * 0.1, -R * 1.05), head + QPointF(R * 0.9, -R * 0.2),
                                             head + QPointF(R * 0.6, R * 0.75), head + QPointF(-R * 0.6, R * 0.75)});
  shaded(p, skull, black);
  const QPointF base = head + QPointF(-R * 0.8, R * 0.05);
  if (!raven)  // the bare grey face of a rook
    clippedFill(p, skull, ellipsePath(base + QPointF(R * 0.1, R * 0.15), R * 0.45, R * 0.55), QColor(196, 190, 196));
  const double bl = raven ? R * 1.55 : R * 1.3, bd = raven ? R * 0.42 : R * 0.32;
  QPainterPath bill;
  bill.moveTo(base + QPointF(R * 0.1, -bd));
  bill.quadTo(base + QPointF(-bl * 0.55, -bd * 1.1), base + QPointF(-bl, bd * 0.35));
  bill.quadTo(base + QPointF(-bl * 0.5, bd * 0.75), base + QPointF(R * 0.1, bd * 0.9));
  bill.closeSubpath();
  shaded(p, bill, raven ? QColor(52, 48, 58) : QColor(78, 74, 84), Outline::Thin);
  stroke(p, smoothOpen({base + QPointF(0, bd * 0.2), base + QPointF(-bl * 0.85, bd * 0.3)}), QColor(20, 18, 24), 0.9);
  eye(p, head + QPointF(-R * 0.2, -R * 0.2), R * 0.22, raven ? EyeLook::Sharp : EyeLook::Round, QColor(60, 40, 30),
      {-0.2, 0.0});
  const QPointF tip = base + QPointF(-bl, bd * 0.4);
  if (!raven) {
    // The coal it stole, glowing.
    glowingCoal(p, tip, R, R * 0.6, R * 0.42, R * 0.34);
  } else {
    // Puffs of the smoke it eats, drifting to its bill.
    for (int i = 0; i < 3; ++i)
      flat(p,
           ellipsePath(tip + QPointF(-R * (0.5 + 0.55 * i), R * (0.5 + 0.45 * i)), R * (0.28 + 0.1 * i),
                       R * (0.24 + 0.08 * i)),
           QColor(170, 166, 172, 190), Outline::Thin);
  }
}

}  // namespace

// A young rook, not long out of the nest: small and round in its fluffy
// first feathers, big-headed with big eyes and a short bill still edged
// with a pale gape, a stubby tail and short legs; it hugs the coal it stole.
void drawYoungRook(QPainter& p, const Design& d) {
  const QColor black = mix(QColor(40, 36, 48), d.pal.body, 0.12);
  const QColor glow = shade(d.pal.body, 0.3);
  const double W = 46 + 8 * d.bulk, H = 40 + 5 * d.stretch;
  const double legLen = 10;
  const QPointF bc(6, -(legLen + H * 0.48));
  auto at = [&](double x, double y) { return bc + QPointF(x * W, y * H); };
  // A stubby tail, barely grown.
  shaded(p, roundedPolygon({at(0.36, -0.05), at(0.66, 0.08), at(0.62, 0.3), at(0.36, 0.28)}, 0.4), shade(black, 0.05));
  const QColor legC(70, 64, 74);
  for (double x : {0.12, -0.12}) {
    const QPointF hip = at(x, 0.4), foot(bc.x() + x * W * 1.2, -1);
    inkedStroke(p, smoothOpen({hip, foot}), legC, 3.2, 4.4);
    for (double toe : {-7.0, -3.0, 5.0}) inkedStroke(p, smoothOpen({foot, foot + QPointF(toe, 1.5)}), legC, 1.6, 2.6);
  }
  // A round body ringed with tufts of down.
  QPainterPath torso = ellipsePath(bc, W * 0.5, H * 0.5);
  for (int i = 0; i < 14; ++i) {
    const double a = radians(20 + i * 24.0);
    const QPointF c = bc + QPointF(std::cos(a) * W * 0.48, std::sin(a) * H * 0.48);
    torso = torso.united(ellipsePath(c, W * 0.08, H * 0.08));
  }
  shaded(p, torso, black);
  clippedFill(p, torso, ellipsePath(at(-0.1, 0.3), W * 0.3, H * 0.22), withAlpha(mix(black, glow, 0.25), 160));
  // A small folded wing, its first feathers edged with the glow.
  QPainterPath wing = smoothClosed({at(-0.1, -0.22), at(0.22, -0.28), at(0.5, 0.0), at(0.4, 0.24), at(0.0, 0.16)});
  shaded(p, wing, shade(black, 0.07));
  p.save();
  p.setClipPath(wing, Qt::IntersectClip);
  for (int i = 0; i < 3; ++i)
    stroke(p, smoothOpen({at(0.0, 0.0 + 0.06 * i), at(0.25, 0.04 + 0.06 * i), at(0.5, 0.05 + 0.07 * i)}), glow, 1.2);
  p.restore();
  // The big head, downy on the crown.
  const double R = 17 + 3 * d.headSize;
  const QPointF head = at(-0.42, -0.62);
  for (int i = 0; i < 3; ++i) {
    const QPointF root = head + QPointF(R * (-0.1 + 0.25 * i), -R * 0.85);
    shaded(p, leafPath(root, root + rotated(QPointF(0, -R * 0.45), -20 + 22 * i), R * 0.14), black, Outline::Thin);
  }
  shaded(p, ellipsePath(head, R, R * 0.95), black);
  // A short bill, its soft pale gape still showing at the corner.
  const QPointF base = head + QPointF(-R * 0.82, R * 0.15);
  const double bl = R * 0.7, bd = R * 0.3;
  QPainterPath bill;
  bill.moveTo(base + QPointF(R * 0.1, -bd));
  bill.quadTo(base + QPointF(-bl * 0.6, -bd * 0.9), base + QPointF(-bl, bd * 0.3));
  bill.quadTo(base + QPointF(-bl * 0.5, bd * 0.8), base + QPointF(R * 0.1, bd));
  bill.closeSubpath();
  shaded(p, bill, QColor(86, 80, 92), Outline::Thin);
  flat(p, ellipsePath(base + QPointF(R * 0.12, R * 0.05), R * 0.14, R * 0.2), QColor(236, 214, 150), Outline::Thin);
  eye(p, head + QPointF(-R * 0.2, -R * 0.15), R * 0.34 * eyeScale(d), EyeLook::Round, QColor(70, 50, 40), {-0.2, 0.1});
  // The stolen coal, held in its bill.
  const QPointF tip = base + QPointF(-bl, bd * 0.4);
  glowingCoal(p, tip, R, R * 0.5, R * 0.34, R * 0.28);
  drawTypeMotifs(p, d, at(0.1, -1.6), at(0.9, -0.9), 12);
}

// A pyre raven circling over a forest fire: large, its wings spread wide in
// a shallow V with long fingered tips, the wedge tail fanned, the shaggy
// throat and heavy bill turned down to the smoke it comes to eat.
void drawPyreRaven(QPainter& p, const Design& d) {
  const QColor black = mix(QColor(34, 30, 42), d.pal.body, 0.1);
  const QColor glow = shade(d.pal.body, 0.3);
  const double W = 86 + 10 * d.bulk, H = 40 + 6 * d.stretch;
  const QPointF bc(10, -118);
  auto at = [&](double x, double y) { return bc + rotated(QPointF(x * W, y * H), 8); };
  {
    // The burning treetops below and their smoke rising to it.
    const SceneryLayer scenery(p, d);
    for (int i = 0; i < 4; ++i) {
      const QPointF base(-70 + 22 * i, 0);
      shaded(p, leafPath(base, base + QPointF(2, -14 - 6 * (i % 2)), 5), QColor(240, 130, 40), Outline::Thin);
      flat(p, leafPath(base, base + QPointF(1, -8), 2.5), QColor(255, 220, 120), Outline::None);
    }
    for (int i = 0; i < 6; ++i)
      flat(p, ellipsePath(QPointF(-48 - 5 * i, -18 - 13 * i), 7 + 1.6 * i, 6 + 1.2 * i), QColor(170, 166, 172, 170),
           Outline::Thin);
  }
  // The far wing, raised behind.
  spreadWing(p, at(0.0, -0.35), -118, W * 1.05, 34, 5, sided(shade(black, 0.08), Side::Far), sided(black, Side::Far));
  // The wedge tail, fanned as it turns.
  QPainterPath tail = roundedPolygon({at(0.38, -0.2), at(0.9, -0.4), at(1.18, 0.0), at(0.95, 0.4), at(0.38, 0.2)}, 0.1);
  shaded(p, tail, shade(black, 0.05));
  for (double y : {-0.2, 0.0, 0.2}) stroke(p, smoothOpen({at(0.45, y * 0.4), at(1.05, y)}), withAlpha(glow, 150), 1.0);
  // Feet tucked up under it.
  for (int i = 0; i < 2; ++i)
    inkedStroke(p, smoothOpen({at(0.05 + 0.08 * i, 0.35), at(0.28 + 0.08 * i, 0.6)}), QColor(48, 44, 52), 2.4, 3.6);
  QPainterPath torso = smoothClosed({at(-0.55, -0.12), at(-0.3, -0.45), at(0.15, -0.42), at(0.48, -0.14),
                                     at(0.42, 0.26), at(0.0, 0.46), at(-0.4, 0.34)});
  shaded(p, torso, black);
  clippedFill(p, torso, ellipsePath(at(-0.05, -0.45), W * 0.4, H * 0.2),
              withAlpha(mix(QColor(120, 110, 170), glow, 0.3), 90));
  // The near wing, spread up and forward, its feathers edged with the glow.
  spreadWing(p, at(-0.1, -0.25), -62, W * 1.1, 36, 5, shade(black, 0.1), black);
  const double R = 17 + 3 * d.headSize;
  corvidHead(p, at(-0.62, -0.2), R, Corvid::Raven, black);
  drawTypeMotifs(p, d, at(0.9, -1.9), at(1.0, 1.4), 13 + 4 * d.growth);
}

}  // namespace artgen
