#pragma once

// Numbers and colours that several drawing files share, named once so that a
// change to one of them is a change in one place.

#include <QColor>
#include <numbers>

namespace artgen {

inline constexpr double kPi = std::numbers::pi;

constexpr double radians(double degrees) { return degrees * kPi / 180; }
constexpr double degrees(double radians) { return radians * 180 / kPi; }

// Colours used by more than one drawing file go below, each with a line on
// what it is for.

// Open water: ripples, waves and bubbles drawn on or in it.
inline constexpr QColor kWaterBlue(90, 140, 190);
// A dry twig or stick, as a perch or a loom's posts.
inline constexpr QColor kTwigBrown(110, 80, 50);
// The gold heart of an open flower.
inline const QColor kFlowerHeart(250, 210, 70);
// The ferns a moss stone gathers and a moss titan stands among.
inline const QColor kFernGreen(90, 160, 70);
// The plain weathered grey of a field stone under its moss.
inline const QColor kFieldStone(146, 142, 136);
// A dark nose, and the nostrils in a snout's disc.
inline const QColor kNoseInk(52, 36, 44);
inline const QColor kNostrilInk(60, 36, 44);

}  // namespace artgen
