#pragma once

// The colours that catalogue descriptions and kinds give their creatures.
// Where an entry's own words name its colour ("green and sticky", "a small
// grey cloud", a Coal Shrew), that colour paints it instead of its types'
// colour; its types still show in the motifs and the other colours of the
// palette.

#include <QColor>
#include <optional>
#include <span>
#include <string_view>

namespace artgen {

// How much of the drawing the words colour: the body, leaving the second
// colour to the types, or the whole creature (an anemone that is all red
// tentacles), the types showing only in the motifs and a lean of the second
// colour.
enum class DescribedPart { Body, Whole };

struct DescribedColour {
  int number;
  std::string_view words;  // the phrase of the description that names the colour
  QColor colour;
  DescribedPart part = DescribedPart::Body;
};

// Every entry whose description names its colour, by number.
std::span<const DescribedColour> describedColours();
// The row of entry `number`, if its description names its colour.
std::optional<DescribedColour> describedColour(int number);

// The colours that kinds name: a Coal Shrew is charcoal, a Brass Crab
// brass. `words` is the kind's word that names it.
std::span<const DescribedColour> kindColours();
std::optional<DescribedColour> kindColour(int number);

// The colour an entry's own words give it: its description's, else its
// kind's.
std::optional<DescribedColour> namedColour(int number);

// A stage whose own words are silent but whose family's words name the
// colour of another stage takes that colour too, so that the line keeps
// one colour as it grows: the colour it follows, if any.
std::optional<QColor> familyColour(int number);

}  // namespace artgen
