#include <array>
#include <cstdint>
#include <limits>

#include "toolkit/error.h"
#include "windows/frm_velmora.h"

namespace {

enum class Availability { Neither = 0, VeshOnly = 1, KarnOnly = 2, Both = 3 };

constexpr std::array<int, 11> kVeshOnly{27, 28, 37, 38, 52, 53, 69, 70, 71, 126, 127};
constexpr std::array<int, 11> kKarnOnly{23, 24, 43, 44, 45, 56, 57, 58, 59, 123, 125};
constexpr int kNeither = 151;

Availability availabilityOf(int number) {
  for (int n : kVeshOnly) {
    if (number == n) return Availability::VeshOnly;
  }
  for (int n : kKarnOnly) {
    if (number == n) return Availability::KarnOnly;
  }
  if (number == kNeither) return Availability::Neither;
  return Availability::Both;
}

}  // namespace

// Sets the two edition check boxes for the selected catalogue number.
void FRMVelmora::version() {
  const int number = List1.listIndex() + 1;
  if (number > std::numeric_limits<std::int16_t>::max()) throw toolkit::Error(toolkit::errors::kOverflow, "Overflow");

  Check1.setEnabled(false);
  Check1.setValue(0);
  Check2.setEnabled(false);
  Check2.setValue(0);
  switch (availabilityOf(number)) {
    case Availability::VeshOnly:
      Check1.setEnabled(true);
      Check1.setValue(1);
      break;
    case Availability::KarnOnly:
      Check2.setEnabled(true);
      Check2.setValue(1);
      break;
    case Availability::Both:
      Check1.setEnabled(true);
      Check1.setValue(1);
      Check2.setEnabled(true);
      Check2.setValue(1);
      break;
    case Availability::Neither:
      break;
  }
}
