// Flowers: the ring of petals, the fen bloom, the star bloom, the lily and
// the bud that opens into a flower at its last stage.

#include <cmath>
#include <vector>

#include "creature_parts.h"
#include "creature_plans.h"
#include "drawing_constants.h"
#include "plans_plants.h"
#include "rng.h"

namespace artgen {

namespace {

// A small bright four-pointed sparkle.
void sparkle(QPainter& p, QPointF c, double r, const QColor& col) {
  QPainterPath star;
  for (int i = 0; i < 8; ++i) {
    QPointF pt = c + rotated(QPointF(0, -(i % 2 ? r * 0.28 : r)), 45.0 * i);
    if (i == 0)
      star.moveTo(pt);
    else
      star.lineTo(pt);
  }
  star.closeSubpath();
  flat(p, star, col, Outline::Thin);
}

// The bee a fen bloom caught, stuck in a glob of nectar on one petal.
void stuckBee(QPainter& p, QPointF bee, double R, const QColor& nectar) {
  shaded(p, ellipsePath(bee + QPointF(0, R * 0.12), R * 0.6, R * 0.4), nectar.lighter(115), Outline::Thin);
  p.save();
  p.setOpacity(0.75);
  for (int s : {-1, 1})
    shaded(p, leafPath(bee + QPointF(s * R * 0.05, -R * 0.1), bee + QPointF(s * R * 0.3, -R * 0.7), R * 0.14),
           QColor(220, 234, 246), Outline::Thin);
  p.restore();
  QPainterPath beeBody = ellipsePath(bee, R * 0.45, R * 0.3);
  shaded(p, beeBody, QColor(240, 200, 60), Outline::Thin);
  QPainterPath bands;
  for (int s : {-1, 1})
    bands.addPath(leafPath(bee + QPointF(s * R * 0.15, -R * 0.4), bee + QPointF(s * R * 0.15, R * 0.4), R * 0.07));
  clippedFill(p, beeBody, bands, QColor(40, 34, 30));
}

// The flies a rot lily's stench draws, buzzing round its flower.
void buzzingFlies(QPainter& p, QPointF head, double R) {
  for (int i = 0; i < 4; ++i) {
    const QPointF fly = head + rotated(QPointF(0, -R * (1.9 + 0.25 * (i % 2))), -70 + 45.0 * i);
    for (int s : {-1, 1})
      shaded(p, ellipsePath(fly + QPointF(s * R * 0.1, -R * 0.1), R * 0.1, R * 0.06), QColor(226, 236, 246),
             Outline::Thin);
    shaded(p, ellipsePath(fly, R * 0.11, R * 0.08), QColor(50, 56, 50), Outline::Thin);
    stroke(p,
           smoothOpen(
               {fly + QPointF(R * 0.2, R * 0.1), fly + QPointF(R * 0.35, -R * 0.05), fly + QPointF(R * 0.5, R * 0.08)}),
           QColor(120, 120, 120, 160), 0.8);
  }
}

// A bud's leaves spread from its crown; more of them in each stage.
void crownLeaves(QPainter& p, QPointF crown, double R, double g, const QColor& leaf) {
  int leaves = 2 + static_cast<int>(std::lround(2 * g));
  for (int i = 0; i < leaves; ++i) {
    double a = leaves == 1 ? 0 : -55 + 110.0 * i / (leaves - 1);
    QPointF tip = crown + rotated(QPointF(0, -R * (1.05 + 0.25 * g)), a);
    QPainterPath l = leafPath(crown, tip, R * 0.24);
    shaded(p, l, i % 2 ? leaf : shade(leaf, -0.12));
    stroke(p, smoothOpen({crown, crown + (tip - crown) * 0.85}), withAlpha(inkFor(leaf), 120), 0.8);
  }
}

// A bud's three root feet and its two vine arms curling out.
void rootsAndVines(QPainter& p, const Design& d, QPointF c, double R, const QColor& leaf) {
  for (int s : {-1, 0, 1}) {
    QPointF top = c + QPointF(s * R * 0.45, R * 0.7);
    shaded(p,
           tube({top, QPointF(top.x() + s * 6, -4), QPointF(top.x() + s * 12 - 3, -1)}, {R * 0.16, R * 0.12, R * 0.06}),
           shade(d.pal.body, -0.15));
  }
  for (int s : {-1, 1}) {
    QPointF root = c + QPointF(s * R * 0.85, R * 0.1);
    QPointF mid = root + QPointF(s * R * 0.45, -R * 0.05);
    QPointF tip = mid + QPointF(s * R * 0.2, -R * 0.35);
    shaded(p, tube({root, mid, tip}, {R * 0.11, R * 0.08, R * 0.06}), leaf);
    shaded(p, leafPath(tip, tip + QPointF(s * R * 0.35, -R * 0.25), R * 0.13), leaf);
  }
}

// The bud's flower: open at the final stage, before that folded tight to a
// point; a star bloom's already shines gold.
void budFlower(QPainter& p, const Design& d, QPointF crown, double R, const QColor& petal) {
  if (d.growth > 0.9 || d.stages == 1) {
    QPointF bloom = crown + QPointF(0, -R * 0.25);
    int petals = 5 + d.count % 3;
    for (int i = 0; i < petals; ++i) {
      QPointF tip = bloom + rotated(QPointF(0, -R * 0.55), 360.0 * i / petals);
      shaded(p, leafPath(bloom, tip, R * 0.2), petal);
    }
    shaded(p, ellipsePath(bloom, R * 0.17, R * 0.17), kFlowerHeart);
    return;
  }
  const QColor budC = d.feature == Feature::Starry ? mix(petal, QColor(255, 214, 80), 0.6) : petal;
  for (int i = -1; i <= 1; ++i)
    shaded(p,
           leafPath(crown + QPointF(i * R * 0.12, R * 0.05),
                    crown + QPointF(i * R * 0.08, -R * (0.75 - 0.1 * std::abs(i))), R * 0.2),
           i == 0 ? budC : shade(budC, -0.12));
  if (d.feature == Feature::Starry)
    for (int i = 0; i < 3; ++i)
      sparkle(p, crown + rotated(QPointF(0, -R * 1.05), -40 + 40 * i), R * 0.14, QColor(255, 236, 140));
}

}  // namespace
void drawFenBloom(QPainter& p, const Design& d) {
  const QColor leaf = leafColour(d), petal = petalColour(d);
  const double g = d.growth;
  const double R = 17 + 6 * d.headSize + 4 * g;
  const QPointF hip(0, -(10 + 6 * g));
  const QPointF top(R * 0.6, -(30 + 14 * g + R * 2.4));
  const QPointF head = top + QPointF(-R * 1.2, R * 0.9);
  // Boggy water at its foot.
  stroke(p, ellipsePath(QPointF(0, -1), R * 1.7, R * 0.22), QColor(110, 140, 120, 200), 1.4);
  for (int s : {-1, 1})
    shaded(p, leafPath(hip + QPointF(s * 3, 2), hip + QPointF(s * R * 1.5, -R * 0.2), R * 0.3),
           s > 0 ? leaf : shade(leaf, -0.12));
  inkedStroke(p, smoothOpen({hip, hip + QPointF(R * 0.6, -R * 1.6), top, head + QPointF(R * 0.4, -R * 0.8)}), leaf, 4.8,
              6.5);
  const QColor nectar(236, 170, 50);
  // The cup: broad round petals hanging round the face, tips down.
  const int petals = 5;
  for (int i = 0; i < petals; ++i) {
    double a = 120 + 120.0 * i / (petals - 1);  // from lower right round the bottom to lower left
    QPointF tip = head + rotated(QPointF(R * 1.65, 0), a);
    shaded(p, leafPath(head, tip, R * 0.55), i % 2 ? petal : shade(petal, -0.1));
    // Nectar gathers and hangs from each tip in a thick drop.
    QPointF drop = tip + QPointF(0, R * (0.25 + 0.12 * (i % 2)));
    stroke(p, smoothOpen({tip, drop}), nectar, 2.6);
    shaded(p,
           smoothClosed({drop + QPointF(0, -R * 0.08), drop + QPointF(R * 0.12, R * 0.1), drop + QPointF(0, R * 0.22),
                         drop + QPointF(-R * 0.12, R * 0.1)}),
           nectar, Outline::Thin);
  }
  for (int i = 0; i < 3; ++i) {
    QPointF tip = head + rotated(QPointF(R * 1.35, 0), -150 + 60 * i);
    shaded(p, leafPath(head, tip, R * 0.48), shade(petal, 0.15));
  }
  QPainterPath face = ellipsePath(head, R, R);
  shaded(p, face, d.pal.body);
  drawFace(p, d, head, R * 0.85);
  stuckBee(p, head + rotated(QPointF(R * 1.5, 0), 160) + QPointF(0, R * 0.1), R, nectar);
  drawTypeMotifs(p, d, hip + QPointF(-R * 1.6, -R * 0.6), top + QPointF(R * 1.0, -R * 0.2), 12 + 5 * g);
}

void drawStarBloom(QPainter& p, const Design& d) {
  // The lamp bud grown and open: the same bulb on its root feet, now
  // crowned with a great five-pointed flower held flat to the sky, so bright
  // that rays and sparkles stand round it.
  const QColor leaf = leafColour(d), petal = petalColour(d);
  const double g = d.growth;
  const double R = 26 + 10 * d.bulk + 10 * g;
  const double legH = 8 + 6 * d.legLength + 4 * g;
  const QPointF c(0, -(legH + R * 0.95));
  const QPointF crown = c + QPointF(0, -R * 0.85);
  const QPointF star = crown + QPointF(0, -R * 0.75);
  const QColor bright = mix(petal, QColor(255, 222, 96), 0.6);
  for (int i = 0; i < 10; ++i) {
    QPointF ray = star + rotated(QPointF(0, -R * (i % 2 ? 1.9 : 2.4)), 18 + 36.0 * i);
    stroke(p, smoothOpen({star, ray}), QColor(255, 236, 150, 150), 2.0);
  }
  rootsAndVines(p, d, c, R, leaf);
  QPainterPath bulb =
      smoothClosed({c + QPointF(-R, R * 0.15), c + QPointF(-R * 0.7, -R * 0.75), c + QPointF(0, -R * 0.95),
                    c + QPointF(R * 0.7, -R * 0.75), c + QPointF(R, R * 0.15), c + QPointF(R * 0.6, R * 0.8),
                    c + QPointF(0, R * 0.9), c + QPointF(-R * 0.6, R * 0.8)});
  shaded(p, bulb, d.pal.body);
  clippedFill(p, bulb, ellipsePath(c + QPointF(0, R * 0.55), R * 0.62, R * 0.42), d.pal.belly);
  // A short stalk, and the sepals that held the bud, folded back.
  inkedStroke(p, smoothOpen({crown + QPointF(0, R * 0.1), star}), leaf, 4.0, 5.6);
  for (int s : {-1, 1})
    shaded(p, leafPath(crown + QPointF(0, -R * 0.2), crown + QPointF(s * R * 0.95, -R * 0.05), R * 0.2),
           s > 0 ? leaf : shade(leaf, -0.12));
  for (int i = 0; i < 5; ++i) {
    QPointF tip = star + rotated(QPointF(0, -R * 1.35), 72.0 * i);
    shaded(p, hornPath(star + (tip - star) * 0.1, tip, R * 0.32, 0), bright);
    stroke(p, smoothOpen({star, star + (tip - star) * 0.85}), withAlpha(shade(bright, 0.5), 220), 1.4);
  }
  shaded(p, ellipsePath(star, R * 0.26, R * 0.26), kFlowerHeart);
  for (int i = 0; i < 4; ++i)
    sparkle(p, star + rotated(QPointF(0, -R * (1.75 + 0.25 * (i % 2))), 36 + 90.0 * i), R * (0.2 + 0.06 * (i % 2)),
            QColor(255, 240, 150));
  drawFace(p, d, c + QPointF(0, -R * 0.05), R * 0.85);
  drawTypeMotifs(p, d, c + QPointF(-R * 1.5, R * 0.3), c + QPointF(R * 1.5, R * 0.2), 12 + 5 * g);
}

void drawBloom(QPainter& p, const Design& d) {
  if (d.feature == Feature::Nectar) return drawFenBloom(p, d);
  if (d.feature == Feature::Starry) return drawStarBloom(p, d);
  const QColor leaf = leafColour(d), petal = petalColour(d);
  const double g = d.growth;
  const double R = 17 + 6 * d.headSize + 6 * g;
  const QPointF head(0, -(30 + 16 * g + R * 1.6));
  const QPointF hip(0, -(12 + 8 * g));
  for (int s : {-1, 1})
    shaded(p, tube({hip + QPointF(s * 4, 0), QPointF(s * 8, -4), QPointF(s * 13, -1)}, {3.5, 3.0, 2.0}), leaf);
  inkedStroke(p, smoothOpen({hip, (hip + head) / 2 + QPointF(4, 0), head}), leaf, 4.8, 6.5);
  for (int s : {-1, 1}) {
    QPointF at = (hip + head) / 2 + QPointF(3, R * 0.2 * s);
    shaded(p, leafPath(at, at + QPointF(s * R * 1.2, -R * 0.5), R * 0.26), s > 0 ? leaf : shade(leaf, -0.12));
  }
  const int petals = 7 + d.count % 4 + static_cast<int>(3 * g);
  const double reach = R * (1.55 + 0.35 * g);
  for (int layer = 0; layer < (g > 0.5 ? 2 : 1); ++layer)
    for (int i = 0; i < petals; ++i) {
      double a = 360.0 * i / petals + layer * 180.0 / petals;
      QPointF tip = head + rotated(QPointF(0, -reach * (1 - 0.2 * layer)), a);
      shaded(p, leafPath(head, tip, R * 0.34), layer ? shade(petal, 0.2) : petal);
    }
  QPainterPath face = ellipsePath(head, R, R);
  shaded(p, face, d.pal.body);
  drawFace(p, d, head, R * 0.85);
  drawTypeMotifs(p, d, hip + QPointF(-R * 1.3, -R * 0.2), hip + QPointF(R * 1.3, -R * 0.4), 12 + 5 * g);
}

void drawLily(QPainter& p, const Design& d) {
  // One huge flower that opens once a year, low among broad leaves: a
  // frilled bowl the colour of old meat, dark inside, a tall spike rising
  // from its throat, the stench rising off it and the valley's flies come.
  const QColor leaf = leafColour(d);
  const double g = d.growth;
  const double R = 30 + 8 * d.headSize + 6 * g;
  const QPointF base(0, -R * 0.35);
  for (int s : {-1, 1})
    for (int k = 0; k < 2; ++k)
      shaded(p, leafPath(QPointF(s * R * 0.3, -2), QPointF(s * R * (1.85 - 0.45 * k), -R * (1.45 + 0.6 * k)), R * 0.3),
             k ? leaf : shade(leaf, -0.12));
  const QPointF rim = base + QPointF(0, -R * 1.05);
  const double rw = R * 1.3, rh = R * 0.38;
  // Broad petals flaring out from the rim all round, curled back at the tips.
  const QColor flesh = mix(QColor(150, 58, 78), d.pal.body, 0.25);
  for (int i = 0; i < 5; ++i) {
    const double a = -70 + 35.0 * i;
    const QPointF from = rim + QPointF(rw * 0.8 * std::sin(radians(a)), 0);
    shaded(p, leafPath(from, from + rotated(QPointF(0, -R * 0.95), a * 1.2), R * 0.34), shade(flesh, -0.12));
  }
  // The far side of the bowl, its dark inside, and the spike standing in it.
  flat(p, ellipsePath(rim, rw, rh), QColor(70, 30, 40), Outline::Thin);
  const QPointF spikeTip = rim + QPointF(R * 0.1, -R * 2.7);
  shaded(p, hornPath(rim + QPointF(0, R * 0.2), spikeTip, R * 0.36, R * 0.08),
         mix(kFlowerHeart, QColor(150, 96, 50), 0.5));
  // The near side: a frilled wall of petal, spotted, the rim curling out.
  std::vector<QPointF> wall{rim + QPointF(-rw, 0)};
  for (int i = 0; i <= 8; ++i) {
    const double t = i / 8.0;
    wall.push_back(rim + QPointF(-rw + 2 * rw * t, rh * std::sin(t * kPi) * 0.9 + (i % 2 ? -R * 0.12 : R * 0.05)));
  }
  wall.push_back(rim + QPointF(rw, 0));
  wall.push_back(base + QPointF(R * 0.9, R * 0.1));
  wall.push_back(base + QPointF(0, R * 0.3));
  wall.push_back(base + QPointF(-R * 0.9, R * 0.1));
  QPainterPath cup = smoothClosed(wall);
  shaded(p, cup, flesh);
  Rng rng(d.seed + 45);
  QPainterPath spots;
  for (int i = 0; i < 9; ++i)
    spots.addEllipse(base + QPointF(R * rng.range(-1.2, 1.2), -R * rng.range(0.1, 0.85)), R * 0.07, R * 0.05);
  clippedFill(p, cup, spots, shade(flesh, 0.35));
  for (int i = 0; i < 5; ++i) {
    const double x = -0.9 + 0.45 * i;
    stroke(p, smoothOpen({base + QPointF(R * x * 1.1, -R * 0.9), base + QPointF(R * x * 0.6, R * 0.1)}),
           withAlpha(inkFor(flesh), 90), 1.0);
  }
  drawFace(p, d, base + QPointF(0, -R * 0.38), R * 0.55);
  // The stench, in wisps, and the flies it draws.
  for (int s : {-1, 1}) {
    const QPointF at = rim + QPointF(s * R * 0.8, -R * 0.3);
    stroke(p,
           smoothOpen({at, at + QPointF(s * R * 0.15, -R * 0.4), at + QPointF(-s * R * 0.05, -R * 0.8),
                       at + QPointF(s * R * 0.1, -R * 1.2)}),
           QColor(150, 170, 90, 170), 2.0);
  }
  buzzingFlies(p, rim + QPointF(0, -R * 0.5), R * 0.8);
  drawTypeMotifs(p, d, QPointF(-R * 2.1, -R * 1.2), QPointF(R * 2.1, -R * 1.3), 12 + 5 * g);
}

void drawBud(QPainter& p, const Design& d) {
  const QColor leaf = leafColour(d), petal = petalColour(d);
  const double g = d.growth;
  const double R = 26 + 10 * d.bulk + 10 * g;
  const double legH = 8 + 6 * d.legLength + 4 * g;
  const QPointF c(0, -(legH + R * 0.95));
  const QPointF crown = c + QPointF(0, -R * 0.85);
  crownLeaves(p, crown, R, g, leaf);
  rootsAndVines(p, d, c, R, leaf);
  QPainterPath bulb =
      smoothClosed({c + QPointF(-R, R * 0.15), c + QPointF(-R * 0.7, -R * 0.75), c + QPointF(0, -R * 0.95),
                    c + QPointF(R * 0.7, -R * 0.75), c + QPointF(R, R * 0.15), c + QPointF(R * 0.6, R * 0.8),
                    c + QPointF(0, R * 0.9), c + QPointF(-R * 0.6, R * 0.8)});
  shaded(p, bulb, d.pal.body);
  clippedFill(p, bulb, ellipsePath(c + QPointF(0, R * 0.55), R * 0.62, R * 0.42), d.pal.belly);
  drawMarkings(p, d, bulb);
  budFlower(p, d, crown, R, petal);
  drawFace(p, d, c + QPointF(0, -R * 0.05), R * 0.85);
  drawTypeMotifs(p, d, c + QPointF(-R * 1.3, -R * 0.9), c + QPointF(R * 1.35, -R * 0.9), 12 + 5 * g);
}

}  // namespace artgen
