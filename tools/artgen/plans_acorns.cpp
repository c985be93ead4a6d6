// The acorn line: a small imp in an acorn cap, all thin limbs and mischief,
// and the knight it grows into, tall in living bark under an acorn-cap helm.
// Both keep the same green skin, pointed ears and face, and the twigs that
// sprout from the imp's cap grow into the knight's crest of oak.

#include <cmath>

#include "creature_parts.h"
#include "creature_plans.h"
#include "drawing_constants.h"
#include "motifs.h"

namespace artgen {

namespace {

const QColor kAcornCap(150, 104, 58);
const QColor kBark(122, 84, 52);

// An acorn's cup as a cap: scaled, low on the brow, a stalk on top.
QPainterPath acornCap(QPointF head, double R) {
  return smoothClosed({head + QPointF(-R * 1.12, -R * 0.25), head + QPointF(-R * 0.85, -R * 0.98),
                       head + QPointF(0, -R * 1.2), head + QPointF(R * 0.85, -R * 0.98),
                       head + QPointF(R * 1.12, -R * 0.25), head + QPointF(0, -R * 0.4)});
}

void capScales(QPainter& p, const QPainterPath& cap, QPointF head, double R, const QColor& c) {
  QPainterPath hatch;
  for (int i = -4; i <= 4; ++i) {
    hatch.moveTo(head + QPointF(i * R * 0.26 - R * 0.2, -R * 1.2));
    hatch.lineTo(head + QPointF(i * R * 0.26 + R * 0.2, -R * 0.2));
    hatch.moveTo(head + QPointF(i * R * 0.26 + R * 0.2, -R * 1.2));
    hatch.lineTo(head + QPointF(i * R * 0.26 - R * 0.2, -R * 0.2));
  }
  p.save();
  p.setClipPath(cap, Qt::IntersectClip);
  stroke(p, hatch, shade(c, -0.35), 1.0);
  p.restore();
}

// A twig with a side shoot, growing from `base` towards `tip`.
void twig(QPainter& p, QPointF base, QPointF tip, double w, int s) {
  const QPointF mid = base + (tip - base) * 0.55;
  inkedStroke(p, smoothOpen({base, mid + QPointF(s * w * 0.6, 0), tip}), kTwigBrown, w, w + 1.6);
  inkedStroke(p, smoothOpen({mid, mid + QPointF(s * w * 2.4, -w * 1.6)}), kTwigBrown, w * 0.6, w * 0.6 + 1.4);
}

// Long pointed ears swept out and up from the sides of the head.
void pointedEars(QPainter& p, const Design& d, QPointF head, double R, double len) {
  for (int s : {-1, 1}) {
    const QPointF base = head + QPointF(s * R * 0.8, -R * 0.05);
    const QPointF tip = base + QPointF(s * R * len, -R * len * 0.45);
    const QColor c = s < 0 ? sided(d.pal.body, Side::Far) : d.pal.body;
    shaded(p, hornPath(base, tip, R * 0.3, -s * R * 0.1), c);
    flat(p, hornPath(base + (tip - base) * 0.12, base + (tip - base) * 0.7, R * 0.13, -s * R * 0.05),
         mix(d.pal.belly, QColor(240, 140, 140), 0.3), Outline::None);
  }
}

// The face both stages share: eyes under slanted brows and a crooked grin,
// one tooth showing; `sly` narrows the imp's brows into mischief.
void acornFace(QPainter& p, const Design& d, QPointF head, double R, bool sly) {
  for (int s : {-1, 1}) {
    const QPointF at = head + QPointF(s * R * 0.38, R * 0.05);
    eye(p, at, R * 0.22, EyeLook::Round, d.pal.iris, {0.25, 0.05});
    const QPointF in = at + QPointF(-s * R * 0.18, -R * (sly ? 0.2 : 0.3));
    const QPointF out = at + QPointF(s * R * 0.24, -R * (sly ? 0.42 : 0.33));
    stroke(p, smoothOpen({in, out}), shade(d.pal.body, -0.55), sly ? 2.2 : 1.8);
  }
  const QPointF m = head + QPointF(R * 0.04, R * 0.52);
  QPainterPath grin;
  grin.moveTo(m + QPointF(-R * 0.42, -R * (sly ? 0.14 : 0.02)));
  grin.quadTo(m + QPointF(0, R * (sly ? 0.3 : 0.12)), m + QPointF(R * 0.46, -R * (sly ? 0.2 : 0.06)));
  if (sly) {
    grin.quadTo(m + QPointF(0, R * 0.1), m + QPointF(-R * 0.42, -R * 0.14));
    flat(p, grin, QColor(90, 30, 40), Outline::Thin);
    flat(p, hornPath(m + QPointF(R * 0.12, R * 0.04), m + QPointF(R * 0.14, R * 0.2), R * 0.07, 0),
         QColor(250, 248, 236), Outline::None);
  } else {
    stroke(p, grin, inkFor(d.pal.body), 1.6);
  }
}

// A hand of three long fingers, spread.
void spreadHand(QPainter& p, QPointF at, QPointF dir, double r, const QColor& c) {
  for (int i = -1; i <= 1; ++i)
    shaded(p, capsule(at, at + rotated(dir, 28.0 * i) * (r * 2.1), r * 0.45, r * 0.3), c, Outline::Thin);
  shaded(p, ellipsePath(at, r * 0.85, r * 0.8), c);
}

}  // namespace

void drawAcornImp(QPainter& p, const Design& d) {
  // Small and spry on thin bent legs, grinning under its acorn cap with two
  // twigs for horns sprouting through it, a thin tail with a leaf at its tip,
  // long thin arms: one leaning on the spade it buries names with, the other
  // waving, fingers spread.
  const QColor skin = d.pal.body, far = sided(skin, Side::Far);
  const QPointF hip(0, -30), neck(0, -58), head(0, -80);
  const double R = 18, limb = 3.0;
  // The tail, thin, curling up behind it to a pointed oak leaf.
  const QPointF tailTip(40, -62);
  inkedStroke(p, smoothOpen({hip + QPointF(5, -2), QPointF(26, -24), QPointF(40, -36), QPointF(38, -54), tailTip}),
              skin, 2.4, 4.0);
  shaded(p, leafPath(tailTip + QPointF(0, 2), tailTip + QPointF(-4, -14), 4.2), QColor(110, 160, 64), Outline::Thin);
  // The spade, its blade in the earth beside it.
  const QPointF blade(-30, -6), grip(-24, -58);
  stroke(p, smoothOpen({grip, blade}), QColor(130, 92, 54), 3.2);
  shaded(p,
         smoothClosed({blade + QPointF(-6, -4), blade + QPointF(6, -4), blade + QPointF(5, 5), blade + QPointF(0, 7),
                       blade + QPointF(-5, 5)}),
         QColor(170, 176, 186), Outline::Thin);
  shaded(p, smoothClosed({QPointF(-46, 0), QPointF(-36, -7), QPointF(-26, -3), QPointF(-20, 0)}), QColor(130, 96, 64),
         Outline::Thin);
  // Legs bent at the knee and set wide, feet pointed.
  for (int s : {1, -1}) {
    const QColor c = s > 0 ? far : skin;
    const QPointF top = hip + QPointF(s * 5, 0), knee(s * 13, -16), foot(s * 9, -2);
    shaded(p, tube({top, knee, foot}, {limb * 1.3, limb * 1.05, limb}), c);
    shaded(p, hornPath(foot + QPointF(-s * 2, 0), foot + QPointF(s * 11, -3), 3.2, -2), c);
  }
  // The far arm, raised and waving.
  const QPointF shoulderF(7, -54), handF(31, -103);
  shaded(p, tube({shoulderF, QPointF(25, -66), handF}, {limb * 1.1, limb, limb * 0.9}), far);
  spreadHand(p, handF, QPointF(0.2, -1), 3.4, far);
  // A small lean body, a pale belly.
  const QPainterPath torso = smoothClosed({neck + QPointF(-8, 0), neck + QPointF(8, 0), hip + QPointF(10, -8),
                                           hip + QPointF(6, 2), hip + QPointF(-6, 2), hip + QPointF(-10, -8)});
  shaded(p, torso, skin);
  clippedFill(p, torso, ellipsePath(hip + QPointF(0, -11), 6, 9), d.pal.belly);
  // The near arm, long and thin, down to the spade's grip.
  const QPointF shoulderN(-7, -54);
  shaded(p, tube({shoulderN, QPointF(-20, -46), grip + QPointF(1, 2)}, {limb * 1.1, limb, limb * 0.9}), skin);
  shaded(p, ellipsePath(grip + QPointF(1, 1), 3.6, 3.4), mix(skin, d.pal.belly, 0.25));
  // Ears, the head with its pointed chin, the face.
  pointedEars(p, d, head, R, 1.25);
  const QPainterPath skull = smoothClosed({head + QPointF(0, -R * 1.0), head + QPointF(R * 0.95, -R * 0.45),
                                           head + QPointF(R * 0.85, R * 0.4), head + QPointF(0, R * 0.98),
                                           head + QPointF(-R * 0.85, R * 0.4), head + QPointF(-R * 0.95, -R * 0.45)});
  shaded(p, skull, skin);
  acornFace(p, d, head, R, true);
  // Twig horns through the cap, and the cap itself tipped at an angle.
  for (int s : {-1, 1}) twig(p, head + QPointF(s * R * 0.5, -R * 0.8), head + QPointF(s * R * 0.85, -R * 1.75), 2.4, s);
  const QPainterPath cap = acornCap(head, R);
  shaded(p, cap, kAcornCap);
  capScales(p, cap, head, R, kAcornCap);
  stroke(p, smoothOpen({head + QPointF(0, -R * 1.15), head + QPointF(R * 0.15, -R * 1.5)}), QColor(110, 76, 40), 3.0);
  drawTypeMotifs(p, d, head + QPointF(-R * 2.2, -R * 1.3), QPointF(34, -20), 12);
}

void drawOakKnight(QPainter& p, const Design& d) {
  // Standing tall in a breastplate of living bark, an acorn-cap helm on its
  // head with the imp's twigs grown into a crest of oak, the imp's ears and
  // face under the brim; sword raised in one hand, a shield with an oak
  // leaf on the other arm, greaves of bark on long straight legs.
  const QColor skin = d.pal.body, far = sided(skin, Side::Far);
  const QColor bark = kBark, barkFar = sided(kBark, Side::Far);
  const QPointF hip(0, -58), neck(0, -112), head(0, -128);
  const double R = 15, limb = 5.5;
  // Legs straight and planted apart, bark greaves, boots.
  for (int s : {1, -1}) {
    const QColor c = s > 0 ? far : skin, g = s > 0 ? barkFar : bark;
    const QPointF top = hip + QPointF(s * 9, 0), knee(s * 17, -30), foot(s * 24, -4);
    shaded(p, tube({top, knee, foot}, {limb * 1.2, limb, limb * 0.95}), c);
    const QPainterPath greave = roundedPolygon(
        {knee + QPointF(-6.5, -2), knee + QPointF(6.5, -2), foot + QPointF(6, -4), foot + QPointF(-6, -4)}, 0.2);
    shaded(p, greave, g);
    stroke(p, smoothOpen({knee + QPointF(0, 2), foot + QPointF(0, -6)}), shade(g, -0.4), 1.0);
    shaded(p,
           roundedPolygon({foot + QPointF(-7, -5), foot + QPointF(7, -5), foot + QPointF(s * 4 + 9, 4),
                           foot + QPointF(-9 + s * 2, 4)},
                          0.3),
           shade(g, -0.25));
  }
  // The far arm, raising the sword.
  const QPointF shoulderF(15, -104), handF(30, -122);
  shaded(p, tube({shoulderF, QPointF(30, -96), handF}, {limb, limb * 0.95, limb * 0.9}), far);
  const QPointF tip = handF + QPointF(40, -46);
  stroke(p, smoothOpen({handF, tip}), QColor(70, 70, 80), 5.4);
  stroke(p, smoothOpen({handF, tip}), QColor(220, 226, 236), 3.4);
  stroke(p, smoothOpen({handF + QPointF(-6, -5), handF + QPointF(6, 5)}), QColor(160, 120, 50), 3.6);
  shaded(p, ellipsePath(handF, 4.8, 4.5), mix(far, d.pal.belly, 0.2));
  // A tabard of oak leaves hanging below the breastplate.
  for (int i = -2; i <= 2; ++i)
    shaded(p, leafPath(hip + QPointF(i * 6.5, -6), hip + QPointF(i * 8.5, 14), 5.2),
           i % 2 ? QColor(96, 146, 58) : QColor(118, 166, 70), Outline::Thin);
  // The breastplate: broad at the shoulders, narrow at the belt, furrowed bark.
  const QPainterPath plate = smoothClosed({neck + QPointF(-12, 0), neck + QPointF(12, 0), QPointF(21, -100),
                                           QPointF(16, -76), hip + QPointF(12, -4), hip + QPointF(0, 0),
                                           hip + QPointF(-12, -4), QPointF(-16, -76), QPointF(-21, -100)});
  shaded(p, plate, bark);
  QPainterPath furrows;
  for (int i = -3; i <= 3; ++i) {
    furrows.moveTo(QPointF(i * 5.0, -108));
    furrows.cubicTo(QPointF(i * 5.0 + 2, -96), QPointF(i * 4.0 - 2, -80), QPointF(i * 3.5, -60));
  }
  p.save();
  p.setClipPath(plate, Qt::IntersectClip);
  stroke(p, furrows, shade(bark, -0.4), 1.2);
  p.restore();
  gloss(p, plate.boundingRect(), 1.0);  // polished with beeswax
  stroke(p, smoothOpen({hip + QPointF(-13, -7), hip + QPointF(0, -4), hip + QPointF(13, -7)}), QColor(214, 176, 70),
         2.6);
  // Acorn-cup pauldrons.
  for (int s : {1, -1}) {
    const QPointF at(s * 18, -104);
    const QPainterPath cup = ellipsePath(at, 8.5, 6.5);
    shaded(p, cup, s > 0 ? sided(kAcornCap, Side::Far) : kAcornCap);
    capScales(p, cup, at + QPointF(0, 8), 8, kAcornCap);
  }
  // The near arm holding the shield before it.
  const QPointF shoulderN(-16, -104), handN(-26, -76);
  shaded(p, tube({shoulderN, QPointF(-26, -92), handN}, {limb, limb * 0.95, limb * 0.9}), skin);
  const QPointF sc = handN + QPointF(-4, 2);
  const QPainterPath shield = smoothClosed({sc + QPointF(-14, -18), sc + QPointF(0, -20), sc + QPointF(14, -18),
                                            sc + QPointF(13, 4), sc + QPointF(0, 22), sc + QPointF(-13, 4)});
  shaded(p, shield, d.pal.second);
  stroke(p, shield, QColor(214, 176, 70), 1.6);
  shaded(p, leafPath(sc + QPointF(0, 13), sc + QPointF(0, -13), 6.5), QColor(110, 160, 64), Outline::Thin);
  stroke(p, smoothOpen({sc + QPointF(0, 12), sc + QPointF(0, -10)}), QColor(70, 110, 40), 1.0);
  // Ears out from under the helm, the head, the face it kept.
  pointedEars(p, d, head, R, 1.0);
  shaded(p, ellipsePath(head + QPointF(0, R * 0.05), R * 0.9, R * 0.98), skin);
  acornFace(p, d, head + QPointF(0, R * 0.12), R * 0.9, false);
  // The helm: an acorn's cup with cheek guards, its twigs grown into an oak crest.
  for (int s : {-1, 1}) {
    twig(p, head + QPointF(s * R * 0.4, -R * 0.9), head + QPointF(s * R * 1.1, -R * 2.3), 3.2, s);
    shaded(p, leafPath(head + QPointF(s * R * 1.05, -R * 2.2), head + QPointF(s * R * 1.9, -R * 2.9), R * 0.32),
           QColor(110, 160, 64), Outline::Thin);
  }
  const QPainterPath helm = smoothClosed(
      {head + QPointF(-R * 1.15, R * 0.35), head + QPointF(-R * 1.1, -R * 0.6), head + QPointF(-R * 0.7, -R * 1.15),
       head + QPointF(0, -R * 1.3), head + QPointF(R * 0.7, -R * 1.15), head + QPointF(R * 1.1, -R * 0.6),
       head + QPointF(R * 1.15, R * 0.35), head + QPointF(R * 0.8, R * 0.3), head + QPointF(R * 0.75, -R * 0.3),
       head + QPointF(0, -R * 0.45), head + QPointF(-R * 0.75, -R * 0.3), head + QPointF(-R * 0.8, R * 0.3)});
  shaded(p, helm, kAcornCap);
  capScales(p, helm, head + QPointF(0, R * 0.1), R, kAcornCap);
  stroke(p, smoothOpen({head + QPointF(0, -R * 1.25), head + QPointF(R * 0.15, -R * 1.7)}), QColor(110, 76, 40), 3.4);
  drawTypeMotifs(p, d, head + QPointF(-R * 2.6, -R * 1.2), QPointF(36, -40), 14);
}

}  // namespace artgen
