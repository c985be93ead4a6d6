#pragma once

// The main window: the list of Quorrel, the picture and facts of the
// selected one, the edition check boxes, the quick search and the menus.
//
// One class, defined across the rooms of its concerns, each file listing
// its sources into this window's library:
//   windows/frm_velmora.cpp         construction from the layout table, events
//                                   bound, MNUChart_Click
//   windows/frm_velmora_layout.cpp  the layout table itself
//   windows/about_exit.cpp          MNUAbout_Click, MNUExit_Click
//   display/get_info.cpp            CMDQuorrel_Click, getinfo2, showEntry
//   display/version.cpp             version
//   selection/list_selection.cpp    List1_Click, PICQuorrel_Click, MNURandom_Click
//   selection/search.cpp            MNUSearch_Click, Text1_KeyPress, Text2_KeyPress
//   audio/theme_music.cpp           Form_Load, Form_Unload, MNUPlay/Stop/Rewind_Click,
//                                   holdThemeUntilShown
// so a handler sits beside the rules it applies (the number reader beside
// the number search, the device beside the Music items).
//
// The controls keep their published form names, which say little:
//   Check1, Check2   the "Vesh Version" and "Karn Version" edition boxes
//   Text1, Text2     the quick-search boxes, by name and by number
//   Text3, Text4     the "Search By Name :" and "Search By Number :" captions,
//                    drawn as locked text boxes
//   LBLQuorrel       the description; LBLwt the weight, LBLHt the height,
//                    LBLEvo the evolution, LBLNum the "#" number
//   CMDQuorrel       the Get Info button, never visible: other handlers call
//                    its click
//   FRAQSearch, Frame1  the "Quick Search" and "Version" frames
//   Image1, Label1   the decorative picture and the note under the facts
//   MMControl1       the theme-music device, driven by its properties
// Get Info is two halves because the catalogue is looked up in its two
// halves (1 to 75, then 76 to 151), and a search shows an entry twice
// because it selects the item, whose click shows it, then runs both halves
// again itself. Both are kept as published; see docs/architecture.md.

#include <cstdint>
#include <string>
#include <vector>

#include "audio/mm_control.h"
#include "catalogue/catalogue.h"
#include "toolkit/form.h"

class FRMChart;

class FRMVelmora : public toolkit::Form {
 public:
  FRMVelmora();
  ~FRMVelmora() override;

  // The controls, in layout order.
  toolkit::CheckBox& Check2;
  toolkit::CheckBox& Check1;
  toolkit::TextBox& Text4;
  toolkit::TextBox& Text3;
  toolkit::TextBox& Text2;
  toolkit::TextBox& Text1;
  toolkit::ListBox& List1;
  audio::MMControl MMControl1;
  toolkit::CommandButton& CMDQuorrel;
  toolkit::PictureBox& PICQuorrel;
  toolkit::StaticControl& FRAQSearch;
  toolkit::StaticControl& Frame1;
  toolkit::StaticControl& Image1;
  toolkit::Label& LBLEvo;
  toolkit::Label& LBLNum;
  toolkit::Label& LBLAttacks;
  toolkit::Label& LBLType;
  toolkit::Label& Label1;
  toolkit::Label& LBLwt;
  toolkit::Label& LBLHt;
  toolkit::Label& LBLKind;
  toolkit::Label& LBLName;
  toolkit::Label& LBLQuorrel;

  toolkit::MenuItem& MNUSearch;
  toolkit::MenuItem& MNUPlay;
  toolkit::MenuItem& MNUStop;
  toolkit::MenuItem& MNURewind;
  toolkit::MenuItem& MNUChart;
  toolkit::MenuItem& MNURandom;
  toolkit::MenuItem& MNUAbout;
  toolkit::MenuItem& MNUExit;

  // Event handlers.
  void Form_Load();
  void Form_Unload(std::int16_t& Cancel);
  void List1_Click();
  void PICQuorrel_Click();
  void CMDQuorrel_Click();
  void Text1_KeyPress(std::int16_t& KeyAscii);
  void Text2_KeyPress(std::int16_t& KeyAscii);
  void MNUSearch_Click();
  void MNUPlay_Click();
  void MNUStop_Click();
  void MNURewind_Click();
  void MNUChart_Click();
  void MNURandom_Click();
  void MNUAbout_Click();
  void MNUExit_Click();

  // The window's procedures: the second half of Get Info, the edition
  // check boxes, and the display of one entry that both Get Info halves use.
  void getinfo2();
  void version();
  void showEntry(const catalogue::CatalogueEntry& entry);
  // For a screen reader: each list item describes its entry (the picture
  // box, until the first display, says it shows none), and a search has the
  // entry it showed said where the user is.
  void describeListItems();
  void announceShown();
  // The shown entry's facts after its name, kind, type and number, in
  // reading order, as a screen reader user steps through them.
  std::vector<std::string> spokenDetails() const;

  // The chart window, if it is open (tests).
  FRMChart* chartWindow() const;

 private:
  void holdThemeUntilShown();

  toolkit::SingleForm<FRMChart> chart_;
  // The entry whose facts the labels show; none before the first display
  // and after a reset.
  const catalogue::CatalogueEntry* shown_ = nullptr;
};
