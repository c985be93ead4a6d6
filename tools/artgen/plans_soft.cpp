#include <QRadialGradient>
#include <cmath>
#include <vector>

#include "creature_parts.h"
#include "creature_plans.h"
#include "rng.h"

namespace artgen {

namespace {

// A mushroom: a broad spotted cap over a stubby stalk that wears the face.
void drawMushroom(QPainter& p, const Design& d) {
  const double g = d.growth;
  const double R = 22 + 8 * d.bulk + 8 * g;
  const QPointF stalk(0, -(R * 0.95));
  for (int s : {-1, 1})
    shaded(p, ellipsePath(QPointF(s * R * 0.42, -R * 0.16), R * 0.3, R * 0.18), shade(d.pal.belly, -0.1));
  QPainterPath body = smoothClosed({stalk + QPointF(-R * 0.75, R * 0.75), stalk + QPointF(-R * 0.62, -R * 0.4),
                                    stalk + QPointF(R * 0.62, -R * 0.4), stalk + QPointF(R * 0.75, R * 0.75),
                                    stalk + QPointF(0, R * 0.92)});
  shaded(p, body, d.pal.belly);
  for (int s : {-1, 1})
    shaded(p, tube({stalk + QPointF(s * R * 0.62, R * 0.1), stalk + QPointF(s * R * 0.98, R * 0.3),
                    stalk + QPointF(s * R * 1.1, R * 0.05)}, {R * 0.13, R * 0.1, R * 0.09}), d.pal.belly);
  const double capW = R * (1.45 + 0.3 * g), capH = R * (0.9 + 0.2 * g);
  const QPointF capBase = stalk + QPointF(0, -R * 0.3);
  QPainterPath cap = smoothClosed({capBase + QPointF(-capW, capH * 0.15), capBase + QPointF(-capW * 0.8, -capH * 0.7),
                                   capBase + QPointF(0, -capH), capBase + QPointF(capW * 0.8, -capH * 0.7),
                                   capBase + QPointF(capW, capH * 0.15), capBase + QPointF(0, capH * 0.05)});
  shaded(p, cap, d.pal.body);
  Rng rng(d.seed + 51);
  QPainterPath spots;
  for (int i = 0; i < 4 + static_cast<int>(3 * g); ++i) {
    double r = capW * rng.range(0.08, 0.14);
    spots.addEllipse(capBase + QPointF(capW * rng.range(-0.7, 0.7), -capH * rng.range(0.25, 0.75)), r, r * 0.8);
  }
  clippedFill(p, cap, spots, mix(d.pal.belly, QColor(255, 255, 255), 0.5));
  gloss(p, cap.boundingRect(), 0.9);
  // Spores drift from the cap.
  for (int i = 0; i < 5; ++i)
    flat(p, ellipsePath(capBase + QPointF(capW * (-0.8 + 0.4 * i), -capH * (1.25 + 0.2 * (i % 2))), 2.2, 2.2),
         withAlpha(shade(d.pal.body, -0.2), 180), Outline::None);
  drawFace(p, d, stalk + QPointF(0, R * 0.2), R * 0.62);
  drawTypeMotifs(p, d, capBase + QPointF(-capW * 0.9, -capH * 0.9), capBase + QPointF(capW * 0.95, -capH * 0.8), 12 + 5 * g);
}

// A sprout: a tall seed body with a stem on top, and a bud that opens at the last stage.
void drawSprout(QPainter& p, const Design& d, QColor leaf, QColor petal) {
  const double g = d.growth;
  const double R = 20 + 8 * d.bulk + 6 * g;
  // A rot sprout grows on a fallen log, rooted in its soft wood.
  const bool onLog = d.feature == Feature::Nectar;
  const double logR = onLog ? R * 0.55 : 0;
  const double base = onLog ? -logR * 1.7 : 0;
  const QPointF c(0, base - (6 + R * 1.35));
  if (onLog) {
    QPainterPath log = capsule(QPointF(-R * 2.2, -logR), QPointF(R * 2.0, -logR), logR, logR);
    shaded(p, log, QColor(128, 92, 62));
    stroke(p, smoothOpen({QPointF(-R * 1.6, -logR * 1.4), QPointF(-R * 0.2, -logR * 1.5), QPointF(R * 1.2, -logR * 1.35)}),
           QColor(90, 62, 42), 1.2);
    stroke(p, smoothOpen({QPointF(-R * 1.2, -logR * 0.5), QPointF(R * 0.5, -logR * 0.45)}), QColor(90, 62, 42), 1.2);
    // The cut end: rings of the old wood, gone soft.
    QPainterPath end = ellipsePath(QPointF(R * 2.0, -logR), logR * 0.55, logR * 0.95);
    shaded(p, end, QColor(196, 156, 104), Outline::Thin);
    stroke(p, ellipsePath(QPointF(R * 2.0, -logR), logR * 0.3, logR * 0.55), QColor(140, 100, 64), 1.0);
    // Shelf fungus on the rotting bark.
    for (int i = 0; i < 2; ++i)
      shaded(p, ellipsePath(QPointF(-R * (1.3 - 0.5 * i), -logR * (0.9 + 0.4 * i)), R * 0.22, R * 0.1), QColor(214, 190, 140), Outline::Thin);
  }
  for (int s : {-1, 1})
    shaded(p, tube({c + QPointF(s * R * 0.4, R * 1.1), QPointF(s * R * 0.55, base - 3), QPointF(s * R * 0.85, base - 1)},
                   {R * 0.14, R * 0.11, R * 0.07}), shade(d.pal.body, -0.15));
  QPainterPath body = smoothClosed({c + QPointF(0, -R * 1.4), c + QPointF(R * 0.75, -R * 0.5), c + QPointF(R * 0.85, R * 0.6),
                                    c + QPointF(0, R * 1.3), c + QPointF(-R * 0.85, R * 0.6), c + QPointF(-R * 0.75, -R * 0.5)});
  const QPointF top = c + QPointF(0, -R * 1.3);
  const QPointF stemTip = top + QPointF(R * 0.3, -R * (0.9 + 0.4 * g));
  inkedStroke(p, smoothOpen({top, top + QPointF(-R * 0.1, -R * 0.5), stemTip}), leaf, 2.6, 4.2);
  for (int s : {-1, 1}) shaded(p, leafPath(top + QPointF(0, -R * 0.35), top + QPointF(s * R * 0.95, -R * 0.75), R * 0.22), leaf);
  shaded(p, body, d.pal.body);
  clippedFill(p, body, ellipsePath(c + QPointF(0, R * 0.75), R * 0.55, R * 0.45), d.pal.belly);
  drawMarkings(p, d, body);
  for (int s : {-1, 1}) shaded(p, leafPath(c + QPointF(s * R * 0.8, R * 0.1), c + QPointF(s * R * 1.55, -R * 0.2), R * 0.2), leaf);
  if (g > 0.9 || d.stages == 1) {
    for (int i = 0; i < 6; ++i)
      shaded(p, leafPath(stemTip, stemTip + rotated(QPointF(0, -R * 0.5), 60.0 * i), R * 0.17), petal);
    shaded(p, ellipsePath(stemTip, R * 0.15, R * 0.15), QColor(250, 210, 70));
  } else {
    shaded(p, leafPath(stemTip + QPointF(0, R * 0.1), stemTip + QPointF(R * 0.05, -R * (0.45 + 0.3 * g)), R * 0.2), g > 0.3 ? petal : leaf);
  }
  drawFace(p, d, c + QPointF(0, -R * 0.05), R * 0.72);
  drawTypeMotifs(p, d, c + QPointF(-R * 1.2, -R * 1.1), c + QPointF(R * 1.3, -R * 1.2), 12 + 5 * g);
}

// A small bright four-pointed sparkle.
void sparkle(QPainter& p, QPointF c, double r, const QColor& col) {
  QPainterPath star;
  for (int i = 0; i < 8; ++i) {
    QPointF pt = c + rotated(QPointF(0, -(i % 2 ? r * 0.28 : r)), 45.0 * i);
    if (i == 0) star.moveTo(pt); else star.lineTo(pt);
  }
  star.closeSubpath();
  flat(p, star, col, Outline::Thin);
}

// A fen bloom: a heavy cup of a flower nodding on a bowed stem, thick nectar
// dripping from its petals and a bee stuck fast in it.
void drawFenBloom(QPainter& p, const Design& d, QColor leaf, QColor petal) {
  const double g = d.growth;
  const double R = 17 + 6 * d.headSize + 4 * g;
  const QPointF hip(0, -(10 + 6 * g));
  const QPointF top(R * 0.6, -(30 + 14 * g + R * 2.4));
  const QPointF head = top + QPointF(-R * 1.2, R * 0.9);
  // Boggy water at its foot.
  stroke(p, ellipsePath(QPointF(0, -1), R * 1.7, R * 0.22), QColor(110, 140, 120, 200), 1.4);
  for (int s : {-1, 1})
    shaded(p, leafPath(hip + QPointF(s * 3, 2), hip + QPointF(s * R * 1.5, -R * 0.2), R * 0.3), s > 0 ? leaf : shade(leaf, -0.12));
  inkedStroke(p, smoothOpen({hip, hip + QPointF(R * 0.6, -R * 1.6), top, head + QPointF(R * 0.4, -R * 0.8)}), leaf, 4.8, 6.5);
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
    shaded(p, smoothClosed({drop + QPointF(0, -R * 0.08), drop + QPointF(R * 0.12, R * 0.1), drop + QPointF(0, R * 0.22),
                            drop + QPointF(-R * 0.12, R * 0.1)}), nectar, Outline::Thin);
  }
  for (int i = 0; i < 3; ++i) {
    QPointF tip = head + rotated(QPointF(R * 1.35, 0), -150 + 60 * i);
    shaded(p, leafPath(head, tip, R * 0.48), shade(petal, 0.15));
  }
  QPainterPath face = ellipsePath(head, R, R);
  shaded(p, face, d.pal.body);
  drawFace(p, d, head, R * 0.85);
  // The bee it caught, stuck in a glob of nectar on one petal.
  const QPointF bee = head + rotated(QPointF(R * 1.5, 0), 160) + QPointF(0, R * 0.1);
  shaded(p, ellipsePath(bee + QPointF(0, R * 0.12), R * 0.6, R * 0.4), nectar.lighter(115), Outline::Thin);
  p.save();
  p.setOpacity(0.75);
  for (int s : {-1, 1})
    shaded(p, leafPath(bee + QPointF(s * R * 0.05, -R * 0.1), bee + QPointF(s * R * 0.3, -R * 0.7), R * 0.14), QColor(220, 234, 246), Outline::Thin);
  p.restore();
  QPainterPath beeBody = ellipsePath(bee, R * 0.45, R * 0.3);
  shaded(p, beeBody, QColor(240, 200, 60), Outline::Thin);
  QPainterPath bands;
  for (int s : {-1, 1}) bands.addPath(leafPath(bee + QPointF(s * R * 0.15, -R * 0.4), bee + QPointF(s * R * 0.15, R * 0.4), R * 0.07));
  clippedFill(p, beeBody, bands, QColor(40, 34, 30));
  drawTypeMotifs(p, d, hip + QPointF(-R * 1.6, -R * 0.6), top + QPointF(R * 1.0, -R * 0.2), 12 + 5 * g);
}

// A star bloom: five long pointed petals held flat to face the sky, bright
// rays between them and sparkles round it, on a tall straight stem.
void drawStarBloom(QPainter& p, const Design& d, QColor leaf, QColor petal) {
  const double g = d.growth;
  const double R = 15 + 5 * d.headSize + 4 * g;
  const QPointF head(0, -(40 + 18 * g + R * 2.2));
  const QPointF hip(0, -6);
  for (int s : {-1, 1}) {
    QPointF at = hip + QPointF(0, -R * (0.6 + 0.5 * (s > 0)));
    shaded(p, leafPath(at, at + QPointF(s * R * 1.1, -R * 0.9), R * 0.2), s > 0 ? leaf : shade(leaf, -0.12));
  }
  inkedStroke(p, smoothOpen({hip, head}), leaf, 4.2, 5.8);
  const QColor bright = mix(petal, QColor(255, 222, 96), 0.6);
  for (int i = 0; i < 5; ++i) {
    QPointF ray = head + rotated(QPointF(0, -R * 3.0), 36 + 72.0 * i);
    stroke(p, smoothOpen({head, ray}), QColor(255, 236, 150, 170), 2.0);
  }
  for (int i = 0; i < 5; ++i) {
    QPointF tip = head + rotated(QPointF(0, -R * 2.5), 72.0 * i);
    QPainterPath pet = hornPath(head + (tip - head) * 0.1, tip, R * 0.5, 0);
    shaded(p, pet, bright);
    stroke(p, smoothOpen({head, head + (tip - head) * 0.85}), withAlpha(shade(bright, 0.5), 220), 1.4);
  }
  QPainterPath face = ellipsePath(head, R, R);
  shaded(p, face, d.pal.body);
  drawFace(p, d, head, R * 0.85);
  for (int i = 0; i < 4; ++i)
    sparkle(p, head + rotated(QPointF(0, -R * (3.1 + 0.4 * (i % 2))), 18 + 90.0 * i), R * (0.35 + 0.1 * (i % 2)), QColor(255, 240, 150));
  drawTypeMotifs(p, d, hip + QPointF(-R * 1.8, -R * 1.2), hip + QPointF(R * 1.8, -R * 1.6), 12 + 5 * g);
}

// A flower-head: the face looks out from the middle of a ring of petals.
void drawBloom(QPainter& p, const Design& d, QColor leaf, QColor petal) {
  if (d.feature == Feature::Nectar) return drawFenBloom(p, d, leaf, petal);
  if (d.feature == Feature::Starry) return drawStarBloom(p, d, leaf, petal);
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

// A lily: one great trumpet flower on a tall stem over broad leaves.
void drawLily(QPainter& p, const Design& d, QColor leaf, QColor petal) {
  const double g = d.growth;
  const double R = 24 + 8 * d.headSize + 6 * g;
  const QPointF head(-R * 0.2, -(R * 3.2));
  for (int s : {-1, 1})
    shaded(p, leafPath(QPointF(s * 4, -2), QPointF(s * R * 1.6, -R * 1.1), R * 0.35), s > 0 ? leaf : shade(leaf, -0.12));
  QPainterPath stem = smoothOpen({QPointF(0, -2), QPointF(R * 0.3, -R * 1.6), head + QPointF(R * 0.4, R * 0.6)});
  inkedStroke(p, stem, leaf, 4.4, 6.0);
  // Six petals flaring back from a deep throat.
  for (int i = 0; i < 6; ++i) {
    double a = -150 + 60.0 * i;
    QPointF tip = head + rotated(QPointF(R * 1.5, 0), a);
    shaded(p, leafPath(head, tip, R * 0.36), i % 2 ? petal : shade(petal, 0.15));
    stroke(p, smoothOpen({head, head + (tip - head) * 0.8}), withAlpha(inkFor(petal), 120), 0.9);
  }
  QPainterPath throat = ellipsePath(head, R * 0.72, R * 0.68);
  shaded(p, throat, d.pal.body);
  for (int i = 0; i < 3; ++i) {
    QPointF tip = head + rotated(QPointF(0, -R * 1.0), -30 + 30 * i);
    stroke(p, smoothOpen({head, tip}), QColor(120, 80, 40), 1.2);
    flat(p, ellipsePath(tip, 2.8, 2.0), QColor(200, 120, 40), Outline::Thin);
  }
  drawFace(p, d, head + QPointF(0, R * 0.08), R * 0.62);
  if (d.feature == Feature::Nectar) {
    // The stench of its flower draws flies, buzzing round it.
    for (int i = 0; i < 4; ++i) {
      const QPointF fly = head + rotated(QPointF(0, -R * (1.9 + 0.25 * (i % 2))), -70 + 45.0 * i);
      for (int s : {-1, 1})
        shaded(p, ellipsePath(fly + QPointF(s * R * 0.1, -R * 0.1), R * 0.1, R * 0.06), QColor(226, 236, 246), Outline::Thin);
      shaded(p, ellipsePath(fly, R * 0.11, R * 0.08), QColor(50, 56, 50), Outline::Thin);
      stroke(p, smoothOpen({fly + QPointF(R * 0.2, R * 0.1), fly + QPointF(R * 0.35, -R * 0.05), fly + QPointF(R * 0.5, R * 0.08)}),
             QColor(120, 120, 120, 160), 0.8);
    }
  }
  drawTypeMotifs(p, d, QPointF(-R * 1.4, -R * 1.6), QPointF(R * 1.5, -R * 1.9), 12 + 5 * g);
}

// A gourd: a ribbed round fruit with a stalk and a curling vine.
void drawGourd(QPainter& p, const Design& d, QColor leaf) {
  const double g = d.growth;
  const double R = 30 + 8 * d.bulk + 10 * g;
  const double squash = 0.78 + 0.12 * d.stretch + 0.12 * g;
  const QPointF c(0, -R * squash);
  const QPointF top = c + QPointF(0, -R * squash * 0.92);
  // Its vine climbs from the stalk in a spiral, longer with each stage.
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
  QPainterPath fruit;
  for (int i = -2; i <= 2; ++i)
    fruit = fruit.united(ellipsePath(c + QPointF(i * R * 0.34, 0), R * (0.52 - 0.05 * std::abs(i)), R * squash * (1.0 - 0.06 * std::abs(i))));
  shaded(p, fruit, d.pal.body);
  for (int i = -1; i <= 1; i += 2)
    stroke(p, smoothOpen({top + QPointF(i * R * 0.2, R * 0.1), c + QPointF(i * R * 0.28, 0), c + QPointF(i * R * 0.2, R * squash * 0.92)}),
           withAlpha(inkFor(d.pal.body), 130), 1.2);
  shaded(p, capsule(top + QPointF(0, R * 0.1), top + QPointF(R * 0.05, -R * 0.3), R * 0.1, R * 0.08), QColor(120, 96, 56), Outline::Thin);
  if (d.feature == Feature::Grin && g > 0.3) {
    // The grin it carves in its own rind, lit from inside once it is hollow.
    QColor glow = g > 0.9 ? QColor(255, 210, 90) : QColor(70, 44, 30);
    QPainterPath cut;
    for (int s : {-1, 1}) {
      cut.moveTo(c + QPointF(s * R * 0.45, -R * 0.3));
      cut.lineTo(c + QPointF(s * R * 0.2, -R * 0.3));
      cut.lineTo(c + QPointF(s * R * 0.32, -R * 0.55));
      cut.closeSubpath();
    }
    cut.moveTo(c + QPointF(-R * 0.6, R * 0.1));
    for (int i = 0; i <= 6; ++i) cut.lineTo(c + QPointF(-R * 0.6 + i * R * 0.2, R * (i % 2 ? 0.22 : 0.32) + R * 0.12 * std::sin(i * 0.52)));
    cut.lineTo(c + QPointF(R * 0.4, R * 0.5));
    cut.lineTo(c + QPointF(-R * 0.4, R * 0.5));
    cut.closeSubpath();
    flat(p, cut, glow, Outline::Thin);
  } else {
    drawFace(p, d, c + QPointF(0, -R * 0.05), R * 0.7);
  }
  drawTypeMotifs(p, d, c + QPointF(-R * 1.25, -R * 0.6), c + QPointF(R * 1.3, -R * 0.7), 12 + 5 * g);
}

}  // namespace

void drawPlant(QPainter& p, const Design& d) {
  const double g = d.growth;
  QColor leaf = mix(d.pal.second, QColor(84, 168, 72), 0.45);
  QColor petal = d.pal.accent.lightness() < 120 ? QColor(236, 120, 160) : d.pal.accent;
  switch (d.anatomy) {
    case Anatomy::Puffball: return drawMushroom(p, d);
    case Anatomy::Sprout: return drawSprout(p, d, leaf, petal);
    case Anatomy::Bloom: return drawBloom(p, d, leaf, petal);
    case Anatomy::Lily: return drawLily(p, d, leaf, petal);
    case Anatomy::Gourd: return drawGourd(p, d, leaf);
    default: break;  // a bud: a bulb with its petals closed
  }
  const double R = 26 + 10 * d.bulk + 10 * g;
  const double legH = 8 + 6 * d.legLength + 4 * g;
  const QPointF c(0, -(legH + R * 0.95));

  // Leaves spread from the crown; more of them in each stage.
  int leaves = 2 + static_cast<int>(std::lround(2 * g));
  QPointF crown = c + QPointF(0, -R * 0.85);
  for (int i = 0; i < leaves; ++i) {
    double a = leaves == 1 ? 0 : -55 + 110.0 * i / (leaves - 1);
    QPointF tip = crown + rotated(QPointF(0, -R * (1.05 + 0.25 * g)), a);
    QPainterPath l = leafPath(crown, tip, R * 0.24);
    shaded(p, l, i % 2 ? leaf : shade(leaf, -0.12));
    stroke(p, smoothOpen({crown, crown + (tip - crown) * 0.85}), withAlpha(inkFor(leaf), 120), 0.8);
  }
  // Root feet.
  for (int s : {-1, 0, 1}) {
    QPointF top = c + QPointF(s * R * 0.45, R * 0.7);
    shaded(p, tube({top, QPointF(top.x() + s * 6, -4), QPointF(top.x() + s * 12 - 3, -1)}, {R * 0.16, R * 0.12, R * 0.06}),
           shade(d.pal.body, -0.15));
  }
  // Vine arms curling out.
  for (int s : {-1, 1}) {
    QPointF root = c + QPointF(s * R * 0.85, R * 0.1);
    QPointF mid = root + QPointF(s * R * 0.45, -R * 0.05);
    QPointF tip = mid + QPointF(s * R * 0.2, -R * 0.35);
    shaded(p, tube({root, mid, tip}, {R * 0.11, R * 0.08, R * 0.06}), leaf);
    shaded(p, leafPath(tip, tip + QPointF(s * R * 0.35, -R * 0.25), R * 0.13), leaf);
  }
  QPainterPath bulb = smoothClosed({c + QPointF(-R, R * 0.15), c + QPointF(-R * 0.7, -R * 0.75), c + QPointF(0, -R * 0.95),
                                    c + QPointF(R * 0.7, -R * 0.75), c + QPointF(R, R * 0.15), c + QPointF(R * 0.6, R * 0.8),
                                    c + QPointF(0, R * 0.9), c + QPointF(-R * 0.6, R * 0.8)});
  shaded(p, bulb, d.pal.body);
  clippedFill(p, bulb, ellipsePath(c + QPointF(0, R * 0.55), R * 0.62, R * 0.42), d.pal.belly);
  drawMarkings(p, d, bulb);
  if (g > 0.9 || d.stages == 1) {
    // The final stage flowers.
    QPointF bloom = crown + QPointF(0, -R * 0.25);
    int petals = 5 + d.count % 3;
    for (int i = 0; i < petals; ++i) {
      QPointF tip = bloom + rotated(QPointF(0, -R * 0.55), 360.0 * i / petals);
      shaded(p, leafPath(bloom, tip, R * 0.2), petal);
    }
    shaded(p, ellipsePath(bloom, R * 0.17, R * 0.17), QColor(250, 210, 70));
  } else {
    // A closed flower bud on the crown, petals folded tight to a point; a
    // star bloom's already shines gold.
    const QColor budC = d.feature == Feature::Starry ? mix(petal, QColor(255, 214, 80), 0.6) : petal;
    for (int i = -1; i <= 1; ++i)
      shaded(p, leafPath(crown + QPointF(i * R * 0.12, R * 0.05), crown + QPointF(i * R * 0.08, -R * (0.75 - 0.1 * std::abs(i))), R * 0.2),
             i == 0 ? budC : shade(budC, -0.12));
    if (d.feature == Feature::Starry)
      for (int i = 0; i < 3; ++i) sparkle(p, crown + rotated(QPointF(0, -R * 1.05), -40 + 40 * i), R * 0.14, QColor(255, 236, 140));
  }
  drawFace(p, d, c + QPointF(0, -R * 0.05), R * 0.85);
  drawTypeMotifs(p, d, c + QPointF(-R * 1.3, -R * 0.9), c + QPointF(R * 1.35, -R * 0.9), 12 + 5 * g);
}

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
                           jitter(0.52, 0.25),  jitter(0.3, 0.5),    jitter(-0.3, 0.5), jitter(-0.52, 0.22)};
  QPainterPath rounded = roundedPolygon(pts, 0.22);
  if (d.feature == Feature::Embers) {
    // Volcanic cones on its shoulders, their craters glowing; a titan's smoke.
    for (int s : {-1, 1}) {
      const QPointF base = bc + QPointF(s * W * 0.36, -H * 0.42);
      const double cw = W * (0.12 + 0.06 * g), ch = H * (0.2 + 0.25 * g);
      QPainterPath cone = roundedPolygon({base + QPointF(-cw, ch * 0.3), base + QPointF(-cw * 0.35, -ch), base + QPointF(cw * 0.35, -ch),
                                          base + QPointF(cw, ch * 0.3)}, 0.15);
      shaded(p, cone, shade(stone, -0.15));
      flat(p, ellipsePath(base + QPointF(0, -ch), cw * 0.35, cw * 0.12), QColor(255, 190, 70), Outline::Thin);
      if (g > 0.9)
        for (int k = 0; k < 2; ++k)
          shaded(p, ellipsePath(base + QPointF(s * cw * 0.3 * k, -ch - cw * (0.5 + 0.6 * k)), cw * (0.3 + 0.12 * k), cw * (0.26 + 0.1 * k)),
                 QColor(120, 112, 110), Outline::Thin);
    }
  }
  shaded(p, rounded, stone);
  if (metal) {
    for (double x : {-0.32, 0.32})
      for (double y : {-0.3, 0.3}) flat(p, ellipsePath(bc + QPointF(x * W, y * H), 2.2, 2.2), shade(stone, 0.35), Outline::Thin);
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
    if (g > 0.9) {
      // Rivers of molten rock run down channels from its shoulders.
      for (int s : {-1, 1}) {
        QPainterPath river = tube({bc + QPointF(s * W * 0.3, -H * 0.5), bc + QPointF(s * W * 0.42, -H * 0.1), bc + QPointF(s * W * 0.36, H * 0.3)},
                                  {W * 0.05, W * 0.045, W * 0.03});
        p.save();
        p.setClipPath(rounded, Qt::IntersectClip);
        flat(p, river, QColor(255, 170, 50), Outline::Thin);
        p.restore();
      }
    }
  }
  // Boulder fists.
  for (int s : {-1, 1}) {
    // Arms hang longer and fists grow heavier in later stages.
    QPointF shoulder = bc + QPointF(s * W * 0.5, -H * 0.22);
    // Each family holds its arms its own way: hanging, raised, or one of each.
    const bool raised = d.variant == 1 || (d.variant == 2 && s < 0);
    QPointF fist = raised ? bc + QPointF(s * W * 0.75, -H * (0.75 + 0.2 * g))
                          : bc + QPointF(s * W * (0.62 + 0.14 * g), H * (0.05 + 0.35 * g));
    shaded(p, capsule(shoulder, fist, W * 0.13, W * 0.1), shade(stone, -0.08));
    shaded(p, smoothClosed({fist + QPointF(-W * 0.13, -W * 0.08), fist + QPointF(0, -W * 0.15), fist + QPointF(W * 0.14, -W * 0.05),
                            fist + QPointF(W * 0.1, W * 0.12), fist + QPointF(-W * 0.1, W * 0.12)}),
           shade(stone, 0.05));
  }
  QPointF head = bc + QPointF(-W * 0.02, -H * 0.52);
  double R = W * 0.28 * (1.25 - 0.4 * g);
  QPainterPath skull = roundedPolygon({head + QPointF(-R, R * 0.3), head + QPointF(-R * 0.8, -R * 0.7), head + QPointF(R * 0.2, -R * 0.9),
                                       head + QPointF(R, -R * 0.4), head + QPointF(R * 0.85, R * 0.5), head + QPointF(0, R * 0.6)}, 0.25);
  shaded(p, skull, stone);
  if (d.feature == Feature::Embers) drawEmberCracks(p, skull, head, R * 1.6, R * 1.4, d.seed + 5);
  double er = R * 0.25 * eyeScale(d);
  for (int s : {-1, 1}) eye(p, head + QPointF(s * R * 0.42 - R * 0.08, -R * 0.05), er, EyeLook::Sharp, QColor(240, 200, 60));
  stroke(p, smoothOpen({head + QPointF(-R * 0.3, R * 0.38), head + QPointF(R * 0.2, R * 0.36)}), inkFor(stone), 1.4);
  drawTypeMotifs(p, d, bc + QPointF(-W * 0.45, -H * 0.75), bc + QPointF(W * 0.5, -H * 0.7), 13 + 5 * g);
}

