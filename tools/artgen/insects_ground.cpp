// Insects on a twig or a ledge: the young mantis on its twig and the grown
// one on its ledge, and the stick bug on its branch.

#include <QTransform>
#include <cmath>
#include <vector>

#include "creature_plans.h"
#include "drawing_constants.h"
#include "insect_parts.h"
#include "insects.h"
#include "scenery.h"

namespace artgen {

namespace {

// A stick bug's leg: a thigh raised from the body, a shin bent down to grip
// the branch, both thick enough to read at the list's size and inked dark.
void stickLeg(QPainter& p, QPointF root, QPointF knee, QPointF foot, double w, const QColor& c) {
  inkedStroke(p, smoothOpen({root, knee}), c, w, w + 1.8);
  inkedStroke(p, smoothOpen({knee, foot}), c, w * 0.8, w * 0.8 + 1.8);
  // A hooked foot closing round the branch.
  stroke(p, smoothOpen({foot, foot + QPointF(-2.5, 1.5), foot + QPointF(-3.5, 3.5)}), inkFor(c), 1.6);
}

// The live branch it clings to, green against its brown, a side shoot in leaf.
void clingBranch(QPainter& p, const Design& d) {
  const SceneryLayer scenery(p, d);
  const QColor bark(108, 150, 84);
  inkedStroke(p, smoothOpen({QPointF(-150, 6), QPointF(-40, 3), QPointF(60, 5), QPointF(165, 2)}), bark, 9.0, 11.5);
  inkedStroke(p, smoothOpen({QPointF(110, 4), QPointF(128, -10), QPointF(146, -18)}), bark, 5.0, 7.0);
  // A fork rising ahead of it, which its front legs reach for.
  inkedStroke(p, smoothOpen({QPointF(-96, 4), QPointF(-124, -30), QPointF(-128, -70), QPointF(-120, -96)}), bark, 6.0,
              8.0);
  for (int i = 0; i < 2; ++i) {
    const QPointF at(-127 + 3 * i, -58 - 26 * i);
    shaded(p, leafPath(at, at + QPointF(22 - 44 * i, -8 - 6 * i), 6), shade(kFernGreen, 0.08 * i));
  }
  for (int i = 0; i < 3; ++i) {
    const QPointF at(-140 + 16 * i, 5 + 2 * i);
    shaded(p, leafPath(at, at + QPointF(-16 + 4 * i, 16 + 4 * i), 6), shade(kFernGreen, 0.1 * i));
  }
  shaded(p, leafPath(QPointF(146, -18), QPointF(166, -30), 6), kFernGreen);
}

}  // namespace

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
    const QPointF c = head + QPointF(0, R * 1.6);
    const double r = R * 2.6;
    const QPainterPath arc = arcPath(c, r, s > 0 ? 60 : 100, 20);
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
  // Clinging along a live branch, green against its twig brown, so that it
  // reads at once at the list's size: a long body knobbed like a twig, six
  // long legs bent to grip, the front pair reaching forward past its short
  // feelers, the tail tip curled up like a broken-off shoot.
  const QColor body = d.pal.body, far = sided(shade(body, -0.15), Side::Far), near = shade(body, -0.1);
  const double lift = 18;
  // Everything above the branch's low end, which the tilt pivots on.
  p.translate(0, -8);
  clingBranch(p, d);
  const QPointF head(-92, -lift - 3), neck(-80, -lift), waist(-8, -lift), tip(126, -lift - 12);
  // The far side's legs, set back and darker.
  stickLeg(p, QPointF(-70, -lift), QPointF(-100, -lift - 16), QPointF(-124, -lift - 26), 3.0, far);
  stickLeg(p, QPointF(-40, -lift), QPointF(-20, -lift - 24), QPointF(-8, 1), 3.2, far);
  stickLeg(p, QPointF(-12, -lift), QPointF(42, -lift - 26), QPointF(66, 1), 3.2, far);
  // The body: a long thorax, then an abdomen tapering to its curled tip.
  const QPainterPath trunk = tube({head + QPointF(6, 0), neck, QPointF(-44, -lift + 1), waist, QPointF(50, -lift - 1),
                                   QPointF(100, -lift - 4), tip},
                                  {6.2, 5.6, 6.0, 7.0, 6.4, 5.0, 2.8});
  shaded(p, trunk, body);
  // Its back darker, its knots at the joints of the segments.
  std::vector<QPointF> ridge{neck + QPointF(0, -3), QPointF(-44, -lift - 2.5), waist + QPointF(0, -3.5),
                             QPointF(50, -lift - 4), QPointF(100, -lift - 6.5)};
  clippedFill(p, trunk, tube(ridge, {2.4, 2.6, 3.0, 2.6, 2.0}), shade(body, -0.3));
  for (double x : {-62.0, -26.0, 14.0, 38.0, 62.0, 86.0}) {
    const double y = x < 50 ? -lift - 0.02 * (x + 8) : -lift - 1 - 0.06 * (x - 50);
    shaded(p, ellipsePath(QPointF(x, y), 3.8, 7.6 - 0.025 * x), shade(body, 0.05), Outline::Thin);
  }
  // A bud on its back like a twig's, and the broken tip.
  shaded(p, hornPath(QPointF(24, -lift - 4), QPointF(30, -lift - 14), 2.6, 0.3), near, Outline::Thin);
  // The near legs over the body, gripping the branch.
  stickLeg(p, QPointF(-74, -lift + 2), QPointF(-104, -lift - 8), QPointF(-122, 0), 3.4, near);
  stickLeg(p, QPointF(-36, -lift + 2), QPointF(-54, -lift - 28), QPointF(-66, 1), 3.6, near);
  stickLeg(p, QPointF(-6, -lift + 2), QPointF(26, -lift - 30), QPointF(38, 1), 3.6, near);
  // The head, its short feelers and a small eye.
  const QPainterPath skull = ellipsePath(head, 10, 7.2);
  shaded(p, skull, shade(body, 0.1));
  for (int s : {0, 1})
    inkedStroke(p,
                smoothOpen({head + QPointF(-6, -4), head + QPointF(-12 - 2 * s, -14 - 4 * s),
                            head + QPointF(-16 - 5 * s, -26 - 4 * s)}),
                shade(body, -0.1 * s), 1.4, 2.8);
  eye(p, head + QPointF(-2.5, -1.5), 2.8, d.eyes, d.pal.iris, {-0.3, 0});
  drawTypeMotifs(p, d, QPointF(60, -lift - 40), QPointF(-80, -lift - 50), 14);
}

}  // namespace artgen
