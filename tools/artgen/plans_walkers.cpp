#include <cmath>
#include <vector>

#include "creature_parts.h"
#include "creature_plans.h"

namespace artgen {

double eyeScale(const Design& d) { return 1.3 - 0.3 * d.growth; }

void drawFace(QPainter& p, const Design& d, QPointF c, double radius) {
  double er = radius * 0.22 * eyeScale(d);
  double shift = -radius * 0.08;
  for (int s : {-1, 1})
    eye(p, c + QPointF(shift + s * radius * 0.4, -radius * 0.02), er, d.eyes, d.pal.iris);
  QColor blush(240, 110, 120, 70);
  if (d.variant != 3) {
    for (int s : {-1, 1}) flat(p, ellipsePath(c + QPointF(shift + s * radius * 0.62, radius * 0.32), radius * 0.15, radius * 0.09), blush, Outline::None);
  }
  drawMouth(p, c + QPointF(shift, radius * 0.4), radius * 0.34, d.eyes == EyeLook::Sharp, d.variant == 2);
}

void drawQuadruped(QPainter& p, const Design& d) {
  const double g = d.growth;
  double legK = 1, wK = 1, hK = 1, limbK = 1, headK = 1;
  switch (d.build) {
    case Build::Normal: break;
    case Build::Low: legK = 0.6; wK = 0.95; hK = 0.95; headK = 1.08; break;
    case Build::Heavy: legK = 0.78; wK = 1.12; hK = 1.3; limbK = 1.4; headK = 0.92; break;
    case Build::Small: legK = 0.62; wK = 0.86; hK = 1.08; headK = 1.2; break;
  }
  const double legLen = (16 + 18 * d.legLength) * (0.7 + 0.5 * g) * legK;
  const double W = (62 + 26 * d.stretch + 10 * g) * wK;
  const double H = (34 + 14 * d.bulk) * hK;
  const double limb = (6.5 + 3.5 * d.bulk + 1.5 * g) * limbK;
  const QPointF bc(6, -(legLen + H * 0.45));
  const double R = (17 + 6 * d.headSize) * (1.3 - 0.35 * g) * headK;
  const QPointF head = d.build == Build::Low ? QPointF(bc.x() - W * 0.52 - R * 0.3, bc.y() - H * 0.5 - R * 0.7)
                                             : QPointF(bc.x() - W * 0.5 - R * 0.1, bc.y() - H * 0.42 - R * 0.6);
  auto at = [&](double x, double y) { return bc + QPointF(x * W, y * H); };

  if (d.wings) drawWing(p, d, at(-0.15, -0.5), 58 + 18 * g, -28, Side::Far);
  if (d.build == Build::Low && (d.tail == Tail::Thin || d.tail == Tail::None || d.tail == Tail::Bushy)) {
    // A long tapering tail that sweeps out and curls up.
    shaded(p, tube({at(0.38, -0.05), at(0.7, 0.2), at(0.92, -0.1), at(0.95, -0.7), at(0.8, -1.05)},
                   {H * 0.3, H * 0.22, H * 0.15, H * 0.09, H * 0.04}), d.pal.body);
  } else {
    drawTail(p, d, at(0.46, -0.15), 26 + 26 * g, -32 - 14 * g);
  }

  // Legs go under the body: only what shows below it is seen.
  auto leg = [&](double x, Side side) {
    QColor c = sided(d.pal.body, side);
    double splay = d.build == Build::Low ? (x < bc.x() ? -limb : limb) : 0;
    QPointF top(x, bc.y() + H * 0.1), foot(x - 1 + splay, -limb * 0.7);
    QPainterPath limbPath = capsule(top, foot, limb, limb * 0.82)
                                .united(ellipsePath(QPointF(foot.x() - 1.5, -limb * 0.55), limb * 1.2, limb * 0.58));
    shaded(p, limbPath, c);
    for (double t : {-0.4, 0.1})
      stroke(p, smoothOpen({QPointF(foot.x() - 1.5 + t * limb * 1.6, -limb * 0.3), QPointF(foot.x() - 1.5 + t * limb * 1.6, -limb * 0.05)}),
             inkFor(c), 0.9);
  };
  leg(at(-0.28, 0).x() + 6, Side::Far);
  leg(at(0.3, 0).x() + 6, Side::Far);
  leg(at(-0.32, 0).x(), Side::Near);
  leg(at(0.26, 0).x(), Side::Near);

  std::vector<QPointF> bodyPts{at(-0.52, -0.02), at(-0.4, -0.44), at(-0.05, -0.52), at(0.3, -0.5),
                               at(0.52, -0.14), at(0.42, 0.4),   at(0.0, 0.52),    at(-0.38, 0.46)};
  QPainterPath body = smoothClosed(bodyPts);
  if (d.back == Back::Spikes || d.back == Back::Plates || d.back == Back::Leaves) {
    std::vector<QPointF> ridge, out;
    int n = d.count + 1;
    for (int i = 0; i < n; ++i) {
      double t = 0.12 + 0.76 * i / (n - 1);
      double y = -0.5 - 0.03 * std::sin(t * 3.14159);
      ridge.push_back(at(-0.42 + 0.84 * t, y + 0.08));
      out.push_back(rotated(QPointF(0, -1), 18));
    }
    drawRidge(p, d, ridge, out, H * (0.38 + 0.2 * g) / hK);
  }
  // The neck sits under the body's outline.
  shaded(p, capsule(at(-0.36, -0.1), head + QPointF(R * 0.2, R * 0.2), R * 0.5, R * 0.55), d.pal.body, Outline::None);
  shaded(p, body, d.pal.body);
  clippedFill(p, body, ellipsePath(at(-0.12, 0.48), W * 0.36, H * 0.3), d.pal.belly);
  drawMarkings(p, d, body);
  if (d.back == Back::Shell) {
    QPainterPath shell = smoothClosed({at(-0.46, 0.02), at(-0.36, -0.55), at(0.0, -0.78), at(0.38, -0.62),
                                       at(0.52, -0.05), at(0.0, 0.12)});
    shaded(p, shell, d.pal.second);
    QPainterPath tiles;
    for (int i = 0; i < 3; ++i)
      tiles.addEllipse(at(-0.26 + 0.26 * i, -0.28 - (i == 1 ? 0.18 : 0.0)), W * 0.1, H * 0.16);
    clippedFill(p, shell, tiles, shade(d.pal.second, 0.25));
    stroke(p, smoothOpen({at(-0.45, 0.0), at(0.0, 0.1), at(0.5, -0.04)}), shade(d.pal.second, 0.4), 2.0);
  }
  // The near haunch.
  shaded(p, ellipsePath(at(0.28, 0.06), limb * 1.7, H * 0.36), d.pal.body, Outline::Thin);
  if (d.wings) drawWing(p, d, at(-0.05, -0.46), 62 + 20 * g, -12, Side::Near);

  if (d.back == Back::Mane) drawMane(p, d, head + QPointF(R * 0.3, R * 0.15), R * 1.28);
  double earK = d.build == Build::Small ? 1.3 : 1.0;
  drawEar(p, d, head + QPointF(-R * 0.4, -R * 0.78), R * 0.46 * earK, -18, Side::Far);
  QPainterPath skull = ellipsePath(head, R * 1.04, R * 0.94);
  shaded(p, skull, d.pal.body);
  drawEar(p, d, head + QPointF(R * 0.35, -R * 0.72), R * 0.5 * earK, 22, Side::Near);
  drawHorns(p, d, head + QPointF(-R * 0.1, -R * 0.82), R * 0.72);
  if (d.marking == Marking::Patch)
    clippedFill(p, skull, ellipsePath(head + QPointF(R * 0.35, -R * 0.75), R * 0.9, R * 0.45), d.pal.second);
  QPointF snout = head + QPointF(-R * 0.7, R * 0.4);
  if (d.build == Build::Heavy && d.horns == Horns::None) {
    for (int s : {0, 1})
      shaded(p, hornPath(snout + QPointF(-R * 0.1 + s * R * 0.3, R * 0.2), snout + QPointF(-R * 0.35 + s * R * 0.3, -R * 0.45),
                         R * 0.12, R * 0.12), s ? shade(d.pal.horn, -0.15) : d.pal.horn, Outline::Thin);
  }
  shaded(p, ellipsePath(snout, R * 0.52, R * 0.37), mix(d.pal.belly, d.pal.body, 0.25), Outline::Thin);
  flat(p, ellipsePath(snout + QPointF(-R * 0.36, -R * 0.14), R * 0.13, R * 0.09), QColor(52, 36, 44), Outline::None);
  drawMouth(p, snout + QPointF(-R * 0.1, R * 0.12), R * 0.3, d.eyes == EyeLook::Sharp, false);
  double er = R * 0.24 * eyeScale(d);
  eye(p, head + QPointF(-R * 0.82, -R * 0.18), er * 0.82, d.eyes, d.pal.iris, {-0.25, 0.05});
  eye(p, head + QPointF(-R * 0.2, -R * 0.14), er, d.eyes, d.pal.iris);
}

void drawBiped(QPainter& p, const Design& d) {
  const double g = d.growth;
  const double legLen = (10 + 14 * d.legLength) * (0.75 + 0.4 * g);
  const double W = 44 + 22 * d.bulk + 8 * g;
  const double H = 44 + 18 * d.stretch + 14 * g;
  const double limb = 7 + 3 * d.bulk + 2 * g;
  const QPointF bc(0, -(legLen + H * 0.5));
  const double R = (22 + 8 * d.headSize) * (1.22 - 0.3 * g);
  const QPointF head(0, bc.y() - H * 0.5 - R * 0.62);
  auto at = [&](double x, double y) { return bc + QPointF(x * W, y * H); };

  if (d.wings) {
    for (int s : {1, -1}) {
      p.save();
      p.translate(at(0, -0.3));
      p.scale(s, 1);
      drawWing(p, d, QPointF(W * 0.1, 0), 55 + 20 * g, -20, s > 0 ? Side::Near : Side::Far);
      p.restore();
    }
  }
  if (d.back == Back::Shell) {
    QPainterPath shell = ellipsePath(at(0.04, -0.05), W * 0.66, H * 0.62);
    shaded(p, shell, d.pal.second);
    stroke(p, ellipsePath(at(0.04, -0.05), W * 0.58, H * 0.54), shade(d.pal.second, 0.35), 1.6);
  }
  drawTail(p, d, at(0.3, 0.3), 30 + 14 * g, -18);

  for (int s : {-1, 1}) {
    double x = s * W * 0.24;
    shaded(p, capsule(QPointF(x, bc.y() + H * 0.3), QPointF(x, -limb * 0.7), limb, limb * 0.9), d.pal.body);
    shaded(p, ellipsePath(QPointF(x + s * 2 - 2, -limb * 0.55), limb * 1.35, limb * 0.62), mix(d.pal.body, d.pal.belly, 0.3));
  }
  std::vector<QPointF> pts;
  for (int i = 0; i < 12; ++i) {
    double a = 2 * 3.14159265 * i / 12;
    double x = std::cos(a), y = std::sin(a);
    pts.push_back(at(x * 0.5 * (y > 0 ? 1.1 : 0.92), y * 0.5));
  }
  QPainterPath body = smoothClosed(pts);
  shaded(p, body, d.pal.body);
  clippedFill(p, body, ellipsePath(at(-0.05, 0.1), W * 0.32, H * 0.34), d.pal.belly);
  drawMarkings(p, d, body);
  if (d.back == Back::Plates) {
    for (int s : {-1, 1}) {
      std::vector<QPointF> ridge{at(s * 0.38, -0.42), at(s * 0.46, -0.3)};
      std::vector<QPointF> out{QPointF(s * 0.5, -1), QPointF(s * 1.0, -0.6)};
      drawRidge(p, d, ridge, out, H * 0.32);
    }
  }
  // Arms: the left one waves in some designs.
  for (int s : {-1, 1}) {
    QPointF shoulder = at(s * 0.4, -0.22);
    QPointF hand = (s < 0 && d.variant == 1) ? at(-0.72, -0.55) : at(s * 0.6, 0.14);
    shaded(p, capsule(shoulder, hand, limb * 0.85, limb * 0.72), d.pal.body);
    shaded(p, ellipsePath(hand, limb * 0.9, limb * 0.85), mix(d.pal.body, d.pal.belly, 0.25));
  }

  if (d.back == Back::Mane) drawMane(p, d, head + QPointF(0, R * 0.1), R * 1.32);
  for (int s : {-1, 1}) drawEar(p, d, head + QPointF(s * R * 0.62, -R * 0.62), R * 0.45, s * 32, Side::Near);
  if (d.back == Back::Spikes) {
    std::vector<QPointF> ridge, out;
    for (int i = 0; i < 3; ++i) {
      double a = -3.14159 / 2 + (i - 1) * 0.45;
      ridge.emplace_back(head.x() + std::cos(a) * R * 0.8, head.y() + std::sin(a) * R * 0.8);
      out.emplace_back(std::cos(a), std::sin(a));
    }
    drawRidge(p, d, ridge, out, R * 0.75);
  }
  QPainterPath skull = ellipsePath(head, R * 1.05, R * 0.95);
  shaded(p, skull, d.pal.body);
  if (d.marking == Marking::Patch)
    clippedFill(p, skull, ellipsePath(head + QPointF(0, -R * 0.85), R * 0.7, R * 0.4), d.pal.second);
  drawHorns(p, d, head + QPointF(0, -R * 0.82), R * 0.62);
  drawFace(p, d, head + QPointF(0, R * 0.08), R);
}

}  // namespace artgen
