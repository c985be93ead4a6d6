#pragma once

// What the snails share: the body on its foot under a shell, and where the
// shell leaves room for the type's motifs. The copper snails are drawn in
// plans_snails.cpp, the glass snails in plans_glass_snails.cpp.

#include <QPainter>
#include <QPointF>

#include "creature_design.h"

namespace artgen {

struct Anchors {
  QPointF primary, secondary;  // where the first and second type's motifs go
};

// How one stage's body differs from the family's: a young one's thin foot
// and big eyes, a grown one's thick heavy foot.
struct SnailForm {
  double footThick = 1.0;  // the foot's height
  double eyeSize = 1.0;
  double shellSize = 1.0;
};

// A snail on its foot along the ground, head to the left, under its shell:
// a copper coil, blown glass or a plain spiral. `len` stretches the foot
// behind the shell.
Anchors snailOnFoot(QPainter& p, const Design& d, double len, double coilScale, const SnailForm& form = {});

}  // namespace artgen
