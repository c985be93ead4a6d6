#pragma once

// From a catalogue entry's number to the function that draws it, in one
// step: the table in creature_table.cpp has a row per entry.

#include <QPainter>
#include <span>

#include "creature_design.h"

namespace artgen {

using DrawCreature = void (*)(QPainter& p, const Design& d);

struct CreatureRow {
  int number;
  DrawCreature draw;
};

// Every row, entry 1 first.
std::span<const CreatureRow> creatureTable();
// The drawing of entry `number`; throws std::out_of_range past the catalogue.
DrawCreature drawingOf(int number);

}  // namespace artgen
