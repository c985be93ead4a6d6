#pragma once

// Field and farm animals drawn whole, side on (walker_farm.cpp, the hogs
// walker_hogs.cpp).

#include <QPainter>

#include "creature_design.h"

namespace artgen {

// A hoofed leg from the body down to the ground: upper leg, a knee (a
// young one's knobbly), the cannon and a dark hoof. `bend` moves the knee
// back (hind legs) or forward (forelegs); `splay` sets the foot that far out
// from under the hip.
enum class Knees { Smooth, Knobbly };
void drawHoofedLeg(QPainter& p, QPointF top, double ground, double r, double bend, const QColor& coat,
                   const QColor& hoof, Knees knees, double splay = 0);

void drawCoalShrew(QPainter& p, const Design& d);
void drawEmberKid(QPainter& p, const Design& d);
void drawBullCalf(QPainter& p, const Design& d);
// The root hog and, grown, the furrow hog.
void drawFieldHog(QPainter& p, const Design& d);

}  // namespace artgen
