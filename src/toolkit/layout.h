#pragma once

// Window layouts as data: the window's settings, its controls in stacking
// order, its menu tree. Geometry is in twips (15 to a pixel).

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace toolkit {

constexpr int kTwipsPerPixel = 15;
constexpr int pixels(int twips) { return twips / kTwipsPerPixel; }

struct Color {
  std::uint8_t r, g, b;
  friend constexpr bool operator==(Color, Color) = default;
};
inline constexpr Color kWhite{255, 255, 255};

enum class ControlKind {
  CheckBox,
  TextBox,
  ListBox,
  MultimediaControl,
  CommandButton,
  PictureBox,
  Frame,
  Image,
  Label,
};

// Labels and images have no window of their own: they lie below every
// windowed control, whatever their place in the table.
constexpr bool isWindowless(ControlKind kind) {
  return kind == ControlKind::Label || kind == ControlKind::Image;
}

enum class BorderStyle { Default, None, FixedSingle };

struct FontSpec {
  std::string_view face;
  double points;
  int weight = 400;  // 700 is bold
  bool underline = false;
};

constexpr int kNoTabIndex = -1;

struct ControlSpec {
  std::string_view name;
  ControlKind kind;
  std::string_view caption;  // caption or text at start
  int left, top, width, height;  // twips
  int tabIndex = kNoTabIndex;
  std::optional<Color> backColor = std::nullopt;
  std::optional<Color> foreColor = std::nullopt;
  // Default: a border on text boxes, list boxes and picture boxes, none on
  // labels.
  BorderStyle border = BorderStyle::Default;
  std::optional<FontSpec> font = std::nullopt;
  bool visible = true;
  bool enabled = true;
  bool multiLine = false;
  bool locked = false;
  std::string_view picture = {};  // resource path of a design-time picture
  std::span<const std::string_view> items = {};  // list box items
  // What a screen reader calls the control; empty: its caption, or its name
  // when it has no caption of its own (see accessibleNameOf).
  std::string_view accessibleName = {};
};

// The name a screen reader reads for a control that is not a label (a
// label is read as the text it shows). A locked text box is a caption and
// reads as its text; an image is decoration and has no name to read.
constexpr std::string_view accessibleNameOf(const ControlSpec& spec) {
  if (!spec.accessibleName.empty()) return spec.accessibleName;
  if (spec.kind == ControlKind::Image) return {};
  const bool captioned = spec.kind == ControlKind::CheckBox || spec.kind == ControlKind::Frame ||
                         spec.kind == ControlKind::CommandButton ||
                         (spec.kind == ControlKind::TextBox && spec.locked);
  return captioned && !spec.caption.empty() ? spec.caption : spec.name;
}

enum class FormBorder { Sizable, FixedSingle };

struct FormSpec {
  std::string_view name;
  std::string_view caption;
  int clientWidth, clientHeight;  // twips
  FormBorder border = FormBorder::Sizable;
  bool minButton = true;
  bool maxButton = true;
  std::string_view icon = {};        // resource path
  std::string_view background = {};  // resource path, drawn unscaled at 0, 0
};

// A menu item; a top-level item with children opens a drop-down, one
// without acts at once.
struct MenuSpec {
  std::string_view name;
  std::string_view caption;
  std::string_view parent = {};  // empty for the menu bar
};

}  // namespace toolkit
