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
  const QPointF c(0, -(6 + R * 1.35));
  for (int s : {-1, 1})
    shaded(p, tube({c + QPointF(s * R * 0.4, R * 1.1), QPointF(s * R * 0.55, -3), QPointF(s * R * 0.85, -1)},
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

// A flower-head: the face looks out from the middle of a ring of petals.
void drawBloom(QPainter& p, const Design& d, QColor leaf, QColor petal) {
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
  } else if (g > 0.4) {
    shaded(p, leafPath(crown, crown + QPointF(0, -R * 0.55), R * 0.18), petal);
  }
  drawFace(p, d, c + QPointF(0, -R * 0.05), R * 0.85);
  drawTypeMotifs(p, d, c + QPointF(-R * 1.3, -R * 0.9), c + QPointF(R * 1.35, -R * 0.9), 12 + 5 * g);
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
  QColor stone = d.pal.body;

  for (int s : {-1, 1}) {
    QPointF hip = bc + QPointF(s * W * 0.24, H * 0.35);
    QPainterPath leg;
    leg.addRoundedRect(QRectF(hip.x() - W * 0.12, hip.y(), W * 0.24, -hip.y() - 1), 4, 4);
    shaded(p, leg, shade(stone, -0.12));
  }
  std::vector<QPointF> pts{jitter(-0.5, -0.35), jitter(-0.2, -0.52), jitter(0.22, -0.5), jitter(0.5, -0.3),
                           jitter(0.52, 0.25),  jitter(0.3, 0.5),    jitter(-0.3, 0.5), jitter(-0.52, 0.22)};
  QPainterPath rounded = roundedPolygon(pts, 0.22);
  if (d.feature == Feature::Crystals) {
    // Crystals grow from the shoulders.
    int n = 2 + static_cast<int>(std::lround(2 * g));
    for (int i = 0; i < n; ++i) {
      double x = -0.35 + 0.7 * i / std::max(1, n - 1);
      QPointF base = bc + QPointF(x * W, -H * 0.42);
      QPointF tip = base + QPointF(x * W * 0.3, -H * (0.35 + 0.15 * (i % 2)) * (0.7 + 0.5 * g));
      shaded(p, hornPath(base, tip, W * 0.08, 0), d.pal.second);
      gloss(p, QRectF(base.x() - 3, tip.y(), 6, base.y() - tip.y()), 0.8);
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
  if (d.feature == Feature::Grove) {
    // A tree has taken root on its shoulder after its years in one field.
    QPointF root = bc + QPointF(W * 0.32, -H * 0.45);
    stroke(p, smoothOpen({root, root + QPointF(W * 0.05, -H * 0.6), root + QPointF(W * 0.12, -H * 0.95)}), QColor(96, 70, 46), 5.0);
    for (int i = 0; i < 3; ++i)
      shaded(p, ellipsePath(root + QPointF(W * (0.0 + 0.14 * i), -H * (1.0 + 0.12 * (i % 2))), W * 0.2, H * 0.2),
             mix(QColor(80, 150, 60), d.pal.second, 0.3));
  }
  QPainterPath skull = roundedPolygon({head + QPointF(-R, R * 0.3), head + QPointF(-R * 0.8, -R * 0.7), head + QPointF(R * 0.2, -R * 0.9),
                                       head + QPointF(R, -R * 0.4), head + QPointF(R * 0.85, R * 0.5), head + QPointF(0, R * 0.6)}, 0.25);
  shaded(p, skull, stone);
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

// A rounded boulder on stubby feet; moss and ferns come with the type.
void drawPebble(QPainter& p, const Design& d) {
  const double g = d.growth;
  const double W = 62 + 18 * d.bulk + 16 * g;
  const double H = (56 + 16 * d.stretch) * (0.85 + 0.3 * g);
  const QPointF c(0, -(6 + H * 0.5));
  Rng rng(d.seed + 61);
  for (int s : {-1, 1}) shaded(p, ellipsePath(QPointF(s * W * 0.25, -5), W * 0.12, 6), shade(d.pal.body, -0.15));
  std::vector<QPointF> pts;
  for (int i = 0; i < 9; ++i) {
    double a = 2 * 3.14159265 * i / 9;
    double r = 1.0 + rng.range(-0.08, 0.08);
    pts.push_back(c + QPointF(std::cos(a) * W * 0.5 * r, std::sin(a) * H * 0.5 * r * (std::sin(a) > 0 ? 0.9 : 1.1)));
  }
  QPainterPath rock = roundedPolygon(pts, 0.35);
  shaded(p, rock, d.pal.body);
  // Pits and cracks of a stone that has lain still for years.
  for (int i = 0; i < 4; ++i)
    flat(p, ellipsePath(c + QPointF(W * rng.range(-0.35, 0.35), H * rng.range(-0.35, 0.1)), W * 0.03, W * 0.025),
         shade(d.pal.body, -0.3), Outline::None);
  clippedFill(p, rock, ellipsePath(c + QPointF(0, -H * 0.55), W * 0.55, H * 0.28), mix(d.pal.second, d.pal.body, 0.3));
  if (d.feature == Feature::Filings) {
    // Iron filings stand up on it like bristles, drawn to the lodestone.
    for (int i = 0; i < 13; ++i) {
      double a = (200 + 140.0 * i / 12) * 3.14159265 / 180;
      QPointF edge = c + QPointF(std::cos(a) * W * 0.46, std::sin(a) * H * 0.5);
      QPointF out = QPointF(std::cos(a), std::sin(a));
      shaded(p, hornPath(edge, edge + out * H * (0.45 + 0.2 * (i % 3)), W * 0.025, 0), QColor(80, 84, 96), Outline::Thin);
    }
  }
  for (int s : {-1, 1})
    shaded(p, ellipsePath(c + QPointF(s * W * 0.52, H * 0.1), W * 0.1, H * 0.12), shade(d.pal.body, -0.05));
  if (g > 0.3) {
    // It gathers a second lump and ferns as it rolls.
    shaded(p, ellipsePath(c + QPointF(W * 0.3, -H * 0.45), W * 0.28, H * 0.3), shade(d.pal.body, 0.05));
    // Fern fronds: a curved stem with leaflets down both sides.
    const QColor fern = mix(d.pal.second, QColor(90, 160, 70), 0.5);
    for (int i = 0; i < 2; ++i) {
      QPointF root = c + QPointF(W * (0.22 + 0.16 * i), -H * 0.68);
      QPointF tip = root + QPointF(W * (i ? 0.3 : -0.22), -H * 0.55);
      stroke(p, smoothOpen({root, (root + tip) / 2 + QPointF(0, -H * 0.08), tip}), shade(fern, -0.35), 1.6);
      for (int k = 1; k <= 4; ++k) {
        QPointF at = root + (tip - root) * (k / 5.0);
        for (int e : {-1, 1})
          shaded(p, leafPath(at, at + rotated((tip - root) * 0.22, e * 70.0), W * 0.02), fern, Outline::Thin);
      }
    }
  }
  drawFace(p, d, c + QPointF(-W * 0.05, H * 0.02), H * 0.5);
  drawTypeMotifs(p, d, c + QPointF(-W * 0.25, -H * 0.55), c + QPointF(W * 0.3, -H * 0.55), 13 + 5 * g);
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
    shaded(p, roundedPolygon({c + QPointF(-w * 0.5, h * 0.1), c + QPointF(-w * 0.35, -h * 0.5), c + QPointF(w * 0.38, -h * 0.5),
                              c + QPointF(w * 0.5, h * 0.1), c + QPointF(w * 0.3, h * 0.5), c + QPointF(-w * 0.3, h * 0.5)}, 0.4),
           i % 2 ? d.pal.body : mix(d.pal.body, d.pal.second, 0.35));
    y -= h * 0.9;
    top = c;
    topR = h;
  }
  drawFace(p, d, top + QPointF(0, topR * 0.05), topR * 0.75);
  drawTypeMotifs(p, d, QPointF(-W * 0.75, -W * 0.9), QPointF(W * 0.75, -W * 0.6), 13 + 5 * g);
}

// A geode: a plain grey shell split open on a hollow of crystals.
void drawGeode(QPainter& p, const Design& d) {
  const double g = d.growth;
  const double R = 40 + 12 * d.bulk;
  const QPointF c(0, -R * 0.85);
  QPainterPath shell = roundedPolygon({c + QPointF(-R, R * 0.2), c + QPointF(-R * 0.75, -R * 0.7), c + QPointF(0, -R * 0.85),
                                       c + QPointF(R * 0.8, -R * 0.6), c + QPointF(R, R * 0.3), c + QPointF(R * 0.5, R * 0.85),
                                       c + QPointF(-R * 0.55, R * 0.85)}, 0.3);
  shaded(p, shell, QColor(150, 146, 150));
  QPainterPath hollow = ellipsePath(c + QPointF(R * 0.15, -R * 0.05), R * 0.55, R * 0.5);
  flat(p, hollow, QColor(60, 40, 80), Outline::Thin);
  p.save();
  p.setClipPath(hollow);
  for (int i = 0; i < 9; ++i) {
    QPointF base = c + QPointF(R * 0.15, -R * 0.05) + rotated(QPointF(R * 0.55, 0), 40.0 * i);
    shaded(p, hornPath(base, c + QPointF(R * 0.15, -R * 0.05) + rotated(QPointF(R * 0.12, 0), 40.0 * i), R * 0.12, 0),
           i % 2 ? d.pal.second : QColor(170, 120, 220), Outline::Thin);
  }
  p.restore();
  for (int s : {-1, 1}) shaded(p, ellipsePath(QPointF(s * R * 0.45, -5), R * 0.18, 6), QColor(130, 126, 130));
  for (int s : {-1, 1}) eye(p, c + QPointF(-R * 0.62 + s * R * 0.16, -R * 0.3), R * 0.1 * eyeScale(d), d.eyes, d.pal.iris);
  stroke(p, smoothOpen({c + QPointF(-R * 0.75, R * 0.05), c + QPointF(-R * 0.6, R * 0.12), c + QPointF(-R * 0.45, R * 0.05)}),
         QColor(50, 40, 50), 1.2);
  drawTypeMotifs(p, d, c + QPointF(-R * 0.9, -R * 0.95), c + QPointF(R * 0.75, -R * 1.0), 13 + 5 * g);
}

}  // namespace

void drawGolem(QPainter& p, const Design& d) {
  switch (d.anatomy) {
    case Anatomy::Pebble: return drawPebble(p, d);
    case Anatomy::Cairn: return drawCairn(p, d);
    case Anatomy::Geode: return drawGeode(p, d);
    default: return drawTitan(p, d);
  }
}

namespace {

// A cloud: round puffs with a flat underside, a face in the largest.
void drawCloud(QPainter& p, const Design& d) {
  const double g = d.growth;
  const double W = 70 + 20 * d.bulk + 30 * g;
  const double H = 50 + 12 * d.stretch + 14 * g;
  const QPointF c(0, -(40 + H));
  QPainterPath cloud;
  const int puffs = 4 + static_cast<int>(2 * g);
  for (int i = 0; i < puffs; ++i) {
    double t = static_cast<double>(i) / (puffs - 1);
    double r = H * (0.42 + 0.3 * std::sin(t * 3.14159));
    cloud = cloud.united(ellipsePath(c + QPointF((t - 0.5) * W * 0.8, -r * 0.35), r, r * 0.9));
  }
  // A second tier of puffs piles up into a tower.
  for (int i = 0; i < 2 + static_cast<int>(g); ++i)
    cloud = cloud.united(ellipsePath(c + QPointF((i - 0.5) * H * 0.55 + (d.variant - 1.5) * H * 0.2, -H * (0.85 + 0.1 * i)), H * 0.42, H * 0.4));
  QPainterPath flatBase;
  flatBase.addRect(QRectF(c.x() - W, c.y() + H * 0.25, 2 * W, H));
  cloud = cloud.subtracted(flatBase);
  p.save();
  p.setOpacity(0.95);
  shaded(p, cloud, d.pal.body);
  p.restore();
  gloss(p, cloud.boundingRect(), 1.1);
  drawFace(p, d, c + QPointF(0, -H * 0.05), H * 0.5);
  drawTypeMotifs(p, d, c + QPointF(-W * 0.25, H * 0.9), c + QPointF(W * 0.25, H * 0.95), 14 + 5 * g);
}

// A mote: a speck of light with rays.
void drawMote(QPainter& p, const Design& d) {
  const double R = 20 + 6 * d.bulk;
  const QPointF c(0, -(R * 3.5));
  for (int i = 0; i < 8; ++i) {
    QPointF dir = rotated(QPointF(0, -1), 45.0 * i);
    shaded(p, hornPath(c + dir * R * 0.8, c + dir * R * (i % 2 ? 1.6 : 2.2), R * 0.16, 0), mix(d.pal.body, QColor(255, 250, 220), 0.5),
           Outline::Thin);
  }
  shaded(p, ellipsePath(c, R, R), d.pal.body);
  gloss(p, QRectF(c.x() - R, c.y() - R, 2 * R, 2 * R), 1.3);
  drawFace(p, d, c, R * 0.9);
  drawTypeMotifs(p, d, c + QPointF(-R * 1.8, R * 1.8), c + QPointF(R * 1.8, R * 1.8), 12);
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
