#pragma once

// Snails and slugs: a foot gliding on the ground, eye stalks raised.

#include <QPainter>

#include "creature_design.h"

namespace artgen {

// A snail under a coil of copper: grazing when young, grown on its iron tower.
void drawCopperSnail(QPainter& p, const Design& d);
// A snail under a shell of blown glass, each branch of its line in its own place:
// a hatchling at a moonlit puddle, gliding on baked ground, climbing a reed
// in a lake, rearing in a pool of shadow.
void drawGlassSnail(QPainter& p, const Design& d);
// A slug: no shell, a long low body with its mantle and trail.
void drawSlug(QPainter& p, const Design& d);

}  // namespace artgen
