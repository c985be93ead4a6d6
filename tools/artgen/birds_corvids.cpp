// Rooks and ravens.

#include <QRadialGradient>
#include <cmath>
#include <vector>

#include "birds.h"
#include "creature_parts.h"
#include "creature_plans.h"
#include "drawing_constants.h"

namespace artgen {

namespace {

enum class Corvid { Rook, Raven };

// The charred stump a raven stands on, embers glowing in its cracks.
void charredStump(QPainter& p, double perch, const QColor& glow) {
  QPainterPath stump = roundedPolygon({QPointF(-26, 0), QPointF(-20, -perch), QPointF(-4, -perch - 4),
                                       QPointF(14, -perch + 1), QPointF(30, -perch - 3), QPointF(34, 0)},
                                      0.15);
  shaded(p, stump, QColor(72, 58, 52));
  for (double x : {-12.0, 6.0, 22.0})
    stroke(p, smoothOpen({QPointF(x, -perch + 4), QPointF(x + 3, -perch * 0.55), QPointF(x - 1, -6)}), glow, 1.6);
}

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
    QRadialGradient g(tip + QPointF(-2, 0), R * 0.6);
    g.setColorAt(0, QColor(255, 236, 150));
    g.setColorAt(0.5, QColor(250, 130, 40));
    g.setColorAt(1, QColor(160, 40, 20));
    p.setPen(QPen(QColor(90, 30, 20), 1.0));
    p.setBrush(g);
    p.drawEllipse(tip + QPointF(-R * 0.15, R * 0.25), R * 0.42, R * 0.34);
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
  QRadialGradient coal(tip + QPointF(-2, 0), R * 0.5);
  coal.setColorAt(0, QColor(255, 236, 150));
  coal.setColorAt(0.5, QColor(250, 130, 40));
  coal.setColorAt(1, QColor(160, 40, 20));
  p.setPen(QPen(QColor(90, 30, 20), 1.0));
  p.setBrush(coal);
  p.drawEllipse(tip + QPointF(-R * 0.15, R * 0.25), R * 0.34, R * 0.28);
  drawTypeMotifs(p, d, at(0.1, -1.6), at(0.9, -0.9), 12);
}

// Rooks and ravens: black all over, long legs, a heavy bill; the type shows
// in the glow along the feather edges. A rook carries a stolen coal in its
// bare-faced bill; a raven stands on a charred stump, wings half raised,
// its shaggy throat towards the smoke.
void drawCorvid(QPainter& p, const Design& d) {
  const bool raven = d.growth > 0.5;
  const QColor black = mix(QColor(34, 30, 42), d.pal.body, 0.1);
  const QColor glow = shade(d.pal.body, 0.3);
  const double W = (raven ? 84 : 60) + 10 * d.bulk, H = (raven ? 46 : 40) + 6 * d.stretch;
  const double legLen = raven ? 18 : 22;
  const double perch = raven ? 30 : 0;
  const QPointF bc(4, -(perch + legLen + H * 0.46));
  auto at = [&](double x, double y) { return bc + QPointF(x * W, y * H); };
  if (raven) {
    charredStump(p, perch, glow);
    spreadWing(p, at(0.1, -0.35), -58, W * 0.95, 30, 4, sided(shade(black, 0.08), Side::Far), sided(black, Side::Far));
  }
  // A wedge tail on a raven, a rounded one on a rook.
  QPainterPath tail =
      raven ? roundedPolygon({at(0.38, -0.22), at(0.88, -0.18), at(1.12, 0.12), at(0.88, 0.38), at(0.38, 0.18)}, 0.1)
            : roundedPolygon({at(0.36, -0.2), at(0.78, -0.02), at(0.8, 0.26), at(0.36, 0.2)}, 0.3);
  shaded(p, tail, shade(black, 0.05));
  stroke(p, smoothOpen({at(0.45, 0.0), at(raven ? 1.05 : 0.76, raven ? 0.06 : 0.12)}), withAlpha(glow, 150), 1.0);
  const QColor legC(48, 44, 52);
  for (double x : {0.12, -0.1}) {
    // A rook strides, one foot ahead of the other.
    QPointF hip = at(x, 0.3), foot(bc.x() + x * W * (raven ? 1.0 : 1.8), -perch - 1);
    if (!raven) {
      // A rook's feathered thighs.
      shaded(p, ellipsePath(hip + QPointF(0, 5), 7, 9), x > 0 ? sided(black, Side::Far) : black, Outline::Thin);
    }
    inkedStroke(p, smoothOpen({hip + QPointF(0, 8), foot}), legC, 2.8, 4.0);
    for (double toe : {-8.0, -4.0, 5.0}) inkedStroke(p, smoothOpen({foot, foot + QPointF(toe, 1.5)}), legC, 1.4, 2.4);
  }
  QPainterPath torso = smoothClosed({at(-0.5, -0.15), at(-0.3, -0.5), at(0.1, -0.48), at(0.46, -0.18), at(0.42, 0.26),
                                     at(0.0, 0.5), at(-0.38, 0.36)});
  shaded(p, torso, black);
  // A sheen over the back.
  clippedFill(p, torso, ellipsePath(at(-0.05, -0.5), W * 0.4, H * 0.2),
              withAlpha(mix(QColor(120, 110, 170), glow, 0.3), 90));
  // The folded wing, each flight feather edged with the glow.
  const double reach = raven ? 0.9 : 0.72;
  QPainterPath wing =
      smoothClosed({at(-0.22, -0.32), at(0.2, -0.4), at(0.55, -0.12), at(reach, 0.12), at(0.35, 0.3), at(-0.12, 0.12)});
  shaded(p, wing, shade(black, 0.06));
  p.save();
  p.setClipPath(wing, Qt::IntersectClip);
  for (int i = 0; i < 4; ++i) {
    double t = i / 3.0;
    stroke(p,
           smoothOpen({at(-0.05 + 0.12 * t, 0.0 + 0.08 * t), at(0.3 + 0.1 * t, 0.06 + 0.06 * t),
                       at(reach + 0.05, 0.0 + 0.1 * t)}),
           glow, 1.3);
  }
  p.restore();
  const double R = (raven ? 17 : 14) + 3 * d.headSize;
  const QPointF head = at(-0.56, -0.56);
  corvidHead(p, head, R, raven ? Corvid::Raven : Corvid::Rook, black);
  drawTypeMotifs(p, d, raven ? at(-0.95, -1.55) : at(-0.2, -1.45), at(0.9, -0.9), 13 + 4 * d.growth);
}

}  // namespace artgen
