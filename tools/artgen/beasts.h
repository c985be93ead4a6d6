#pragma once

// Animals with bodies of their own that come in stages drawn apart: the
// toads and the bats.

#include <QPainter>

#include "creature_design.h"

namespace artgen {

void drawFumeToad(QPainter& p, const Design& d);
void drawBogToad(QPainter& p, const Design& d);
void drawGaleBat(QPainter& p, const Design& d);
void drawHowlBat(QPainter& p, const Design& d);

}  // namespace artgen
