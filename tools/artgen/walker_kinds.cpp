// One drawing per kind of four-legged walker: the parts of its own it is
// drawn with, on top of the parts every walker shares. The creature table
// (creature_table.cpp) points each entry at one of these.

#include "plans_walkers.h"
#include "walker.h"

namespace artgen {

namespace {

void drawWith(QPainter& p, const Design& d, const WalkerParts& parts) { drawWalker(p, walkerFor(d), parts); }

}  // namespace

// A newt naps in its puddle, its flat tail finned above.
void drawNewt(QPainter& p, const Design& d) { drawWith(p, d, {.tail = drawNewtTail, .underfoot = drawPuddle}); }

// Geckos and lizards: a sand gecko on its dune, the storm's lizards on their
// window glass, the marsh geckos clinging on.
void drawLizard(QPainter& p, const Design& d) {
  WalkerParts parts{.tail = drawCurledTail};
  if (d.feature == Feature::Dune) parts.behind = drawDune, parts.tail = drawDuneTail;
  if (d.feature == Feature::Frill) parts.underfoot = drawWindowPane;
  drawWith(p, d, parts);
}

void drawShrew(QPainter& p, const Design& d) { drawWith(p, d, {}); }

// A mole comes up out of its heap; a grown one has split a boulder.
void drawMole(QPainter& p, const Design& d) { drawWith(p, d, {.head = drawMoleHead, .front = drawDiggings}); }

void drawBadger(QPainter& p, const Design& d) { drawWith(p, d, {.head = drawBadgerHead}); }

// An otter carries its stone.
void drawOtter(QPainter& p, const Design& d) {
  WalkerParts parts;
  if (d.feature == Feature::CarriedStone) parts.front = drawCarriedStone;
  drawWith(p, d, parts);
}

void drawStoat(QPainter& p, const Design& d) { drawWith(p, d, {.tail = drawStoatTail}); }
void drawWolverine(QPainter& p, const Design& d) { drawWith(p, d, {.tail = drawLowBushyTail}); }
void drawBoar(QPainter& p, const Design& d) { drawWith(p, d, {.tail = drawTuftedTail, .head = drawBoarHead}); }
void drawHog(QPainter& p, const Design& d) { drawWith(p, d, {.head = drawHogHead}); }
void drawFox(QPainter& p, const Design& d) { drawWith(p, d, {.tail = drawBrushTail, .head = drawFoxHead}); }

// A grown hound holds its tail out level; a pup wags its own.
void drawHound(QPainter& p, const Design& d) {
  drawWith(p, d, {.tail = d.growth > 0.3 ? drawLevelTail : drawPlainTail});
}

void drawLynx(QPainter& p, const Design& d) { drawWith(p, d, {}); }
void drawDeer(QPainter& p, const Design& d) { drawWith(p, d, {.head = drawDeerHead}); }
void drawGoat(QPainter& p, const Design& d) { drawWith(p, d, {.head = drawDeerHead}); }
void drawSheep(QPainter& p, const Design& d) { drawWith(p, d, {.head = drawDeerHead}); }

// A ram stands by the smith's anvil.
void drawRam(QPainter& p, const Design& d) { drawWith(p, d, {.behind = drawAnvil}); }

// A calf sulks, a grown bull charges in its dust, the mound ox sleeps under
// its hill.
void drawBovine(QPainter& p, const Design& d) {
  const Walker w = walkerFor(d);
  WalkerParts parts;
  if (d.feature == Feature::Mound) parts.behind = drawHill;
  if (w.charging) parts.underfoot = drawDust;
  drawWalker(p, w, parts);
}

void drawBear(QPainter& p, const Design& d) { drawWith(p, d, {}); }
void drawPorcupine(QPainter& p, const Design& d) { drawWith(p, d, {}); }
void drawHare(QPainter& p, const Design& d) { drawWith(p, d, {}); }

}  // namespace artgen
