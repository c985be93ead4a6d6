// One drawing per kind of four-legged walker: the parts of its own it is
// drawn with, on top of the parts every walker shares. The creature table
// (creature_table.cpp) points each entry at one of these.

#include "plans_walkers.h"
#include "walker.h"
#include "walker_stoats.h"

namespace artgen {

namespace {

void drawWith(QPainter& p, const Design& d, const WalkerParts& parts) { drawWalker(p, walkerFor(d), parts); }

}  // namespace

// Geckos: a sand gecko on its dune, the storm's gecko napping on its window
// glass, the marsh gecko clinging on. The grown zap lizard runs on its own
// (walker_lizards.cpp).
void drawLizard(QPainter& p, const Design& d) {
  WalkerParts parts{.tail = drawCurledTail};
  if (d.feature == Feature::Dune) parts.behind = drawDune, parts.tail = drawDuneTail;
  if (d.feature == Feature::Frill) parts.underfoot = drawWindowPane;
  drawWith(p, d, parts);
}

// A young mole comes up out of its heap; the grown one stands out of it by
// the boulder it has split.
void drawMole(QPainter& p, const Design& d) { drawWith(p, d, {.head = drawMoleHead, .front = drawDiggings}); }

void drawBadger(QPainter& p, const Design& d) { drawWith(p, d, {.head = drawBadgerHead}); }

// A stoat in its winter white, its brown cap and saddle not yet gone.
void drawStoat(QPainter& p, const Design& d) {
  drawWith(p, d, {.tail = drawStoatTail, .head = drawStoatHead, .front = drawStoatSaddle});
}
// A wolverine on the glacier it digs its den in, its breath freezing.
void drawWolverine(QPainter& p, const Design& d) {
  drawWith(p, d, {.tail = drawShaggyTail, .head = drawWolverineHead, .above = drawFrozenBreath});
}
void drawBoar(QPainter& p, const Design& d) { drawWith(p, d, {.tail = drawTuftedTail, .head = drawBoarHead}); }
// A pup wags its tail; the scar hound stands guard, lean, its tail held
// out level; the war hound braces behind iron plates, its jaw plated too.
void drawHound(QPainter& p, const Design& d) {
  WalkerParts parts{.tail = d.growth > 0.3 ? drawHoundLevelTail : drawPlainTail};
  if (d.growth > 0.7) parts.tail = drawHoundDockedTail, parts.front = drawHoundArmour, parts.above = drawIronJaw;
  drawWith(p, d, parts);
}

// A cat walks along the edge of a shadow, its tail held high.
void drawCat(QPainter& p, const Design& d) { drawWith(p, d, {.behind = drawShadowEdge, .tail = drawRaisedTail}); }
void drawDeer(QPainter& p, const Design& d) { drawWith(p, d, {.head = drawDeerHead}); }
// A crag goat stands square on its ledge, short tail flicked up.
void drawGoat(QPainter& p, const Design& d) {
  drawWith(p, d, {.behind = drawCrag, .tail = drawGoatTail, .head = drawDeerHead});
}
void drawSheep(QPainter& p, const Design& d) { drawWith(p, d, {.head = drawDeerHead}); }

// A ram stands by the smith's anvil.
void drawRam(QPainter& p, const Design& d) { drawWith(p, d, {.behind = drawAnvil}); }

// A calf lowers its head at its haystack, a grown bull charges in its dust, the mound ox sleeps with
// its hill grown over its back.
void drawBovine(QPainter& p, const Design& d) {
  const Walker w = walkerFor(d);
  WalkerParts parts;
  if (d.feature == Feature::Mound)
    parts.tail = drawMoundTail, parts.front = drawShaggySkirt, parts.above = drawMoundHorns;
  if (d.growth < 0.3) parts.behind = drawHaystack;
  if (w.charging) parts.underfoot = drawDust, parts.tail = drawLashingTail;
  drawWalker(p, w, parts);
}

void drawPorcupine(QPainter& p, const Design& d) { drawWith(p, d, {}); }
// A young brawl hare sits up and thumps the ground; the boxer rears up to
// spar (walker_hares.cpp); the snow hare bounds across the snow.
void drawHare(QPainter& p, const Design& d) {
  if (d.feature == Feature::Pads && d.growth >= 0.3) {
    drawBoxerHare(p, d);
    return;
  }
  WalkerParts parts;
  if (d.feature == Feature::Pads) parts.tail = drawScutTail;
  if (d.feature == Feature::Pads && d.growth < 0.3) parts.above = drawThump;
  drawWith(p, d, parts);
}

}  // namespace artgen
