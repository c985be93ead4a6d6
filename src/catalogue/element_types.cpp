#include <array>
#include <stdexcept>
#include <string>

#include "catalogue/catalogue.h"

namespace catalogue {
namespace {

// The chart's order. The colours are what the pictures are painted with, so
// they stay apart from each other even when two types share a creature.
constexpr std::array<ElementType, kTypeCount> kTypes{{
    {1, "Cinder", {0xd9, 0x53, 0x2b}},
    {2, "Tide", {0x2f, 0x7f, 0xc1}},
    {3, "Bramble", {0x4f, 0x9a, 0x3a}},
    {4, "Galvan", {0xe8, 0xc2, 0x1f}},
    {5, "Rime", {0x9f, 0xd8, 0xe6}},
    {6, "Loam", {0x8a, 0x6a, 0x3b}},
    {7, "Zephyr", {0xb4, 0xc4, 0xf0}},
    {8, "Shale", {0x7d, 0x7a, 0x72}},
    {9, "Miasma", {0x8c, 0x4f, 0xa3}},
    {10, "Gloam", {0x3d, 0x35, 0x57}},
    {11, "Lumen", {0xf4, 0xe8, 0xa6}},
    {12, "Ferric", {0x94, 0x9f, 0xab}},
    {13, "Reverie", {0xd7, 0x7f, 0xb8}},
    {14, "Sinew", {0xb5, 0x48, 0x3f}},
    {15, "Chitin", {0x9b, 0xab, 0x2c}},
}};

// Row = attacking type, column = type attacked, both in chart order.
// G great, o good, p poor, x bad; one letter per column in chart order.
constexpr std::array<std::string_view, kTypeCount> kGradeRows{{
    "ppGoGoopoooGooG",  // Cinder
    "GppooGoGooooooo",  // Tide
    "pGpooGpGpoopoop",  // Bramble
    "oGppoxGooooGooo",  // Galvan
    "ppGopGGoooopooo",  // Rime
    "GopGooxoGooGoop",  // Loam
    "ooGpooopooopoGG",  // Zephyr
    "GoooGpGoooopopG",  // Shale
    "ooGoopopppoxoGo",  // Miasma
    "ooooooooopGoGpo",  // Gloam
    "poooooooGGppooo",  // Lumen
    "ppopGooGooGpooo",  // Ferric
    "ooooooooGxoppGo",  // Reverie
    "ooooGopGpGxGpop",  // Sinew
    "poGooopooGppGpo",  // Chitin
}};

}  // namespace

std::span<const ElementType> elementTypes() { return kTypes; }

const ElementType& elementType(int number) {
  if (number < 1 || number > kTypeCount) throw std::out_of_range("no element type " + std::to_string(number));
  return kTypes[number - 1];
}

int typeNumber(std::string_view name) {
  for (const ElementType& t : kTypes)
    if (t.name == name) return t.number;
  return 0;
}

Grade grade(int attacker, int defender) {
  if (attacker < 1 || attacker > kTypeCount || defender < 1 || defender > kTypeCount)
    throw std::out_of_range("grade outside the chart");
  switch (kGradeRows[attacker - 1][defender - 1]) {
    case 'G':
      return Grade::Great;
    case 'p':
      return Grade::Poor;
    case 'x':
      return Grade::Bad;
    default:
      return Grade::Good;
  }
}

std::string_view gradeName(Grade g) {
  switch (g) {
    case Grade::Great:
      return "great";
    case Grade::Good:
      return "good";
    case Grade::Poor:
      return "poor";
    case Grade::Bad:
      return "bad";
  }
  return "good";
}

}  // namespace catalogue
