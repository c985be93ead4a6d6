#pragma once

// Creatures of stone: pebbles, cairns and geodes (plans_stones.cpp,
// plans_geodes.cpp) and the titans they grow into (plans_titans.cpp).

#include <QPainter>

#include "creature_design.h"

namespace artgen {

// plans_slag.cpp holds the slag imp, the young of the slag titans.

// A lodestone, an angular chunk holding filings and nails; or a rounded
// pebble on stubby feet in a jacket of moss.
void drawPebble(QPainter& p, const Design& d);
// Stones stacked into a tower, the face on the top one.
void drawCairn(QPainter& p, const Design& d);
// A grey stone split open on a bowl of crystals.
void drawGeode(QPainter& p, const Design& d);
// A hunched boulder of a beast on its knuckles, crystals breaking out of it.
void drawGeodeHulk(QPainter& p, const Design& d);
// A standing slab hung with moss, a tree rooted on its crown.
void drawMossTitan(QPainter& p, const Design& d);
// A blocky figure of rock or metal on short legs, with boulder fists.
void drawTitan(QPainter& p, const Design& d);
// A hulking slag brute, small head sunk between huge shoulders, long arms.
void drawSlagBrute(QPainter& p, const Design& d);
// A wiry young imp standing on a heap of slag, a lump of it at its mouth.
void drawSlagImp(QPainter& p, const Design& d);

}  // namespace artgen