// A haunt: a ghost with a curling tail, and the old lock it lives in.
void drawGhost(QPainter& p, const Design& d) {
  const double g = d.growth;
  const double R = 26 + 8 * d.bulk + 10 * g;
  const QPointF c(0, -(30 + R * 1.9));
  QColor base = d.pal.body;
  // The tail curls away and fades out.
  const double k = 0.7 + 0.7 * g;  // the tail lengthens and curls further with each stage
  std::vector<QPointF> tail{c + QPointF(0, R * 0.4), c + QPointF(R * 0.2 * k, R * 1.15), c + QPointF(R * 0.8 * k, R * (1.1 + 0.45 * k)),
                            c + QPointF(R * 1.35 * k, R * (0.9 + 0.45 * k)), c + QPointF(R * 1.5 * k, R * (0.2 + 0.7 * k))};
  QPainterPath tailPath = tube(tail, {R * 0.85, R * 0.62, R * 0.4, R * 0.2, R * 0.05});
  QPainterPath head = ellipsePath(c, R, R * 0.98);
  if (d.variant == 1) {
    // A candle-flame shape: the head draws up into a point.
    head = smoothClosed({c + QPointF(-R, R * 0.1), c + QPointF(-R * 0.7, -R * 0.75), c + QPointF(R * 0.15, -R * (1.7 + 0.5 * g)),
                         c + QPointF(R * 0.75, -R * 0.7), c + QPointF(R, R * 0.1), c + QPointF(0, R * 0.95)});
  } else if (d.variant == 2) {
    // Twin tails, one each way.
    std::vector<QPointF> other;
    for (const QPointF& pt : tail) other.push_back(QPointF(2 * c.x() - pt.x(), pt.y() - R * 0.1));
    tailPath = tailPath.united(tube(other, {R * 0.7, R * 0.5, R * 0.32, R * 0.16, R * 0.05}));
  }
  QPainterPath whole = tailPath.united(head);
  p.save();
  p.setOpacity(0.93);
  shaded(p, whole, base);
  p.restore();
  for (int s : {-1, 1})
    shaded(p, capsule(c + QPointF(s * R * 0.85, R * 0.35), c + QPointF(s * R * 1.2, R * 0.7), R * 0.16, R * 0.12), base);
  gloss(p, head.boundingRect(), 1.1);
  drawMarkings(p, d, whole);
  // The old lock it lives in, hanging from one wisp of an arm.
  const QPointF lock = c + QPointF(-R * 1.35, R * 0.95);
  stroke(p, ellipsePath(lock + QPointF(0, -R * 0.3), R * 0.22, R * 0.28), QColor(120, 90, 60), 3.0);
  QPainterPath body = roundedPolygon({lock + QPointF(-R * 0.32, -R * 0.15), lock + QPointF(R * 0.32, -R * 0.15),
                                      lock + QPointF(R * 0.32, R * 0.4), lock + QPointF(-R * 0.32, R * 0.4)}, 0.2);
  shaded(p, body, QColor(170, 110, 60));
  flat(p, ellipsePath(lock + QPointF(0, R * 0.08), R * 0.06, R * 0.09), QColor(40, 30, 30), Outline::None);
  drawFace(p, d, c + QPointF(0, R * 0.05), R * 0.95);
  drawTypeMotifs(p, d, c + QPointF(-R * 1.1, -R * 1.1), c + QPointF(R * 1.2, -R * 1.0), 12 + 5 * g);
}

