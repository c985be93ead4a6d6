#pragma once

// Renders one creature into a picture of a given size: fitted, centred on
// the ground, with a soft shadow.

#include <QImage>
#include <QSize>

#include "creature_design.h"

namespace artgen {

enum class Backdrop { White, Transparent };

// At a density of 2 the picture has twice the pixels each way: the same
// drawing, laid out in the same logical size, with twice the detail.
QImage renderCreature(const Design& d, QSize size, Backdrop backdrop, int density = 1);

}  // namespace artgen
