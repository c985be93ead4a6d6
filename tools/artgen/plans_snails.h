#pragma once

// Snails and slugs: a foot gliding on the ground, eye stalks raised.

#include <QPainter>

#include "creature_design.h"

namespace artgen {

// A snail under its shell: a spiral one, a copper coil or blown glass.
void drawShellSnail(QPainter& p, const Design& d);
// A slug: no shell, a long low body with its mantle and trail.
void drawSlug(QPainter& p, const Design& d);

}  // namespace artgen