// Iron filings standing in the arcs a magnet draws between its ends.
void drawFieldLines(QPainter& p, QPointF from, QPointF to, double rise, int arcs, double dash) {
  const QColor iron(70, 74, 86);
  const QPointF chord = to - from;
  const double len = std::hypot(chord.x(), chord.y());
  // Arcs bulge to the left of the way from `from` to `to`.
  const QPointF n(chord.y() / len, -chord.x() / len);
  for (int k = 1; k <= arcs; ++k) {
    const double h = rise * k / arcs;
    const int count = 7 + 3 * k;
    for (int i = 1; i < count; ++i) {
      double t = static_cast<double>(i) / count;
      QPointF at = from + chord * t + n * (h * 4 * t * (1 - t) + (k - 1) * dash * 0.6);
      QPointF dir = chord + n * (h * 4 * (1 - 2 * t));
      dir /= std::hypot(dir.x(), dir.y());
      stroke(p, smoothOpen({at - dir * dash * 0.5, at + dir * dash * 0.5}), iron, 1.6);
    }
  }
}

// A nail stuck fast to a magnet stone, head out.
void drawNail(QPainter& p, QPointF tip, QPointF head, double w) {
  QPointF dir = head - tip;
  QPointF n(-dir.y(), dir.x());
  n /= std::hypot(n.x(), n.y());
  shaded(p, hornPath(head, tip, w, 0), QColor(150, 156, 166), Outline::Thin);
  shaded(p, capsule(head - n * w * 2.2, head + n * w * 2.2, w * 0.7, w * 0.7), QColor(130, 136, 146), Outline::Thin);
}

