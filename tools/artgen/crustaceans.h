#pragma once

// Crabs (crabs.cpp) and shrimps (shrimps.cpp), one function per kind.

#include <QPainter>

#include "creature_design.h"

namespace artgen {

// A young shrimp swimming in the pink cloud of its shoal.
void drawKrill(QPainter& p, const Design& d);
// The prawn lord rearing upright to strike with its club claws.
void drawPrawnLord(QPainter& p, const Design& d);
// The young flint crab knapping its claw on a stone.
void drawFlintCrab(QPainter& p, const Design& d);
// The grown chert crab splitting a paving stone with its great claw.
void drawChertCrab(QPainter& p, const Design& d);
// The brass crab saluting from its rock under a wreck's helmet.
void drawBrassCrab(QPainter& p, const Design& d);

}  // namespace artgen
