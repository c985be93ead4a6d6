// Soft things with tentacles: jellies, polyps, anemones, the hydra and the squid.

#include "plans_tentacled.h"

#include <QRadialGradient>
#include <cmath>
#include <tuple>
#include <vector>

#include "creature_parts.h"
#include "creature_plans.h"
#include "drawing_constants.h"
#include "scenery.h"

namespace artgen {

namespace {

// A tentacle hanging or waving from `root`, `len` long, swaying by `sway`.
QPainterPath tentacle(QPointF root, double len, double angleDeg, double sway, double width) {
  std::vector<QPointF> c;
  std::vector<double> r;
  for (int i = 0; i <= 5; ++i) {
    double t = i / 5.0;
    QPointF along = rotated(QPointF(0, len * t), angleDeg);
    QPointF side = rotated(QPointF(std::sin(t * 5.0 + sway) * len * 0.08, 0), angleDeg);
    c.push_back(root + along + side);
    r.push_back(width * (1.0 - 0.75 * t));
  }
  return tube(c, r);
}

}  // namespace

namespace {

// A bell jelly's dome: a bell shape, flared at the rim, its clapper of a
// tentacle hanging inside.
QPainterPath bellDome(QPointF bell, double R) {
  return smoothClosed({bell + QPointF(-R * 1.05, R * 0.45), bell + QPointF(-R * 0.7, R * 0.05),
                       bell + QPointF(-R * 0.6, -R * 0.6), bell + QPointF(0, -R * 1.0),
                       bell + QPointF(R * 0.6, -R * 0.6), bell + QPointF(R * 0.7, R * 0.05),
                       bell + QPointF(R * 1.05, R * 0.45), bell + QPointF(0, R * 0.3)});
}

// A young bell jelly, no bigger than a teacup, ringing softly as the waves
// knock it against two others of its kind.
void ringingJelly(QPainter& p, const Design& d) {
  const double R = 30 + 8 * d.bulk;
  const QPointF bell(0, -(R * 2.4));
  for (int s : {-1, 1}) {
    // Its neighbours, smaller and further off.
    const QPointF at = bell + QPointF(s * R * 1.5, R * (0.3 + 0.7 * (s > 0)));
    for (int k = 0; k < 3; ++k)
      shaded(p, tentacle(at + QPointF(-R * 0.25 + R * 0.25 * k, R * 0.15), R * 0.9, 0, k * 1.1 + s, R * 0.05),
             withAlpha(mix(d.pal.second, d.pal.belly, 0.4), 170), Outline::Thin);
    p.save();
    p.setOpacity(0.6);
    shaded(p, bellDome(at, R * 0.45), shade(d.pal.body, 0.2));
    p.restore();
  }
  for (int i = 0; i < 5; ++i)
    shaded(p,
           tentacle(bell + QPointF(-R * 0.7 + R * 0.35 * i, R * 0.4), R * (1.1 + 0.2 * (i % 2)), 0, i * 1.3, R * 0.07),
           mix(d.pal.second, d.pal.belly, 0.4), Outline::Thin);
  // The clapper.
  shaded(p, tentacle(bell + QPointF(0, R * 0.1), R * 0.6, 0, 0, R * 0.12), shade(d.pal.second, 0.2), Outline::Thin);
  shaded(p, ellipsePath(bell + QPointF(0, R * 0.72), R * 0.14, R * 0.14), shade(d.pal.second, 0.35), Outline::Thin);
  const QPainterPath dome = bellDome(bell, R);
  p.save();
  p.setOpacity(0.92);
  shaded(p, dome, d.pal.body);
  p.restore();
  gloss(p, dome.boundingRect(), 1.4);
  drawFace(p, d, bell + QPointF(0, -R * 0.3), R * 0.55);
  // The soft ring it gives.
  for (int k = 0; k < 2; ++k) {
    const double r = R * (1.25 + 0.25 * k);
    const QPainterPath arc = arcPath(bell, r, 55, 70);
    stroke(p, arc, QColor(120, 160, 220, 200 - 60 * k), 1.6);
  }
  drawTypeMotifs(p, d, bell + QPointF(-R * 1.6, -R * 1.1), bell + QPointF(R * 1.6, -R * 1.0), 12);
}

// A grown veil jelly drifts through deep water, its long veil trailing
// behind it and glowing blue, lighting a path.
void veilJelly(QPainter& p, const Design& d) {
  const double g = d.growth;
  const double R = 40 + 10 * d.bulk;
  const QPointF bell(-R * 0.9, -(R * 3.0));
  const QColor glowC(120, 200, 255);
  // The lit path behind it, in soft dots.
  for (int i = 0; i < 7; ++i) {
    const double t = i / 6.0;
    const QPointF at = bell + QPointF(R * (0.8 + 2.0 * t), R * (1.2 + 1.4 * t));
    flat(p, ellipsePath(at, R * (0.1 - 0.06 * t), R * (0.1 - 0.06 * t)),
         withAlpha(glowC, static_cast<int>(200 - 140 * t)), Outline::None);
  }
  // The veil: a long frilled sheet streaming back and down from the rim.
  std::vector<QPointF> veil{bell + QPointF(-R * 0.6, R * 0.25)};
  for (int i = 0; i <= 8; ++i) {
    const double t = i / 8.0;
    veil.push_back(bell + QPointF(-R * 0.3 + R * 2.2 * t, R * (0.9 + 1.6 * t) + (i % 2 ? R * 0.2 : 0)));
  }
  veil.push_back(bell + QPointF(R * 2.2, R * 2.0));
  for (int i = 8; i >= 0; --i) {
    const double t = i / 8.0;
    veil.push_back(bell + QPointF(R * 0.5 + R * 1.8 * t, R * (0.4 + 1.1 * t)));
  }
  p.save();
  p.setOpacity(0.72);
  shaded(p, smoothClosed(veil), mix(d.pal.second, glowC, 0.4), Outline::Thin);
  p.restore();
  for (int i = 0; i < 6; ++i)
    shaded(
        p,
        tentacle(bell + QPointF(-R * 0.6 + R * 0.24 * i, R * 0.25), R * (1.6 + 0.3 * (i % 2)), -20, i * 1.3, R * 0.06),
        mix(d.pal.second, d.pal.belly, 0.4), Outline::Thin);
  p.save();
  p.translate(bell);
  p.rotate(-24);
  p.translate(-bell);
  QPainterPath dome =
      smoothClosed({bell + QPointF(-R, R * 0.3), bell + QPointF(-R * 0.85, -R * 0.5), bell + QPointF(0, -R * 0.95),
                    bell + QPointF(R * 0.85, -R * 0.5), bell + QPointF(R, R * 0.3), bell + QPointF(R * 0.5, R * 0.18),
                    bell + QPointF(0, R * 0.32), bell + QPointF(-R * 0.5, R * 0.18)});
  p.save();
  p.setOpacity(0.92);
  shaded(p, dome, d.pal.body);
  p.restore();
  gloss(p, dome.boundingRect(), 1.4);
  drawFace(p, d, bell + QPointF(0, -R * 0.1), R * 0.6);
  p.restore();
  drawTypeMotifs(p, d, bell + QPointF(-R * 1.3, -R * 1.0), bell + QPointF(R * 2.2, R * 0.4), 12 + 5 * g);
}

}  // namespace

void drawJelly(QPainter& p, const Design& d) {
  if (d.stage == 1) return ringingJelly(p, d);
  veilJelly(p, d);
}

namespace {

// The rock in a tide pool that a polyp or an anemone holds on to.
void tideRock(QPainter& p, const Design& d, double halfWidth, double height) {
  const SceneryLayer scenery(p, d);
  shaded(p,
         roundedPolygon(
             {QPointF(-halfWidth, 0), QPointF(-halfWidth * 0.78, -height), QPointF(-halfWidth * 0.1, -height * 1.12),
              QPointF(halfWidth * 0.7, -height * 1.05), QPointF(halfWidth, 0)},
             0.35),
         QColor(150, 140, 140));
}

// An arm that curls as it goes: from `root` heading `dirDeg` (0 up, positive
// to the right), bending by `curlDeg` over its length.
QPainterPath curlingArm(QPointF root, double dirDeg, double curlDeg, double len, double width) {
  std::vector<QPointF> c{root};
  std::vector<double> r{width};
  QPointF at = root;
  constexpr int kSteps = 6;
  for (int i = 1; i <= kSteps; ++i) {
    const double t = static_cast<double>(i) / kSteps;
    at += rotated(QPointF(0, -len / kSteps), dirDeg + curlDeg * t * t);
    c.push_back(at);
    r.push_back(width * (1.0 - 0.7 * t));
  }
  return tube(c, r);
}

// A young polyp: a small soft tube standing upright on a short stalk, its
// foot fixed to the rock, its mouth at the top ringed by a crown of short
// tentacles that wave stinging threads; its face is on the tube itself.
void youngPolyp(QPainter& p, const Design& d) {
  const double R = 15 + 3 * d.bulk;
  tideRock(p, d, R * 2.3, R * 0.7);
  const QPointF foot(-R * 0.2, -R * 0.74);
  const QPointF rim = foot + QPointF(0, -R * 3.0);
  const double rimW = R * 0.66, rimH = R * 0.22;
  constexpr int kArms = 11;
  // Round the rim from the back (i = 0); each arm stands up and curls out a little.
  auto arm = [&](int i) {
    const double a = kPi * 2 * i / kArms;
    const QPointF root = rim + QPointF(std::sin(a) * rimW * 0.9, -std::cos(a) * rimH * 0.8);
    const double dir = std::sin(a) * 78, curl = std::sin(a) * 80 + (i % 2 ? 14 : -14);
    return std::tuple{root, dir, curl, std::cos(a) < 0};
  };
  auto drawArm = [&](int i, bool front) {
    const auto [root, dir, curl, isFront] = arm(i);
    if (isFront != front) return;
    const double len = R * (front ? 0.85 : 1.0);
    shaded(p, curlingArm(root, dir, curl, len, R * 0.16),
           front ? (i % 2 ? d.pal.second : shade(d.pal.second, 0.15)) : shade(d.pal.second, -0.12), Outline::Thin);
    const QPointF tip = root + rotated(QPointF(0, -len), dir + curl * 0.6);
    stroke(p,
           smoothOpen({tip, tip + rotated(QPointF(1.5, -R * 0.25), dir + curl),
                       tip + rotated(QPointF(-1, -R * 0.4), dir + curl)}),
           withAlpha(shade(d.pal.second, 0.4), 200), 0.9);
  };
  for (int i = 0; i < kArms; ++i) drawArm(i, false);
  // The foot, a small flat disc gripping the rock.
  shaded(p, ellipsePath(foot + QPointF(0, -R * 0.05), R * 0.7, R * 0.2), shade(d.pal.body, -0.12));
  // The tube: a short thin stalk swelling into a soft body, a little narrower at the mouth.
  const QPainterPath body = smoothClosed(
      {foot + QPointF(-R * 0.46, -R * 0.02), foot + QPointF(-R * 0.4, -R * 0.5), foot + QPointF(-R * 0.72, -R * 1.35),
       foot + QPointF(-R * 0.74, -R * 2.3), rim + QPointF(-rimW, R * 0.05), rim + QPointF(0, -rimH * 0.6),
       rim + QPointF(rimW, R * 0.05), foot + QPointF(R * 0.74, -R * 2.3), foot + QPointF(R * 0.72, -R * 1.35),
       foot + QPointF(R * 0.4, -R * 0.5), foot + QPointF(R * 0.46, -R * 0.02)});
  shaded(p, body, d.pal.body);
  clippedFill(p, body, ellipsePath(foot + QPointF(0, -R * 1.15), R * 0.42, R * 0.3), d.pal.belly);
  // Soft rings round the tube, as on a stalk that can draw itself in.
  p.save();
  p.setClipPath(body, Qt::IntersectClip);
  for (int k = 0; k < 3; ++k) {
    const QPointF at = foot + QPointF(0, -R * (0.35 + 0.22 * k));
    QPainterPath ring;
    ring.moveTo(at + QPointF(-R * 0.8, 0));
    ring.quadTo(at + QPointF(0, R * 0.12), at + QPointF(R * 0.8, 0));
    stroke(p, ring, withAlpha(shade(d.pal.body, -0.3), 130), 1.0);
  }
  p.restore();
  // The mouth, open at the top of the tube, seen a little from above.
  shaded(p, ellipsePath(rim, rimW, rimH), mix(d.pal.body, d.pal.belly, 0.4), Outline::Thin);
  flat(p, ellipsePath(rim, rimW * 0.42, rimH * 0.45), shade(d.pal.body, -0.45), Outline::None);
  for (int i = 0; i < kArms; ++i) drawArm(i, true);
  drawFace(p, d, foot + QPointF(0, -R * 1.75), R * 0.62);
  drawTypeMotifs(p, d, rim + QPointF(-R * 2.0, -R * 0.6), rim + QPointF(R * 2.0, -R * 0.4), 10);
}

// A grown anemone: a thick column holding its rock, topped by a wide flat
// disc whose rim bears a crown of many long soft tentacles spread out like
// the petals of a flower.
void grownAnemone(QPainter& p, const Design& d) {
  const double R = 30 + 8 * d.bulk;
  tideRock(p, d, R * 2.3, R * 1.0);
  const QPointF foot(0, -R * 0.95), disc(0, -R * 2.5);
  const double discW = R * 1.35, discH = R * 0.36;
  constexpr int kArms = 26;
  auto arm = [&](int i) {
    // Round the disc's rim, from the back (i = 0) to the front; each arm leans out and curls back.
    const double a = kPi * 2 * i / kArms;
    const QPointF root = disc + QPointF(std::sin(a) * discW * 0.92, -std::cos(a) * discH * 0.85);
    const double dir = std::sin(a) * 84, curl = std::sin(a) * 75 + (i % 3 - 1) * 16;
    const double front = std::cos(a) < 0 ? 1.0 : 0.0;
    return std::tuple{curlingArm(root, dir + front * std::sin(a) * 30, curl, R * (1.5 - 0.35 * front), R * 0.16),
                      front};
  };
  const QColor armA = d.pal.second, armB = shade(d.pal.second, 0.18);
  // The back arms rise behind the disc.
  for (int i = 0; i < kArms; ++i) {
    const auto [path, front] = arm(i);
    if (front == 0) shaded(p, path, i % 2 ? shade(armA, -0.12) : shade(armB, -0.1), Outline::Thin);
  }
  // The column, thick and ribbed, flaring to the disc above and to its foot below.
  const QPainterPath column = smoothClosed({foot + QPointF(-R * 0.95, R * 0.2), foot + QPointF(-R * 0.7, -R * 0.4),
                                            disc + QPointF(-R * 0.62, R * 0.9), disc + QPointF(-discW, R * 0.05),
                                            disc + QPointF(discW, R * 0.05), disc + QPointF(R * 0.62, R * 0.9),
                                            foot + QPointF(R * 0.7, -R * 0.4), foot + QPointF(R * 0.95, R * 0.2)});
  shaded(p, column, d.pal.body);
  p.save();
  p.setClipPath(column, Qt::IntersectClip);
  for (int k = -3; k <= 3; ++k)
    stroke(p,
           smoothOpen({foot + QPointF(R * 0.26 * k, R * 0.2), disc + QPointF(R * 0.2 * k, R * 0.9),
                       disc + QPointF(R * 0.42 * k, R * 0.1)}),
           withAlpha(shade(d.pal.body, -0.3), 120), 1.2);
  p.restore();
  clippedFill(p, column, ellipsePath(foot + QPointF(R * 0.25, -R * 0.6), R * 0.22, R * 0.6), d.pal.belly);
  // The disc, seen a little from above: a wide flat top, its mouth in the middle.
  const QPainterPath top = ellipsePath(disc, discW, discH);
  shaded(p, top, mix(d.pal.body, d.pal.belly, 0.35));
  stroke(p, ellipsePath(disc, discW * 0.55, discH * 0.5), withAlpha(shade(d.pal.body, -0.25), 150), 1.2);
  flat(p, ellipsePath(disc, R * 0.2, R * 0.08), shade(d.pal.body, -0.45), Outline::Thin);
  // The front arms spill over the rim towards the viewer.
  for (int i = 0; i < kArms; ++i) {
    const auto [path, front] = arm(i);
    if (front == 1) shaded(p, path, i % 2 ? armA : armB, Outline::Thin);
  }
  drawFace(p, d, foot + QPointF(0, -R * 0.85), R * 0.55);
  drawTypeMotifs(p, d, disc + QPointF(-R * 2.3, -R * 1.3), disc + QPointF(R * 2.3, -R * 0.9), 16);
}

// The lava pool a lava squid swims in; its arms trail into the molten rock.
void lavaPool(QPainter& p, QPointF c, double R) {
  QPainterPath pool = ellipsePath(c + QPointF(0, R * 2.2), R * 1.6, R * 0.5);
  QRadialGradient heat(c + QPointF(0, R * 2.2), R * 1.6);
  heat.setColorAt(0, QColor(255, 226, 110));
  heat.setColorAt(0.6, QColor(250, 130, 40));
  heat.setColorAt(1, QColor(190, 60, 30));
  p.setPen(QPen(QColor(110, 40, 20), 1.4));
  p.setBrush(heat);
  p.drawPath(pool);
}

// The near rim of the pool, drawn over the arms so that they dip into it.
void nearRim(QPainter& p, QPointF c, double R) {
  QPainterPath front = ellipsePath(c + QPointF(0, R * 2.2), R * 1.6, R * 0.5);
  QPainterPath top;
  top.addRect(QRectF(c.x() - R * 3, c.y() + R * 1.4, R * 6, R * 0.8));
  front = front.subtracted(top);
  p.setPen(QPen(QColor(110, 40, 20), 1.4));
  p.setBrush(QColor(250, 140, 44));
  p.drawPath(front);
  stroke(p, smoothOpen({c + QPointF(-R * 1.5, R * 2.2), c + QPointF(0, R * 2.36), c + QPointF(R * 1.5, R * 2.2)}),
         QColor(255, 214, 110), 1.6);
}

}  // namespace

void drawPolypStalk(QPainter& p, const Design& d) { youngPolyp(p, d); }

void drawAnemone(QPainter& p, const Design& d) { grownAnemone(p, d); }

void drawHydra(QPainter& p, const Design& d) {
  const double R = 30 + 8 * d.bulk;
  shaded(
      p,
      roundedPolygon(
          {QPointF(-R * 1.5, 0), QPointF(-R * 1.2, -R * 0.4), QPointF(R * 1.1, -R * 0.5), QPointF(R * 1.5, 0)}, 0.35),
      QColor(150, 140, 140));
  const QPointF base(0, -R * 0.8);
  const int heads = 7 + d.count % 3;
  for (int i = 0; i < heads; ++i) {
    double a = -70 + 140.0 * i / (heads - 1);
    double len = R * (1.5 + 0.6 * std::cos(radians(a)));
    QPointF tip = base + rotated(QPointF(0, -len), a);
    shaded(p, tube({base, base + rotated(QPointF(0, -len * 0.5), a * 0.7), tip}, {R * 0.22, R * 0.15, R * 0.12}),
           d.pal.body, Outline::Thin);
    shaded(p, ellipsePath(tip, R * 0.2, R * 0.16), shade(d.pal.body, 0.1), Outline::Thin);
    eye(p, tip + QPointF(-R * 0.04, -R * 0.02), R * 0.07, EyeLook::Sharp, d.pal.iris, {0, 0});
    for (int s : {-1, 1})
      stroke(p, smoothOpen({tip + QPointF(s * R * 0.1, R * 0.1), tip + QPointF(s * R * 0.18, R * 0.3)}), d.pal.second,
             1.2);
  }
  QPainterPath body = ellipsePath(base + QPointF(0, R * 0.15), R * 0.75, R * 0.5);
  shaded(p, body, d.pal.body);
  clippedFill(p, body, ellipsePath(base + QPointF(0, R * 0.5), R * 0.5, R * 0.3), d.pal.belly);
  drawTypeMotifs(p, d, base + QPointF(-R * 1.6, -R * 0.5), base + QPointF(R * 1.6, -R * 0.5), 14);
}

void drawSquid(QPainter& p, const Design& d) {
  const double R = 24 + 6 * d.bulk;
  const QPointF c(0, -(R * 3.2));
  const bool lava = d.hasType(typeOf(Motif::Flame));
  if (lava) lavaPool(p, c, R);
  // Ten arms trailing below, two of them long.
  for (int i = 0; i < 10; ++i) {
    double x = -R * 0.6 + R * 1.2 * i / 9;
    // In the lava all ten arms reach down into the pool alike.
    double len = R * (lava ? 1.75 : i == 2 || i == 7 ? 2.6 : 1.6);
    QPainterPath arm =
        tentacle(c + QPointF(x, R * 0.7), len, lava ? (x < 0 ? 30 : -30) : (x < 0 ? 12 : -12), i * 0.8, R * 0.12);
    shaded(p, arm, shade(d.pal.body, -0.1), Outline::Thin);
    if (lava) {
      // The arms glow orange towards their tips and drip sparks.
      QPainterPath hot;
      hot.addRect(QRectF(c.x() - R * 3, c.y() + R * 1.6, R * 6, R * 3));
      clippedFill(p, arm, hot, QColor(255, 170, 60));
      if (i % 3 == 0)
        flat(p, ellipsePath(c + QPointF(x * 1.2, R * (0.8 + len / R * 0.85)), 2.2, 2.6), QColor(255, 210, 80),
             Outline::None);
    }
  }
  if (lava) nearRim(p, c, R);
  // The mantle points up, with fins at its tip.
  for (int s : {-1, 1})
    shaded(p,
           smoothClosed({c + QPointF(s * R * 0.3, -R * 1.5), c + QPointF(s * R * 1.0, -R * 1.75),
                         c + QPointF(s * R * 0.4, -R * 0.9)}),
           d.pal.second);
  QPainterPath mantle =
      smoothClosed({c + QPointF(-R * 0.62, R * 0.75), c + QPointF(-R * 0.55, -R * 0.8), c + QPointF(0, -R * 2.0),
                    c + QPointF(R * 0.55, -R * 0.8), c + QPointF(R * 0.62, R * 0.75)});
  shaded(p, mantle, d.pal.body);
  QPainterPath dots;
  for (int i = 0; i < 5; ++i)
    dots.addEllipse(c + QPointF(R * (0.3 * std::sin(i * 2.1)), -R * (1.4 - 0.35 * i)), R * 0.07, R * 0.07);
  clippedFill(p, mantle, dots, d.pal.second);
  drawFace(p, d, c + QPointF(0, R * 0.3), R * 0.55);
  drawTypeMotifs(p, d, c + QPointF(-R * 1.3, -R * 1.6), c + QPointF(R * 1.3, -R * 1.4), 13);
}

}  // namespace artgen
