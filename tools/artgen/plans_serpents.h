#pragma once

// Long bodies without legs: eels swimming, asps and wyrms coiled on the ground.

#include <QPainter>

#include "creature_design.h"

namespace artgen {

// A slender eel in a wave, with a fin along its back and belly.
void drawEel(QPainter& p, const Design& d);
// A snake coiled on the ground, its hood spread behind the head.
void drawAsp(QPainter& p, const Design& d);
// A wyrm with a horned, whiskered head, a crest and fins: a river wyrm swims in
// loops, a sea wyrm rears from the waves (plans_wyrms.cpp).
void drawWyrm(QPainter& p, const Design& d);

}  // namespace artgen
