#include <QRadialGradient>
#include <cmath>
#include <vector>

#include "creature_parts.h"
#include "creature_plans.h"
#include "rng.h"

namespace artgen {

void drawBlob(QPainter& p, const Design& d) {
  const double g = d.growth;
  const double W = 62 + 20 * d.bulk + 18 * g;
  const double H = 50 + 16 * d.stretch + 22 * g;
  auto at = [&](double x, double y) { return QPointF(x * W, -y * H); };
  double peak = d.variant == 1 ? 1.12 : 1.0;
  std::vector<QPointF> pts{at(-0.55, 0.02), at(-0.3, 0.05), at(0.0, 0.0),   at(0.3, 0.05), at(0.56, 0.02),
                           at(0.5, 0.4),    at(0.28, 0.82), at(0.04, peak), at(-0.26, 0.85), at(-0.5, 0.42)};
  if (g > 0.3) {
    // Arms of goo reach out in later stages.
    for (int s : {-1, 1})
      shaded(p, tube({at(s * 0.42, 0.42), at(s * 0.62, 0.5), at(s * 0.72, 0.68)}, {W * 0.1, W * 0.075, W * 0.06}),
             d.pal.body);
  }
  for (int s : {-1, 1}) drawEar(p, d, at(s * 0.24, 0.86), W * 0.16, s * 28, Side::Near);
  QPainterPath body = smoothClosed(pts);
  shaded(p, body, d.pal.body);
  Rng rng(d.seed + 31);
  QPainterPath bubbles;
  for (int i = 0; i < 3 + d.variant; ++i) {
    double r = W * rng.range(0.03, 0.06);
    bubbles.addEllipse(at(rng.range(-0.35, 0.35), rng.range(0.12, 0.35)), r, r);
  }
  clippedFill(p, body, bubbles, shade(d.pal.body, 0.35));
  drawMarkings(p, d, body);
  gloss(p, body.boundingRect(), 1.3);
  if (d.back == Back::Spikes || d.back == Back::Plates || d.back == Back::Leaves) {
    std::vector<QPointF> ridge, out;
    for (int i = 0; i < 3; ++i) {
      double a = -3.14159 / 2 + (i - 1) * 0.55;
      ridge.push_back(at(0.04 + std::cos(a) * 0.3, 0.72 - std::sin(a) * 0.22));
      out.emplace_back(std::cos(a), std::sin(a));
    }
    drawRidge(p, d, ridge, out, H * 0.28);
  }
  drawHorns(p, d, at(0.0, 0.95), W * 0.22);
  if (d.tail == Tail::Flame) drawFlame(p, at(0.04, 0.97), W * 0.24, 0, d.seed + 7);
  // Drips pooled at the foot.
  for (int s : {-1, 1}) shaded(p, ellipsePath(at(s * 0.62, 0.03), W * 0.07, W * 0.04), d.pal.body, Outline::Thin);
  drawFace(p, d, at(-0.04, 0.45), W * 0.36);
}

namespace {

// A mushroom: a broad spotted cap over a stubby stalk that wears the face.
void drawMushroom(QPainter& p, const Design& d, QColor leaf) {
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
  if (g > 0.4) shaded(p, leafPath(capBase + QPointF(capW * 0.2, -capH * 0.9), capBase + QPointF(capW * 0.55, -capH * 1.5), R * 0.16), leaf);
  drawFace(p, d, stalk + QPointF(0, R * 0.2), R * 0.62);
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
  stroke(p, smoothOpen({top, top + QPointF(-R * 0.1, -R * 0.5), stemTip}), inkFor(leaf), 4.2);
  stroke(p, smoothOpen({top, top + QPointF(-R * 0.1, -R * 0.5), stemTip}), leaf, 2.6);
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
}

// A flower-head: the face looks out from the middle of a ring of petals.
void drawBloom(QPainter& p, const Design& d, QColor leaf, QColor petal) {
  const double g = d.growth;
  const double R = 17 + 6 * d.headSize + 6 * g;
  const QPointF head(0, -(30 + 16 * g + R * 1.6));
  const QPointF hip(0, -(12 + 8 * g));
  for (int s : {-1, 1})
    shaded(p, tube({hip + QPointF(s * 4, 0), QPointF(s * 8, -4), QPointF(s * 13, -1)}, {3.5, 3.0, 2.0}), leaf);
  stroke(p, smoothOpen({hip, (hip + head) / 2 + QPointF(4, 0), head}), inkFor(leaf), 6.5);
  stroke(p, smoothOpen({hip, (hip + head) / 2 + QPointF(4, 0), head}), leaf, 4.8);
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
  drawHorns(p, d, head + QPointF(0, -R * 0.9), R * 0.45);
  drawFace(p, d, head, R * 0.85);
}

}  // namespace

void drawPlant(QPainter& p, const Design& d) {
  const double g = d.growth;
  QColor leaf = mix(d.pal.second, QColor(84, 168, 72), 0.45);
  QColor petal = d.pal.accent.lightness() < 120 ? QColor(236, 120, 160) : d.pal.accent;
  if (d.variant == 1) return drawMushroom(p, d, leaf);
  if (d.variant == 2) return drawSprout(p, d, leaf, petal);
  if (d.variant == 3) return drawBloom(p, d, leaf, petal);
  const double R = 26 + 10 * d.bulk + 10 * g;
  const double legH = 8 + 6 * d.legLength + 4 * g;
  const QPointF c(0, -(legH + R * 0.95));

  // Leaves spread from the crown; more of them in each stage.
  int leaves = 2 + static_cast<int>(std::lround(2 * g)) + (d.variant == 2 ? 1 : 0);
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
  drawHorns(p, d, c + QPointF(0, -R * 0.85), R * 0.4);
  drawFace(p, d, c + QPointF(0, -R * 0.05), R * 0.85);
}

void drawGolem(QPainter& p, const Design& d) {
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
  if (d.back != Back::None && d.back != Back::Mane) {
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
    QPointF fist = bc + QPointF(s * W * (0.62 + 0.14 * g), H * (0.05 + 0.35 * g));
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
  drawHorns(p, d, head + QPointF(0, -R * 0.8), R * 0.6);
  double er = R * 0.25 * eyeScale(d);
  for (int s : {-1, 1}) eye(p, head + QPointF(s * R * 0.42 - R * 0.08, -R * 0.05), er, EyeLook::Sharp, QColor(240, 200, 60));
  stroke(p, smoothOpen({head + QPointF(-R * 0.3, R * 0.38), head + QPointF(R * 0.2, R * 0.36)}), inkFor(stone), 1.4);
}

void drawWisp(QPainter& p, const Design& d) {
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
  for (int s : {-1, 1}) drawEar(p, d, c + QPointF(s * R * 0.55, -R * 0.75), R * 0.42, s * 30, Side::Near);
  p.save();
  p.setOpacity(0.93);
  shaded(p, whole, base);
  p.restore();
  for (int s : {-1, 1})
    shaded(p, capsule(c + QPointF(s * R * 0.85, R * 0.35), c + QPointF(s * R * 1.2, R * 0.7), R * 0.16, R * 0.12), base);
  gloss(p, head.boundingRect(), 1.1);
  drawMarkings(p, d, whole);
  if (d.back == Back::Spikes || d.back == Back::Plates) {
    std::vector<QPointF> ridge, out;
    for (int i = 0; i < 3; ++i) {
      double a = -3.14159 / 2 + (i - 1) * 0.5;
      out.emplace_back(std::cos(a), std::sin(a));
      ridge.push_back(c + out.back() * R * 0.9);
    }
    drawRidge(p, d, ridge, out, R * 0.55);
  }
  if (d.tail == Tail::Flame) drawFlame(p, c + QPointF(0, -R * 0.85), R * 0.5, 0, d.seed + 8);
  drawHorns(p, d, c + QPointF(0, -R * 0.9), R * 0.55);
  drawFace(p, d, c + QPointF(0, R * 0.05), R * 0.95);
}

}  // namespace artgen
