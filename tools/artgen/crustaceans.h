#pragma once

// Crabs and shrimps, one function per kind.

#include <QPainter>

#include "creature_design.h"

namespace artgen {

// An arched, segmented body that curls under into a fan tail, a spiked
// snout and long feelers swept back; club claws and a crest as it grows.
void drawShrimp(QPainter& p, const Design& d);
// The flint crab and its chert stage: stone claws and a layered shell.
void drawFlintCrab(QPainter& p, const Design& d);
// The brass crab saluting from its rock under a wreck's helmet.
void drawBrassCrab(QPainter& p, const Design& d);

}  // namespace artgen
