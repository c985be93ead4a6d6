// Titans: the blocky figures of rock and metal (the slag line's brute and
// titan among them) and the moss titan, and the dispatch for all stone.

#include <cmath>
#include <vector>

#include "creature_parts.h"
#include "creature_plans.h"
#include "drawing_constants.h"
#include "plans_stone.h"
#include "rng.h"
#include "scenery.h"

namespace artgen {

void drawEmberCracks(QPainter& p, const QPainterPath& hide, QPointF c, double w, double h, std::uint64_t seed) {
  Rng rng(seed + 91);
  QPainterPath cracks;
  for (int k = 0; k < 4; ++k) {
    QPointF at = c + QPointF(w * rng.range(-0.35, 0.35), h * rng.range(-0.4, 0.3));
    cracks.moveTo(at);
    for (int i = 0; i < 3; ++i) {
      at += QPointF(w * rng.range(-0.14, 0.14), h * rng.range(0.06, 0.16));
      cracks.lineTo(at);
    }
  }
  p.save();
  p.setClipPath(hide, Qt::IntersectClip);
  stroke(p, cracks, QColor(255, 150, 40, 120), 5.0);
  stroke(p, cracks, QColor(255, 214, 90), 1.8);
  p.restore();
}

namespace {

// Volcanic cones on a slag titan's shoulders, their craters glowing; a
// titan's smoke.
void volcanicCones(QPainter& p, QPointF bc, double W, double H, double g, const QColor& stone) {
  for (int s : {-1, 1}) {
    const QPointF base = bc + QPointF(s * W * 0.36, -H * 0.42);
    const double cw = W * (0.12 + 0.06 * g), ch = H * (0.2 + 0.25 * g);
    QPainterPath cone = roundedPolygon({base + QPointF(-cw, ch * 0.3), base + QPointF(-cw * 0.35, -ch),
                                        base + QPointF(cw * 0.35, -ch), base + QPointF(cw, ch * 0.3)},
                                       0.15);
    shaded(p, cone, shade(stone, -0.15));
    flat(p, ellipsePath(base + QPointF(0, -ch), cw * 0.35, cw * 0.12), QColor(255, 190, 70), Outline::Thin);
    if (g > 0.9)
      for (int k = 0; k < 2; ++k)
        shaded(p,
               ellipsePath(base + QPointF(s * cw * 0.3 * k, -ch - cw * (0.5 + 0.6 * k)), cw * (0.3 + 0.12 * k),
                           cw * (0.26 + 0.1 * k)),
               QColor(120, 112, 110), Outline::Thin);
  }
}

// Rivers of molten rock running down channels from a titan's shoulders.
void lavaRivers(QPainter& p, const QPainterPath& hide, QPointF bc, double W, double H) {
  for (int s : {-1, 1}) {
    QPainterPath river = tube({bc + QPointF(s * W * 0.3, -H * 0.5), bc + QPointF(s * W * 0.42, -H * 0.1),
                               bc + QPointF(s * W * 0.36, H * 0.3)},
                              {W * 0.05, W * 0.045, W * 0.03});
    p.save();
    p.setClipPath(hide, Qt::IntersectClip);
    flat(p, river, QColor(255, 170, 50), Outline::Thin);
    p.restore();
  }
}

// A titan's arms and boulder fists: they hang longer and the fists grow
// heavier in later stages, and each family holds them its own way: hanging,
// raised, or one of each.
void boulderArms(QPainter& p, const Design& d, QPointF bc, double W, double H, const QColor& stone) {
  const double g = d.growth;
  for (int s : {-1, 1}) {
    QPointF shoulder = bc + QPointF(s * W * 0.5, -H * 0.22);
    const bool raised = d.variant == 1 || (d.variant == 2 && s < 0);
    QPointF fist = raised ? bc + QPointF(s * W * 0.75, -H * (0.75 + 0.2 * g))
                          : bc + QPointF(s * W * (0.62 + 0.14 * g), H * (0.05 + 0.35 * g));
    shaded(p, capsule(shoulder, fist, W * 0.13, W * 0.1), shade(stone, -0.08));
    shaded(p,
           smoothClosed({fist + QPointF(-W * 0.13, -W * 0.08), fist + QPointF(0, -W * 0.15),
                         fist + QPointF(W * 0.14, -W * 0.05), fist + QPointF(W * 0.1, W * 0.12),
                         fist + QPointF(-W * 0.1, W * 0.12)}),
           shade(stone, 0.05));
  }
}

// A titan's head: a rough block that shrinks against the body as it grows.
void titanHead(QPainter& p, const Design& d, QPointF head, double R, const QColor& stone) {
  QPainterPath skull = roundedPolygon(
      {head + QPointF(-R, R * 0.3), head + QPointF(-R * 0.8, -R * 0.7), head + QPointF(R * 0.2, -R * 0.9),
       head + QPointF(R, -R * 0.4), head + QPointF(R * 0.85, R * 0.5), head + QPointF(0, R * 0.6)},
      0.25);
  shaded(p, skull, stone);
  if (d.feature == Feature::Embers) drawEmberCracks(p, skull, head, R * 1.6, R * 1.4, d.seed + 5);
  double er = R * 0.25 * eyeScale(d);
  for (int s : {-1, 1})
    eye(p, head + QPointF(s * R * 0.42 - R * 0.08, -R * 0.05), er, EyeLook::Sharp, QColor(240, 200, 60));
  stroke(p, smoothOpen({head + QPointF(-R * 0.3, R * 0.38), head + QPointF(R * 0.2, R * 0.36)}), inkFor(stone), 1.4);
}

// The moss cap of a moss titan, hanging down the stone in long strands.
void mossCap(QPainter& p, const Design& d, const QPainterPath& slab, QPointF bc, double W, double H) {
  std::vector<QPointF> m{bc + QPointF(-W * 0.7, -H * 0.7), bc + QPointF(W * 0.7, -H * 0.7)};
  for (int i = 0; i <= 12; ++i)
    m.push_back(bc +
                QPointF(W * (0.6 - 1.2 * i / 12.0), -H * 0.26 + (i % 2 ? H * 0.12 : 0) + H * 0.06 * std::sin(i * 1.9)));
  clippedFill(p, slab, roundedPolygon(m, 0.3), d.pal.body);
  QPainterPath fuzz;
  for (int i = 0; i < 9; ++i)
    fuzz.addEllipse(
        bc + QPointF(W * (-0.4 + 0.1 * i), -H * (0.5 + 0.05 * std::sin(i * 0.9 + 1.2)) - (i == 4 ? H * 0.04 : 0)),
        W * 0.07, W * 0.055);
  shaded(p, fuzz.subtracted(slab), shade(d.pal.body, -0.05), Outline::Thin);
  clippedFill(p, slab, ellipsePath(bc + QPointF(-W * 0.12, -H * 0.45), W * 0.3, H * 0.05), shade(d.pal.body, 0.25));
  for (int i = 0; i < 5; ++i) {
    QPointF top = bc + QPointF(W * (-0.36 + 0.18 * i), -H * (0.3 - 0.08 * (i % 2)));
    stroke(p, smoothOpen({top, top + QPointF(W * 0.02, H * (0.1 + 0.05 * (i % 3)))}), shade(d.pal.body, -0.15), 2.4);
  }
}

// A tree that has taken root on a moss titan's crown after its years in one
// field, and ferns at its feet like those its younger self gathered.
void crownTreeAndFerns(QPainter& p, const Design& d, QPointF bc, double W, double H) {
  const QPointF root = bc + QPointF(W * 0.28, -H * 0.52);
  stroke(p, smoothOpen({root, root + QPointF(W * 0.18, -H * 0.12), root + QPointF(W * 0.42, -H * 0.2)}),
         QColor(96, 70, 46), 5.0);
  stroke(p, smoothOpen({root + QPointF(W * 0.16, -H * 0.11), root + QPointF(W * 0.2, -H * 0.26)}), QColor(96, 70, 46),
         3.0);
  const QColor leaves = mix(QColor(80, 150, 60), d.pal.second, 0.3);
  for (int i = 0; i < 5; ++i)
    shaded(p, ellipsePath(root + QPointF(W * (0.05 + 0.16 * i), -H * (0.26 + 0.06 * (i % 2))), W * 0.2, W * 0.15),
           i % 2 ? shade(leaves, -0.1) : leaves);
  const QColor fern = mix(d.pal.second, kFernGreen, 0.5);
  for (int s : {-1, 1}) {
    QPointF base(s * W * 0.62, -2);
    for (int k = -1; k <= 1; ++k)
      shaded(p,
             leafPath(base, base + QPointF(s * W * 0.12 * k + s * W * 0.06, -H * (0.14 + 0.04 * (k == 0))), W * 0.05),
             fern, Outline::Thin);
  }
}

// The black footprints a slag brute leaves, cooling, behind it.
void blackFootprints(QPainter& p, double W) {
  for (int i = 0; i < 3; ++i) {
    const QPointF at(W * (0.85 + 0.15 * i), -2 - (i % 2) * 3);
    flat(p, ellipsePath(at, W * 0.08, 2.6), QColor(40, 34, 34), Outline::None);
    if (i == 0) flat(p, ellipsePath(at, W * 0.04, 1.2), QColor(255, 150, 50), Outline::None);
  }
}

}  // namespace

void drawTitan(QPainter& p, const Design& d) {
  const double g = d.growth;
  const double W = 52 + 30 * d.bulk + 16 * g;
  const double H = (44 + 22 * d.stretch) * (0.85 + 0.4 * g);
  const double legH = (8 + 12 * d.legLength) * (0.7 + 0.6 * g);
  const QPointF bc(0, -(legH + H * 0.5));
  Rng rng(d.seed + 41);
  auto jitter = [&](double x, double y) {
    return bc + QPointF((x + rng.range(-0.04, 0.04)) * W, (y + rng.range(-0.04, 0.04)) * H);
  };
  const bool metal = d.pal.body.saturation() < 60;
  const QColor stone = d.pal.body;
  for (int s : {-1, 1}) {
    QPointF hip = bc + QPointF(s * W * 0.24, H * 0.35);
    QPainterPath leg;
    leg.addRoundedRect(QRectF(hip.x() - W * 0.12, hip.y(), W * 0.24, -hip.y() - 1), 4, 4);
    shaded(p, leg, shade(stone, -0.12));
  }
  std::vector<QPointF> pts{jitter(-0.5, -0.35), jitter(-0.2, -0.52), jitter(0.22, -0.5), jitter(0.5, -0.3),
                           jitter(0.52, 0.25),  jitter(0.3, 0.5),    jitter(-0.3, 0.5),  jitter(-0.52, 0.22)};
  QPainterPath rounded = roundedPolygon(pts, 0.22);
  if (d.feature == Feature::Embers) volcanicCones(p, bc, W, H, g, stone);
  shaded(p, rounded, stone);
  if (metal) {
    for (double x : {-0.32, 0.32})
      for (double y : {-0.3, 0.3})
        flat(p, ellipsePath(bc + QPointF(x * W, y * H), 2.2, 2.2), shade(stone, 0.35), Outline::Thin);
  } else {
    QPainterPath cracks;
    cracks.moveTo(bc + QPointF(W * 0.18, -H * 0.48));
    cracks.lineTo(bc + QPointF(W * 0.1, -H * 0.25));
    cracks.lineTo(bc + QPointF(W * 0.22, -H * 0.1));
    cracks.moveTo(bc + QPointF(-W * 0.45, H * 0.1));
    cracks.lineTo(bc + QPointF(-W * 0.3, H * 0.2));
    stroke(p, cracks, inkFor(stone), 1.2);
  }
  clippedFill(p, rounded, ellipsePath(bc + QPointF(0, H * 0.25), W * 0.28, H * 0.2), mix(stone, d.pal.second, 0.35));
  if (d.feature == Feature::Embers) {
    drawEmberCracks(p, rounded, bc, W, H, d.seed);
    if (g > 0.9) lavaRivers(p, rounded, bc, W, H);
  }
  boulderArms(p, d, bc, W, H, stone);
  const QPointF head = bc + QPointF(-W * 0.02, -H * 0.52);
  const double headR = W * 0.28 * (1.25 - 0.4 * g);
  titanHead(p, d, head, headR, stone);
  drawTypeMotifs(p, d, bc + QPointF(-W * 0.45, -H * 0.75), bc + QPointF(W * 0.5, -H * 0.7), 13 + 5 * g);
}

void drawSlagBrute(QPainter& p, const Design& d) {
  // The grown imp: a hulking upright brute, its small horned head sunk
  // between massive shoulders, long thick arms ending in heavy fists,
  // lava from its bath still dripping off it; black footprints cool behind.
  const double g = d.growth;
  const QColor stone = d.pal.body, dark = shade(stone, -0.14);
  const double W = 44 + 10 * d.bulk;  // half the span of its shoulders
  const double legH = 20;
  const double hipY = -legH, shoulderY = -legH - 78;
  {
    const SceneryLayer scenery(p, d);
    blackFootprints(p, W * 1.2);
  }
  // Short thick legs, planted wide, on broad flat feet.
  for (int s : {-1, 1}) {
    shaded(p, capsule(QPointF(s * W * 0.34, hipY - 6), QPointF(s * W * 0.4, -6), W * 0.22, W * 0.2), dark);
    shaded(p,
           roundedPolygon({QPointF(s * W * 0.4 - W * 0.26, 0), QPointF(s * W * 0.4 - W * 0.2, -W * 0.2),
                           QPointF(s * W * 0.4 + W * 0.22, -W * 0.2), QPointF(s * W * 0.4 + W * 0.3, 0)},
                          0.3),
           shade(stone, -0.2));
  }
  // Far arm behind the body, hanging long.
  auto arm = [&](int s, const QColor& col) {
    // One fist hangs by its feet; the other is raised, shaken at whoever comes near.
    const bool raised = s < 0;
    const QPointF shoulder(s * W * 0.86, shoulderY + 12);
    const QPointF elbow = raised ? QPointF(s * W * 1.3, shoulderY - 6) : QPointF(s * W * 1.12, shoulderY + 46);
    const QPointF fist = raised ? QPointF(s * W * 1.05, shoulderY - 50) : QPointF(s * W * 1.08, -W * 0.3);
    shaded(p, tube({shoulder, elbow, fist}, {W * 0.26, W * 0.22, W * 0.2}), col);
    QPainterPath knuckles = roundedPolygon(
        {fist + QPointF(-W * 0.3, -W * 0.12), fist + QPointF(-W * 0.18, -W * 0.32), fist + QPointF(W * 0.2, -W * 0.32),
         fist + QPointF(W * 0.32, -W * 0.08), fist + QPointF(W * 0.22, W * 0.26), fist + QPointF(-W * 0.22, W * 0.26)},
        0.3);
    shaded(p, knuckles, shade(stone, 0.05));
    drawEmberCracks(p, knuckles, fist, W * 0.5, W * 0.5, d.seed + 11 + s);
    for (int k = 0; k < 2 && !raised; ++k) {
      const QPointF drip = fist + QPointF(s * W * (0.05 + 0.12 * k), W * 0.2);
      stroke(p, smoothOpen({drip, drip + QPointF(0, W * (0.12 + 0.08 * k))}), QColor(255, 160, 50), 2.6);
    }
  };
  // A broad chest tapering to the hips, of slag lumps with glowing seams.
  QPainterPath torso = roundedPolygon(
      {QPointF(-W * 0.95, shoulderY + 4), QPointF(-W * 0.5, shoulderY - 10), QPointF(W * 0.5, shoulderY - 10),
       QPointF(W * 0.95, shoulderY + 4), QPointF(W * 0.7, shoulderY + 44), QPointF(W * 0.45, hipY + 2),
       QPointF(-W * 0.45, hipY + 2), QPointF(-W * 0.7, shoulderY + 44)},
      0.25);
  shaded(p, torso, stone);
  clippedFill(p, torso, ellipsePath(QPointF(0, shoulderY + 40), W * 0.5, W * 0.42), mix(stone, d.pal.second, 0.3));
  QPainterPath seams;
  seams.moveTo(0, shoulderY + 4);
  seams.lineTo(W * 0.04, shoulderY + 30);
  seams.moveTo(-W * 0.55, shoulderY + 26);
  seams.lineTo(W * 0.55, shoulderY + 26);
  seams.moveTo(-W * 0.42, hipY - 14);
  seams.lineTo(W * 0.42, hipY - 14);
  p.save();
  p.setClipPath(torso, Qt::IntersectClip);
  stroke(p, seams, QColor(255, 150, 40, 120), 4.5);
  stroke(p, seams, QColor(255, 206, 90), 1.6);
  p.restore();
  drawEmberCracks(p, torso, QPointF(0, shoulderY + 40), W * 1.2, W * 1.1, d.seed);
  arm(-1, shade(stone, -0.08));
  arm(1, shade(stone, -0.04));
  // Massive shoulders, humped up on either side of the head.
  for (int s : {-1, 1}) {
    QPainterPath hump = ellipsePath(QPointF(s * W * 0.72, shoulderY + 2), W * 0.4, W * 0.32);
    shaded(p, hump, shade(stone, 0.04));
    drawEmberCracks(p, hump, QPointF(s * W * 0.72, shoulderY), W * 0.6, W * 0.4, d.seed + 21 + s);
  }
  // A small head sunk low between them, with the imp's horns grown thick.
  const double headR = W * 0.3;
  const QPointF head(0, shoulderY - headR * 0.35);
  for (int s : {-1, 1})
    shaded(p,
           hornPath(head + QPointF(s * headR * 0.5, -headR * 0.6), head + QPointF(s * headR * 1.2, -headR * 1.5),
                    headR * 0.26, -s * headR * 0.2),
           QColor(58, 44, 42), Outline::Thin);
  titanHead(p, d, head, headR, stone);
  drawTypeMotifs(p, d, QPointF(-W * 1.3, shoulderY - 20), QPointF(W * 1.35, shoulderY - 14), 13 + 5 * g);
}

void drawMossTitan(QPainter& p, const Design& d) {
  const double g = d.growth;
  const double W = 72 + 12 * d.bulk;
  const double H = 124 + 16 * d.stretch;
  const double legH = 12;
  const QPointF bc(0, -(legH + H * 0.5));
  Rng rng(d.seed + 43);
  const QColor stone = mix(kFieldStone, d.pal.body, 0.12);
  for (int s : {-1, 1}) {
    QPainterPath leg;
    leg.addRoundedRect(QRectF(s * W * 0.24 - W * 0.14, bc.y() + H * 0.4, W * 0.28, -(bc.y() + H * 0.4) - 1), 5, 5);
    shaded(p, leg, shade(stone, -0.15));
  }
  auto at = [&](double x, double y) {
    return bc + QPointF((x + rng.range(-0.02, 0.02)) * W, (y + rng.range(-0.01, 0.01)) * H);
  };
  // A slab that stands straight, a little wider at the shoulders, its top worn round.
  QPainterPath slab = roundedPolygon({at(-0.36, -0.5), at(0.02, -0.55), at(0.38, -0.49), at(0.5, -0.22), at(0.44, 0.2),
                                      at(0.48, 0.47), at(-0.48, 0.47), at(-0.44, 0.2), at(-0.5, -0.24)},
                                     0.18);
  shaded(p, slab, stone);
  // Weathered seams down the stone.
  QPainterPath seams;
  seams.moveTo(bc + QPointF(W * 0.22, -H * 0.05));
  seams.lineTo(bc + QPointF(W * 0.16, H * 0.15));
  seams.lineTo(bc + QPointF(W * 0.25, H * 0.32));
  seams.moveTo(bc + QPointF(-W * 0.3, H * 0.12));
  seams.lineTo(bc + QPointF(-W * 0.2, H * 0.28));
  stroke(p, seams, inkFor(stone), 1.2);
  for (int i = 0; i < 5; ++i)
    flat(p, ellipsePath(bc + QPointF(W * rng.range(-0.35, 0.35), H * rng.range(0.0, 0.4)), W * 0.03, W * 0.025),
         shade(stone, -0.3), Outline::None);
  mossCap(p, d, slab, bc, W, H);
  // Arms hang straight down its sides, boulder fists by its knees.
  for (int s : {-1, 1}) {
    QPointF shoulder = bc + QPointF(s * W * 0.5, -H * 0.2);
    QPointF fist = bc + QPointF(s * W * 0.66, H * 0.22);
    shaded(p, capsule(shoulder, fist, W * 0.13, W * 0.11), shade(stone, -0.08));
    shaded(p,
           smoothClosed({fist + QPointF(-W * 0.14, -W * 0.02), fist + QPointF(0, -W * 0.1),
                         fist + QPointF(W * 0.14, -W * 0.02), fist + QPointF(W * 0.11, W * 0.16),
                         fist + QPointF(-W * 0.11, W * 0.16)}),
           shade(stone, 0.05));
    clippedFill(p, capsule(shoulder, fist, W * 0.13, W * 0.11), ellipsePath(shoulder, W * 0.2, W * 0.14), d.pal.body);
  }
  // Its face is carved into the stone under the moss: deep-set eyes, a long mouth.
  const QPointF face = bc + QPointF(-W * 0.04, -H * 0.17);
  for (int s : {-1, 1}) {
    flat(p, ellipsePath(face + QPointF(s * W * 0.17, 0), W * 0.11, W * 0.08), shade(stone, -0.35), Outline::None);
    eye(p, face + QPointF(s * W * 0.17, W * 0.01), W * 0.07 * eyeScale(d), EyeLook::Sleepy, QColor(240, 200, 60));
  }
  stroke(p, smoothOpen({face + QPointF(-W * 0.15, W * 0.26), face + QPointF(W * 0.15, W * 0.26)}), inkFor(stone), 1.6);
  crownTreeAndFerns(p, d, bc, W, H);
  drawTypeMotifs(p, d, bc + QPointF(-W * 0.85, -H * 0.55), bc + QPointF(W * 0.9, -H * 0.4), 13 + 5 * g);
}

}  // namespace artgen
