#pragma once

// Drawing functions of the body plans that have no header of their own
// (birds.h, insects.h, crustaceans.h, fish.h, plans_plants.h, plans_stone.h,
// plans_wisps.h, plans_serpents.h, plans_snails.h and plans_tentacled.h hold
// the rest), and the face and
// ember cracks several plans share. Each draws in the creature's own
// coordinates: ground at y = 0, head towards negative x, about 100 to 160
// units tall; the renderer fits the result into the picture.

#include <QPainter>

#include "creature_design.h"

namespace artgen {

void drawBiped(QPainter& p, const Design& d);
// The acorn imp and the oak knight it grows into (plans_acorns.cpp).
void drawAcornImp(QPainter& p, const Design& d);
void drawOakKnight(QPainter& p, const Design& d);
void drawTortoise(QPainter& p, const Design& d);
void drawSeal(QPainter& p, const Design& d);

// Cracks in a hide of cooling slag, glowing from the heat inside, drawn
// within `hide` about c over a w by h box.
void drawEmberCracks(QPainter& p, const QPainterPath& hide, QPointF c, double w, double h, std::uint64_t seed);

// A front-facing face: two eyes, a mouth and cheeks, centred at c.
void drawFace(QPainter& p, const Design& d, QPointF c, double radius);
// Eye size grows with youth: base forms look up with big eyes.
double eyeScale(const Design& d);

}  // namespace artgen
