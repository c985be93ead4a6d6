#pragma once

// Plants, one drawing per kind, each with its face on the part a reader
// looks at first: the ball of a puffball, the seed of a sprout, the middle
// of a flower, the rind of a gourd, the bulb of a bud. Flowers and buds are
// drawn in plans_flowers.cpp, the rest in plans_plants.cpp.

#include <QPainter>

#include "creature_design.h"

namespace artgen {

// The colours of a plant's leaves and petals, from its design.
QColor leafColour(const Design& d);
QColor petalColour(const Design& d);

// A squat dimpled ball on the ground, puffing spores from a hole in its top.
void drawPuffball(QPainter& p, const Design& d);
// A seed body with a stem and a bud; a rot sprout grows on a fallen log.
void drawSprout(QPainter& p, const Design& d);
// A ring of petals round the face; a fen bloom and a star bloom have their own.
void drawBloom(QPainter& p, const Design& d);
// An open flower round the face, nodding on a leafy stem in fen water, dripping nectar.
void drawFenBloom(QPainter& p, const Design& d);
// The lamp bud grown: its bulb crowned with a great shining star of a flower.
void drawStarBloom(QPainter& p, const Design& d);
// One huge frilled flower low among broad leaves, a spike in its throat.
void drawLily(QPainter& p, const Design& d);
// A ribbed round fruit on a climbing vine.
void drawGourd(QPainter& p, const Design& d);
// A bulb on root feet with its flower closed until the last stage.
void drawBud(QPainter& p, const Design& d);

}  // namespace artgen
