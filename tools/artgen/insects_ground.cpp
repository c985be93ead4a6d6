// Insects drawn on the ground or a twig: beetles and scarabs, the mantis and
// the stick bug.

#include "creature_plans.h"
#include "drawing_constants.h"
#include "insect_parts.h"
#include "insects.h"

namespace artgen {

namespace {

// Short legs set along the underside of the dome, splayed fore and aft and
// bent at the knee, so the beetle crouches low on six feet.
void crouchingLegs(QPainter& p, const Hexapod& h, Side side) {
  const double off = legOffset(side);
  for (int i = 0; i < 3; ++i) {
    double spread = (i - 1) * 1.0;
    QPointF root(h.thorax.x() + h.ax * 0.15 + spread * h.ax * 0.45 + off, h.thorax.y() + h.ay * 0.55);
    QPointF knee =
        root + QPointF(spread * h.legLen * 0.75 - (i == 1 ? h.legLen * 0.3 : 0), h.legLen * (i == 1 ? 0.2 : 0.05));
    QPointF foot(knee.x() + spread * h.legLen * 0.45 + (i == 1 ? h.legLen * 0.2 : 0), -1);
    jointedLeg(p, root, knee, foot, 3.0, sided(h.legC, side));
  }
}

// Folded, spiked forelegs held up in front of a mantis.
void raptorialForelegs(QPainter& p, const Design& d, const Hexapod& h) {
  const double R = h.R;
  QPointF shoulder = h.head + QPointF(R * 0.6, R * 1.6);
  QPointF elbow = shoulder + QPointF(-R * 1.1, R * 0.9);
  QPointF claw = elbow + QPointF(-R * 0.1, -R * 1.6);
  shaded(p, tube({shoulder, elbow, claw}, {3.6, 3.2, 2.0}), shade(h.body, 0.1), Outline::Thin);
  for (int i = 1; i <= 3; ++i)
    shaded(p, hornPath(elbow + (claw - elbow) * (i / 4.0), elbow + (claw - elbow) * (i / 4.0) + QPointF(-4, 1), 1.2, 0),
           d.pal.horn, Outline::Thin);
}

// A stick bug's legs come from along its twig of a thorax.
void twigLegs(QPainter& p, const Hexapod& h, Side side) {
  const double off = legOffset(side);
  for (int i = 0; i < 3; ++i) {
    double spread = (i - 1) * 1.0;
    QPointF root = h.thorax + QPointF(spread * h.ax * 0.22 + h.ax * 0.05 + off * 0.5, 1.5);
    QPointF foot(root.x() + spread * h.legLen * 0.9 - 2 + off, -1);
    QPointF knee = root + QPointF(spread * h.legLen * 0.5 - 4, -h.legLen * 0.35);
    jointedLeg(p, root, knee, foot, 1.6, sided(h.legC, side));
  }
}

}  // namespace

void drawBeetle(QPainter& p, const Design& d) {
  Hexapod h = hexapodOf(d, 9);
  h.ax *= 1.2;
  h.ay *= 1.25;
  placeTrunk(h, d, h.legLen * 0.5, 2, 1.0);
  const double R = h.R;
  h.head = h.thorax + QPointF(-h.ax * 0.45 - R, R * 0.2);
  crouchingLegs(p, h, Side::Far);
  QPainterPath abd = wingCases(h);
  shaded(p, abd, h.body);
  caseSeam(p, d, h, abd);
  crouchingLegs(p, h, Side::Near);
  roundHead(p, d, h, 1.5, Feelers::Clubbed, h.body);
  if (d.anatomy == Anatomy::Scarab)
    shaded(
        p,
        hornPath(h.head + QPointF(-R * 0.2, -R * 0.6), h.head + QPointF(-R * 0.7, -R * (2.0 + h.g)), R * 0.3, -R * 0.3),
        d.pal.horn);
  mandibles(p, d, h);
  insectFace(p, d, h);
  hexapodMotifs(p, d, h);
}

void drawMantis(QPainter& p, const Design& d) {
  Hexapod h = hexapodOf(d, 16);
  h.ay *= 0.55;
  placeTrunk(h, d, h.legLen, 10, 1.0);
  const double R = h.R;
  h.head = h.thorax + QPointF(-R * 1.4, -R * 3.4);
  // A mantis's forelegs are its weapons, drawn after the body.
  plainLegs(p, h, Side::Far, 1.0, 0.35, 2.6, 1);
  QPainterPath abd = plainAbdomen(h);
  shaded(p, abd, h.body);
  // The thorax, tall and thin.
  shaded(p, capsule(h.thorax, h.head + QPointF(R * 0.5, R * 0.8), 6 + 2 * h.g, 4 + h.g), shade(h.body, 0.08));
  plainLegs(p, h, Side::Near, 1.0, 0.35, 2.6, 1);
  raptorialForelegs(p, d, h);
  antennae(p, d, h.head, R, R * 1.5, Feelers::Clubbed);
  const QPointF head = h.head;
  shaded(p,
         roundedPolygon(
             {head + QPointF(-R * 1.1, -R * 0.5), head + QPointF(R * 1.1, -R * 0.5), head + QPointF(0, R * 0.9)}, 0.3),
         h.body);
  for (int s : {-1, 1}) eye(p, head + QPointF(s * R * 0.7, -R * 0.3), R * 0.3, d.eyes, d.pal.iris, {0, 0});
  hexapodMotifs(p, d, h);
}

void drawStickBug(QPainter& p, const Design& d) {
  Hexapod h = hexapodOf(d, 26);
  h.ay *= 0.55;
  h.ax *= 2.1;  // a twig of a body
  h.ay *= 0.5;
  placeTrunk(h, d, h.legLen, 2, 0.5);
  const double R = h.R;
  h.head = h.thorax + QPointF(-h.ax * 0.35 - R * 1.2, -1);
  // The twig it stands on, running out past either end.
  stroke(p, smoothOpen({QPointF(-h.legLen * 1.4, 0), QPointF(0, 2), QPointF(h.legLen * 2.2, -1)}), kTwigBrown, 4.0);
  twigLegs(p, h, Side::Far);
  // No thicker than a twig, knobbed at its joints like one.
  QPainterPath abd =
      tube({h.thorax + QPointF(h.ax * 0.1, 0), h.abdomen + QPointF(0, -1), h.abdomen + QPointF(h.ax * 1.05, -3)},
           {3.0, 2.6, 1.6});
  shaded(p, abd, h.body);
  QPainterPath chest =
      tube({h.head + QPointF(R * 0.8, 0), h.thorax, h.thorax + QPointF(h.ax * 0.15, 0)}, {2.4, 3.2, 3.0});
  for (double t : {0.25, 0.55}) {
    const QPointF knob = h.thorax + QPointF(h.ax * 0.1, 0) + (h.abdomen - h.thorax) * t * 2.0;
    chest.addPath(ellipsePath(knob, 3.6, 3.4));
  }
  shaded(p, chest, shade(h.body, 0.08));
  twigLegs(p, h, Side::Near);
  antennae(p, d, h.head, R, R * 4.5, Feelers::Clubbed);
  shaded(p, ellipsePath(h.head, R * 1.5, R * 0.8), h.body);
  insectFace(p, d, h);
  hexapodMotifs(p, d, h);
}

}  // namespace artgen
