#pragma once

// Renders one creature into a picture of a given size: fitted, centred on
// the ground, with a soft shadow.

#include <QImage>
#include <QSize>

#include "creature_design.h"

namespace artgen {

enum class Backdrop { White, Transparent };

QImage renderCreature(const Design& d, QSize size, Backdrop backdrop);

}  // namespace artgen