// A rounded boulder on stubby feet: a lodestone with filings and nails held
// fast, or a pebble in a jacket of moss with grey stone showing below.
void drawPebble(QPainter& p, const Design& d) {
  const double g = d.growth;
  const bool mossy = d.feature == Feature::Grove;
  // A lodestone stands up as a rough block; a mossy pebble spreads into a hillock.
  const double W = (62 + 18 * d.bulk + 16 * g) * (mossy ? 0.9 + 0.35 * g : 0.78);
  const double H = (56 + 16 * d.stretch) * (0.85 + 0.3 * g) * (mossy ? 1.2 - 0.3 * g : 1.3);
  const QPointF c(0, -(6 + H * 0.5));
  Rng rng(d.seed + 61);
  const QColor stone = mossy ? mix(QColor(146, 142, 136), d.pal.body, 0.12) : d.pal.body;
  for (int s : {-1, 1}) shaded(p, ellipsePath(QPointF(s * W * 0.25, -5), W * 0.12, 6), shade(stone, -0.15));
  std::vector<QPointF> pts;
  for (int i = 0; i < 9; ++i) {
    double a = 2 * 3.14159265 * i / 9;
    double r = 1.0 + rng.range(-0.08, 0.08);
    // A lodestone is a rough, blocky chunk; a mossy pebble is worn smooth.
    if (!mossy && i % 3 == 0) r *= 1.1;
    pts.push_back(c + QPointF(std::cos(a) * W * 0.5 * r, std::sin(a) * H * 0.5 * r * (std::sin(a) > 0 ? 0.9 : 1.1)));
  }
  QPainterPath rock = roundedPolygon(pts, mossy ? 0.4 : 0.18);
  if (!mossy && d.feature == Feature::Filings) {
    drawFieldLines(p, c + QPointF(-W * 0.42, -H * 0.1), c + QPointF(W * 0.42, -H * 0.1), H * (0.95 + 0.2 * g), 3, W * 0.07);
  }
  shaded(p, rock, stone);
  // Pits and cracks of a stone that has lain still for years.
  for (int i = 0; i < 4; ++i)
    flat(p, ellipsePath(c + QPointF(W * rng.range(-0.35, 0.35), H * rng.range(0.05, 0.35)), W * 0.03, W * 0.025),
         shade(stone, -0.3), Outline::None);
  if (mossy) {
    // The moss jacket: a shaggy cap over the top that hangs in tufts, more of
    // the stone covered with each stage.
    const double edge = H * (-0.14 + 0.36 * g);
    std::vector<QPointF> m{c + QPointF(-W * 0.62, -H * 0.8), c + QPointF(W * 0.62, -H * 0.8)};
    for (int i = 0; i <= 10; ++i) {
      double x = W * (0.6 - 1.2 * i / 10.0);
      m.push_back(c + QPointF(x, edge + (i % 2 ? H * 0.14 : 0) + H * 0.08 * std::sin(i * 1.7)));
    }
    QPainterPath moss = roundedPolygon(m, 0.3);
    clippedFill(p, rock, moss, d.pal.body);
    // Soft tufts stand up along the top, so the jacket reads as moss, not paint.
    QPainterPath fuzz;
    for (int i = 0; i < 11; ++i) {
      double a = 3.14159265 * (1.1 + 0.8 * i / 10.0);
      fuzz.addEllipse(c + QPointF(std::cos(a) * W * 0.47, std::sin(a) * H * 0.52), W * 0.055, W * 0.045);
    }
    shaded(p, fuzz.subtracted(rock), shade(d.pal.body, -0.05), Outline::Thin);
    clippedFill(p, rock, ellipsePath(c + QPointF(-W * 0.15, -H * 0.35), W * 0.3, H * 0.12), shade(d.pal.body, 0.25));
    QPainterPath tufts;
    for (int i = 0; i < 9; ++i) tufts.addEllipse(c + QPointF(W * rng.range(-0.4, 0.4), -H * rng.range(0.05, 0.4)), W * 0.03, W * 0.02);
    clippedFill(p, rock, tufts, shade(d.pal.body, -0.25));
    // Strands of moss over the rim of the stone.
    for (int i = 0; i < 6; ++i) {
      QPointF at = c + QPointF(W * (-0.42 + 0.17 * i), edge + H * (i % 2 ? 0.12 : 0.02));
      stroke(p, smoothOpen({at, at + QPointF(W * 0.01, H * 0.1)}), shade(d.pal.body, -0.15), 2.2);
    }
    gloss(p, rock.boundingRect(), 0.6);
  } else {
    // Facets of a broken chunk.
    stroke(p, smoothOpen({c + QPointF(-W * 0.2, -H * 0.5), c + QPointF(-W * 0.05, -H * 0.15), c + QPointF(W * 0.3, -H * 0.3)}),
           withAlpha(inkFor(stone), 120), 1.2);
  }
  if (!mossy && d.feature == Feature::Filings) {
    // Its two ends, one red and one pale, where the filings gather.
    for (int s : {-1, 1}) {
      QPainterPath end = ellipsePath(c + QPointF(s * W * 0.44, -H * 0.08), W * 0.12, H * 0.3);
      clippedFill(p, rock, end, s < 0 ? QColor(200, 60, 56) : QColor(214, 218, 228));
      for (int i = 0; i < 6; ++i) {
        QPointF at = c + QPointF(s * W * (0.5 + 0.02 * (i % 2)), -H * (0.3 - 0.1 * i));
        stroke(p, smoothOpen({at, at + QPointF(s * W * 0.08, -H * 0.02 * (i - 2.5))}), QColor(70, 74, 86), 1.6);
      }
    }
    // Nails it has picked up, stuck fast.
    drawNail(p, c + QPointF(W * 0.18, H * 0.35), c + QPointF(W * 0.42, H * 0.62), W * 0.025);
    drawNail(p, c + QPointF(-W * 0.22, -H * 0.42), c + QPointF(-W * 0.38, -H * 0.78), W * 0.025);
  }
  if (g > 0.3) {
    // It gathers ferns as it rolls.
    const QColor fern = mix(d.pal.second, QColor(90, 160, 70), 0.5);
    for (int i = 0; i < 3; ++i) {
      QPointF root = c + QPointF(W * (-0.1 + 0.2 * i), -H * 0.48);
      QPointF tip = root + QPointF(W * (-0.25 + 0.25 * i), -H * (0.55 + 0.1 * (i % 2)));
      stroke(p, smoothOpen({root, (root + tip) / 2 + QPointF(0, -H * 0.08), tip}), shade(fern, -0.35), 1.6);
      for (int k = 1; k <= 4; ++k) {
        QPointF at = root + (tip - root) * (k / 5.0);
        for (int e : {-1, 1})
          shaded(p, leafPath(at, at + rotated((tip - root) * 0.22, e * 70.0), W * 0.02), fern, Outline::Thin);
      }
    }
  } else if (mossy) {
    // A sprig of new green on top.
    const QPointF root = c + QPointF(W * 0.1, -H * 0.48);
    stroke(p, smoothOpen({root, root + QPointF(0, -H * 0.22)}), QColor(70, 110, 50), 1.8);
    for (int s : {-1, 1})
      shaded(p, leafPath(root + QPointF(0, -H * 0.2), root + QPointF(s * W * 0.12, -H * 0.32), W * 0.035), QColor(110, 180, 80), Outline::Thin);
  }
  drawFace(p, d, c + QPointF(-W * 0.05, H * (mossy ? 0.14 : 0.08)), H * (mossy ? 0.38 : 0.45));
  drawTypeMotifs(p, d, c + QPointF(-W * 0.5, -H * 0.75), c + QPointF(W * 0.55, -H * 0.75), 13 + 5 * g);
}

