#pragma once

// Soft things with tentacles: jellies, polyps, anemones, the hydra and the squid.

#include <QPainter>

#include "creature_design.h"

namespace artgen {

// A small bell jelly ringing among others, or a veil jelly trailing its glowing veil.
void drawJelly(QPainter& p, const Design& d);
// A young polyp: a soft upright tube on a rock, its mouth ringed by short tentacles.
void drawPolypStalk(QPainter& p, const Design& d);
// An anemone: a thick column under a wide disc crowned with long tentacles.
void drawAnemone(QPainter& p, const Design& d);
// A hydra: many heads on long necks from one body on a rock.
void drawHydra(QPainter& p, const Design& d);
// A squid, mantle up, arms trailing; a lava squid's dip into its pool.
void drawSquid(QPainter& p, const Design& d);

}  // namespace artgen
