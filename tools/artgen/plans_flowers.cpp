// Flowers: the ring of petals, the fen bloom, the star bloom, the lily and
// the closed lamp bud that grows into the star bloom.

#include <cmath>
#include <vector>

#include "creature_parts.h"
#include "creature_plans.h"
#include "drawing_constants.h"
#include "plans_plants.h"
#include "rng.h"
#include "scenery.h"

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

}  // namespace
void drawFenBloom(QPainter& p, const Design& d) {
  // A bloom standing in the fen: its head is the open flower, broad petals
  // all round the face, on a stem with leaves; its nectar drips thick from
  // the petals, and a bee is stuck fast in it.
  const QColor leaf = leafColour(d), petal = petalColour(d);
  const double g = d.growth;
  const double R = 15 + 5 * d.headSize + 4 * g;
  const QPointF hip(0, -R * 0.25);
  const QPointF head(R * 0.35, -(R * 4.0 + 10 * g));
  {
    // The fen at its foot: dark mud under a skin of still water, reeds at its edge.
    const SceneryLayer scenery(p, d);
    flat(p, ellipsePath(QPointF(0, -2), R * 2.3, R * 0.3), QColor(150, 180, 170, 200), Outline::None);
    stroke(p, ellipsePath(QPointF(0, -2), R * 2.3, R * 0.3), QColor(110, 140, 120, 200), 1.4);
    for (int k = 0; k < 3; ++k) {
      const QPointF root(-R * (1.7 - 0.25 * k), -3);
      stroke(p, smoothOpen({root, root + QPointF(-R * 0.1 + R * 0.1 * k, -R * (1.1 + 0.35 * (k % 2)))}),
             QColor(100, 130, 80), 2.0);
    }
  }
  // The stem rising from the mud, bending a little under the heavy head.
  const QPointF mid = hip + QPointF(R * 0.45, -R * 1.9);
  inkedStroke(p, smoothOpen({hip, mid, head + QPointF(-R * 0.05, R * 0.6)}), leaf, 5.0, 6.8);
  // Broad leaves low on the stem, one lifted, one lying on the water.
  shaded(p, leafPath(hip + QPointF(R * 0.05, -R * 0.35), hip + QPointF(R * 1.6, -R * 0.95), R * 0.36), leaf);
  shaded(p, leafPath(hip + QPointF(0, -R * 0.2), hip + QPointF(-R * 1.55, -R * 0.35), R * 0.32), shade(leaf, -0.12));
  shaded(p, leafPath(mid + QPointF(R * 0.02, R * 0.2), mid + QPointF(-R * 1.1, -R * 0.5), R * 0.24), leaf);
  // A closed bud on a side shoot, the next bloom to come.
  const QPointF bud = mid + QPointF(-R * 1.75, -R * 2.0);
  inkedStroke(p, smoothOpen({mid + QPointF(0, R * 0.3), mid + QPointF(-R * 1.2, -R * 0.6), bud + QPointF(0, R * 0.3)}),
              leaf, 3.0, 4.4);
  shaded(p, leafPath(bud + QPointF(0, R * 0.35), bud + QPointF(R * 0.05, -R * 0.55), R * 0.26),
         mix(petal, QColor(196, 72, 122), 0.55));
  for (int s : {-1, 1})
    shaded(p, leafPath(bud + QPointF(0, R * 0.35), bud + QPointF(s * R * 0.22, -R * 0.15), R * 0.12), leaf,
           Outline::Thin);
  const QColor nectar(236, 170, 50);
  // The petals, broad and round, all the way round the face, the rot of its
  // line already blushing in them.
  const QColor bloom = mix(petal, QColor(196, 72, 122), 0.55);
  // It turns its face a little up and aside, the flower seen at a slant.
  p.save();
  p.translate(head);
  p.rotate(-28);
  p.scale(1.0, 0.78);
  p.translate(-head);
  constexpr int kPetals = 7;
  for (int layer = 0; layer < 2; ++layer)
    for (int i = 0; i < kPetals; ++i) {
      const double a = 360.0 * i / kPetals + layer * 180.0 / kPetals + 10;
      const double reach = R * (layer ? 1.2 : 1.4);
      p.save();
      p.translate(head);
      p.rotate(a);
      shaded(p, ellipsePath(QPointF(0, -reach * 0.62), R * (layer ? 0.46 : 0.6), reach * 0.5),
             layer ? shade(bloom, 0.18) : (i % 2 ? bloom : shade(bloom, -0.08)));
      p.restore();
    }
  // Nectar gathers and hangs from the lower petals in thick drops.
  for (int i = 0; i < 3; ++i) {
    const QPointF tip = head + rotated(QPointF(0, -R * 1.3), 135 + 45.0 * i);
    const QPointF drop = tip + QPointF(0, R * (0.3 + 0.14 * (i % 2)));
    stroke(p, smoothOpen({tip, drop}), nectar, 2.6);
    shaded(p,
           smoothClosed({drop + QPointF(0, -R * 0.08), drop + QPointF(R * 0.12, R * 0.1), drop + QPointF(0, R * 0.22),
                         drop + QPointF(-R * 0.12, R * 0.1)}),
           nectar, Outline::Thin);
  }
  // The face at the flower's heart.
  shaded(p, ellipsePath(head, R * 0.88, R * 0.88), d.pal.body);
  drawFace(p, d, head, R * 0.78);
  p.restore();
  stuckBee(p, head + rotated(QPointF(0, -R * 1.3), -115), R * 0.85, nectar);
  drawTypeMotifs(p, d, hip + QPointF(-R * 2.2, -R * 2.0), head + QPointF(R * 2.2, R * 0.6), 12 + 5 * g);
}

