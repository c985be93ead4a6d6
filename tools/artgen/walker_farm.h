#pragma once

// Field and farm animals drawn whole, side on (walker_farm.cpp).

#include <QPainter>

#include "creature_design.h"

namespace artgen {

void drawCoalShrew(QPainter& p, const Design& d);
void drawEmberKid(QPainter& p, const Design& d);
void drawBullCalf(QPainter& p, const Design& d);
// The root hog and, grown, the furrow hog.
void drawFieldHog(QPainter& p, const Design& d);

}  // namespace artgen
