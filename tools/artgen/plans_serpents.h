#pragma once

// Long bodies without legs: eels swimming, asps and wyrms coiled on the ground.

#include <QPainter>

#include "creature_design.h"

namespace artgen {

// A slender eel in a wave, with a fin along its back and belly.
void drawEel(QPainter& p, const Design& d);
// A snake coiled on the ground, its hood spread behind the head.
void drawAsp(QPainter& p, const Design& d);
// A coiled wyrm, horned and whiskered, a crest of spines down its neck.
void drawWyrm(QPainter& p, const Design& d);

}  // namespace artgen
