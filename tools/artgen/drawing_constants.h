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

// A dark nose, and the nostrils in a snout's disc.
inline const QColor kNoseInk(52, 36, 44);
inline const QColor kNostrilInk(60, 36, 44);

}  // namespace artgen
