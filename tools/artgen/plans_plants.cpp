// Plants that are not flowers: puffballs, sprouts and gourds, and the
// colours every plant takes its leaves and petals from.

#include "plans_plants.h"

#include <QRadialGradient>
#include <cmath>
#include <vector>

#include "creature_parts.h"
#include "creature_plans.h"
#include "drawing_constants.h"
#include "rng.h"
#include "scenery.h"

namespace artgen {

// Leaves take a little of the second type's colour.
QColor leafColour(const Design& d) { return mix(d.pal.second, QColor(84, 168, 72), 0.45); }
// A dark accent would make dull petals, so those bloom pink.
QColor petalColour(const Design& d) { return d.pal.accent.lightness() < 120 ? QColor(236, 120, 160) : d.pal.accent; }

namespace {

// The fallen log a rot sprout roots in, lying along the ground.
void fallenLog(QPainter& p, double R, double logR) {
  QPainterPath log = capsule(QPointF(-R * 2.2, -logR), QPointF(R * 2.0, -logR), logR, logR);
  shaded(p, log, QColor(128, 92, 62));
  stroke(p,
         smoothOpen({QPointF(-R * 1.6, -logR * 1.4), QPointF(-R * 0.2, -logR * 1.5), QPointF(R * 1.2, -logR * 1.35)}),
         QColor(90, 62, 42), 1.2);
  stroke(p, smoothOpen({QPointF(-R * 1.2, -logR * 0.5), QPointF(R * 0.5, -logR * 0.45)}), QColor(90, 62, 42), 1.2);
  // The cut end: rings of the old wood, gone soft.
  QPainterPath end = ellipsePath(QPointF(R * 2.0, -logR), logR * 0.55, logR * 0.95);
  shaded(p, end, QColor(196, 156, 104), Outline::Thin);
  stroke(p, ellipsePath(QPointF(R * 2.0, -logR), logR * 0.3, logR * 0.55), QColor(140, 100, 64), 1.0);
  // Shelf fungus on the rotting bark.
  for (int i = 0; i < 2; ++i)
    shaded(p, ellipsePath(QPointF(-R * (1.3 - 0.5 * i), -logR * (0.9 + 0.4 * i)), R * 0.22, R * 0.1),
           QColor(214, 190, 140), Outline::Thin);
}

// A gourd's vine, climbing from the stalk in a spiral, longer with each stage.
void climbingVine(QPainter& p, QPointF top, double R, double g, const QColor& leaf) {
  const double climb = R * (0.9 + 0.6 * g);
  std::vector<QPointF> vine{top};
  for (int i = 1; i <= 12; ++i) {
    double t = i / 12.0;
    vine.push_back(top + QPointF(R * 0.35 + std::sin(t * 9.0) * R * 0.25, -climb * t));
  }
  stroke(p, smoothOpen(vine), shade(leaf, -0.3), 2.6);
  shaded(p, leafPath(vine.back(), vine.back() + QPointF(R * 0.5, -R * 0.2), R * 0.2), leaf);
  shaded(p, leafPath(vine[6], vine[6] + QPointF(-R * 0.45, -R * 0.1), R * 0.16), leaf);
  shaded(p, leafPath(top + QPointF(-R * 0.1, -R * 0.05), top + QPointF(-R * 0.85, -R * 0.45), R * 0.28), leaf);
}

// The grin a gourd carves in its own rind, lit from inside once it is hollow.
void carvedGrin(QPainter& p, QPointF c, double R, double g) {
  QColor glow = g > 0.9 ? QColor(255, 210, 90) : QColor(70, 44, 30);
  QPainterPath cut;
  for (int s : {-1, 1}) {
    cut.moveTo(c + QPointF(s * R * 0.45, -R * 0.3));
    cut.lineTo(c + QPointF(s * R * 0.2, -R * 0.3));
    cut.lineTo(c + QPointF(s * R * 0.32, -R * 0.55));
    cut.closeSubpath();
  }
  cut.moveTo(c + QPointF(-R * 0.6, R * 0.1));
  for (int i = 0; i <= 6; ++i)
    cut.lineTo(c + QPointF(-R * 0.6 + i * R * 0.2, R * (i % 2 ? 0.22 : 0.32) + R * 0.12 * std::sin(i * 0.52)));
  cut.lineTo(c + QPointF(R * 0.4, R * 0.5));
  cut.lineTo(c + QPointF(-R * 0.4, R * 0.5));
  cut.closeSubpath();
  flat(p, cut, glow, Outline::Thin);
}

}  // namespace

void drawPuffball(QPainter& p, const Design& d) {
  const double g = d.growth;
  const double R = 22 + 8 * d.bulk + 8 * g;
  // A puffball has no cap and no stalk: one squat, soft round ball sitting
  // on the ground, that breathes spores out through a small hole in its top.
  const double W = R * 1.18, H = R * 0.92;
  const QPointF c(0, -(H + 2));
  const QColor skin = mix(d.pal.body, QColor(232, 222, 190), 0.3);
  // The few root threads at its foot, in the damp earth.
  for (int s : {-1, 1})
    stroke(p,
           smoothOpen({c + QPointF(s * W * 0.3, H * 0.95), c + QPointF(s * W * 0.55, H * 1.02),
                       c + QPointF(s * W * 0.75, H * 0.98)}),
           shade(skin, -0.35), 1.6);
  const QPointF pore = c + QPointF(0, -H * 0.97);
  // Round and squat, wider than tall, its base puckered where it meets the ground.
  QPainterPath sac =
      smoothClosed({pore + QPointF(-W * 0.16, H * 0.02), c + QPointF(-W * 0.72, -H * 0.72), c + QPointF(-W, -H * 0.12),
                    c + QPointF(-W * 0.8, H * 0.55), c + QPointF(-W * 0.4, H * 0.86), c + QPointF(-W * 0.36, H * 1.0),
                    c + QPointF(W * 0.36, H * 1.0), c + QPointF(W * 0.4, H * 0.86), c + QPointF(W * 0.8, H * 0.55),
                    c + QPointF(W, -H * 0.12), c + QPointF(W * 0.72, -H * 0.72), pore + QPointF(W * 0.16, H * 0.02)});
  shaded(p, sac, skin);
  clippedFill(p, sac, ellipsePath(c + QPointF(0, H * 0.95), W * 0.8, H * 0.3), shade(skin, -0.18));
  // The folds of its base.
  for (int k = -2; k <= 2; ++k)
    stroke(p, smoothOpen({c + QPointF(W * 0.13 * k, H * 0.99), c + QPointF(W * 0.16 * k, H * 0.8)}),
           withAlpha(shade(skin, -0.4), 140), 1.1);
  // A dimpled skin: shallow pits, each with a pale rim above it.
  Rng rng(d.seed + 51);
  QPainterPath pits, rims;
  // Spread over the dome and the flanks, clear of the face.
  for (int i = 0; i < 12; ++i) {
    const double a = radians(-165 + 150.0 * i / 11 + rng.range(-6, 6));
    const double k = i % 2 ? 0.78 : 0.55;
    const QPointF at = c + QPointF(std::cos(a) * W * k, std::sin(a) * H * k * 0.95 - H * 0.05);
    const double r = R * rng.range(0.055, 0.085);
    pits.addEllipse(at, r, r * 0.75);
    rims.addEllipse(at + QPointF(0, -r * 0.5), r * 0.8, r * 0.35);
  }
  clippedFill(p, sac, pits, shade(skin, -0.32));
  clippedFill(p, sac, rims, shade(skin, 0.3));
  gloss(p, sac.boundingRect(), 0.8);
  // The pore: a puckered lip round a dark mouth.
  flat(p, ellipsePath(pore + QPointF(0, R * 0.04), R * 0.18, R * 0.08), shade(skin, -0.2), Outline::None);
  flat(p, ellipsePath(pore + QPointF(0, R * 0.02), R * 0.11, R * 0.045), QColor(44, 40, 38), Outline::None);
  // The grey spores it sheds, puffed up from the hole and spreading out in a
  // fan of dust.
  const QColor spore(150, 148, 144);
  for (int i = 0; i < 7; ++i) {
    const double a = -54 + 18.0 * i, t = 0.55 + 0.45 * ((i * 5) % 3) / 2.0;
    const QPointF at = pore + rotated(QPointF(0, -R * 1.4 * t), a);
    const double r = R * (0.22 + 0.2 * t);
    flat(p, ellipsePath(at, r, r * 0.8), withAlpha(spore, 150 - 10 * (i % 3)), Outline::None);
  }
  flat(p, ellipsePath(pore + QPointF(0, -R * 0.22), R * 0.2, R * 0.14), withAlpha(spore, 190), Outline::None);
  for (int i = 0; i < 22; ++i) {
    const QPointF at = pore + rotated(QPointF(0, -R * rng.range(0.3, 2.3)), rng.range(-75, 75));
    flat(p, ellipsePath(at, 1.6, 1.6), withAlpha(shade(spore, -0.3), 210), Outline::None);
  }
  drawFace(p, d, c + QPointF(0, H * 0.12), R * 0.6);
  drawTypeMotifs(p, d, c + QPointF(-W * 1.2, -H * 1.0), c + QPointF(W * 1.2, -H * 0.7), 12 + 5 * g);
}

void drawSprout(QPainter& p, const Design& d) {
  const QColor leaf = leafColour(d), petal = petalColour(d);
  const double g = d.growth;
  const double R = 20 + 8 * d.bulk + 6 * g;
  // A rot sprout grows on a fallen log, rooted in its soft wood.
  const bool onLog = d.feature == Feature::Nectar;
  const double logR = onLog ? R * 0.55 : 0;
  const double base = onLog ? -logR * 1.7 : 0;
  const QPointF c(0, base - (6 + R * 1.35));
  if (onLog) {
    const SceneryLayer scenery(p, d);
    fallenLog(p, R, logR);
  }
  for (int s : {-1, 1})
    shaded(p,
           tube({c + QPointF(s * R * 0.4, R * 1.1), QPointF(s * R * 0.55, base - 3), QPointF(s * R * 0.85, base - 1)},
                {R * 0.14, R * 0.11, R * 0.07}),
           shade(d.pal.body, -0.15));
  QPainterPath body =
      smoothClosed({c + QPointF(0, -R * 1.4), c + QPointF(R * 0.75, -R * 0.5), c + QPointF(R * 0.85, R * 0.6),
                    c + QPointF(0, R * 1.3), c + QPointF(-R * 0.85, R * 0.6), c + QPointF(-R * 0.75, -R * 0.5)});
  const QPointF top = c + QPointF(0, -R * 1.3);
  const QPointF stemTip = top + QPointF(R * 0.3, -R * (0.9 + 0.4 * g));
  inkedStroke(p, smoothOpen({top, top + QPointF(-R * 0.1, -R * 0.5), stemTip}), leaf, 2.6, 4.2);
  for (int s : {-1, 1})
    shaded(p, leafPath(top + QPointF(0, -R * 0.35), top + QPointF(s * R * 0.95, -R * 0.75), R * 0.22), leaf);
  shaded(p, body, d.pal.body);
  clippedFill(p, body, ellipsePath(c + QPointF(0, R * 0.75), R * 0.55, R * 0.45), d.pal.belly);
  drawMarkings(p, d, body);
  for (int s : {-1, 1})
    shaded(p, leafPath(c + QPointF(s * R * 0.8, R * 0.1), c + QPointF(s * R * 1.55, -R * 0.2), R * 0.2), leaf);
  if (g > 0.9 || d.stages == 1) {
    for (int i = 0; i < 6; ++i)
      shaded(p, leafPath(stemTip, stemTip + rotated(QPointF(0, -R * 0.5), 60.0 * i), R * 0.17), petal);
    shaded(p, ellipsePath(stemTip, R * 0.15, R * 0.15), kFlowerHeart);
  } else {
    shaded(p, leafPath(stemTip + QPointF(0, R * 0.1), stemTip + QPointF(R * 0.05, -R * (0.45 + 0.3 * g)), R * 0.2),
           g > 0.3 ? petal : leaf);
  }
  drawFace(p, d, c + QPointF(0, -R * 0.05), R * 0.72);
  drawTypeMotifs(p, d, c + QPointF(-R * 1.2, -R * 1.1), c + QPointF(R * 1.3, -R * 1.2), 12 + 5 * g);
}

namespace {

// A ribbed gourd about c, R wide and R * squash tall, with its stalk; the
// top of the stalk is returned for a vine to climb from.
QPointF gourdFruit(QPainter& p, const Design& d, QPointF c, double R, double squash) {
  const QPointF top = c + QPointF(0, -R * squash * 0.92);
  QPainterPath fruit;
  for (int i = -2; i <= 2; ++i)
    fruit = fruit.united(ellipsePath(c + QPointF(i * R * 0.34, 0), R * (0.52 - 0.05 * std::abs(i)),
                                     R * squash * (1.0 - 0.06 * std::abs(i))));
  shaded(p, fruit, d.pal.body);
  for (int i = -1; i <= 1; i += 2)
    stroke(p,
           smoothOpen({top + QPointF(i * R * 0.2, R * 0.1), c + QPointF(i * R * 0.28, 0),
                       c + QPointF(i * R * 0.2, R * squash * 0.92)}),
           withAlpha(inkFor(d.pal.body), 130), 1.2);
  shaded(p, capsule(top + QPointF(0, R * 0.1), top + QPointF(R * 0.05, -R * 0.3), R * 0.1, R * 0.08),
         QColor(120, 96, 56), Outline::Thin);
  return top;
}

// A limb of twisted vine from `from` through `mid` to `to`, with a leaf.
void vineLimb(QPainter& p, const QColor& leaf, QPointF from, QPointF mid, QPointF to, double w) {
  shaded(p, tube({from, mid, to}, {w, w * 0.85, w * 0.7}), shade(leaf, -0.2), Outline::Thin);
  stroke(p, smoothOpen({from + QPointF(0, -w * 0.3), mid + QPointF(w * 0.2, w * 0.3), to}), shade(leaf, 0.15), 1.0);
  const QPointF at = (from + mid) / 2;
  shaded(p, leafPath(at, at + QPointF(w * 2.4, -w * 2.2), w * 0.9), leaf);
}

// A giggle: eyes squeezed shut in two arcs, a wide open laugh.
void giggle(QPainter& p, QPointF c, double r) {
  for (int s : {-1, 1}) {
    QPainterPath lid;
    lid.moveTo(c + QPointF(s * r * 0.55 - r * 0.2, -r * 0.1));
    lid.quadTo(c + QPointF(s * r * 0.55, -r * 0.42), c + QPointF(s * r * 0.55 + r * 0.2, -r * 0.1));
    stroke(p, lid, QColor(40, 30, 30), 2.0);
    flat(p, ellipsePath(c + QPointF(s * r * 0.75, r * 0.25), r * 0.16, r * 0.1), QColor(240, 120, 130, 150),
         Outline::None);
  }
  QPainterPath mouth;
  mouth.moveTo(c + QPointF(-r * 0.32, r * 0.2));
  mouth.quadTo(c + QPointF(0, r * 0.75), c + QPointF(r * 0.32, r * 0.2));
  mouth.closeSubpath();
  flat(p, mouth, QColor(120, 40, 50), Outline::Thin);
}

// A seed gourd rolling down a hill in autumn, giggling, seeds scattering.
void rollingGourd(QPainter& p, const Design& d, const QColor& leaf) {
  const double R = 30 + 8 * d.bulk;
  const QPointF c(R * 0.45, -R * 1.0);
  // The slope it rolls down, its roll and its seeds.
  {
    const SceneryLayer scenery(p, d);
    QPainterPath hill;
    hill.moveTo(-R * 1.4, -R * 1.3);
    hill.quadTo(QPointF(-R * 0.3, -R * 0.2), QPointF(R * 1.4, 0));
    hill.lineTo(-R * 1.4, 0);
    hill.closeSubpath();
    shaded(p, hill, QColor(170, 150, 100), Outline::Thin);
    for (int k = 0; k < 3; ++k) {
      // Its roll, in arcs behind it.
      const double r = R * (1.1 + 0.2 * k);
      const QPainterPath arc = arcPath(c, r, 100, 50);
      stroke(p, arc, QColor(150, 140, 120, 180 - 40 * k), 1.6);
    }
    for (int i = 0; i < 5; ++i)
      shaded(
          p,
          ellipsePath(QPointF(-R * (0.4 + 0.3 * i), -R * (0.45 + 0.12 * i) - R * 0.2 * (i % 2)), R * 0.07, R * 0.045),
          QColor(236, 222, 170), Outline::Thin);
  }
  p.save();
  p.translate(c);
  p.rotate(-28);
  p.translate(-c);
  const QPointF top = gourdFruit(p, d, c, R, 0.8);
  shaded(p, leafPath(top, top + QPointF(-R * 0.55, -R * 0.2), R * 0.18), leaf);
  giggle(p, c + QPointF(0, -R * 0.05), R * 0.62);
  p.restore();
  drawTypeMotifs(p, d, QPointF(-R * 1.2, -R * 2.3), c + QPointF(R * 1.0, -R * 1.0), 12);
}

// A vine gourd stands on legs of vine, its arms of vine, the grin it has
// carved that night on its rind and the little knife it carved it with.
void vineGourd(QPainter& p, const Design& d, const QColor& leaf) {
  const double g = d.growth;
  const double R = 34 + 8 * d.bulk;
  const double legH = R * 0.9;
  const QPointF c(0, -(legH + R * 0.85));
  for (int s : {-1, 1})
    vineLimb(p, leaf, c + QPointF(s * R * 0.3, R * 0.6), QPointF(s * R * 0.5, -legH * 0.5), QPointF(s * R * 0.45, -2),
             R * 0.1);
  const QPointF top = gourdFruit(p, d, c, R, 0.9);
  climbingVine(p, top, R * 0.8, 0.3, leaf);
  carvedGrin(p, c, R, g);
  vineLimb(p, leaf, c + QPointF(R * 0.7, -R * 0.1), c + QPointF(R * 1.15, R * 0.1), c + QPointF(R * 1.2, -R * 0.45),
           R * 0.09);
  vineLimb(p, leaf, c + QPointF(-R * 0.7, -R * 0.1), c + QPointF(-R * 1.1, R * 0.2), c + QPointF(-R * 1.15, R * 0.6),
           R * 0.09);
  // The knife in its near hand.
  const QPointF hand = c + QPointF(R * 1.2, -R * 0.45);
  stroke(p, smoothOpen({hand + QPointF(0, R * 0.1), hand + QPointF(0, -R * 0.1)}), QColor(110, 80, 50), 4.0);
  shaded(p, hornPath(hand + QPointF(0, -R * 0.1), hand + QPointF(R * 0.08, -R * 0.55), R * 0.07, 0),
         QColor(200, 206, 216), Outline::Thin);
  drawTypeMotifs(p, d, c + QPointF(-R * 1.3, -R * 1.2), c + QPointF(R * 1.45, -R * 1.2), 12 + 5 * g);
}

// A lamp gourd: a lantern of living vine, a tall body of twisted vines on
// root feet, its hollow head lit by a candle glow, its arms held out wide
// as it guards the orchard.
void lampGourd(QPainter& p, const Design& d, const QColor& leaf) {
  const double g = d.growth;
  const double R = 36 + 8 * d.bulk;
  const double H = R * 2.4;
  const QPointF head(0, -(H + R * 0.7));
  // Root feet and a body of vines twisted about each other.
  for (int s : {-1, 1})
    vineLimb(p, leaf, QPointF(s * R * 0.2, -H * 0.45), QPointF(s * R * 0.42, -H * 0.2), QPointF(s * R * 0.5, -2),
             R * 0.13);
  for (int k = 0; k < 3; ++k) {
    const double x = -R * 0.25 + R * 0.25 * k;
    shaded(p,
           tube({QPointF(x, -H * 0.4), QPointF(-x * 0.8 + R * 0.1, -H * 0.62), QPointF(x * 0.9, -H * 0.82),
                 QPointF(-x * 0.5, head.y() + R * 0.6)},
                {R * 0.18, R * 0.16, R * 0.16, R * 0.13}),
           k % 2 ? leaf : shade(leaf, -0.15), Outline::Thin);
  }
  // Its arms held out wide over the orchard, apples hanging from them.
  for (int s : {-1, 1}) {
    const QPointF hand(s * R * 1.5, -H * 0.95);
    vineLimb(p, leaf, QPointF(s * R * 0.15, -H * 0.82), QPointF(s * R * 0.8, -H * 0.8), hand, R * 0.1);
    for (int k = 0; k < 2; ++k) {
      const QPointF stem = QPointF(s * R * (0.75 + 0.5 * k), -H * (0.8 + 0.06 * k));
      stroke(p, smoothOpen({stem, stem + QPointF(0, R * 0.25)}), QColor(110, 80, 50), 1.4);
      shaded(p, ellipsePath(stem + QPointF(0, R * 0.38), R * 0.15, R * 0.14), QColor(200, 60, 50));
    }
  }
  // The candle glow round its hollow head.
  QRadialGradient glow(head, R * 1.5);
  glow.setColorAt(0, QColor(255, 220, 120, 170));
  glow.setColorAt(1, QColor(255, 200, 100, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(head, R * 1.5, R * 1.5);
  const QPointF top = gourdFruit(p, d, head, R * 0.9, 0.85);
  climbingVine(p, top, R * 0.6, 1.0, leaf);
  carvedGrin(p, head, R * 0.9, g);
  drawTypeMotifs(p, d, head + QPointF(-R * 1.5, -R * 0.6), head + QPointF(R * 1.3, -R * 0.9), 12 + 5 * g);
}

}  // namespace

void drawGourd(QPainter& p, const Design& d) {
  const QColor leaf = leafColour(d);
  if (d.stage == 1) return rollingGourd(p, d, leaf);
  if (d.stage < d.stages) return vineGourd(p, d, leaf);
  lampGourd(p, d, leaf);
}

}  // namespace artgen
