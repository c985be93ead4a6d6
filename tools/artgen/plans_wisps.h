#pragma once

// Spirits: marsh-light motes, clouds, shades and haunts.

#include <QPainter>

#include "creature_design.h"

namespace artgen {

// A small round orb of marsh light floating over the reeds, trailing sparks.
void drawMote(QPainter& p, const Design& d);
// A scowling heap of storm cloud with rain and a bolt.
void drawStormCloud(QPainter& p, const Design& d);
// A dozing puff of spirit with a long tail of mist.
void drawWispCloud(QPainter& p, const Design& d);
// A hooded cloak with no one inside.
void drawShade(QPainter& p, const Design& d);
// A ghost with a curling tail, and the old lock it lives in.
void drawHaunt(QPainter& p, const Design& d);

}  // namespace artgen
