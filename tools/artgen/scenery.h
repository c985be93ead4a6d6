#pragma once

// Marks what is drawn while a SceneryLayer lives as the creature's setting,
// not the creature: a plinth, a hill, the rock it sits on, the dust it
// kicks up. With the design's scenery hidden none of it reaches the
// picture, so the measures can compare the creatures' own outlines.
//
//   {
//     const SceneryLayer scenery(p, d);
//     shaded(p, plinth, stone);
//   }
//
// Only the compositing is changed and restored: a translation made inside
// the block (to stand the creature on its plinth) still holds after it. A
// p.save() made inside must be restored inside, or what follows would stay
// hidden.

#include <QPainter>

#include "creature_design.h"

namespace artgen {

class SceneryLayer {
 public:
  SceneryLayer(QPainter& p, const Design& d);
  ~SceneryLayer();
  SceneryLayer(const SceneryLayer&) = delete;
  SceneryLayer& operator=(const SceneryLayer&) = delete;

 private:
  QPainter& p_;
  QPainter::CompositionMode was_;
};

}  // namespace artgen
