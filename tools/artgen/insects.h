#pragma once

// The insects, mites and spiders, one function per kind.

#include <QPainter>

#include "creature_design.h"

namespace artgen {

void drawMoth(QPainter& p, const Design& d);
void drawBee(QPainter& p, const Design& d);
void drawWasp(QPainter& p, const Design& d);
void drawCogBeetle(QPainter& p, const Design& d);
void drawCogScarab(QPainter& p, const Design& d);
void drawMantisNymph(QPainter& p, const Design& d);
void drawZenMantis(QPainter& p, const Design& d);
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
