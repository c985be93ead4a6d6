#pragma once

// The centre line of a long body without legs, which the eels and asps are
// drawn along.

#include <QPointF>
#include <algorithm>
#include <cmath>
#include <vector>

#include "paint_kit.h"

namespace artgen {

// A body's centre line and its radius at each point.
struct Spine {
  std::vector<QPointF> c;
  std::vector<double> r;
};

// The unit normal of the centre line at point i, to the left of its way.
inline QPointF normalAt(const std::vector<QPointF>& c, std::size_t i) {
  QPointF dir = c[std::min(i + 1, c.size() - 1)] - c[i > 0 ? i - 1 : 0];
  return rotated(dir, -90) / std::hypot(dir.x(), dir.y());
}

}  // namespace artgen
