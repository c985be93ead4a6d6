#pragma once

// The small decorations that say an entry's types, drawn where each
// anatomy puts them.

#include <QPainter>

#include "creature_design.h"

namespace artgen {

// The decorations of the entry's types, drawn where the anatomy puts them:
// the first type's at `primary`, the second type's at `secondary`. Each
// motif drawn is noted in the design's log.
void drawTypeMotifs(QPainter& p, const Design& d, QPointF primary, QPointF secondary, double size);
// One motif, drawn only when the entry has the type it belongs to.
void drawMotif(QPainter& p, const Design& d, Motif m, QPointF at, double size);

}  // namespace artgen
