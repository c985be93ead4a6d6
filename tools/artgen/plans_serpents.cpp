// Asps: a snake basking on its stone in the brook.

#include "plans_serpents.h"

#include <cmath>
#include <vector>

#include "creature_parts.h"
#include "creature_plans.h"
#include "drawing_constants.h"
#include "scenery.h"
#include "serpent_spine.h"

namespace artgen {

namespace {

// A basking snake's centre line, tail first: a coil resting on the
// ground, then the neck rising in an S to hold the head up.
Spine restingCoil(double thick) {
  Spine s{{{58, -5},
           {42, -6},
           {14, -7},
           {-22, -9},
           {-44, -20},
           {-40, -36},
           {-12, -43},
           {22, -40},
           {38, -54},
           {26, -84},
           {2, -116},
           {-14, -126}},
          {2.0, 6, 11, 14, 15, 15, 14, 13.5, 13, 12, 11, 10.5}};
  for (double& v : s.r) v *= thick;
  // Rest the thickest coil on the ground.
  for (QPointF& pt : s.c) pt.ry() -= 15 * thick - 8;
  return s;
}

// Belly scales on the inner side, or bands, or a diamond back.
void coilMarkings(QPainter& p, const Design& d, const QPainterPath& body, const Spine& s) {
  const auto& c = s.c;
  const auto& r = s.r;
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
      double h = r[i] * 0.5;
      diamond.moveTo(mid + QPointF(0, -h));
      diamond.lineTo(mid + QPointF(h, 0));
      diamond.lineTo(mid + QPointF(0, h));
      diamond.lineTo(mid + QPointF(-h, 0));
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
}

// An asp's hood, spread behind the head.
void aspHood(QPainter& p, const Design& d, QPointF head, double R) {
  QPainterPath hood = smoothClosed({head + QPointF(R * 0.6, -R * 0.4), head + QPointF(R * 1.9, R * 0.6),
                                    head + QPointF(R * 1.2, R * 2.4), head + QPointF(R * 0.2, R * 1.4)});
  shaded(p, hood, d.pal.second);
  clippedFill(p, hood, ellipsePath(head + QPointF(R * 1.1, R * 1.1), R * 0.35, R * 0.45), d.pal.belly);
}

// An asp's forked tongue, flicking from the tip of its snout.
void forkedTongue(QPainter& p, QPointF m, double R) {
  QPainterPath tongue;
  tongue.moveTo(m);
  tongue.lineTo(m + QPointF(-R * 0.5, R * 0.05));
  tongue.lineTo(m + QPointF(-R * 0.75, -R * 0.12));
  tongue.moveTo(m + QPointF(-R * 0.5, R * 0.05));
  tongue.lineTo(m + QPointF(-R * 0.72, R * 0.25));
  stroke(p, tongue, QColor(210, 50, 70), 1.6);
}

// A snake's head, its forked tongue flicking.
void snakeHead(QPainter& p, const Design& d, QPointF head, double R) {
  QPainterPath skull = smoothClosed({head + QPointF(-R * 1.45, R * 0.1), head + QPointF(-R * 1.1, -R * 0.55),
                                     head + QPointF(0, -R * 0.85), head + QPointF(R * 0.8, -R * 0.2),
                                     head + QPointF(R * 0.5, R * 0.6), head + QPointF(-R * 0.9, R * 0.55)});
  shaded(p, skull, d.pal.body);
  forkedTongue(p, head + QPointF(-R * 1.45, R * 0.2), R);
  stroke(
      p,
      smoothOpen({head + QPointF(-R * 1.3, R * 0.25), head + QPointF(-R * 0.6, R * 0.3), head + QPointF(0, R * 0.15)}),
      inkFor(d.pal.body), 1.1);
  double er = R * 0.3 * eyeScale(d);
  eye(p, head + QPointF(-R * 0.95, -R * 0.2), er * 0.8, d.eyes, d.pal.iris, {-0.3, 0});
  eye(p, head + QPointF(-R * 0.3, -R * 0.22), er, d.eyes, d.pal.iris);
}

// An asp basking, its head held up over its coils, eyes half shut: it dreams.
void baskingAsp(QPainter& p, const Design& d) {
  const double g = d.growth;
  const double thick = 0.8 + 0.35 * d.bulk + 0.25 * g;
  const Spine s = restingCoil(thick);
  QPainterPath body = tube(s.c, s.r);
  shaded(p, body, d.pal.body);
  coilMarkings(p, d, body, s);
  const QPointF head = s.c.back() + QPointF(-6, -6);
  const double R = (14 + 5 * d.headSize) * thick * (1.25 - 0.35 * g);
  aspHood(p, d, head, R);
  Design dreaming = d;
  dreaming.eyes = EyeLook::Sleepy;
  snakeHead(p, dreaming, head, R);
  drawTypeMotifs(p, d, head + QPointF(-R * 1.7, -R * 1.5), head + QPointF(R * 0.6, -R * 1.8), 12 + 5 * g);
}

}  // namespace

void drawAsp(QPainter& p, const Design& d) {
  // It basks on a flat stone in the brook, and dreams so deeply that
  // ripples spread from it even when it is still.
  const double h = 12;
  {
    const SceneryLayer scenery(p, d);
    for (int k = 0; k < 3; ++k)
      stroke(p, ellipsePath(QPointF(6, -3), 72 + 8 * k, 7 + 3 * k), QColor(120, 170, 210, 200 - 50 * k), 1.6);
    flat(p, ellipsePath(QPointF(6, -3), 70, 7), QColor(150, 196, 226, 150), Outline::None);
    QPainterPath stone =
        roundedPolygon({QPointF(-70, -2), QPointF(-62, -h), QPointF(70, -h - 2), QPointF(80, -3)}, 0.3);
    shaded(p, stone, QColor(156, 150, 140));
  }
  p.save();
  p.translate(0, -h + 2);
  baskingAsp(p, d);
  p.restore();
}

}  // namespace artgen
