#include "described_colour.h"

#include <array>
#include <utility>

namespace artgen {

namespace {

// Decided by reading every description: a colour counts only where it is
// the creature's own, not that of what it breathes, sheds, leaves behind
// or carries (a yellow fog, grey spores, a silver bubble, green lace in the
// garden), and not that of a single small part a feature already draws (a
// vulture's pink head, a copper snail's green shell, a halo's pale ring).
// A moss stone's green is its type's already; how much stone shows is its
// drawing's.
const QColor kWhite(232, 236, 240);
const QColor kGrey(150, 152, 158);
const QColor kGreen(96, 164, 70);
const QColor kAmber(232, 164, 44);
const QColor kTin(178, 184, 192);

const std::array<DescribedColour, 15> kTable{{
    {25, "Its white coat", kWhite},
    {29, "Its pale scales match the sand", QColor(224, 198, 146)},
    {31, "but green and sticky", kGreen},
    {47, "a sack of green ooze", QColor(138, 186, 58)},
    {73, "a flower of soft red tentacles", QColor(212, 56, 58), DescribedPart::Whole},
    {98, "A small grey cloud", kGrey},
    {124, "its white fur", kWhite},
    {126, "Its ten arms glow orange", QColor(238, 122, 38)},
    {129, "It travels in pink clouds", QColor(240, 146, 164)},
    {134, "Its plain grey shell", QColor(142, 140, 136)},
    {136, "It was sealed in amber", kAmber},
    {137, "drips golden resin", kAmber},
    {147, "A kite of hammered tin", kTin},
    {148, "Its tin feathers", kTin},
    {149, "shining soft gold", QColor(236, 198, 76)},
}};

// Silent stages whose family's words name its colour, each with the stage
// whose words it follows: a grown mire skink is still the green gecko, the
// slime slug the green ooze slug it becomes, a cloudbank the grey storm
// cloud grown up, the prawn lord the pink shrimp.
constexpr std::array<std::pair<int, int>, 4> kFollows{{{32, 31}, {46, 47}, {99, 98}, {130, 129}}};

}  // namespace

std::optional<QColor> familyColour(int number) {
  for (auto [stage, source] : kFollows)
    if (stage == number)
      if (const std::optional<DescribedColour> said = describedColour(source)) return said->colour;
  return std::nullopt;
}

std::span<const DescribedColour> describedColours() { return kTable; }

std::optional<DescribedColour> describedColour(int number) {
  for (const DescribedColour& row : kTable)
    if (row.number == number) return row;
  return std::nullopt;
}

}  // namespace artgen
