// Insects drawn on the ground or a twig: beetles and scarabs, the young
// mantis on its twig and the grown one on its ledge, and the stick bug.

#include <vector>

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

// A mantis's triangular head with its two great eyes and feelers.
void mantisHead(QPainter& p, const Design& d, QPointF head, double R, const QColor& body, double tiltDeg) {
  p.save();
  p.translate(head);
  p.rotate(tiltDeg);
  antennae(p, d, QPointF(0, 0), R, R * 1.5, Feelers::Clubbed);
  shaded(p, roundedPolygon({QPointF(-R * 1.1, -R * 0.5), QPointF(R * 1.1, -R * 0.5), QPointF(0, R * 0.9)}, 0.3), body);
  for (int s : {-1, 1}) eye(p, QPointF(s * R * 0.7, -R * 0.3), R * 0.3, d.eyes, d.pal.iris, {0, 0});
  p.restore();
}

void drawMantisNymph(QPainter& p, const Design& d) {
  // A young mantis, wingless, swaying on a twig as if it were one: its
  // abdomen curled up over its back as a nymph's is, the head large, the
  // spiked forelegs folded under it.
  const double g = d.growth;
  const QColor body = d.pal.body;
  const QColor legC = shade(body, -0.3);
  const QColor twig = kTwigBrown;
  const double perch = -46;
  // The twig it sways on, from a stem rising off the ground, with two leaves.
  stroke(p, smoothOpen({QPointF(70, 0), QPointF(66, perch * 0.6), QPointF(58, perch)}), twig, 4.0);
  stroke(p, smoothOpen({QPointF(-92, perch + 6), QPointF(-20, perch + 1), QPointF(58, perch)}), twig, 3.2);
  for (int i = 0; i < 2; ++i)
    shaded(p, leafPath(QPointF(-70 + 80 * i, perch + 4), QPointF(-86 + 80 * i, perch + 24), 5), QColor(120, 160, 80),
           Outline::Thin);
  const double R = (13 + 4 * d.headSize) * 1.15;
  const QPointF thorax(-2, perch - 22);
  const QPointF head = thorax + QPointF(-R * 1.6, -R * 1.8);
  // Two pairs of walking legs gripping the twig.
  for (Side side : {Side::Far, Side::Near})
    for (int i = 0; i < 2; ++i) {
      const double off = side == Side::Far ? 5 : 0;
      const QPointF root = thorax + QPointF(4 + 10 * i + off, 4);
      const QPointF knee = root + QPointF(-8 + 22 * i, -12);
      const QPointF foot(root.x() - 10 + 30 * i + off, perch - 1);
      jointedLeg(p, root, knee, foot, 2.2, sided(legC, side));
    }
  // The abdomen curls up and forward over the back.
  const std::vector<QPointF> curl{thorax + QPointF(8, 0), thorax + QPointF(28, -4), thorax + QPointF(38, -20),
                                  thorax + QPointF(32, -36), thorax + QPointF(20, -40)};
  QPainterPath abd = tube(curl, {6.5, 8.0, 7.0, 5.0, 3.0});
  shaded(p, abd, body);
  p.save();
  p.setClipPath(abd, Qt::IntersectClip);
  for (int i = 1; i < 4; ++i)
    stroke(p,
           smoothOpen(
               {curl[static_cast<std::size_t>(i)] + QPointF(-9, 0), curl[static_cast<std::size_t>(i)] + QPointF(9, 0)}),
           withAlpha(inkFor(body), 110), 1.0);
  p.restore();
  shaded(p, capsule(thorax, head + QPointF(R * 0.4, R * 0.7), 5.5, 3.5), shade(body, 0.08));
  // Spiked forelegs folded under the head.
  const QPointF shoulder = head + QPointF(R * 0.6, R * 1.3);
  const QPointF elbow = shoulder + QPointF(-R * 0.9, R * 0.8);
  const QPointF claw = elbow + QPointF(-R * 0.2, -R * 1.2);
  shaded(p, tube({shoulder, elbow, claw}, {3.0, 2.8, 1.8}), shade(body, 0.1), Outline::Thin);
  for (int i = 1; i <= 2; ++i)
    shaded(p,
           hornPath(elbow + (claw - elbow) * (i / 3.0), elbow + (claw - elbow) * (i / 3.0) + QPointF(-3.5, 1), 1.0, 0),
           d.pal.horn, Outline::Thin);
  mantisHead(p, d, head, R, body, -10);
  // It sways: marks either side of the head.
  for (int s : {-1, 1}) {
    QPainterPath arc;
    const QPointF c = head + QPointF(0, R * 1.6);
    const double r = R * 2.6;
    arc.arcMoveTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), s > 0 ? 60 : 100);
    arc.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), s > 0 ? 60 : 100, 20);
    stroke(p, arc, QColor(150, 160, 140, 170), 1.4);
  }
  drawTypeMotifs(p, d, thorax + QPointF(R * 3.6, -R * 2.2), head + QPointF(-R * 0.8, -R * 2.6), 11 + 5 * g);
}

