#include <cmath>
#include <vector>

#include "creature_parts.h"
#include "creature_plans.h"

namespace artgen {

void drawSerpent(QPainter& p, const Design& d) {
  const double g = d.growth;
  const double thick = 0.8 + 0.35 * d.bulk + 0.25 * g;
  const double rise = 0.5 + 0.4 * d.stretch + 1.0 * g;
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
  const Anatomy a = d.anatomy;
  if (a == Anatomy::Eel) {
    // A fin that runs the length of the back to the tail.
    std::vector<QPointF> fin;
    for (std::size_t i = 1; i + 2 < c.size(); ++i) {
      QPointF dir = c[i + 1] - c[i];
      QPointF nrm = rotated(dir, -90) / std::hypot(dir.x(), dir.y());
      fin.push_back(c[i] + nrm * r[i] * 0.9);
    }
    for (std::size_t i = fin.size(); i-- > 0;) {
      QPointF dir = c[i + 2] - c[i + 1];
      QPointF nrm = rotated(dir, -90) / std::hypot(dir.x(), dir.y());
      fin.push_back(c[i + 1] + nrm * r[i + 1] * 1.5);
    }
    p.save();
    p.setOpacity(0.85);
    shaded(p, smoothClosed(fin), d.pal.second, Outline::Thin);
    p.restore();
  }

  const QPointF head = c.back() + QPointF(-6, -6);
  const double R = (14 + 5 * d.headSize) * thick * (1.25 - 0.35 * g);
  if (a == Anatomy::Asp) {
    // A hood spread behind the head.
    QPainterPath hood = smoothClosed({head + QPointF(R * 0.6, -R * 0.4), head + QPointF(R * 1.9, R * 0.6),
                                      head + QPointF(R * 1.2, R * 2.4), head + QPointF(R * 0.2, R * 1.4)});
    shaded(p, hood, d.pal.second);
    clippedFill(p, hood, ellipsePath(head + QPointF(R * 1.1, R * 1.1), R * 0.35, R * 0.45), d.pal.belly);
  }
  if (a == Anatomy::Wyrm) {
    // A crest of fin spines down the neck.
    std::vector<QPointF> ridge, out;
    for (std::size_t i = c.size() - 6; i + 1 < c.size(); ++i) {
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
  if (a == Anatomy::Wyrm) {
    drawHorns(p, d, head + QPointF(-R * 0.1, -R * 0.75), R * 0.6);
    // Long whiskers trailing from the lip.
    for (int s : {0, 1})
      stroke(p, smoothOpen({head + QPointF(-R * 1.3, R * 0.2), head + QPointF(-R * 1.8, R * (0.7 + 0.4 * s)),
                            head + QPointF(-R * 1.5, R * (1.4 + 0.5 * s))}),
             inkFor(d.pal.body), 1.4);
  }
  if (a == Anatomy::Eel) {
    shaded(p, leafPath(head + QPointF(R * 0.3, R * 0.2), head + QPointF(R * 1.0, R * 0.7), R * 0.25), d.pal.second, Outline::Thin);
  }
  if (a == Anatomy::Asp) {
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
  // Above and ahead of the head: the coils fill the rest.
  drawTypeMotifs(p, d, head + QPointF(-R * 1.7, -R * 1.5), head + QPointF(R * 0.6, -R * 1.8), 12 + 5 * g);
}

void drawSnail(QPainter& p, const Design& d) {
  const double g = d.growth;
  const bool slug = d.anatomy == Anatomy::Slug;
  const double S = 1.0 + 0.25 * d.bulk + 0.2 * g;
  const double stalk = (0.7 + 0.6 * d.legLength + 0.3 * g) * (slug ? 1.5 : 1.0);  // eye stalk length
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
  const QColor shellC = d.feature == Feature::CopperShell ? mix(QColor(70, 170, 130), d.pal.second, 0.3) : d.pal.second;
  if (slug) {
    // No shell: a soft mantle hump over the back, and the slime trail behind.
    stroke(p, smoothOpen({at(20, 1), at(45, 1), at(62, 0)}), QColor(190, 220, 200, 200), 4.0);
    // It swells into a sack of ooze as it grows.
    QPainterPath mantle = smoothClosed({at(-40, -30), at(-30 + 10 * g, -62 - 30 * g), at(10 + 10 * g, -58 - 34 * g), at(40 + 10 * g, -14),
                                        at(-10, -12)});
    shaded(p, mantle, shade(d.pal.body, 0.12));
    for (int i = 0; i < 3; ++i)
      stroke(p, smoothOpen({at(-24 + i * 14, -38 + i * 4), at(-14 + i * 14, -22)}), withAlpha(inkFor(d.pal.body), 100), 1.0);
    gloss(p, mantle.boundingRect(), 1.2);
  } else if (d.variant == 1) {
    // A tall whorled cone instead of a round shell.
    QPainterPath cone = smoothClosed({shell + QPointF(-SR * 0.95, SR * 0.7), shell + QPointF(-SR * 0.55, -SR * 0.3),
                                      shell + QPointF(SR * 0.1, -SR * 1.5), shell + QPointF(SR * 0.6, -SR * 0.2),
                                      shell + QPointF(SR * 0.95, SR * 0.7)});
    shaded(p, cone, shellC);
    for (int i = 0; i < 4; ++i) {
      double y = SR * (0.45 - 0.42 * i), w = SR * (0.85 - 0.2 * i);
      stroke(p, smoothOpen({shell + QPointF(-w, y + SR * 0.1), shell + QPointF(0, y - SR * 0.12), shell + QPointF(w * 0.9, y - SR * 0.05)}),
             shade(d.pal.second, -0.4), 1.4);
    }
    gloss(p, cone.boundingRect(), 0.9);
  } else {
  QPainterPath shellPath = d.variant == 2 ? ellipsePath(shell + QPointF(0, SR * 0.2), SR * 1.2, SR * 0.75)
                                          : ellipsePath(shell, SR, SR * 0.95);
  shaded(p, shellPath, shellC);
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
  stroke(p, spiral, shade(shellC, -0.45), d.feature == Feature::CopperShell ? 3.0 : 1.6);
  stroke(p, spiral.translated(1.2, -1.2), withAlpha(shade(d.pal.second, 0.5), 150), 1.0);
  gloss(p, shellPath.boundingRect(), 0.9);
  }
  drawTypeMotifs(p, d, slug ? at(0, -50) : shell + QPointF(0, -SR), slug ? at(40, -30) : shell + QPointF(SR * 0.9, -SR * 0.6),
                 12 + 5 * g);
  drawMouth(p, at(-58, -16), 7 * S, false, false);
  flat(p, ellipsePath(at(-50, -18), 3.5 * S, 2.2 * S), QColor(240, 110, 120, 70), Outline::None);
}

}  // namespace artgen