void drawStarBloom(QPainter& p, const Design& d) {
  // The lamp bud grown tall: a standing stem on spread roots, leaf arms held
  // high, its head one open flower of star-pointed petals that shine so
  // brightly rays stand round it.
  const QColor leaf = leafColour(d), petal = petalColour(d);
  const double g = d.growth;
  const double R = 24 + 8 * d.bulk + 10 * g;
  const QColor bright = mix(petal, QColor(255, 214, 70), 0.8);
  const QPointF hip(0, -R * 0.6);
  const QPointF neck = hip + QPointF(0, -R * 1.9);
  // It turns its flower to the sky on a bent neck.
  const QPointF head = neck + QPointF(R * 0.7, -R * 0.85);
  // Roots planted wide, gripping the ground.
  for (int s : {-1, 0, 1}) {
    const QPointF top = hip + QPointF(s * R * 0.25, 0);
    shaded(p,
           tube({top, QPointF(s * R * 0.6, -R * 0.15), QPointF(s * R * 1.05 + (s == 0 ? R * 0.3 : 0), -2)},
                {R * 0.17, R * 0.12, R * 0.05}),
           shade(d.pal.body, -0.15));
  }
  // The stem standing up as its body, thick at the root and slender at the neck.
  QPainterPath stem =
      smoothClosed({hip + QPointF(-R * 0.55, R * 0.1), hip + QPointF(-R * 0.45, -R * 0.9), neck + QPointF(-R * 0.2, 0),
                    neck + QPointF(R * 0.2, 0), hip + QPointF(R * 0.45, -R * 0.9), hip + QPointF(R * 0.55, R * 0.1)});
  shaded(p, stem, d.pal.body);
  // The ribs of a stem, running its length.
  for (int k = -1; k <= 1; ++k)
    stroke(p,
           smoothOpen({hip + QPointF(k * R * 0.28, 0), hip + QPointF(k * R * 0.24, -R * 0.9),
                       neck + QPointF(k * R * 0.08, R * 0.1)}),
           withAlpha(shade(d.pal.body, -0.35), 170), 1.3);
  drawMarkings(p, d, stem);
  inkedStroke(p, smoothOpen({neck + QPointF(0, R * 0.1), neck + QPointF(R * 0.1, -R * 0.5), head}), d.pal.body,
              R * 0.22, R * 0.22 + 2.4);
  // Two broad leaf arms raised to the light, and a lower pair at the hips.
  for (int s : {-1, 1}) {
    const QPointF shoulder = neck + QPointF(s * R * 0.15, R * 0.45);
    const QPointF hand = shoulder + QPointF(s * R * 1.0, -R * 0.55);
    inkedStroke(p, smoothOpen({shoulder, shoulder + QPointF(s * R * 0.5, R * 0.05), hand}), leaf, 3.0, 4.4);
    shaded(p, leafPath(hand, hand + QPointF(s * R * 0.55, -R * 0.5), R * 0.22), s > 0 ? leaf : shade(leaf, -0.12));
    shaded(p, leafPath(hip + QPointF(s * R * 0.35, -R * 0.5), hip + QPointF(s * R * 1.25, -R * 0.75), R * 0.26),
           s > 0 ? shade(leaf, -0.12) : leaf);
  }
  // The open flower: five long star points with five short petals between them.
  for (int layer = 0; layer < 2; ++layer)
    for (int i = 0; i < 5; ++i) {
      const double a = 20 + 72.0 * i + 36.0 * layer;
      const QPointF tip = head + rotated(QPointF(0, -R * (layer ? 1.25 : 2.0)), a);
      QPainterPath petalPath = leafPath(head, tip, R * (layer ? 0.34 : 0.42));
      shaded(p, petalPath, layer ? shade(bright, 0.25) : bright);
      stroke(p, smoothOpen({head + (tip - head) * 0.35, head + (tip - head) * 0.85}),
             withAlpha(shade(bright, -0.3), 180), 1.1);
    }
  // Its light, in short rays between the points.
  for (int i = 0; i < 5; ++i)
    stroke(p,
           smoothOpen({head + rotated(QPointF(0, -R * 1.35), 36 + 72.0 * i),
                       head + rotated(QPointF(0, -R * 1.9), 36 + 72.0 * i)}),
           QColor(255, 230, 120, 200), 2.2);
  shaded(p, ellipsePath(head, R * 0.55, R * 0.55), mix(kFlowerHeart, bright, 0.3));
  gloss(p, QRectF(head - QPointF(R * 0.55, R * 0.55), QSizeF(R * 1.1, R * 1.1)), 0.9);
  for (int i = 0; i < 4; ++i)
    sparkle(p, head + rotated(QPointF(0, -R * (1.9 + 0.25 * (i % 2))), 36 + 90.0 * i), R * (0.2 + 0.06 * (i % 2)),
            QColor(255, 240, 150));
  drawFace(p, d, head, R * 0.5);
  drawTypeMotifs(p, d, hip + QPointF(-R * 1.6, -R * 1.6), hip + QPointF(R * 1.6, -R * 1.7), 12 + 5 * g);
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
  // One huge flower that opens once a year, nodding at the top of a tall
  // stem over long strap leaves: six pointed petals the colour of old meat,
  // spotted and drooping at the tips as they rot, the face in its dark
  // throat, the stench rising off it and the valley's flies come.
  const QColor leaf = leafColour(d);
  const double g = d.growth;
  const double R = 30 + 8 * d.headSize + 6 * g;
  const QPointF bloom(R * 0.08, -R * 2.7);
  // Long strap leaves arching out from its foot.
  for (int s : {-1, 1})
    for (int k = 0; k < 2; ++k) {
      const QPointF root(s * R * 0.1, -2);
      const double reach = R * (1.3 - 0.3 * k), lift = R * (0.85 + 0.4 * k);
      shaded(p,
             tube({root, root + QPointF(s * reach * 0.4, -lift * 0.75), root + QPointF(s * reach, -lift),
                   root + QPointF(s * reach * 1.3, -lift * 0.8)},
                  {R * 0.13, R * 0.12, R * 0.08, R * 0.02}),
             k ? leaf : shade(leaf, -0.12));
    }
  // The tall stem, bending a little under the weight of the flower.
  shaded(p,
         tube({QPointF(0, -2), QPointF(-R * 0.1, -R * 1.2), QPointF(R * 0.02, -R * 2.1), bloom},
              {R * 0.1, R * 0.09, R * 0.08, R * 0.07}),
         shade(leaf, -0.05));
  // Six pointed petals, star-wise, their tips curling down and over.
  const QColor flesh = mix(QColor(150, 58, 78), d.pal.body, 0.25);
  Rng rng(d.seed + 45);
  for (int pass = 0; pass < 2; ++pass)
    for (int i = pass; i < 6; i += 2) {
      const double a = radians(30.0 + 60.0 * i);
      const QPointF dir(std::sin(a), -std::cos(a)), side(-dir.y(), dir.x());
      const double L = R * (1.4 + 0.1 * (i % 3 == 1)), w = R * 0.36;
      const QPointF mid = bloom + dir * (L * 0.55);
      const QPointF tip = bloom + dir * (L * 0.9) + QPointF(0, L * 0.32);
      QPainterPath petal = smoothClosed({bloom + side * (w * 0.35), mid + side * w, tip + QPointF(0, L * 0.05),
                                         mid - side * (w * 0.9), bloom - side * (w * 0.35)});
      const QColor c = pass ? flesh : shade(flesh, -0.14);
      shaded(p, petal, c);
      // The rot: pale blotches, a dark midrib, a browned tip.
      QPainterPath spots;
      for (int k = 0; k < 3; ++k)
        spots.addEllipse(bloom + dir * (L * rng.range(0.3, 0.75)) + side * (w * rng.range(-0.45, 0.45)), R * 0.06,
                         R * 0.045);
      clippedFill(p, petal, spots, shade(c, 0.35));
      clippedFill(p, petal, ellipsePath(tip, L * 0.2, L * 0.18), QColor(92, 60, 40));
      stroke(p, smoothOpen({bloom + dir * (L * 0.25), mid, tip}), withAlpha(inkFor(c), 110), 1.0);
    }
  // The dark throat, long stamens hanging out of it, and the face within.
  flat(p, ellipsePath(bloom, R * 0.6, R * 0.58), QColor(70, 30, 40), Outline::Thin);
  for (int k = -2; k <= 2; ++k) {
    const QPointF from = bloom + QPointF(k * R * 0.14, R * 0.35);
    const QPointF to = from + QPointF(k * R * 0.16, R * (0.55 + 0.1 * (2 - std::abs(k))));
    stroke(p, smoothOpen({from, from + QPointF(k * R * 0.06, R * 0.3), to}), QColor(200, 170, 90), 1.4);
    flat(p, ellipsePath(to, R * 0.06, R * 0.09), mix(kFlowerHeart, QColor(150, 96, 50), 0.5), Outline::Thin);
  }
  shaded(p, ellipsePath(bloom, R * 0.46, R * 0.44), mix(d.pal.body, flesh, 0.25));
  drawFace(p, d, bloom, R * 0.42);
  // The stench, in wisps, and the flies it draws.
  for (int s : {-1, 1}) {
    const QPointF at = bloom + QPointF(s * R * 0.9, -R * 0.7);
    stroke(p,
           smoothOpen({at, at + QPointF(s * R * 0.15, -R * 0.4), at + QPointF(-s * R * 0.05, -R * 0.8),
                       at + QPointF(s * R * 0.1, -R * 1.1)}),
           QColor(150, 170, 90, 170), 2.0);
  }
  buzzingFlies(p, bloom + QPointF(0, -R * 0.6), R * 0.9);
  drawTypeMotifs(p, d, QPointF(-R * 1.9, -R * 1.0), QPointF(R * 1.9, -R * 1.1), 12 + 5 * g);
}

