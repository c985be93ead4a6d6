#include <cmath>
#include <vector>

#include "creature_parts.h"
#include "creature_plans.h"

namespace artgen {

void drawSerpent(QPainter& p, const Design& d) {
  const double g = d.growth;
  const double thick = 0.8 + 0.35 * d.bulk + 0.25 * g;
  const double rise = 0.7 + 0.4 * d.stretch + 0.6 * g;
  // The centre line: a coil resting on the ground, then the neck rising to the head.
  std::vector<QPointF> c{{58, -5},  {42, -6},   {14, -7},   {-22, -9},  {-44, -20},
                         {-40, -36}, {-12, -43}, {22, -40}, {38, -54}};
  std::vector<double> r{2.0, 6, 11, 14, 15, 15, 14, 13.5, 13};
  c.push_back({26, -60 - 22 * rise});
  c.push_back({2, -68 - 38 * rise});
  c.push_back({-14, -70 - 48 * rise});
  r.insert(r.end(), {12.0, 11.0, 10.5});
  for (double& v : r) v *= thick;
  // Rest the thickest coil on the ground.
  for (QPointF& pt : c) pt.ry() -= 15 * thick - 8;
  QPainterPath body = tube(c, r);
  shaded(p, body, d.pal.body);
  // Belly scales on the inner side, or bands, or a diamond back.
  p.save();
  p.setClipPath(body, Qt::IntersectClip);
  if (d.variant == 0 || d.marking == Marking::Stripes) {
    for (std::size_t i = 1; i + 1 < c.size(); ++i) {
      QPointF mid = (c[i] + c[i + 1]) / 2;
      QPointF dir = c[i + 1] - c[i];
      QPointF nrm = rotated(dir, 90) / std::hypot(dir.x(), dir.y());
      stroke(p, smoothOpen({mid + nrm * r[i] * 1.2, mid - nrm * r[i] * 1.2}), d.pal.second, r[i] * 0.45);
    }
  } else if (d.variant == 1 || d.marking == Marking::Spots) {
    for (std::size_t i = 1; i + 1 < c.size(); ++i) {
      QPointF mid = (c[i] + c[i + 1]) / 2;
      QPainterPath diamond;
      double s = r[i] * 0.5;
      diamond.moveTo(mid + QPointF(0, -s));
      diamond.lineTo(mid + QPointF(s, 0));
      diamond.lineTo(mid + QPointF(0, s));
      diamond.lineTo(mid + QPointF(-s, 0));
      diamond.closeSubpath();
      flat(p, diamond, d.pal.second, Outline::None);
    }
  } else {
    std::vector<QPointF> under;
    std::vector<double> ur;
    for (std::size_t i = 0; i < c.size(); ++i) {
      under.push_back(c[i] + QPointF(r[i] * 0.35, r[i] * 0.45));
      ur.push_back(r[i] * 0.45);
    }
    flat(p, tube(under, ur), d.pal.belly, Outline::None);
  }
  p.restore();
  if (d.tail == Tail::Flame) drawFlame(p, c[0] + QPointF(2, 0), 16 + 6 * g, 60, d.seed + 4);
  if (d.tail == Tail::Leaf) shaded(p, leafPath(c[0], c[0] + QPointF(18, -14), 6), d.pal.second);
  if (d.tail == Tail::Club)
    for (int i = 0; i < 3; ++i) shaded(p, ellipsePath(c[0] + QPointF(4 + i * 5, -2 - i * 2), 4, 3.2), d.pal.horn);

  const QPointF head = c.back() + QPointF(-6, -6);
  const double R = (14 + 5 * d.headSize) * thick * (1.25 - 0.35 * g);
  if (d.back == Back::Mane || d.ears == Ears::Frill) {
    // A hood spread behind the head.
    QPainterPath hood = smoothClosed({head + QPointF(R * 0.6, -R * 0.4), head + QPointF(R * 1.9, R * 0.6),
                                      head + QPointF(R * 1.2, R * 2.4), head + QPointF(R * 0.2, R * 1.4)});
    shaded(p, hood, d.pal.second);
    clippedFill(p, hood, ellipsePath(head + QPointF(R * 1.1, R * 1.1), R * 0.35, R * 0.45), d.pal.belly);
  }
  if (d.back == Back::Spikes || d.back == Back::Plates || d.back == Back::Leaves) {
    std::vector<QPointF> ridge, out;
    for (std::size_t i = c.size() - 4; i + 1 < c.size(); ++i) {
      QPointF dir = c[i + 1] - c[i];
      QPointF nrm = rotated(dir, -90) / std::hypot(dir.x(), dir.y());
      ridge.push_back(c[i] + nrm * r[i] * 0.8);
      out.push_back(nrm);
    }
    drawRidge(p, d, ridge, out, 12 * thick);
  }
  QPainterPath skull = smoothClosed({head + QPointF(-R * 1.45, R * 0.1), head + QPointF(-R * 1.1, -R * 0.55),
                                     head + QPointF(0, -R * 0.85), head + QPointF(R * 0.8, -R * 0.2),
                                     head + QPointF(R * 0.5, R * 0.6), head + QPointF(-R * 0.9, R * 0.55)});
  shaded(p, skull, d.pal.body);
  drawHorns(p, d, head + QPointF(-R * 0.1, -R * 0.75), R * 0.65);
  if (d.ears != Ears::Frill) drawEar(p, d, head + QPointF(R * 0.45, -R * 0.45), R * 0.45, 40, Side::Near);
  if (d.variant != 1) {
    QPointF m = head + QPointF(-R * 1.45, R * 0.2);
    QPainterPath tongue;
    tongue.moveTo(m);
    tongue.lineTo(m + QPointF(-R * 0.5, R * 0.05));
    tongue.lineTo(m + QPointF(-R * 0.75, -R * 0.12));
    tongue.moveTo(m + QPointF(-R * 0.5, R * 0.05));
    tongue.lineTo(m + QPointF(-R * 0.72, R * 0.25));
    stroke(p, tongue, QColor(210, 50, 70), 1.6);
  }
  stroke(p, smoothOpen({head + QPointF(-R * 1.3, R * 0.25), head + QPointF(-R * 0.6, R * 0.3), head + QPointF(0, R * 0.15)}),
         inkFor(d.pal.body), 1.1);
  double er = R * 0.3 * eyeScale(d);
  eye(p, head + QPointF(-R * 0.95, -R * 0.2), er * 0.8, d.eyes, d.pal.iris, {-0.3, 0});
  eye(p, head + QPointF(-R * 0.3, -R * 0.22), er, d.eyes, d.pal.iris);
}

void drawSnail(QPainter& p, const Design& d) {
  const double g = d.growth;
  const double S = 1.0 + 0.25 * d.bulk + 0.2 * g;
  const double stalk = 0.7 + 0.6 * d.legLength + 0.3 * g;  // eye stalk length
  auto at = [&](double x, double y) { return QPointF(x * S, y * S); };
  QPainterPath foot = smoothClosed({at(-54, -2), at(-60, -20), at(-54, -38), at(-40, -36), at(-32, -16),
                                    at(20, -13), at(50, -6), at(60, -1), at(0, 0)});
  // Eye stalks: the far one first.
  for (int s : {0, 1}) {
    QPointF root = at(-48 + s * 6, -34);
    QPointF tip = at(-56 + s * 12, -34 - (26 + s * 4) * stalk);
    shaded(p, tube({root, (root + tip) / 2 + QPointF(-2, 0), tip}, {3.6 * S, 3.0 * S, 2.6 * S}),
           s == 0 ? shade(d.pal.body, -0.2) : d.pal.body, Outline::Thin);
    eye(p, tip, 5.5 * S * eyeScale(d), d.eyes, d.pal.iris, {-0.2, 0});
  }
  shaded(p, foot, d.pal.body);
  clippedFill(p, foot, ellipsePath(at(0, 0), 60 * S, 6 * S), d.pal.belly);
  const double SR = (30 + 12 * d.headSize + 8 * g) * S;
  const QPointF shell = at(8 - 6 * d.stretch, -10) + QPointF(0, -SR * (0.95 + 0.2 * d.stretch));
  if (d.back == Back::Spikes || d.back == Back::Plates) {
    std::vector<QPointF> ridge, out;
    for (int i = 0; i < 5; ++i) {
      double a = -2.8 + i * 0.6;
      out.emplace_back(std::cos(a), std::sin(a));
      ridge.push_back(shell + out.back() * SR * 0.92);
    }
    drawRidge(p, d, ridge, out, SR * 0.45);
  }
  if (d.variant == 1) {
    // A tall whorled cone instead of a round shell.
    QPainterPath cone = smoothClosed({shell + QPointF(-SR * 0.95, SR * 0.7), shell + QPointF(-SR * 0.55, -SR * 0.3),
                                      shell + QPointF(SR * 0.1, -SR * 1.5), shell + QPointF(SR * 0.6, -SR * 0.2),
                                      shell + QPointF(SR * 0.95, SR * 0.7)});
    shaded(p, cone, d.pal.second);
    for (int i = 0; i < 4; ++i) {
      double y = SR * (0.45 - 0.42 * i), w = SR * (0.85 - 0.2 * i);
      stroke(p, smoothOpen({shell + QPointF(-w, y + SR * 0.1), shell + QPointF(0, y - SR * 0.12), shell + QPointF(w * 0.9, y - SR * 0.05)}),
             shade(d.pal.second, -0.4), 1.4);
    }
    gloss(p, cone.boundingRect(), 0.9);
  } else {
  QPainterPath shellPath = d.variant == 2 ? ellipsePath(shell + QPointF(0, SR * 0.2), SR * 1.2, SR * 0.75)
                                          : ellipsePath(shell, SR, SR * 0.95);
  shaded(p, shellPath, d.pal.second);
  // The spiral, drawn as one curve winding inwards.
  QPainterPath spiral;
  const int steps = 80;
  for (int i = 0; i <= steps; ++i) {
    double t = static_cast<double>(i) / steps;
    double a = t * 3.14159 * 5.2;
    double rad = SR * 0.86 * (1 - t);
    QPointF pt = shell + QPointF(std::cos(a) * rad, std::sin(a) * rad * 0.95) + QPointF(-SR * 0.05 * t, 0);
    if (i == 0) spiral.moveTo(pt); else spiral.lineTo(pt);
  }
  stroke(p, spiral, shade(d.pal.second, -0.45), 1.6);
  stroke(p, spiral.translated(1.2, -1.2), withAlpha(shade(d.pal.second, 0.5), 150), 1.0);
  gloss(p, shellPath.boundingRect(), 0.9);
  }
  if (d.back == Back::Leaves) {
    for (int i = 0; i < 3; ++i)
      shaded(p, leafPath(shell + QPointF(-6 + i * 6, -SR * 0.9), shell + QPointF(-16 + i * 14, -SR * 1.5), 5 * S),
             mix(d.pal.body, QColor(90, 170, 70), 0.6));
  }
  if (d.tail == Tail::Flame) drawFlame(p, shell + QPointF(0, -SR * 0.85), SR * 0.6, 10, d.seed + 6);
  if (d.tail == Tail::Bolt)
    for (int s : {-1, 1}) stroke(p, smoothOpen({shell + QPointF(s * SR * 0.5, -SR), shell + QPointF(s * SR * 0.7, -SR * 1.25)}), QColor(250, 214, 60), 2.4);
  drawHorns(p, d, at(-50, -38), 8 * S);
  drawMouth(p, at(-58, -16), 7 * S, false, false);
  flat(p, ellipsePath(at(-50, -18), 3.5 * S, 2.2 * S), QColor(240, 110, 120, 70), Outline::None);
}

}  // namespace artgen
