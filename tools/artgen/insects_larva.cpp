// A caterpillar rearing up, for grubs.

#include <cmath>
#include <vector>

#include "creature_parts.h"
#include "creature_plans.h"
#include "drawing_constants.h"
#include "insects.h"

namespace artgen {

void drawLarva(QPainter& p, const Design& d) {
  // A caterpillar rearing up: segments climb from the tail to a raised head.
  const int segments = 4 + static_cast<int>(d.stretch * 3.99);
  const double r0 = 11 + 7 * d.bulk;
  const double lift = 0.95 + 0.5 * d.legLength;
  // Segments sit at even steps along the body's curve, so they stay joined however it bends.
  auto curve = [&](double t) {
    double rise = d.variant % 3 == 0   ? 2.6 * t * t
                  : d.variant % 3 == 1 ? 1.8 * std::sin(t * kPi) + 0.9 * t
                                       : 3.2 * std::pow(t, 3);
    return QPointF(36 - t * r0 * 1.15 * (segments - 1), -r0 - r0 * rise * lift);
  };
  std::vector<QPointF> centres{curve(0)};
  const double step = r0 * 1.1;
  double walked = 0;
  QPointF prev = curve(0);
  for (int k = 1; k <= 400 && static_cast<int>(centres.size()) < segments; ++k) {
    QPointF pt = curve(k / 400.0 * 1.6);
    walked += std::hypot(pt.x() - prev.x(), pt.y() - prev.y());
    prev = pt;
    if (walked >= step) {
      centres.push_back(pt + QPointF(0, -2 * std::sin(static_cast<double>(centres.size()) * 1.3)));
      walked = 0;
    }
  }
  for (int i = 0; i < segments - 1; ++i) {
    QPointF c = centres[static_cast<std::size_t>(i)];
    double r = r0 * (0.78 + 0.22 * std::sin(kPi * (i + 1) / segments));
    if (c.y() > -r0 * 1.8)
      for (double leg : {-0.3, 0.3})
        shaded(p, capsule(c + QPointF(leg * r, r * 0.6), QPointF(c.x() + leg * r - 2, -2), 2.5, 2.0),
               shade(d.pal.body, -0.2), Outline::Thin);
    QPainterPath seg = ellipsePath(c, r * 1.05, r);
    shaded(p, seg, i % 2 ? d.pal.body : shade(d.pal.body, 0.08));
    clippedFill(p, seg, ellipsePath(c + QPointF(r * 0.3, r * 0.9), r, r * 0.45), d.pal.belly);
    if (d.variant == 3)
      shaded(p, hornPath(c + QPointF(0, -r * 0.8), c + QPointF(r * 0.2, -r * 1.5), r * 0.18, r * 0.1), d.pal.second,
             Outline::Thin);
    else if (d.marking != Marking::None)
      flat(p, ellipsePath(c + QPointF(0, -r * 0.45), r * 0.22, r * 0.18), d.pal.second, Outline::Thin);
  }
  QPointF head = centres.back() + QPointF(-r0 * 0.3, -r0 * 0.2);
  double R = r0 * 1.2;
  for (int s : {-1, 1})
    stroke(p, smoothOpen({head + QPointF(s * R * 0.3, -R * 0.8), head + QPointF(s * R * 0.5 - 3, -R * 1.5)}),
           inkFor(d.pal.body), 1.4);
  shaded(p, ellipsePath(head, R, R * 0.95), d.pal.body);
  drawFace(p, d, head + QPointF(-R * 0.1, 0), R);
  drawTypeMotifs(p, d, head + QPointF(R * 1.2, -R * 1.2), centres.front() + QPointF(0, -r0 * 2.2), 12 + 5 * d.growth);
}

}  // namespace artgen
