#pragma once

// Long bodies without legs: eels swimming, asps and wyrms coiled on the ground.

#include <QPainter>

#include "creature_design.h"

namespace artgen {

// An eel, a fin along its back and belly: the young one lying in a river
// bank, the grown one swimming through a storm (plans_eels.cpp).
void drawEel(QPainter& p, const Design& d);
// A snake coiled on the ground, its hood spread behind the head
// (plans_serpents.cpp).
void drawAsp(QPainter& p, const Design& d);
// A wyrm with a horned, whiskered head, a crest and fins: a river wyrm swims in
// loops, a sea wyrm rears from the waves (plans_wyrms.cpp).
void drawWyrm(QPainter& p, const Design& d);

}  // namespace artgen
