#include "catalogue/catalogue.h"
#include "toolkit/picture.h"
#include "toolkit/runtime.h"
#include "windows/frm_velmora.h"

// Shows one entry: the picture first, so that a picture that fails to load
// leaves every caption of the previous display in place.
void FRMVelmora::showEntry(const catalogue::CatalogueEntry& entry) {
  PICQuorrel.setPicture(toolkit::loadPicture(entry.picture()));
  LBLName.setCaption("Name - " + List1.text());
  LBLKind.setCaption("Kind of Quorrel - " + std::string(entry.kind));
  LBLHt.setCaption("Height - " + std::string(entry.height));
  LBLwt.setCaption("Weight - " + std::string(entry.weight));
  LBLQuorrel.setCaption("Descrption - " + std::string(entry.description));
  LBLType.setCaption("Type - " + std::string(entry.type));
  std::string attacks = "Attacks - ";
  for (std::string_view line : entry.attacks) {
    attacks += '\r';
    attacks += line;
  }
  LBLAttacks.setCaption(std::move(attacks));
  LBLEvo.setCaption("Evolution - " + std::string(entry.evolution));
}

// Get Info for the first half of the catalogue; also resets the labels
// when nothing is selected.
void FRMVelmora::CMDQuorrel_Click() {
  for (const catalogue::CatalogueEntry& entry : catalogue::Catalogue::firstHalf()) {
    if (List1.text() == entry.name) showEntry(entry);
  }
  PICQuorrel.setToolTipText(List1.text());
  LBLNum.setCaption("#" + toolkit::str(List1.listIndex() + 1));
  if (List1.text().empty()) {
    LBLName.setCaption("Name - " + List1.text());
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
  LBLNum.setCaption("#" + toolkit::str(List1.listIndex() + 1));
}
