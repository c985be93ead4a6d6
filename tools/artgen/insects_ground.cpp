// Insects drawn on the ground or a twig: beetles and scarabs, the young
// mantis on its twig and the grown one on its ledge, and the stick bug.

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

void drawCogBeetle(QPainter& p, const Design& d) {
  // A young beetle, small and round with a big head, its wing cases parted
  // on the gears that tick inside; one it has shed lies on the ground.
  Hexapod h = hexapodOf(d, 9);
  h.ax *= 1.1;
  h.ay *= 1.3;
  placeTrunk(h, d, h.legLen * 0.5, 2, 1.3);
  const double R = h.R;
  h.head = h.thorax + QPointF(-h.ax * 0.45 - R * 0.9, R * 0.15);
  // The gear it shed, lying on its side in front of it.
  gear(p, QPointF(h.head.x() - R * 1.2, -R * 0.32), R * 0.42, d.pal.horn);
  crouchingLegs(p, h, Side::Far);
  QPainterPath cases = wingCases(h);
  shaded(p, cases, h.body);
  // The cases parted along the seam, the works showing in the gap.
  const QPointF t = h.thorax, a = h.abdomen;
  QPainterPath gap = smoothClosed({t + QPointF(-h.ax * 0.1, -h.ay * 1.0), a + QPointF(h.ax * 0.35, -h.ay * 0.75),
                                   a + QPointF(h.ax * 0.8, h.ay * 0.3), a + QPointF(h.ax * 0.1, -h.ay * 0.2)});
  clippedFill(p, cases, gap, QColor(60, 52, 56));
  p.save();
  p.setClipPath(cases.intersected(gap), Qt::IntersectClip);
  gear(p, a + QPointF(-h.ax * 0.1, -h.ay * 0.55), h.ay * 0.4, QColor(214, 176, 90));
  gear(p, a + QPointF(h.ax * 0.45, -h.ay * 0.15), h.ay * 0.3, d.pal.horn);
  p.restore();
  gloss(p, cases.boundingRect(), 1.2);
  crouchingLegs(p, h, Side::Near);
  roundHead(p, d, h, 1.5, Feelers::Clubbed, h.body);
  mandibles(p, d, h);
  insectFace(p, d, h);
  hexapodMotifs(p, d, h);
}

// A mill wheel of wood, its paddles dipping into the river below it.
void millWheel(QPainter& p, QPointF c, double r) {
  const QColor wood(140, 100, 66);
  for (int i = 0; i < 10; ++i) {
    const QPointF dir = rotated(QPointF(1, 0), 36.0 * i);
    shaded(
        p,
        roundedPolygon(
            {c + dir * (r * 0.92) + rotated(dir, 90) * (r * 0.1), c + dir * (r * 1.18) + rotated(dir, 90) * (r * 0.1),
             c + dir * (r * 1.18) - rotated(dir, 90) * (r * 0.1), c + dir * (r * 0.92) - rotated(dir, 90) * (r * 0.1)},
            0.1),
        shade(wood, -0.1), Outline::Thin);
  }
  QPainterPath rim = ellipsePath(c, r, r).subtracted(ellipsePath(c, r * 0.8, r * 0.8));
  shaded(p, rim, wood);
  for (int i = 0; i < 4; ++i) {
    const QPointF dir = rotated(QPointF(r * 0.82, 0), 45.0 * i);
    shaded(p, capsule(c - dir, c + dir, r * 0.06, r * 0.06), shade(wood, 0.08), Outline::Thin);
  }
  shaded(p, ellipsePath(c, r * 0.16, r * 0.16), shade(wood, -0.2), Outline::Thin);
}

// A scarab's digging foreleg: a broad shin toothed along its outer edge.
void toothedLeg(QPainter& p, QPointF root, QPointF knee, QPointF foot, double w, const QColor& c) {
  shaded(p, tube({root, knee, foot}, {w, w * 1.05, w * 0.8}), c, Outline::Thin);
  const QPointF along = foot - knee;
  const double len = std::hypot(along.x(), along.y());
  if (len < 1) return;
  const QPointF u = along / len, n(u.y(), -u.x());
  for (int i = 0; i < 3; ++i) {
    const QPointF base = knee + along * (0.3 + 0.25 * i) + n * w * 0.6;
    shaded(p, hornPath(base, base + n * w * 1.4 + u * w * 0.5, w * 0.45, 0), c, Outline::Thin);
  }
}

