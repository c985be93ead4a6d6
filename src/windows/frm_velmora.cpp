#include "windows/frm_velmora.h"

#include "windows/frm_chart.h"
#include "windows/frm_velmora_layout.h"

using toolkit::CheckBox;
using toolkit::Label;
using toolkit::StaticControl;
using toolkit::TextBox;

FRMVelmora::FRMVelmora()
    : Form(windows::velmoraForm(), windows::velmoraControls(), windows::velmoraMenus()),
      Check2(control<CheckBox>("Check2")),
      Check1(control<CheckBox>("Check1")),
      Text4(control<TextBox>("Text4")),
      Text3(control<TextBox>("Text3")),
      Text2(control<TextBox>("Text2")),
      Text1(control<TextBox>("Text1")),
      List1(control<toolkit::ListBox>("List1")),
      CMDQuorrel(control<toolkit::CommandButton>("CMDQuorrel")),
      PICQuorrel(control<toolkit::PictureBox>("PICQuorrel")),
      FRAQSearch(control<StaticControl>("FRAQSearch")),
      Frame1(control<StaticControl>("Frame1")),
      Image1(control<StaticControl>("Image1")),
      LBLEvo(control<Label>("LBLEvo")),
      LBLNum(control<Label>("LBLNum")),
      LBLAttacks(control<Label>("LBLAttacks")),
      LBLType(control<Label>("LBLType")),
      Label1(control<Label>("Label1")),
      LBLwt(control<Label>("LBLwt")),
      LBLHt(control<Label>("LBLHt")),
      LBLKind(control<Label>("LBLKind")),
      LBLName(control<Label>("LBLName")),
      LBLQuorrel(control<Label>("LBLQuorrel")),
      MNUSearch(menu("MNUSearch")),
      MNUPlay(menu("MNUPlay")),
      MNUStop(menu("MNUStop")),
      MNURewind(menu("MNURewind")),
      MNUChart(menu("MNUChart")),
      MNURandom(menu("MNURandom")),
      MNUAbout(menu("MNUAbout")),
      MNUExit(menu("MNUExit")) {
  // Every event the window handles, bound in one place.
  onLoad = [this] { Form_Load(); };
  onUnload = [this](std::int16_t& Cancel) { Form_Unload(Cancel); };
  List1.onClick = [this] { List1_Click(); };
  PICQuorrel.onClick = [this] { PICQuorrel_Click(); };
  CMDQuorrel.onClick = [this] { CMDQuorrel_Click(); };
  Text1.onKeyPress = [this](std::int16_t& KeyAscii) { Text1_KeyPress(KeyAscii); };
  Text2.onKeyPress = [this](std::int16_t& KeyAscii) { Text2_KeyPress(KeyAscii); };
  MNUSearch.onClick = [this] { MNUSearch_Click(); };
  MNUPlay.onClick = [this] { MNUPlay_Click(); };
  MNUStop.onClick = [this] { MNUStop_Click(); };
  MNURewind.onClick = [this] { MNURewind_Click(); };
  MNUChart.onClick = [this] { MNUChart_Click(); };
  MNURandom.onClick = [this] { MNURandom_Click(); };
  MNUAbout.onClick = [this] { MNUAbout_Click(); };
  MNUExit.onClick = [this] { MNUExit_Click(); };
  describeListItems();
  setDetails([this] { return spokenDetails(); });
  holdThemeUntilShown();
}

FRMVelmora::~FRMVelmora() = default;

FRMChart* FRMVelmora::chartWindow() const { return chart_.ifLoaded(); }

void FRMVelmora::MNUChart_Click() { chart_.show(); }
