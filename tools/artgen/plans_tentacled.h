#pragma once

// Soft things with tentacles: jellies, polyps, anemones, the hydra and the squid.

#include <QPainter>

#include "creature_design.h"

namespace artgen {

// A small bell jelly ringing among others, or a veil jelly trailing its glowing veil.
void drawJelly(QPainter& p, const Design& d);
// A polyp on a long stalk bending with the tide, clinging to a rock.
void drawPolypStalk(QPainter& p, const Design& d);
// An anemone, squat and upright, ringed with thick arms.
void drawAnemone(QPainter& p, const Design& d);
// A hydra: many heads on long necks from one body on a rock.
void drawHydra(QPainter& p, const Design& d);
// A squid, mantle up, arms trailing; a lava squid's dip into its pool.
void drawSquid(QPainter& p, const Design& d);

}  // namespace artgen
