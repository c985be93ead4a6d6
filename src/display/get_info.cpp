#include <cstdint>
#include <string>

#include "catalogue/catalogue.h"
#include "toolkit/picture.h"
#include "toolkit/runtime.h"
#include "windows/frm_velmora.h"

namespace {

// A caption: its fixed prefix, then the field text as stored.
std::string caption(std::string_view prefix, std::string_view text) {
  std::string joined;
  joined.reserve(prefix.size() + text.size());
  joined.append(prefix).append(text);
  return joined;
}

// What a screen reader says of an entry after its name: what a sighted user
// reads first beside the picture.
std::string spokenFacts(const catalogue::CatalogueEntry& entry) {
  std::string type(entry.type);
  for (std::size_t slash = type.find('/'); slash != std::string::npos; slash = type.find('/', slash)) {
    type.replace(slash, 1, " and ");
  }
  return caption(entry.kind, ", type ") + type + ", number " + std::to_string(entry.number);
}

}  // namespace

void FRMVelmora::describeListItems() {
  PICQuorrel.setDescription("No picture shown yet");
  const auto entries = catalogue::Catalogue::entries();
  for (std::int16_t i = 0; i < List1.listCount() && static_cast<std::size_t>(i) < entries.size(); ++i) {
    if (List1.list(i) == entries[static_cast<std::size_t>(i)].name) {
      List1.setItemDescription(i, spokenFacts(entries[static_cast<std::size_t>(i)]));
    }
  }
}

// The entry shown last, said where the user is: the searches select from
// code while the focus stays in their box.
void FRMVelmora::announceShown() {
  if (shown_) announce(caption(shown_->name, ", ") + spokenFacts(*shown_));
}

// Shows one entry: the picture first, so that a picture that fails to load
// leaves every caption of the previous display in place.
void FRMVelmora::showEntry(const catalogue::CatalogueEntry& entry) {
  PICQuorrel.setPicture(toolkit::loadPicture(entry.picture()));
  PICQuorrel.setDescription(caption("Picture of ", entry.name));
  LBLName.setCaption(caption("Name - ", List1.text()));
  LBLKind.setCaption(caption("Kind of Quorrel - ", entry.kind));
  LBLHt.setCaption(caption("Height - ", entry.height));
  LBLwt.setCaption(caption("Weight - ", entry.weight));
  // "Descrption" is the published caption's spelling, kept as written (the
  // layout's design-time caption says "Description").
  LBLQuorrel.setCaption(caption("Descrption - ", entry.description));
  LBLType.setCaption(caption("Type - ", entry.type));
  std::string attacks = "Attacks - ";
  for (std::string_view line : entry.attacks) {
    attacks += '\r';
    attacks += line;
  }
  LBLAttacks.setCaption(std::move(attacks));
  LBLEvo.setCaption(caption("Evolution - ", entry.evolution));
  shown_ = &entry;
}

// Get Info for the first half of the catalogue; also resets the labels
// when nothing is selected.
void FRMVelmora::CMDQuorrel_Click() {
  for (const catalogue::CatalogueEntry& entry : catalogue::Catalogue::firstHalf()) {
    if (List1.text() == entry.name) showEntry(entry);
  }
  PICQuorrel.setToolTipText(List1.text());
  LBLNum.setCaption(caption("#", toolkit::str(List1.listIndex() + 1)));
  if (List1.text().empty()) {
    shown_ = nullptr;
    LBLName.setCaption(caption("Name - ", List1.text()));
    LBLKind.setCaption("Kind of Quorrel - ");
    LBLHt.setCaption("Height - ");
    LBLwt.setCaption("Weight - ");
    LBLQuorrel.setCaption("Descrption - ");
    LBLType.setCaption("Type - ");
    LBLAttacks.setCaption("Attacks - \r");
    LBLEvo.setCaption("Evolution - ");
  }
}

// Get Info for the second half of the catalogue.
void FRMVelmora::getinfo2() {
  for (const catalogue::CatalogueEntry& entry : catalogue::Catalogue::secondHalf()) {
    if (List1.text() == entry.name) showEntry(entry);
  }
  PICQuorrel.setToolTipText(List1.text());
  LBLNum.setCaption(caption("#", toolkit::str(List1.listIndex() + 1)));
}