void drawCogScarab(QPainter& p, const Design& d) {
  // Grown, it keeps the old mill wheel turning the way its kind rolls its
  // ball: a great broad scarab head down on its toothed forelegs, its back
  // end raised and its hind legs shoving the wheel's rim, a shield over its
  // shoulders and a curved horn on its head.
  Hexapod h = hexapodOf(d, 9);
  h.ax *= 1.45;
  h.ay *= 1.55;
  placeTrunk(h, d, h.legLen * 0.9, 2, 1.4);
  const double R = h.R;
  h.head = h.thorax + QPointF(-h.ax * 0.5 - R * 0.75, h.ay * 0.2);
  // Tipped forward on its head end, the tail raised.
  const QPointF pivot(h.head.x(), h.head.y());
  QTransform tilt;
  tilt.translate(pivot.x(), pivot.y());
  tilt.rotate(-18);
  tilt.translate(-pivot.x(), -pivot.y());
  auto on = [&](QPointF at) { return tilt.map(at); };
  // The wheel behind it, and the mill race running low under it.
  const double wr = h.ay * 1.15;
  const QPointF tail = on(h.abdomen + QPointF(h.ax * 0.95, 0));
  const QPointF wc(tail.x() + wr * 0.55, -wr * 1.12);
  {
    const SceneryLayer scenery(p, d);
    shaded(p,
           roundedPolygon({QPointF(wc.x() - wr * 0.9, 0), QPointF(wc.x() - wr * 0.9, -wr * 0.2),
                           QPointF(wc.x() + wr * 1.3, -wr * 0.2), QPointF(wc.x() + wr * 1.3, 0)},
                          0.05),
           QColor(130, 180, 214), Outline::Thin);
    for (int i = 0; i < 3; ++i)
      stroke(p,
             smoothOpen({QPointF(wc.x() - wr * (0.7 - 0.7 * i), -wr * 0.1),
                         QPointF(wc.x() - wr * (0.5 - 0.7 * i), -wr * 0.14),
                         QPointF(wc.x() - wr * (0.3 - 0.7 * i), -wr * 0.1)}),
             kWaterBlue, 1.4);
  }
  millWheel(p, wc, wr);
  // Legs drawn outside the tilt so that their feet stay on the ground: the
  // hind pair up on the wheel's rim, the middle pair braced, the toothed
  // front pair dug in ahead of its head.
  auto legs = [&](Side side) {
    const double off = legOffset(side);
    const QColor c = sided(h.legC, side);
    const double w = 3.6 + 0.6 * h.g;
    const QPointF hindRoot = on(h.abdomen + QPointF(h.ax * 0.2 + off, h.ay * 0.55));
    const QPointF rimAt = wc + rotated(QPointF(-wr * 1.02, 0), side == Side::Far ? -35 : -20);
    jointedLeg(p, hindRoot, (hindRoot + rimAt) / 2 + QPointF(-h.legLen * 0.1, h.legLen * 0.75), rimAt, w, c);
    const QPointF midRoot = on(h.thorax + QPointF(h.ax * 0.25 + off, h.ay * 0.6));
    const QPointF midFoot(midRoot.x() + h.legLen * 0.5, -1);
    jointedLeg(p, midRoot, midRoot + QPointF(h.legLen * 0.7, h.legLen * 0.15), midFoot, w, c);
    const QPointF foreRoot = on(h.thorax + QPointF(-h.ax * 0.2 + off, h.ay * 0.55));
    const QPointF foreFoot(h.head.x() - R * 1.3 - off, -1);
    toothedLeg(p, foreRoot, foreRoot + QPointF(-h.legLen * 0.2, h.legLen * 0.45), foreFoot, w * 1.1, c);
  };
  legs(Side::Far);
  p.save();
  p.setTransform(tilt, true);
  // Broad wing cases, square-shouldered and round behind, ribbed along
  // their length, with the works of its gears at the seam.
  const QPointF t = h.thorax, a = h.abdomen;
  const double ax = h.ax, ay = h.ay;
  // Its wings half open from under the cases as it heaves, ready to fly.
  for (Side side : {Side::Far, Side::Near}) {
    const QPointF root = t + QPointF(ax * 0.35, -ay * 0.95);
    const double ang = side == Side::Far ? -28 : -10;
    clearWing(p, root, root + rotated(QPointF(ax * 1.5, 0), ang), ay * 0.32, side);
  }
  QPainterPath cases = smoothClosed({t + QPointF(ax * 0.02, -ay * 1.0), a + QPointF(ax * 0.05, -ay * 1.2),
                                     a + QPointF(ax * 0.85, -ay * 0.75), a + QPointF(ax * 1.0, ay * 0.1),
                                     a + QPointF(ax * 0.2, ay * 0.72), t + QPointF(ax * 0.05, ay * 0.7)});
  shaded(p, cases, h.body);
  for (int i = 1; i <= 3; ++i) {
    const double v = -0.85 + 0.38 * i;
    stroke(p,
           smoothOpen({t + QPointF(ax * 0.12, ay * v), a + QPointF(ax * 0.2, ay * (v - 0.1)),
                       a + QPointF(ax * 0.8, ay * v * 0.6)}),
           withAlpha(inkFor(h.body), 90), 0.9);
  }
  caseSeam(p, d, h, cases);
  // The shield over its shoulders, riveted.
  QPainterPath shield = smoothClosed({t + QPointF(-ax * 0.45, -ay * 0.15), t + QPointF(-ax * 0.3, -ay * 0.8),
                                      t + QPointF(ax * 0.05, -ay * 0.98), t + QPointF(ax * 0.14, -ay * 0.2),
                                      t + QPointF(ax * 0.05, ay * 0.55), t + QPointF(-ax * 0.35, ay * 0.45)});
  shaded(p, shield, shade(h.body, 0.06));
  for (int i = 0; i < 5; ++i)
    flat(p, ellipsePath(t + QPointF(-ax * 0.32 + i * ax * 0.09, -ay * (0.6 - 0.04 * (i % 2))), 1.8, 1.8),
         shade(d.pal.horn, 0.3), Outline::Thin);
  roundHead(p, d, h, 0.6, Feelers::Clubbed, h.body);
  // The rake of its head, toothed like its forelegs, and its curved horn.
  for (int i = 0; i < 3; ++i)
    shaded(p,
           hornPath(h.head + QPointF(-R * 0.7, R * (0.1 + 0.28 * i)), h.head + QPointF(-R * 1.25, R * (0.05 + 0.3 * i)),
                    R * 0.14, 0),
           shade(h.body, -0.2), Outline::Thin);
  shaded(p, hornPath(h.head + QPointF(-R * 0.2, -R * 0.6), h.head + QPointF(-R * 0.9, -R * 2.6), R * 0.45, R * 0.5),
         shade(h.body, -0.25));
  insectFace(p, d, h);
  p.restore();
  legs(Side::Near);
  drawTypeMotifs(p, d, wc + QPointF(0, -wr * 1.9), on(h.head) + QPointF(-R * 0.4, -R * 3.4), 11 + 5 * h.g);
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
