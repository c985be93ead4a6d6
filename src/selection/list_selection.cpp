#include <cmath>
#include <cstdint>

#include "toolkit/error.h"
#include "toolkit/runtime.h"
#include "windows/frm_velmora.h"

// Every selection ends here: both halves of Get Info, then the editions.
void FRMVelmora::List1_Click() {
  CMDQuorrel_Click();
  getinfo2();
  version();
}

void FRMVelmora::PICQuorrel_Click() { PICQuorrel.setToolTipText(List1.text()); }

void FRMVelmora::MNURandom_Click() {
  toolkit::randomize(toolkit::timer());
  const float r = toolkit::rnd();
  const std::int16_t count = List1.listCount();
  const double picked = std::floor(static_cast<double>(r) * count);
  if (picked < INT16_MIN || picked > INT16_MAX) throw toolkit::Error(toolkit::errors::kOverflow, "Overflow");
  List1.setListIndex(static_cast<std::int16_t>(picked));
  List1.setFocus();
}