// Stones stacked into a tower, each a little smaller, the face on the top one.
void drawCairn(QPainter& p, const Design& d) {
  const double g = d.growth;
  const double W = 62 + 16 * d.bulk;
  const int stones = 4 + static_cast<int>(std::lround(g));
  Rng rng(d.seed + 63);
  double y = 0;
  QPointF top;
  double topR = 0;
  for (int i = 0; i < stones; ++i) {
    double w = W * (1.0 - 0.15 * i), h = w * 0.45;
    QPointF c(rng.range(-5, 5), y - h * 0.5);
    QPainterPath rock = roundedPolygon({c + QPointF(-w * 0.5, h * 0.1), c + QPointF(-w * 0.35, -h * 0.5), c + QPointF(w * 0.38, -h * 0.5),
                                        c + QPointF(w * 0.5, h * 0.1), c + QPointF(w * 0.3, h * 0.5), c + QPointF(-w * 0.3, h * 0.5)}, 0.4);
    shaded(p, rock, i % 2 ? d.pal.body : mix(d.pal.body, d.pal.second, 0.35));
    // Magnet stones, each with its red end.
    if (d.feature == Feature::Filings) clippedFill(p, rock, ellipsePath(c + QPointF(-w * 0.5, 0), w * 0.14, h * 0.7), QColor(200, 60, 56));
    y -= h * 0.9;
    top = c;
    topR = h;
  }
  if (d.feature == Feature::Filings) {
    // A tower of magnet stones: filings arc from its foot to its top on both sides.
    const QPointF foot(0, -W * 0.2), crown = top + QPointF(0, -topR * 0.1);
    drawFieldLines(p, crown + QPointF(W * 0.18, 0), foot + QPointF(W * 0.45, 0), W * 0.4, 3, W * 0.06);
    drawFieldLines(p, foot + QPointF(-W * 0.45, 0), crown + QPointF(-W * 0.18, 0), W * 0.4, 3, W * 0.06);
    drawNail(p, foot + QPointF(W * 0.3, W * 0.02), foot + QPointF(W * 0.55, W * 0.18), W * 0.022);
  }
  drawFace(p, d, top + QPointF(0, topR * 0.05), topR * 0.75);
  drawTypeMotifs(p, d, QPointF(-W * 0.75, -W * 0.9), QPointF(W * 0.75, -W * 0.6), 13 + 5 * g);
}

// A hollow of crystals growing in from a rim towards a dark middle.
void crystalHollow(QPainter& p, const Design& d, QPointF mid, double rx, double ry, std::uint64_t seed) {
  QPainterPath hollow = ellipsePath(mid, rx, ry);
  flat(p, hollow, QColor(60, 40, 80), Outline::Thin);
  p.save();
  p.setClipPath(hollow, Qt::IntersectClip);
  Rng crystals(seed);
  for (int i = 0; i < 18; ++i) {
    const double ang = 20.0 * i + crystals.range(-6, 6);
    const double a = ang * 3.14159265 / 180;
    QPointF base = mid + QPointF(std::cos(a) * rx, std::sin(a) * ry);
    QPointF tip = mid + (base - mid) * crystals.range(0.2, 0.5);
    const QColor col = i % 3 == 0 ? QColor(214, 190, 246) : i % 3 == 1 ? QColor(150, 96, 210) : mix(d.pal.second, QColor(120, 70, 190), 0.5);
    shaded(p, hornPath(base, tip, std::min(rx, ry) * crystals.range(0.14, 0.22), 0), col, Outline::Thin);
  }
  p.restore();
}

