#include <cstdint>
#include <string>

#include "selection/name_match.h"
#include "selection/number_reader.h"
#include "toolkit/dialogs.h"
#include "toolkit/error.h"
#include "windows/frm_velmora.h"

namespace {

constexpr int kEnter = 13;

void reportNotFound() { toolkit::msgBox("Quorrel not Found", toolkit::style::kOkOnly, "Search Failure"); }

}  // namespace

// The menu search: an input box, then every item of the list that matches
// is selected and shown in turn.
void FRMVelmora::MNUSearch_Click() {
  bool found = false;
  const std::string typed = toolkit::inputBox(
      "Enter the name of the Quorrel you would like to search for.  Don't forget to check the spelling.",
      "Quorrel Search");
  const std::int16_t last = static_cast<std::int16_t>(List1.listCount() - 1);
  for (std::int16_t i = 0; i <= last; ++i) {
    if (selection::matchesName(List1.list(i), typed)) {
      List1.setListIndex(i);
      CMDQuorrel_Click();
      found = true;
    }
  }
  if (found) {
    announceShown();
  } else {
    reportNotFound();
  }
}

// Quick search by name: Enter in the box beside "Search By Name :".
void FRMVelmora::Text1_KeyPress(std::int16_t& KeyAscii) {
  if (KeyAscii != kEnter) return;
  bool found = false;
  const std::string typed = Text1.text();
  const std::int16_t last = static_cast<std::int16_t>(List1.listCount() - 1);
  for (std::int16_t i = 0; i <= last; ++i) {
    if (selection::matchesName(List1.list(i), typed)) {
      List1.setListIndex(i);
      CMDQuorrel_Click();
      getinfo2();
      found = true;
    }
  }
  Text1.setText("");
  if (found) {
    announceShown();
  } else {
    reportNotFound();
  }
}

// Quick search by number: Enter in the box beside "Search By Number :".
// It traps its own errors, those of the display steps included.
void FRMVelmora::Text2_KeyPress(std::int16_t& KeyAscii) {
  if (KeyAscii != kEnter) return;
  bool found = false;
  try {
    const selection::NumberSearch read = selection::readCatalogueNumber(Text2.text(), List1.listCount());
    if (read.outcome == selection::NumberSearch::Outcome::NotANumber) {
      throw toolkit::Error(toolkit::errors::kTypeMismatch, "Type mismatch");
    }
    if (read.outcome == selection::NumberSearch::Outcome::Position) {
      List1.setListIndex(read.position);
      CMDQuorrel_Click();
      getinfo2();
      found = true;
    }
    Text2.setText("");
    if (found) {
      announceShown();
    } else {
      reportNotFound();
    }
  } catch (const toolkit::Error&) {
    toolkit::msgBox("You Must Type a Number", toolkit::style::kOkOnly, "Error");
    Text2.setText("");
  }
}
