// The walkers' legs and feet: paws, hooves, digging paws and a mole's
// spade. Only what shows below the body is seen.

#include <QTransform>
#include <cmath>

#include "drawing_constants.h"
#include "walker.h"

namespace artgen {

namespace {

// A mole's spade of a forepaw turned outward: a broad pink palm and five claws.
void drawSpadePaw(QPainter& p, QPointF foot, double limb, Side side) {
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
    stroke(p,
           smoothOpen(
               {palm + QPointF(i * limb * 0.4, -limb * 0.9), palm + QPointF(i * limb * 0.5 - limb * 0.3, limb * 0.8)}),
           withAlpha(inkFor(pink), 110), 0.8);
}

void drawHoof(QPainter& p, QPointF foot, double limb) {
  QPainterPath hoof =
      roundedPolygon({foot + QPointF(-limb * 0.85, -limb * 0.3), foot + QPointF(limb * 0.85, -limb * 0.3),
                      QPointF(foot.x() + limb * 0.95, 0), QPointF(foot.x() - limb * 1.05, 0)},
                     0.2);
  shaded(p, hoof, QColor(70, 56, 60), Outline::Thin);
}

// Broad digging paws with claws.
void drawDiggingPaw(QPainter& p, const Design& d, QPointF foot, double limb, const QColor& c) {
  QPointF paw(foot.x() - limb * 0.6, -limb * 0.55);
  // A wolverine's paws are as dark as its legs, its claws pale against them.
  const double pale = d.anatomy == Anatomy::Wolverine ? 0.0 : 0.4;
  shaded(p, ellipsePath(paw, limb * (1.7 - pale), limb * 0.75), mix(c, d.pal.belly, pale));
  for (int i = 0; i < 3; ++i)
    shaded(p,
           hornPath(paw + QPointF(-limb * 1.2 + i * limb * 0.4, limb * 0.2),
                    paw + QPointF(-limb * 1.9 + i * limb * 0.3, limb * 0.6), limb * 0.16, 0),
           QColor(240, 232, 212), Outline::Thin);
}

// A round paw with two toe lines; forepaws bound in tough pads, as a
// boxer's are, where the family's description says so.
void drawPaw(QPainter& p, const Design& d, QPointF foot, double limb, double footR, const QColor& c, Limb which) {
  shaded(p, ellipsePath(QPointF(foot.x() - footR * 0.45, -limb * 0.5), footR, limb * 0.55), c);
  if (d.feature == Feature::Pads && which == Limb::Fore)
    shaded(p, ellipsePath(QPointF(foot.x() - footR * 0.45, -limb * 0.75), footR * 0.95, limb * 0.7),
           QColor(236, 226, 200), Outline::Thin);
  for (double t : {-0.4, 0.1})
    stroke(p,
           smoothOpen({QPointF(foot.x() - footR * 0.45 + t * footR * 1.4, -limb * 0.3),
                       QPointF(foot.x() - footR * 0.45 + t * footR * 1.4, -limb * 0.05)}),
           inkFor(c), 0.9);
}

}  // namespace

void drawWalkerLeg(QPainter& p, const Walker& w, double x, Side side, Limb which) {
  const Design& d = w.d;
  const Anatomy a = w.a;
  const double limb = w.limb;
  const bool hind = which == Limb::Hind;
  QColor c = sided(d.pal.body, side);
  double splay = d.feet == Feet::Splayed ? (hind ? limb * 1.2 : -limb * 1.2) : 0;
  // A bowing pup is drawn tilted; its feet reach down to where the ground
  // falls once the tilt is applied.
  const bool plantFeet = a == Anatomy::Hound && d.tilt != 0;
  const double drop = plantFeet ? -(x - d.tiltPivotX) * std::tan(radians(d.tilt)) : 0.0;
  // A striding lynx or a stepping cat lifts its near forepaw; the lynx's
  // kitten paws at a snowflake.
  const bool lifted = (a == Anatomy::Lynx || a == Anatomy::Cat) && side == Side::Near && !hind;
  const double reach = lifted ? -limb * 3.0 : 0.0, lift = lifted ? -w.legLen * 0.55 : 0.0;
  // A ram's legs show only below its deep fleece.
  // A loping wolverine or a charging bull reaches out with its forelegs and
  // pushes off behind.
  const bool bounding = a == Anatomy::Hare && d.feature != Feature::Pads;
  double lope = a == Anatomy::Wolverine || w.charging || bounding ? (hind ? w.W * 0.16 : -w.W * 0.16) : 0.0;
  // A war hound braces, forelegs planted out in front.
  if (a == Anatomy::Hound && w.g > 0.7) lope = hind ? w.W * 0.06 : -w.W * 0.12;
  QPointF top(x, w.bc.y() + w.H * (w.ram ? 0.5 : 0.1)), foot(x - 1 + splay + reach + lope, -limb * 0.6 + drop + lift);
  double footR = d.feet == Feet::Hooves ? limb * 0.9 : limb * 1.15;
  if (a == Anatomy::Hare && hind) footR *= bounding ? 2.5 : 1.8;  // a snow hare's long snowshoes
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
    drawSpadePaw(p, foot, limb, side);
    return;
  }
  p.save();
  p.translate(reach, drop + lift);
  foot -= QPointF(reach, drop + lift);
  if (d.feet == Feet::Hooves)
    drawHoof(p, foot, limb);
  else if (a != Anatomy::Mole && (d.feet == Feet::Spades || (d.feature == Feature::Spades && !hind)))
    drawDiggingPaw(p, d, foot, limb, c);
  else
    drawPaw(p, d, foot, limb, footR, c, which);
  p.restore();
}

}  // namespace artgen