// A geode: a plain grey stone split open, a bowl of crystals with the face
// on its front and the biggest crystals standing up out of it.
void drawGeode(QPainter& p, const Design& d) {
  const double g = d.growth;
  const double R = 40 + 12 * d.bulk;
  const QColor shellC(150, 146, 150);
  const QPointF c(0, -R * 0.62);
  QPainterPath bowl = roundedPolygon({c + QPointF(-R, -R * 0.12), c + QPointF(R, -R * 0.12), c + QPointF(R * 0.9, R * 0.45),
                                      c + QPointF(R * 0.45, R * 0.62), c + QPointF(-R * 0.45, R * 0.62), c + QPointF(-R * 0.9, R * 0.45)}, 0.3);
  shaded(p, bowl, shellC);
  crystalHollow(p, d, c + QPointF(0, -R * 0.12), R * 0.9, R * 0.3, d.seed + 67);
  // The biggest crystals stand up out of the hollow in a cluster.
  for (int i = 0; i < 5; ++i) {
    QPointF base = c + QPointF(-R * 0.6 + R * 0.3 * i, -R * 0.08);
    QPointF tip = base + QPointF(R * (0.12 * (i - 2)), -R * (0.55 + 0.45 * (i % 2 ? 0.5 : 1.0) * (i == 2 ? 1.2 : 1.0)));
    shaded(p, hornPath(base, tip, R * 0.12, 0), i % 2 ? QColor(170, 120, 226) : QColor(214, 190, 246), Outline::Thin);
  }
  for (int s : {-1, 1}) shaded(p, ellipsePath(QPointF(s * R * 0.45, -5), R * 0.18, 6), QColor(130, 126, 130));
  for (int s : {-1, 1}) eye(p, c + QPointF(-R * 0.1 + s * R * 0.2, R * 0.2), R * 0.11 * eyeScale(d), d.eyes, d.pal.iris);
  stroke(p, smoothOpen({c + QPointF(-R * 0.25, R * 0.42), c + QPointF(-R * 0.1, R * 0.48), c + QPointF(R * 0.05, R * 0.42)}),
         QColor(50, 40, 50), 1.2);
  drawTypeMotifs(p, d, c + QPointF(-R * 0.9, -R * 0.95), c + QPointF(R * 0.75, -R * 1.0), 13 + 5 * g);
}

