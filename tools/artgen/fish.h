#pragma once

// The fish, one function per kind.

#include <QPainter>

#include "creature_design.h"

namespace artgen {

// A ray: a broad diamond of fins with a whip of a tail, gliding.
void drawRay(QPainter& p, const Design& d);
// A pike leaping: a long torpedo with flat jaws and the fins set far back.
void drawPike(QPainter& p, const Design& d);
// A lamp fish of the deep: a huge head, needle teeth and a lit lure.
void drawLampFish(QPainter& p, const Design& d);
// A common fish of the shoals; a pike's fry hides in the weed with two of
// its shoal, its snout already a lance.
void drawPondFry(QPainter& p, const Design& d);

}  // namespace artgen
