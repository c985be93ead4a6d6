#pragma once

// Crabs and shrimps, one function per kind.

#include <QPainter>

#include "creature_design.h"

namespace artgen {

// An arched, segmented body that curls under into a fan tail, a spiked
// snout and long feelers swept back; club claws and a crest as it grows.
void drawShrimp(QPainter& p, const Design& d);
// The young flint crab knapping its claw on a stone.
void drawFlintCrab(QPainter& p, const Design& d);
// The grown chert crab splitting a paving stone with its great claw.
void drawChertCrab(QPainter& p, const Design& d);
// The brass crab saluting from its rock under a wreck's helmet.
void drawBrassCrab(QPainter& p, const Design& d);

}  // namespace artgen
