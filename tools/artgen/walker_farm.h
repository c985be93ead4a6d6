#pragma once

// Field and farm animals drawn whole, side on (walker_farm.cpp).

#include <QPainter>

#include "creature_design.h"

namespace artgen {

struct Walker;

void drawCoalShrew(QPainter& p, const Design& d);
void drawEmberKid(QPainter& p, const Design& d);
void drawBullCalf(QPainter& p, const Design& d);
// The root hog and, grown, the furrow hog.
void drawFieldHog(QPainter& p, const Design& d);
// A hare's short fluffy tail, for the walker's tail part.
void drawScutTail(QPainter& p, const Walker& w);

}  // namespace artgen
