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

// Decided by reading every kind beside its description: a kind's word
// counts where it says what the creature looks like (coal, ash, soot, slag,
// brass, rust, mud, sand, mist, sun), not where it says where it lives
// (Reef, Moor, Sky), when it is about (Dusk Loris), what it does or
// carries (Spark Wren, Acorn Imp, Halo Fawn) or what it is made of inside
// a shape a feature draws. A word whose colour the types already give
// (Moss, Ember, Lava, Rime, Frost, Floe, Shade) stays with the types.
const QColor kCoal(78, 74, 80);
const QColor kAsh(168, 164, 160);
const QColor kSlag(82, 72, 72);
const QColor kLodestone(76, 76, 86);

const std::array<DescribedColour, 21> kKindTable{{
    {4, "Coal", kCoal},
    {5, "Ash", kAsh},
    // It hides where light meets shadow: the colour of dusk.
    {18, "Dusk", QColor(112, 88, 146)},
    {20, "Night", QColor(54, 52, 84)},
    {27, "Mud", QColor(112, 84, 58)},
    {30, "Sand", QColor(214, 186, 132)},
    {37, "Soot", QColor(84, 78, 82)},
    {48, "Flint", QColor(86, 88, 100)},
    {49, "Chert", QColor(128, 120, 110)},
    {75, "Lodestone", kLodestone, DescribedPart::Whole},
    {76, "Lode", kLodestone, DescribedPart::Whole},
    {80, "Brass", QColor(200, 160, 70), DescribedPart::Whole},
    // A mold shade is its cloak of mold.
    {86, "Mold", QColor(118, 146, 88)},
    // Made of the fog it walks out of.
    {108, "Mist", QColor(206, 212, 220)},
    {116, "Slag", kSlag},
    {117, "Slag", kSlag},
    {118, "Slag", kSlag},
    {122, "Sun", QColor(240, 210, 72)},
    {127, "Stick", QColor(140, 108, 72)},
    {133, "Rust", QColor(172, 84, 46), DescribedPart::Whole},
    // It lit the first morning: the rose and gold of dawn.
    {151, "Dawn", QColor(244, 172, 150)},
}};

// Silent stages whose family's words name its colour, each with the stage
// whose words it follows: a grown mire skink is still the green gecko, the
// slime slug the green ooze slug it becomes, a cloudbank the grey storm
// cloud grown up, the prawn lord the pink shrimp; the kiln boar is the coal
// shrew's line, the hearth imp the soot imp grown, the web weaver the dusk
// mite, the delve mole the mud mole and the spore puff the mold it grows
// into.
constexpr std::array<std::pair<int, int>, 9> kFollows{
    {{32, 31}, {46, 47}, {99, 98}, {130, 129}, {6, 4}, {38, 37}, {19, 18}, {28, 27}, {85, 86}}};

}  // namespace

std::optional<QColor> familyColour(int number) {
  for (auto [stage, source] : kFollows)
    if (stage == number)
      if (const std::optional<DescribedColour> said = namedColour(source)) return said->colour;
  return std::nullopt;
}

std::span<const DescribedColour> describedColours() { return kTable; }

std::optional<DescribedColour> describedColour(int number) {
  for (const DescribedColour& row : kTable)
    if (row.number == number) return row;
  return std::nullopt;
}

std::span<const DescribedColour> kindColours() { return kKindTable; }

std::optional<DescribedColour> kindColour(int number) {
  for (const DescribedColour& row : kKindTable)
    if (row.number == number) return row;
  return std::nullopt;
}

std::optional<DescribedColour> namedColour(int number) {
  if (std::optional<DescribedColour> said = describedColour(number)) return said;
  return kindColour(number);
}

}  // namespace artgen
