#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

// "6'07''" as said: "6 feet 7 inches"; "1'01''" is "1 foot 1 inch", and
// "0'08''" just "8 inches".
std::string spokenHeight(std::string_view height) {
  const std::size_t mark = height.find('\'');
  if (mark == std::string_view::npos || !height.ends_with("''") || mark + 3 > height.size()) {
    return std::string(height);
  }
  const std::string_view feet = height.substr(0, mark);
  std::string_view inches = height.substr(mark + 1, height.size() - mark - 3);
  while (inches.size() > 1 && inches.front() == '0') inches.remove_prefix(1);
  std::string said;
  if (feet != "0") said = std::string(feet) + (feet == "1" ? " foot " : " feet ");
  return said + std::string(inches) + (inches == "1" ? " inch" : " inches");
}

// "12.5 lb" as said: "12.5 pounds".
std::string spokenWeight(std::string_view weight) {
  if (weight.ends_with(" lb")) return std::string(weight.substr(0, weight.size() - 3)) + " pounds";
  return std::string(weight);
}

}  // namespace

std::vector<std::string> FRMVelmora::spokenDetails() const {
  if (!shown_) return {};
  std::string attacks = "Attacks: ";
  for (std::size_t i = 0; i < shown_->attacks.size(); ++i) {
    if (i > 0) attacks += ", ";
    attacks += shown_->attacks[i];
  }
  // A carriage return starts a line on screen; said, it is a pause.
  std::string description = caption("Description: ", shown_->description);
  std::replace(description.begin(), description.end(), '\r', ' ');
  // The editions as the boxes show them.
  const bool vesh = Check1.value() == 1;
  const bool karn = Check2.value() == 1;
  const char* editions = vesh && karn ? "In the Vesh and Karn editions"
                         : vesh       ? "In the Vesh edition only"
                         : karn       ? "In the Karn edition only"
                                      : "In neither edition";
  return {"Height " + spokenHeight(shown_->height),
          "Weight " + spokenWeight(shown_->weight),
          description,
          attacks,
          caption("Evolution: ", shown_->evolution),
          editions};
}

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