void drawBud(QPainter& p, const Design& d) {
  // The young lamp bud: small and closed, its green sepals wrapped tight round
  // a tip that already glows gold, on two stubby root feet.
  const QColor leaf = leafColour(d);
  const QColor glow = mix(petalColour(d), QColor(240, 176, 40), 0.85);
  const double g = d.growth;
  const double R = 18 + 6 * d.bulk + 4 * g;
  const QPointF c(0, -(5 + R * 0.95));
  const QPointF tip = c + QPointF(0, -R * 1.7);
  for (int s : {-1, 1})
    shaded(p,
           tube({c + QPointF(s * R * 0.3, R * 0.75), QPointF(s * R * 0.45, -3), QPointF(s * R * 0.75, -1)},
                {R * 0.14, R * 0.11, R * 0.06}),
           shade(leaf, -0.2));
  QPainterPath bud =
      smoothClosed({tip, c + QPointF(R * 0.5, -R * 0.85), c + QPointF(R * 0.88, R * 0.05),
                    c + QPointF(R * 0.6, R * 0.78), c + QPointF(0, R * 0.95), c + QPointF(-R * 0.6, R * 0.78),
                    c + QPointF(-R * 0.88, R * 0.05), c + QPointF(-R * 0.5, -R * 0.85)});
  shaded(p, bud, glow);
  drawMarkings(p, d, bud);
  // The folds of the petals twisted shut at the tip.
  for (int s : {-1, 1})
    stroke(p,
           smoothOpen(
               {tip + QPointF(0, R * 0.1), c + QPointF(s * R * 0.25, -R * 0.9), c + QPointF(s * R * 0.4, -R * 0.3)}),
           withAlpha(shade(glow, -0.35), 200), 1.2);
  // Three sepals cup it from below and hold it closed; the shining upper half stays bare.
  for (int s : {-1, 1})
    shaded(p, leafPath(c + QPointF(s * R * 0.25, R * 0.92), c + QPointF(s * R * 0.62, -R * 0.35), R * 0.34),
           s > 0 ? leaf : shade(leaf, -0.12));
  shaded(p, leafPath(c + QPointF(0, R * 0.96), c + QPointF(0, R * 0.05), R * 0.4), shade(leaf, 0.06));
  gloss(p, bud.boundingRect(), 0.7);
  for (int i = 0; i < 3; ++i)
    sparkle(p, tip + rotated(QPointF(0, -R * 0.55), -50 + 50 * i), R * 0.14, QColor(255, 236, 140));
  drawFace(p, d, c + QPointF(0, -R * 0.1), R * 0.78);
  drawTypeMotifs(p, d, c + QPointF(-R * 1.5, -R * 0.9), c + QPointF(R * 1.5, -R * 0.9), 12 + 5 * g);
}

}  // namespace artgen
