#pragma once

// The insects, mites and spiders, one function per kind.

#include <QPainter>

#include "creature_design.h"

namespace artgen {

void drawMoth(QPainter& p, const Design& d);
void drawBee(QPainter& p, const Design& d);
void drawWasp(QPainter& p, const Design& d);
// Beetles and scarabs, the scarab with its horn.
void drawBeetle(QPainter& p, const Design& d);
void drawMantis(QPainter& p, const Design& d);
void drawStickBug(QPainter& p, const Design& d);
void drawStrider(QPainter& p, const Design& d);
void drawDiver(QPainter& p, const Design& d);
// Mites and spiders.
void drawDuskMite(QPainter& p, const Design& d);
void drawAmberMite(QPainter& p, const Design& d);
void drawOrbWeaver(QPainter& p, const Design& d);
void drawNightLoom(QPainter& p, const Design& d);

// A caterpillar rearing up, for grubs.
void drawLarva(QPainter& p, const Design& d);

}  // namespace artgen
