#include <array>

#include "catalogue/catalogue.h"

namespace catalogue {
namespace {

// Compiled in, in the published order: the Vesh group is compared first,
// then the Karn group, then the one entry of neither.
constexpr std::array<int, 11> kVeshOnly{27, 28, 37, 38, 52, 53, 69, 70, 71, 126, 127};
constexpr std::array<int, 11> kKarnOnly{23, 24, 43, 44, 45, 56, 57, 58, 59, 123, 125};
constexpr int kNeither = 151;

}  // namespace

Edition editionOf(int number) {
  for (int n : kVeshOnly) {
    if (number == n) return Edition::VeshOnly;
  }
  for (int n : kKarnOnly) {
    if (number == n) return Edition::KarnOnly;
  }
  if (number == kNeither) return Edition::Neither;
  return Edition::Both;
}

}  // namespace catalogue
