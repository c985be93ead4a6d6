#include "windows/frm_velmora_layout.h"

#include <array>
#include <vector>

#include "art/art.h"
#include "catalogue/catalogue.h"

namespace windows {

using toolkit::BorderStyle;
using toolkit::Color;
using toolkit::ControlKind;
using toolkit::ControlSpec;
using toolkit::FontSpec;
using toolkit::kWhite;

namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};
constexpr FontSpec kFrameFont{"MS Sans Serif", 9.75, 400, true};
constexpr FontSpec kNameFont{"MS Sans Serif", 8.25, 700, false};

constexpr const char* kNote =
    "Please Ignore Some of the Names that Appear Above.They were orginal ideas that were later changed to the "
    "current name.";

std::span<const std::string_view> listItems() {
  static const std::vector<std::string_view> names = catalogue::Catalogue::names();
  return names;
}

// Labels of the facts block: white, single-line border.
ControlSpec factLabel(std::string_view name, std::string_view caption, int left, int top, int width, int height,
                      int tab) {
  return {.name = name, .kind = ControlKind::Label, .caption = caption, .left = left, .top = top, .width = width,
          .height = height, .tabIndex = tab, .backColor = kWhite, .border = BorderStyle::FixedSingle};
}

std::vector<ControlSpec> makeControls() {
  return {
      {.name = "Check2", .kind = ControlKind::CheckBox, .caption = "Karn Version", .left = 3000, .top = 3600,
       .width = 1215, .height = 495, .tabIndex = 20, .backColor = kWhite, .foreColor = kRed, .enabled = false},
      {.name = "Check1", .kind = ControlKind::CheckBox, .caption = "Vesh Version", .left = 3000, .top = 3120,
       .width = 1215, .height = 495, .tabIndex = 19, .backColor = kWhite, .foreColor = kBlue, .enabled = false},
      {.name = "Text4", .kind = ControlKind::TextBox, .caption = "Search By Number :", .left = 360, .top = 3720,
       .width = 855, .height = 495, .tabIndex = 18, .backColor = kWhite, .border = BorderStyle::None,
       .multiLine = true, .locked = true},
      {.name = "Text3", .kind = ControlKind::TextBox, .caption = "Search By Name :", .left = 360, .top = 3000,
       .width = 855, .height = 495, .tabIndex = 17, .backColor = kWhite, .border = BorderStyle::None,
       .multiLine = true, .locked = true},
      {.name = "Text2", .kind = ControlKind::TextBox, .caption = "", .left = 1320, .top = 3720, .width = 1215,
       .height = 375, .tabIndex = 14, .accessibleName = "Search by number"},
      {.name = "Text1", .kind = ControlKind::TextBox, .caption = "", .left = 1320, .top = 3000, .width = 1215,
       .height = 375, .tabIndex = 13, .accessibleName = "Search by name"},
      {.name = "List1", .kind = ControlKind::ListBox, .caption = "", .left = 480, .top = 240, .width = 1455,
       .height = 2010, .tabIndex = 12, .items = listItems(), .accessibleName = "Quorrel"},
      {.name = "MMControl1", .kind = ControlKind::MultimediaControl, .caption = "", .left = 3120, .top = 4920,
       .width = 1590, .height = 495, .tabIndex = 8, .visible = false},
      {.name = "CMDQuorrel", .kind = ControlKind::CommandButton, .caption = "Get Info", .left = 3360, .top = 4320,
       .width = 1215, .height = 495, .tabIndex = 2, .visible = false},
      {.name = "PICQuorrel", .kind = ControlKind::PictureBox, .caption = "", .left = 4920, .top = 2760,
       .width = 2775, .height = 3135, .tabIndex = 0, .backColor = kWhite,
       .accessibleName = "Picture"},
      {.name = "FRAQSearch", .kind = ControlKind::Frame, .caption = "Quick Search", .left = 240, .top = 2640,
       .width = 2415, .height = 1695, .tabIndex = 16, .backColor = kWhite, .font = kFrameFont},
      {.name = "Frame1", .kind = ControlKind::Frame, .caption = "Version", .left = 2880, .top = 2880, .width = 1695,
       .height = 1335, .tabIndex = 21, .backColor = kWhite},
      {.name = "Image1", .kind = ControlKind::Image, .caption = "", .left = 1560, .top = 4440, .width = 1845,
       .height = 2490, .picture = ":/velmora/image1.gif"},
      factLabel("LBLEvo", "Evolution - ", 2880, 2280, 4935, 375, 11),
      factLabel("LBLNum", "#", 4920, 960, 615, 375, 15),
      factLabel("LBLAttacks", "Attacks - ", 5520, 120, 2295, 2175, 10),
      factLabel("LBLType", "Quorrel Type - ", 2880, 960, 2055, 375, 9),
      {.name = "Label1", .kind = ControlKind::Label, .caption = kNote, .left = 4680, .top = 6360, .width = 3135,
       .height = 615, .tabIndex = 7, .backColor = kWhite},
      factLabel("LBLwt", "Weight - ", 4200, 600, 1335, 375, 6),
      factLabel("LBLHt", "Height - ", 2880, 600, 1335, 375, 5),
      // The design-time captions are the published ones, kept as written:
      // "Kind of Quorrel- " has no blank before its hyphen, and the first
      // display replaces it with Get Info's own "Kind of Quorrel - ".
      factLabel("LBLKind", "Kind of Quorrel- ", 4200, 120, 1335, 495, 4),
      {.name = "LBLName", .kind = ControlKind::Label, .caption = "Name - ", .left = 2880, .top = 120, .width = 1335,
       .height = 495, .tabIndex = 3, .backColor = kWhite, .border = BorderStyle::FixedSingle, .font = kNameFont},
      factLabel("LBLQuorrel", "Description - ", 2880, 1320, 2655, 975, 1),
  };
}

constexpr std::array<toolkit::MenuSpec, 9> kMenus{{
    {"MNUSearch", "Search"},
    {"MNUMusic", "Music"},
    {"MNUPlay", "Play", "MNUMusic"},
    {"MNUStop", "Stop", "MNUMusic"},
    {"MNURewind", "Rewind", "MNUMusic"},
    {"MNUChart", "Chart"},
    {"MNURandom", "Random"},
    {"MNUAbout", "About"},
    {"MNUExit", "Exit"},
}};

}  // namespace

const toolkit::FormSpec& velmoraForm() {
  art::init();
  static const toolkit::FormSpec spec{.name = "FRMVelmora",
                                      .caption = "Velmora 1.0",
                                      .clientWidth = 7905,
                                      .clientHeight = 7110,
                                      .border = toolkit::FormBorder::Sizable,
                                      .minButton = true,
                                      .maxButton = false,
                                      .icon = ":/velmora/velmora.ico",
                                      .background = ":/velmora/background.bmp"};
  return spec;
}

std::span<const ControlSpec> velmoraControls() {
  static const std::vector<ControlSpec> controls = makeControls();
  return controls;
}

std::span<const toolkit::MenuSpec> velmoraMenus() { return kMenus; }

}  // namespace windows
