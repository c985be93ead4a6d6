#pragma once

// The built-in catalogue of the 151 Quorrel, their fifteen element types and
// the grades of the type chart. Everything here is constant data compiled
// into the program.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace catalogue {

struct CatalogueEntry {
  int number;                // 1 to 151, the position in the catalogue
  std::string_view name;
  std::string_view kind;
  std::string_view height;   // feet ' inches as two digits ''
  std::string_view weight;   // "12.5 lb"
  std::string_view description;
  std::string_view type;     // one type name, or two joined by "/"
  std::span<const std::string_view> attacks;
  std::string_view evolution;

  // "Data\" + the number as three digits + ".jpg".
  std::string picture() const;
};

std::string pictureFileName(int number);

class Catalogue {
 public:
  static constexpr int kCount = 151;
  static constexpr int kFirstHalfLast = 75;  // entries 1..75, then 76..151

  static std::span<const CatalogueEntry> entries();
  // number is 1..151.
  static const CatalogueEntry& entry(int number);
  static std::span<const CatalogueEntry> firstHalf();
  static std::span<const CatalogueEntry> secondHalf();
  // The items of the main window's list, in number order.
  static std::vector<std::string_view> names();
};

// Evolution families: consecutive numbers, stages in order. A branching
// creature's evolved forms are all of the same stage.
struct Family {
  int first;   // number of the family's first member
  int size;    // how many consecutive numbers belong to it
};
Family familyOf(int number);
int stageOf(int number);  // 1 for a base form, 2, 3 for later stages

// The editions an entry is found in, as published for the Vesh and Karn
// edition boxes: two groups found in one edition only, one entry found in
// neither, and every other number (0, with nothing selected, too) in both.
enum class Edition { Neither = 0, VeshOnly = 1, KarnOnly = 2, Both = 3 };
Edition editionOf(int number);

struct Rgb {
  std::uint8_t r, g, b;
};

struct ElementType {
  int number;  // 1 to 15, the chart's order
  std::string_view name;
  Rgb color;
};

constexpr int kTypeCount = 15;
std::span<const ElementType> elementTypes();
const ElementType& elementType(int number);  // 1..15
// 0 when the name is not one of the fifteen.
int typeNumber(std::string_view name);

enum class Grade { Great, Good, Poor, Bad };
// attacker and defender are type numbers 1..15.
Grade grade(int attacker, int defender);
std::string_view gradeName(Grade g);  // "great", "good", "poor", "bad"

}  // namespace catalogue
