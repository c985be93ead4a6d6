#include "windows/frm_chart_layout.h"

#include <vector>

#include "art/art.h"
#include "catalogue/catalogue.h"

namespace windows {

using toolkit::ControlKind;
using toolkit::ControlSpec;

const std::string& chartKeyText() {
  static const std::string key =
      std::string("Chart Key - The Value in the box  is how well the Quorrel type on the side does against the "
                  "Quorrel on the top.") +
      "    " + "Example - Type 3, " + std::string(catalogue::elementType(3).name) + ", does Great against Type 2, " +
      std::string(catalogue::elementType(2).name) + ".";
  return key;
}

const toolkit::FormSpec& chartForm() {
  art::init();
  static const toolkit::FormSpec spec{.name = "FRMChart",
                                      .caption = "Quorrel Chart",
                                      .clientWidth = 5595,
                                      .clientHeight = 6795,
                                      .border = toolkit::FormBorder::FixedSingle,
                                      .minButton = false,
                                      .maxButton = false,
                                      .icon = ":/velmora/chart.ico"};
  return spec;
}

std::span<const ControlSpec> chartControls() {
  // The legend rows get their text when the window is built: the blank runs
  // between their columns depend on the label font.
  static const std::vector<ControlSpec> controls{
      {.name = "Picture1", .kind = ControlKind::PictureBox, .caption = "", .left = 120, .top = 120, .width = 5175,
       .height = 4575, .tabIndex = 0, .picture = ":/velmora/chart.gif",
       .accessibleName = "Type chart"},
      {.name = "Label4", .kind = ControlKind::Label, .caption = chartKeyText(), .left = 240, .top = 6000,
       .width = 4935, .height = 615, .tabIndex = 4},
      {.name = "Label3", .kind = ControlKind::Label, .caption = "", .left = 240, .top = 5520, .width = 5175,
       .height = 255, .tabIndex = 3},
      {.name = "Label2", .kind = ControlKind::Label, .caption = "", .left = 240, .top = 5160, .width = 5055,
       .height = 255, .tabIndex = 2},
      {.name = "Label1", .kind = ControlKind::Label, .caption = "", .left = 240, .top = 4800, .width = 5055,
       .height = 255, .tabIndex = 1},
  };
  return controls;
}

}  // namespace windows
