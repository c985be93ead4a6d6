#pragma once

// The four-legged walkers, one drawing per kind (walker_kinds.cpp). Each
// names the parts of its own it is drawn with; the rest are the parts every
// walker shares (walker.h).

#include <QPainter>

#include "creature_design.h"

namespace artgen {

void drawNewt(QPainter& p, const Design& d);
void drawLizard(QPainter& p, const Design& d);
void drawSkink(QPainter& p, const Design& d);
void drawZapLizard(QPainter& p, const Design& d);
void drawIguana(QPainter& p, const Design& d);
void drawMole(QPainter& p, const Design& d);
void drawBadger(QPainter& p, const Design& d);
void drawOtter(QPainter& p, const Design& d);
void drawFloatingOtter(QPainter& p, const Design& d);
void drawStoat(QPainter& p, const Design& d);
void drawWolverine(QPainter& p, const Design& d);
void drawBoar(QPainter& p, const Design& d);
void drawFox(QPainter& p, const Design& d);
void drawHound(QPainter& p, const Design& d);
void drawCat(QPainter& p, const Design& d);
void drawFrostKit(QPainter& p, const Design& d);
void drawMistLynx(QPainter& p, const Design& d);
void drawDeer(QPainter& p, const Design& d);
void drawFawn(QPainter& p, const Design& d);
void drawStag(QPainter& p, const Design& d);
void drawGoat(QPainter& p, const Design& d);
void drawRam(QPainter& p, const Design& d);
void drawSheep(QPainter& p, const Design& d);
void drawBovine(QPainter& p, const Design& d);
void drawBear(QPainter& p, const Design& d);
void drawPorcupine(QPainter& p, const Design& d);
void drawHare(QPainter& p, const Design& d);
void drawFrostWard(QPainter& p, const Design& d);
void drawStormWard(QPainter& p, const Design& d);
void drawLavaWard(QPainter& p, const Design& d);

}  // namespace artgen
