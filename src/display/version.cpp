#include <cstdint>
#include <limits>

#include "catalogue/catalogue.h"
#include "toolkit/error.h"
#include "windows/frm_velmora.h"

// Sets the two edition check boxes for the selected catalogue number.
void FRMVelmora::version() {
  const int number = List1.listIndex() + 1;
  if (number > std::numeric_limits<std::int16_t>::max()) throw toolkit::Error(toolkit::errors::kOverflow, "Overflow");

  Check1.setEnabled(false);
  Check1.setValue(0);
  Check2.setEnabled(false);
  Check2.setValue(0);
  switch (catalogue::editionOf(number)) {
    case catalogue::Edition::VeshOnly:
      Check1.setEnabled(true);
      Check1.setValue(1);
      break;
    case catalogue::Edition::KarnOnly:
      Check2.setEnabled(true);
      Check2.setValue(1);
      break;
    case catalogue::Edition::Both:
      Check1.setEnabled(true);
      Check1.setValue(1);
      Check2.setEnabled(true);
      Check2.setValue(1);
      break;
    case catalogue::Edition::Neither:
      break;
  }
}
