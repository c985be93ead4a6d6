#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace selection {

// The whole text as one number: blanks around, an optional sign, digits with an
// optional decimal part (".5", "5." and "5.5"), an optional exponent. Anything
// else is not a number. A value too large for a double is a failure; one too
// small reads as zero.
std::optional<double> wholeNumber(std::string_view text);

// The number the text begins with. Blanks, tabs and line feeds are skipped
// wherever they stand; reading stops at the first character that cannot
// continue the number. 0 when the text does not begin with one; an infinity
// when it is too large for a double.
double leadingNumber(std::string_view text);

// Rounds half to even into a 16-bit signed integer; nullopt when the rounded
// value does not fit or the value is not finite.
std::optional<std::int16_t> toInteger16(double value);

// A typed catalogue number read as the number search reads it.
struct NumberSearch {
  enum class Outcome { Position, NotFound, NotANumber };
  Outcome outcome;
  std::int16_t position;  // the list position; 0 unless outcome is Position
};

NumberSearch readCatalogueNumber(std::string_view text, int itemCount = 151);

}  // namespace selection
