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

void drawPlant(QPainter& p, const Design& d) {
  const double g = d.growth;
  const double R = 26 + 10 * d.bulk + 10 * g;
  const double legH = 8 + 6 * d.legLength + 4 * g;
  const QPointF c(0, -(legH + R * 0.95));
  QColor leaf = mix(d.pal.second, QColor(84, 168, 72), 0.45);
  QColor petal = d.pal.accent.lightness() < 120 ? QColor(236, 120, 160) : d.pal.accent;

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
  const double W = 58 + 22 * d.bulk + 16 * g;
  const double H = 50 + 14 * d.stretch + 16 * g;
  const double legH = 10 + 8 * d.legLength;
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
    QPointF shoulder = bc + QPointF(s * W * 0.5, -H * 0.22);
    QPointF fist = bc + QPointF(s * W * 0.66, H * 0.22);
    shaded(p, capsule(shoulder, fist, W * 0.13, W * 0.1), shade(stone, -0.08));
    shaded(p, smoothClosed({fist + QPointF(-W * 0.13, -W * 0.08), fist + QPointF(0, -W * 0.15), fist + QPointF(W * 0.14, -W * 0.05),
                            fist + QPointF(W * 0.1, W * 0.12), fist + QPointF(-W * 0.1, W * 0.12)}),
           shade(stone, 0.05));
  }
  QPointF head = bc + QPointF(-W * 0.02, -H * 0.52);
  double R = W * 0.28 * (1.15 - 0.2 * g);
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
  std::vector<QPointF> tail{c + QPointF(0, R * 0.4), c + QPointF(R * 0.2, R * 1.15), c + QPointF(R * 0.8, R * 1.55),
                            c + QPointF(R * 1.35, R * 1.35), c + QPointF(R * 1.5, R * 0.9)};
  QPainterPath tailPath = tube(tail, {R * 0.85, R * 0.62, R * 0.4, R * 0.2, R * 0.05});
  QPainterPath head = ellipsePath(c, R, R * 0.98);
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