// A moss titan: the pebble grown into a standing stone, a tall slab capped
// and hung with moss, arms hanging at its sides and a tree rooted on its crown.
void drawMossTitan(QPainter& p, const Design& d) {
  const double g = d.growth;
  const double W = 72 + 12 * d.bulk;
  const double H = 124 + 16 * d.stretch;
  const double legH = 12;
  const QPointF bc(0, -(legH + H * 0.5));
  Rng rng(d.seed + 43);
  const QColor stone = mix(QColor(146, 142, 136), d.pal.body, 0.12);
  for (int s : {-1, 1}) {
    QPainterPath leg;
    leg.addRoundedRect(QRectF(s * W * 0.24 - W * 0.14, bc.y() + H * 0.4, W * 0.28, -(bc.y() + H * 0.4) - 1), 5, 5);
    shaded(p, leg, shade(stone, -0.15));
  }
  auto at = [&](double x, double y) { return bc + QPointF((x + rng.range(-0.02, 0.02)) * W, (y + rng.range(-0.01, 0.01)) * H); };
  // A slab that stands straight, a little wider at the shoulders, its top worn round.
  QPainterPath slab = roundedPolygon({at(-0.36, -0.5), at(0.02, -0.55), at(0.38, -0.49), at(0.5, -0.22), at(0.44, 0.2), at(0.48, 0.47),
                                      at(-0.48, 0.47), at(-0.44, 0.2), at(-0.5, -0.24)}, 0.18);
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
    flat(p, ellipsePath(bc + QPointF(W * rng.range(-0.35, 0.35), H * rng.range(0.0, 0.4)), W * 0.03, W * 0.025), shade(stone, -0.3), Outline::None);
  // The moss cap, hanging down the stone in long strands.
  std::vector<QPointF> m{bc + QPointF(-W * 0.7, -H * 0.7), bc + QPointF(W * 0.7, -H * 0.7)};
  for (int i = 0; i <= 12; ++i) m.push_back(bc + QPointF(W * (0.6 - 1.2 * i / 12.0), -H * 0.26 + (i % 2 ? H * 0.12 : 0) + H * 0.06 * std::sin(i * 1.9)));
  clippedFill(p, slab, roundedPolygon(m, 0.3), d.pal.body);
  QPainterPath fuzz;
  for (int i = 0; i < 9; ++i) fuzz.addEllipse(bc + QPointF(W * (-0.4 + 0.1 * i), -H * (0.5 + 0.05 * std::sin(i * 0.9 + 1.2)) - (i == 4 ? H * 0.04 : 0)), W * 0.07, W * 0.055);
  shaded(p, fuzz.subtracted(slab), shade(d.pal.body, -0.05), Outline::Thin);
  clippedFill(p, slab, ellipsePath(bc + QPointF(-W * 0.12, -H * 0.45), W * 0.3, H * 0.05), shade(d.pal.body, 0.25));
  for (int i = 0; i < 5; ++i) {
    QPointF top = bc + QPointF(W * (-0.36 + 0.18 * i), -H * (0.3 - 0.08 * (i % 2)));
    stroke(p, smoothOpen({top, top + QPointF(W * 0.02, H * (0.1 + 0.05 * (i % 3)))}), shade(d.pal.body, -0.15), 2.4);
  }
  // Arms hang straight down its sides, boulder fists by its knees.
  for (int s : {-1, 1}) {
    QPointF shoulder = bc + QPointF(s * W * 0.5, -H * 0.2);
    QPointF fist = bc + QPointF(s * W * 0.66, H * 0.22);
    shaded(p, capsule(shoulder, fist, W * 0.13, W * 0.11), shade(stone, -0.08));
    shaded(p, smoothClosed({fist + QPointF(-W * 0.14, -W * 0.02), fist + QPointF(0, -W * 0.1), fist + QPointF(W * 0.14, -W * 0.02),
                            fist + QPointF(W * 0.11, W * 0.16), fist + QPointF(-W * 0.11, W * 0.16)}),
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
  // A tree has taken root on its crown after its years in one field.
  const QPointF root = bc + QPointF(W * 0.28, -H * 0.52);
  stroke(p, smoothOpen({root, root + QPointF(W * 0.18, -H * 0.12), root + QPointF(W * 0.42, -H * 0.2)}), QColor(96, 70, 46), 5.0);
  stroke(p, smoothOpen({root + QPointF(W * 0.16, -H * 0.11), root + QPointF(W * 0.2, -H * 0.26)}), QColor(96, 70, 46), 3.0);
  const QColor leaves = mix(QColor(80, 150, 60), d.pal.second, 0.3);
  for (int i = 0; i < 5; ++i)
    shaded(p, ellipsePath(root + QPointF(W * (0.05 + 0.16 * i), -H * (0.26 + 0.06 * (i % 2))), W * 0.2, W * 0.15), i % 2 ? shade(leaves, -0.1) : leaves);
  // Ferns at its feet, like those its younger self gathered.
  const QColor fern = mix(d.pal.second, QColor(90, 160, 70), 0.5);
  for (int s : {-1, 1}) {
    QPointF base(s * W * 0.62, -2);
    for (int k = -1; k <= 1; ++k) shaded(p, leafPath(base, base + QPointF(s * W * 0.12 * k + s * W * 0.06, -H * (0.14 + 0.04 * (k == 0))), W * 0.05), fern, Outline::Thin);
  }
  drawTypeMotifs(p, d, bc + QPointF(-W * 0.85, -H * 0.55), bc + QPointF(W * 0.9, -H * 0.4), 13 + 5 * g);
}

// A geode hulk: a hunched boulder of a beast down on its knuckles, its flank
// cracked open on a hollow of crystals, crystal clusters jutting from its back.
void drawGeodeHulk(QPainter& p, const Design& d) {
  const double g = d.growth;
  const double W = 128 + 18 * d.bulk;
  const double H = 80 + 10 * d.stretch;
  const QColor shellC = mix(QColor(150, 146, 150), d.pal.body, 0.25);
  const QPointF bc(W * 0.08, -H * 0.66);
  auto b = [&](double x, double y) { return bc + QPointF(x * W, y * H); };
  // Short hind legs at the low back end.
  for (int k = 1; k >= 0; --k) {
    QPainterPath leg;
    const double x = 0.16 + 0.16 * k;
    leg.addRoundedRect(QRectF(b(x, 0).x() - W * 0.08, b(0, 0.2).y(), W * 0.16, -b(0, 0.2).y() - 1), 5, 5);
    shaded(p, leg, shade(shellC, k ? -0.25 : -0.12));
  }
  // The far arm, behind the body.
  auto arm = [&](QPointF shoulder, QPointF knuckle, QColor col) {
    shaded(p, capsule(shoulder, knuckle + QPointF(0, -W * 0.06), W * 0.1, W * 0.085), col);
    shaded(p, smoothClosed({knuckle + QPointF(-W * 0.1, -W * 0.1), knuckle + QPointF(W * 0.06, -W * 0.12), knuckle + QPointF(W * 0.1, 0),
                            knuckle + QPointF(-W * 0.12, 0)}),
           shade(col, 0.06));
  };
  arm(b(-0.22, -0.3), QPointF(b(-0.32, 0).x(), -2), shade(shellC, -0.25));
  // A heavy hump over the shoulders, the back sloping down to the rear.
  QPainterPath body = roundedPolygon({b(-0.42, 0.1), b(-0.38, -0.42), b(-0.12, -0.62), b(0.2, -0.5), b(0.5, -0.12), b(0.46, 0.26),
                                      b(0.05, 0.34), b(-0.3, 0.3)}, 0.3);
  // Crystal clusters break out along its spine, biggest over the hump.
  const QColor lilac(214, 190, 246), violet(160, 108, 220);
  for (int i = 0; i < 6; ++i) {
    const double t = i / 5.0;
    QPointF base = b(-0.3 + 0.7 * t, -0.52 + 0.5 * t * t);
    QPointF tip = base + rotated(QPointF(0, -H * (0.42 - 0.2 * t) * (0.7 + 0.3 * g)), 10 + 40 * t + (i % 2 ? 12 : -8));
    shaded(p, hornPath(base, tip, W * (0.05 - 0.015 * t), 0), i % 2 ? violet : lilac, Outline::Thin);
  }
  shaded(p, body, shellC);
  // Its cracked hide opens on the crystals inside, like the geode it was.
  p.save();
  p.setClipPath(body, Qt::IntersectClip);
  crystalHollow(p, d, b(0.1, -0.06), W * 0.26, H * 0.24, d.seed + 69);
  p.restore();
  QPainterPath crack;
  crack.moveTo(b(-0.16, -0.06));
  for (int i = 1; i <= 8; ++i) {
    const double a = 3.14159265 * (1 - i / 8.0);
    crack.lineTo(b(0.1, -0.06) + QPointF(std::cos(a) * W * 0.27, -std::sin(a) * H * 0.25 * (i % 2 ? 1.15 : 1.0)));
  }
  stroke(p, crack, inkFor(shellC), 1.4);
  stroke(p, smoothOpen({b(0.3, -0.35), b(0.4, -0.2), b(0.36, -0.08)}), inkFor(shellC), 1.1);
  // A rainbow thrown off the tallest crystal.
  const QPointF shine = b(-0.1, -1.05);
  const QColor bands[] = {QColor(236, 90, 90, 170), QColor(246, 190, 70, 170), QColor(110, 200, 110, 170), QColor(90, 140, 230, 170)};
  for (int i = 0; i < 4; ++i) {
    QPainterPath arc;
    const double r = H * (0.34 - 0.05 * i);
    arc.arcMoveTo(QRectF(shine.x() - r, shine.y() - r, 2 * r, 2 * r), 30);
    arc.arcTo(QRectF(shine.x() - r, shine.y() - r, 2 * r, 2 * r), 30, 80);
    stroke(p, arc, bands[i], 2.4);
  }
  // The near arm, long and thick, leaning its weight on the knuckles.
  arm(b(-0.3, -0.28), QPointF(b(-0.5, 0).x(), -1), shade(shellC, -0.06));
  // A small head thrust low and forward under the hump, heavy-browed.
  const QPointF head = b(-0.46, -0.28);
  const double R = W * 0.14;
  QPainterPath skull = roundedPolygon({head + QPointF(-R, -R * 0.1), head + QPointF(-R * 0.6, -R * 0.8), head + QPointF(R * 0.6, -R * 0.8),
                                       head + QPointF(R * 0.9, R * 0.3), head + QPointF(R * 0.2, R * 0.85), head + QPointF(-R * 0.8, R * 0.7)}, 0.25);
  shaded(p, skull, shade(shellC, 0.05));
  flat(p, roundedPolygon({head + QPointF(-R * 0.95, -R * 0.45), head + QPointF(R * 0.55, -R * 0.6), head + QPointF(R * 0.5, -R * 0.3),
                          head + QPointF(-R * 0.9, -R * 0.15)}, 0.3),
       shade(shellC, -0.2), Outline::Thin);
  for (int s : {-1, 1}) eye(p, head + QPointF(s * R * 0.36 - R * 0.15, -R * 0.05), R * 0.2 * eyeScale(d), EyeLook::Sharp, d.pal.iris);
  stroke(p, smoothOpen({head + QPointF(-R * 0.55, R * 0.45), head + QPointF(-R * 0.1, R * 0.52), head + QPointF(R * 0.25, R * 0.42)}), inkFor(shellC), 1.4);
  drawTypeMotifs(p, d, b(-0.55, -0.9), b(0.55, -0.75), 13 + 5 * g);
}

}  // namespace

void drawGolem(QPainter& p, const Design& d) {
  switch (d.anatomy) {
    case Anatomy::Pebble: return drawPebble(p, d);
    case Anatomy::Cairn: return drawCairn(p, d);
    case Anatomy::Geode: return drawGeode(p, d);
    default:
      // The moss and geode lines grow into titans of their own build.
      if (d.feature == Feature::Grove) return drawMossTitan(p, d);
      if (d.feature == Feature::Crystals) return drawGeodeHulk(p, d);
      return drawTitan(p, d);
  }
}

namespace {

// A storm cloud: a tight heap of round puffs over a dark, flat underside,
// scowling, with rain falling from it and a bolt in the rain.
void drawStormCloud(QPainter& p, const Design& d) {
  const double g = d.growth;
  const double W = 62 + 14 * d.bulk + 46 * g;
  const double H = 46 + 10 * d.stretch + 8 * g;
  const QPointF c(0, -(46 + H * 0.9));
  // Rain in slanted streaks under the whole base; a bank lets down a curtain.
  const int drops = 5 + static_cast<int>(5 * g);
  for (int i = 0; i < drops; ++i) {
    double x = c.x() - W * 0.42 + W * 0.84 * i / (drops - 1);
    double y = c.y() + H * 0.42 + (i % 2) * H * 0.16;
    stroke(p, smoothOpen({QPointF(x, y), QPointF(x - 4, y + H * (0.32 + 0.1 * (i % 3)))}), QColor(90, 130, 190), 2.2);
  }
  QPainterPath bolt;
  const QPointF b = c + QPointF(W * 0.12, H * 0.35);
  bolt.moveTo(b);
  bolt.lineTo(b + QPointF(-H * 0.2, H * 0.42));
  bolt.lineTo(b + QPointF(-H * 0.04, H * 0.4));
  bolt.lineTo(b + QPointF(-H * 0.2, H * 0.82));
  bolt.lineTo(b + QPointF(H * 0.14, H * 0.3));
  bolt.lineTo(b + QPointF(-H * 0.02, H * 0.32));
  bolt.lineTo(b + QPointF(H * 0.08, 0));
  bolt.closeSubpath();
  flat(p, bolt, QColor(252, 222, 70), Outline::Thin);
  QPainterPath cloud;
  const int puffs = 3 + static_cast<int>(3 * g);
  for (int i = 0; i < puffs; ++i) {
    double t = static_cast<double>(i) / (puffs - 1);
    double r = H * (0.36 + 0.2 * std::sin(t * 3.14159));
    cloud = cloud.united(ellipsePath(c + QPointF((t - 0.5) * W * 0.78, -r * 0.2), r, r));
  }
  cloud = cloud.united(ellipsePath(c + QPointF(-W * 0.08, -H * 0.55), H * 0.42, H * 0.4));
  QPainterPath flatBase;
  flatBase.addRect(QRectF(c.x() - W * 2, c.y() + H * 0.3, 4 * W, H * 2));
  cloud = cloud.subtracted(flatBase);
  shaded(p, cloud, d.pal.body);
  // The dark, heavy belly of a rain cloud.
  clippedFill(p, cloud, ellipsePath(c + QPointF(0, H * 0.42), W * 0.75, H * 0.3), shade(d.pal.body, -0.3));
  gloss(p, cloud.boundingRect(), 0.7);
  const QPointF face = c + QPointF(-W * 0.08, -H * 0.12);
  const double fr = H * 0.42;
  for (int s : {-1, 1}) {
    eye(p, face + QPointF(s * fr * 0.42, 0), fr * 0.22 * eyeScale(d), EyeLook::Sharp, d.pal.iris, {0, 0.1});
    // Knitted brows: it has a temper.
    stroke(p, smoothOpen({face + QPointF(s * fr * 0.75, -fr * 0.42), face + QPointF(s * fr * 0.15, -fr * 0.22)}), QColor(40, 30, 40), 2.2);
  }
  QPainterPath frown;
  frown.moveTo(face + QPointF(-fr * 0.18, fr * 0.42));
  frown.quadTo(face + QPointF(0, fr * 0.26), face + QPointF(fr * 0.18, fr * 0.42));
  stroke(p, frown, QColor(40, 30, 40), 1.4);
  drawTypeMotifs(p, d, c + QPointF(-W * 0.45, -H * 0.75), c + QPointF(W * 0.5, -H * 0.45), 12 + 4 * g);
}

// A wisp: a floating puff of glowing spirit, a round head with sleepy eyes
// and a long tail of mist streaming out behind it and curling at the tip.
void drawWispCloud(QPainter& p, const Design& d) {
  const double g = d.growth;
  const double R = 24 + 6 * d.bulk + 6 * g;
  const QPointF c(-R * 1.5, -(R * 3.6));
  const QColor light = mix(d.pal.body, QColor(255, 252, 244), 0.55);
  // The soft light it gives off.
  QRadialGradient glow(c + QPointF(R * 0.2, R * 0.1), R * 1.9);
  glow.setColorAt(0, withAlpha(light, 230));
  glow.setColorAt(0.45, withAlpha(light, 120));
  glow.setColorAt(1, withAlpha(light, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(c + QPointF(R * 0.2, R * 0.1), R * 1.9, R * 1.9);
  // The tail sweeps back and down, then curls up at its thin end.
  auto spineAt = [&](double t, double lift) {
    const double a = t * 3.14159265;
    return c + QPointF(R * (4.2 * t - 0.7 * t * t * t), R * (0.3 + 1.4 * std::sin(a * 1.25) * (1 - 0.2 * t) - 0.6 * t * t * t + lift * t));
  };
  auto tail = [&](double lift, double from, double width) {
    std::vector<QPointF> sp;
    std::vector<double> rr;
    for (int i = 0; i <= 16; ++i) {
      const double t = from + (1 - from) * i / 16.0;
      sp.push_back(spineAt(t, lift));
      rr.push_back(R * width * (std::pow(1 - t, 1.7) + 0.04));
    }
    return tube(sp, rr);
  };
  // Two fainter strands peel away from the tail.
  p.save();
  p.setOpacity(0.55);
  shaded(p, tail(1.1, 0.3, 0.42), light, Outline::Thin);
  shaded(p, tail(-1.0, 0.25, 0.38), light, Outline::Thin);
  p.restore();
  QPainterPath wisp = tail(0, 0, 0.92).united(ellipsePath(c, R, R * 0.96));
  p.save();
  p.setOpacity(0.93);
  shaded(p, wisp, d.pal.body);
  p.restore();
  // Its bright heart, and a streak of that light down the tail.
  std::vector<QPointF> core;
  for (int i = 0; i <= 10; ++i) core.push_back(spineAt(0.05 * i, 0));
  stroke(p, smoothOpen(core), withAlpha(light, 200), R * 0.32);
  flat(p, ellipsePath(c + QPointF(-R * 0.1, -R * 0.05), R * 0.62, R * 0.58), withAlpha(light, 215), Outline::None);
  gloss(p, QRectF(c.x() - R, c.y() - R, 2 * R, 2 * R), 0.9);
  for (int s : {-1, 1}) {
    eye(p, c + QPointF(s * R * 0.36, R * 0.08), R * 0.2 * eyeScale(d), EyeLook::Sleepy, d.pal.iris, {0, 0.2});
    flat(p, ellipsePath(c + QPointF(s * R * 0.6, R * 0.38), R * 0.13, R * 0.08), QColor(240, 140, 170, 150), Outline::None);
  }
  flat(p, ellipsePath(c + QPointF(0, R * 0.42), R * 0.08, R * 0.06), QColor(150, 60, 80), Outline::Thin);
  // Dozing as it drifts: z's rise over its back.
  for (int i = 0; i < 3; ++i) {
    const QPointF z = c + QPointF(R * (1.2 + 0.55 * i), -R * (0.7 + 0.45 * i));
    const double k = R * (0.13 + 0.06 * i);
    QPainterPath zz;
    zz.moveTo(z + QPointF(-k, -k));
    zz.lineTo(z + QPointF(k, -k));
    zz.lineTo(z + QPointF(-k, k));
    zz.lineTo(z + QPointF(k, k));
    stroke(p, zz, QColor(90, 90, 150), 1.6);
  }
  drawTypeMotifs(p, d, c + QPointF(-R * 0.6, R * 1.6), spineAt(1, 0) + QPointF(R * 0.6, -R * 1.2), 12 + 4 * g);
}

void drawCloud(QPainter& p, const Design& d) {
  if (d.feature == Feature::Rain) return drawStormCloud(p, d);
  drawWispCloud(p, d);
}

// A mote: a drifting bead of marsh light, a flame-shaped glow with no rays,
// trailing sparks along the way it has come.
void drawMote(QPainter& p, const Design& d) {
  const double R = 20 + 6 * d.bulk;
  const QPointF c(0, -(R * 3.2));
  const QColor light = mix(d.pal.body, QColor(255, 250, 220), 0.35);
  // Its winding trail of sparks, fading behind it.
  for (int i = 0; i < 7; ++i) {
    double t = i / 6.0;
    QPointF at = c + QPointF(R * (1.1 + 1.6 * t), R * (0.9 + 0.9 * std::sin(t * 4.0)));
    double r = R * (0.16 - 0.1 * t);
    flat(p, ellipsePath(at, r, r), withAlpha(light, static_cast<int>(230 - 150 * t)), Outline::None);
  }
  QRadialGradient glow(c, R * 1.9);
  glow.setColorAt(0, QColor(255, 252, 220, 200));
  glow.setColorAt(0.5, withAlpha(light, 110));
  glow.setColorAt(1, withAlpha(light, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(c, R * 1.9, R * 1.9);
  // A flickering flame of light, tongues licking up from a round bead.
  QPainterPath flame = smoothClosed({c + QPointF(-R, R * 0.15), c + QPointF(-R * 0.85, -R * 0.6), c + QPointF(-R * 0.55, -R * 1.5),
                                     c + QPointF(-R * 0.2, -R * 0.95), c + QPointF(R * 0.1, -R * 2.3), c + QPointF(R * 0.45, -R * 1.0),
                                     c + QPointF(R * 0.8, -R * 1.45), c + QPointF(R * 0.95, -R * 0.4), c + QPointF(R * 0.9, R * 0.45),
                                     c + QPointF(0, R * 0.95)});
  shaded(p, flame, d.pal.body, Outline::Thin);
  QPainterPath core = smoothClosed({c + QPointF(-R * 0.65, R * 0.2), c + QPointF(-R * 0.35, -R * 0.7), c + QPointF(R * 0.05, -R * 1.4),
                                    c + QPointF(R * 0.4, -R * 0.6), c + QPointF(R * 0.6, R * 0.25), c + QPointF(0, R * 0.7)});
  flat(p, core, QColor(255, 253, 236, 235), Outline::None);
  for (int s : {-1, 1}) eye(p, c + QPointF(s * R * 0.3 - R * 0.05, R * 0.05), R * 0.17, EyeLook::Round, d.pal.iris, {-0.1, 0.1});
  flat(p, ellipsePath(c + QPointF(-R * 0.05, R * 0.42), R * 0.07, R * 0.08), QColor(150, 80, 60), Outline::None);
  drawTypeMotifs(p, d, c + QPointF(-R * 1.6, R * 1.5), c + QPointF(R * 1.8, R * 1.8), 12);
}

// A shade: a hooded cloak with no one inside, only eyes in the dark.
void drawShade(QPainter& p, const Design& d) {
  const double g = d.growth;
  const double W = 56 + 16 * d.bulk + 10 * g;
  const double H = 110 + 20 * d.stretch + 16 * g;
  const QPointF top(0, -H - 12);
  std::vector<QPointF> hem;
  for (int i = 0; i <= 6; ++i) hem.push_back(QPointF(-W * 0.6 + W * 1.2 * i / 6.0, -12 + (i % 2 ? -10 : 0)));
  std::vector<QPointF> pts{top + QPointF(-W * 0.25, H * 0.05), top + QPointF(0, -H * 0.05), top + QPointF(W * 0.28, H * 0.06),
                           top + QPointF(W * 0.4, H * 0.4)};
  pts.insert(pts.end(), hem.rbegin(), hem.rend());
  pts.push_back(top + QPointF(-W * 0.4, H * 0.4));
  QPainterPath cloak = smoothClosed(pts);
  shaded(p, cloak, d.pal.body);
  // Mould spots on the cloak.
  Rng rng(d.seed + 71);
  QPainterPath spots;
  for (int i = 0; i < 7; ++i) spots.addEllipse(top + QPointF(W * rng.range(-0.35, 0.35), H * rng.range(0.35, 0.85)), W * 0.05, W * 0.04);
  clippedFill(p, cloak, spots, d.pal.second);
  for (int s : {-1, 1})
    shaded(p, leafPath(top + QPointF(s * W * 0.35, H * 0.35), top + QPointF(s * W * 0.75, H * 0.62), W * 0.08), shade(d.pal.body, -0.1));
  QPainterPath hood = ellipsePath(top + QPointF(0, H * 0.18), W * 0.24, H * 0.12);
  flat(p, hood, QColor(20, 16, 28), Outline::Thin);
  for (int s : {-1, 1}) flat(p, ellipsePath(top + QPointF(s * W * 0.09, H * 0.17), W * 0.045, W * 0.03), QColor(250, 230, 120), Outline::None);
  drawTypeMotifs(p, d, top + QPointF(-W * 0.65, H * 0.15), top + QPointF(W * 0.65, H * 0.2), 13 + 5 * g);
}

}  // namespace

void drawWisp(QPainter& p, const Design& d) {
  switch (d.anatomy) {
    case Anatomy::Cloud: return drawCloud(p, d);
    case Anatomy::Mote: return drawMote(p, d);
    case Anatomy::Shade: return drawShade(p, d);
    default: return drawGhost(p, d);
  }
}

}  // namespace artgen