void drawZenMantis(QPainter& p, const Design& d) {
  // Grown, meditating on a mountain ledge: long leaf-green wings folded over
  // the abdomen, the thorax upright, forelegs pressed together before its
  // face, so still that a small bird has landed on its back.
  const double g = d.growth;
  const QColor body = d.pal.body;
  const QColor legC = shade(body, -0.3);
  const QColor rock(150, 140, 132);
  const double ledge = -34;
  // The ledge, a far peak behind it.
  shaded(p, roundedPolygon({QPointF(30, ledge), QPointF(70, -100), QPointF(96, ledge)}, 0.1), shade(rock, 0.25),
         Outline::Thin);
  shaded(p, roundedPolygon({QPointF(-100, 0), QPointF(-96, ledge), QPointF(100, ledge - 4), QPointF(104, 0)}, 0.08),
         rock);
  for (double x : {-60.0, 10.0, 70.0})
    stroke(p, smoothOpen({QPointF(x, ledge + 2), QPointF(x + 6, ledge * 0.5), QPointF(x - 2, -2)}), shade(rock, -0.3),
           1.2);
  const double R = 12 + 4 * d.headSize;
  const QPointF thorax(-8, ledge - 40);
  const QPointF head = thorax + QPointF(-R * 0.6, -R * 3.6);
  const double L = 96 + 20 * d.stretch;
  // Four walking legs planted on the ledge.
  for (Side side : {Side::Far, Side::Near})
    for (int i = 0; i < 2; ++i) {
      const double off = side == Side::Far ? 6 : 0;
      const QPointF root = thorax + QPointF(6 + 14 * i + off, 8);
      const QPointF knee = root + QPointF(-16 + 40 * i, -18);
      const QPointF foot(root.x() - 22 + 52 * i + off, ledge - 1);
      jointedLeg(p, root, knee, foot, 2.8, sided(legC, side));
    }
  // The abdomen under the wings, and the long folded wings over it.
  shaded(p, leafPath(thorax + QPointF(6, 4), thorax + QPointF(L * 0.9, 18), 11), shade(body, -0.1));
  QPainterPath wings = leafPath(thorax + QPointF(2, -2), thorax + QPointF(L, 10), 13);
  shaded(p, wings, mix(body, QColor(120, 170, 90), 0.3));
  p.save();
  p.setClipPath(wings, Qt::IntersectClip);
  stroke(p, smoothOpen({thorax + QPointF(4, -1), thorax + QPointF(L * 0.6, 4), thorax + QPointF(L, 10)}),
         withAlpha(inkFor(body), 150), 1.2);
  for (int i = 1; i < 6; ++i) {
    const QPointF v = thorax + QPointF(L * 0.16 * i, 1 + 1.5 * i);
    stroke(p, smoothOpen({v, v + QPointF(10, -9)}), withAlpha(inkFor(body), 100), 0.9);
    stroke(p, smoothOpen({v, v + QPointF(10, 9)}), withAlpha(inkFor(body), 100), 0.9);
  }
  p.restore();
  // The long upright thorax.
  shaded(p, capsule(thorax, head + QPointF(R * 0.3, R * 0.8), 7 + 2 * g, 4.5 + g), shade(body, 0.08));
  // Forelegs folded and pressed together before its face, as if in prayer.
  const QPointF shoulder = head + QPointF(R * 0.4, R * 2.0);
  const QPointF elbow = shoulder + QPointF(-R * 1.3, R * 0.4);
  const QPointF hands = head + QPointF(-R * 1.3, R * 0.2);
  for (int k : {0, 1})
    shaded(p,
           tube({shoulder + QPointF(k * 2, k * 2), elbow + QPointF(k * 2, k * 3), hands + QPointF(k * 1.5, k * 1)},
                {3.8, 3.4, 2.0}),
           shade(body, 0.1 - 0.12 * k), Outline::Thin);
  mantisHead(p, d, head, R, body, 0);
  // The small bird that took it for a shrub.
  const QPointF bird = thorax + QPointF(L * 0.55, -4);
  const QColor feather(150, 120, 96);
  shaded(p, leafPath(bird + QPointF(6, -8), bird + QPointF(22, -2), 3.5), shade(feather, -0.15), Outline::Thin);
  shaded(p, ellipsePath(bird + QPointF(0, -11), 10, 7), feather);
  shaded(p, ellipsePath(bird + QPointF(-9, -18), 6, 5.5), feather);
  QPainterPath beak;
  beak.moveTo(bird + QPointF(-14, -19));
  beak.lineTo(bird + QPointF(-19, -17));
  beak.lineTo(bird + QPointF(-14, -16));
  beak.closeSubpath();
  flat(p, beak, QColor(90, 70, 50), Outline::Thin);
  flat(p, ellipsePath(bird + QPointF(-10, -19), 1.3, 1.3), QColor(30, 24, 30), Outline::None);
  drawTypeMotifs(p, d, head + QPointF(R * 2.6, -R * 1.2), head + QPointF(-R * 1.6, -R * 2.4), 11 + 5 * g);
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
