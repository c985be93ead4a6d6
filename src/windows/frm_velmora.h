#pragma once

// The main window: the list of Quorrel, the picture and facts of the
// selected one, the edition check boxes, the quick search and the menus.

#include <cstdint>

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

  // The chart window, if it is open (tests).
  FRMChart* chartWindow() const;

 private:
  void holdThemeUntilShown();

  toolkit::SingleForm<FRMChart> chart_;
};
