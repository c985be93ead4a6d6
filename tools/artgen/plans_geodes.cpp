// The geode line: a split stone of crystals, grown into a hulking beast.

#include <algorithm>
#include <cmath>

#include "creature_parts.h"
#include "creature_plans.h"
#include "drawing_constants.h"
#include "plans_stone.h"
#include "rng.h"

namespace artgen {

namespace {

// A hollow of crystals growing in from a rim towards a dark middle.
void crystalHollow(QPainter& p, const Design& d, QPointF mid, double rx, double ry, std::uint64_t seed) {
  QPainterPath hollow = ellipsePath(mid, rx, ry);
  flat(p, hollow, QColor(60, 40, 80), Outline::Thin);
  p.save();
  p.setClipPath(hollow, Qt::IntersectClip);
  Rng crystals(seed);
  for (int i = 0; i < 18; ++i) {
    const double ang = 20.0 * i + crystals.range(-6, 6);
    const double a = radians(ang);
    QPointF base = mid + QPointF(std::cos(a) * rx, std::sin(a) * ry);
    QPointF tip = mid + (base - mid) * crystals.range(0.2, 0.5);
    const QColor col = i % 3 == 0   ? QColor(214, 190, 246)
                       : i % 3 == 1 ? QColor(150, 96, 210)
                                    : mix(d.pal.second, QColor(120, 70, 190), 0.5);
    shaded(p, hornPath(base, tip, std::min(rx, ry) * crystals.range(0.14, 0.22), 0), col, Outline::Thin);
  }
  p.restore();
}

// Crystal clusters breaking out along a hulk's spine, biggest over the hump.
void spineCrystals(QPainter& p, QPointF bc, double W, double H, double g) {
  auto b = [&](double x, double y) { return bc + QPointF(x * W, y * H); };
  const QColor lilac(214, 190, 246), violet(160, 108, 220);
  for (int i = 0; i < 6; ++i) {
    const double t = i / 5.0;
    QPointF base = b(-0.3 + 0.7 * t, -0.52 + 0.5 * t * t);
    QPointF tip = base + rotated(QPointF(0, -H * (0.42 - 0.2 * t) * (0.7 + 0.3 * g)), 10 + 40 * t + (i % 2 ? 12 : -8));
    shaded(p, hornPath(base, tip, W * (0.05 - 0.015 * t), 0), i % 2 ? violet : lilac, Outline::Thin);
  }
}

// A rainbow thrown off a hulk's tallest crystal.
void crystalRainbow(QPainter& p, QPointF shine, double H) {
  const QColor bands[] = {QColor(236, 90, 90, 170), QColor(246, 190, 70, 170), QColor(110, 200, 110, 170),
                          QColor(90, 140, 230, 170)};
  for (int i = 0; i < 4; ++i) {
    const double r = H * (0.34 - 0.05 * i);
    const QPainterPath arc = arcPath(shine, r, 30, 80);
    stroke(p, arc, bands[i], 2.4);
  }
}

// A hulk's small head thrust low and forward under the hump, heavy-browed.
void hulkHead(QPainter& p, const Design& d, QPointF head, double R, const QColor& shellC) {
  QPainterPath skull = roundedPolygon(
      {head + QPointF(-R, -R * 0.1), head + QPointF(-R * 0.6, -R * 0.8), head + QPointF(R * 0.6, -R * 0.8),
       head + QPointF(R * 0.9, R * 0.3), head + QPointF(R * 0.2, R * 0.85), head + QPointF(-R * 0.8, R * 0.7)},
      0.25);
  shaded(p, skull, shade(shellC, 0.05));
  flat(p,
       roundedPolygon({head + QPointF(-R * 0.95, -R * 0.45), head + QPointF(R * 0.55, -R * 0.6),
                       head + QPointF(R * 0.5, -R * 0.3), head + QPointF(-R * 0.9, -R * 0.15)},
                      0.3),
       shade(shellC, -0.2), Outline::Thin);
  for (int s : {-1, 1})
    eye(p, head + QPointF(s * R * 0.36 - R * 0.15, -R * 0.05), R * 0.2 * eyeScale(d), EyeLook::Sharp, d.pal.iris);
  stroke(p,
         smoothOpen({head + QPointF(-R * 0.55, R * 0.45), head + QPointF(-R * 0.1, R * 0.52),
                     head + QPointF(R * 0.25, R * 0.42)}),
         inkFor(shellC), 1.4);
}

}  // namespace

void drawGeode(QPainter& p, const Design& d) {
  const double g = d.growth;
  const double R = 40 + 12 * d.bulk;
  const QColor shellC(150, 146, 150);
  const QPointF c(0, -R * 0.62);
  QPainterPath bowl = roundedPolygon(
      {c + QPointF(-R, -R * 0.12), c + QPointF(R, -R * 0.12), c + QPointF(R * 0.9, R * 0.45),
       c + QPointF(R * 0.45, R * 0.62), c + QPointF(-R * 0.45, R * 0.62), c + QPointF(-R * 0.9, R * 0.45)},
      0.3);
  shaded(p, bowl, shellC);
  crystalHollow(p, d, c + QPointF(0, -R * 0.12), R * 0.9, R * 0.3, d.seed + 67);
  // The biggest crystals stand up out of the hollow in a cluster.
  for (int i = 0; i < 5; ++i) {
    QPointF base = c + QPointF(-R * 0.6 + R * 0.3 * i, -R * 0.08);
    QPointF tip = base + QPointF(R * (0.12 * (i - 2)), -R * (0.55 + 0.45 * (i % 2 ? 0.5 : 1.0) * (i == 2 ? 1.2 : 1.0)));
    shaded(p, hornPath(base, tip, R * 0.12, 0), i % 2 ? QColor(170, 120, 226) : QColor(214, 190, 246), Outline::Thin);
  }
  for (int s : {-1, 1}) shaded(p, ellipsePath(QPointF(s * R * 0.45, -5), R * 0.18, 6), QColor(130, 126, 130));
  for (int s : {-1, 1})
    eye(p, c + QPointF(-R * 0.1 + s * R * 0.2, R * 0.2), R * 0.11 * eyeScale(d), d.eyes, d.pal.iris);
  stroke(
      p,
      smoothOpen({c + QPointF(-R * 0.25, R * 0.42), c + QPointF(-R * 0.1, R * 0.48), c + QPointF(R * 0.05, R * 0.42)}),
      QColor(50, 40, 50), 1.2);
  drawTypeMotifs(p, d, c + QPointF(-R * 0.9, -R * 0.95), c + QPointF(R * 0.75, -R * 1.0), 13 + 5 * g);
}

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
  auto arm = [&](QPointF shoulder, QPointF knuckle, QColor col) {
    shaded(p, capsule(shoulder, knuckle + QPointF(0, -W * 0.06), W * 0.1, W * 0.085), col);
    shaded(p,
           smoothClosed({knuckle + QPointF(-W * 0.1, -W * 0.1), knuckle + QPointF(W * 0.06, -W * 0.12),
                         knuckle + QPointF(W * 0.1, 0), knuckle + QPointF(-W * 0.12, 0)}),
           shade(col, 0.06));
  };
  // The far arm, behind the body.
  arm(b(-0.22, -0.3), QPointF(b(-0.32, 0).x(), -2), shade(shellC, -0.25));
  // A heavy hump over the shoulders, the back sloping down to the rear.
  QPainterPath body = roundedPolygon({b(-0.42, 0.1), b(-0.38, -0.42), b(-0.12, -0.62), b(0.2, -0.5), b(0.5, -0.12),
                                      b(0.46, 0.26), b(0.05, 0.34), b(-0.3, 0.3)},
                                     0.3);
  spineCrystals(p, bc, W, H, g);
  shaded(p, body, shellC);
  // Its cracked hide opens on the crystals inside, like the geode it was.
  p.save();
  p.setClipPath(body, Qt::IntersectClip);
  crystalHollow(p, d, b(0.1, -0.06), W * 0.26, H * 0.24, d.seed + 69);
  p.restore();
  QPainterPath crack;
  crack.moveTo(b(-0.16, -0.06));
  for (int i = 1; i <= 8; ++i) {
    const double a = kPi * (1 - i / 8.0);
    crack.lineTo(b(0.1, -0.06) + QPointF(std::cos(a) * W * 0.27, -std::sin(a) * H * 0.25 * (i % 2 ? 1.15 : 1.0)));
  }
  stroke(p, crack, inkFor(shellC), 1.4);
  stroke(p, smoothOpen({b(0.3, -0.35), b(0.4, -0.2), b(0.36, -0.08)}), inkFor(shellC), 1.1);
  crystalRainbow(p, b(-0.1, -1.05), H);
  // The near arm, long and thick, leaning its weight on the knuckles.
  arm(b(-0.3, -0.28), QPointF(b(-0.5, 0).x(), -1), shade(shellC, -0.06));
  hulkHead(p, d, b(-0.46, -0.28), W * 0.14, shellC);
  drawTypeMotifs(p, d, b(-0.55, -0.9), b(0.55, -0.75), 13 + 5 * g);
}

}  // namespace artgen
