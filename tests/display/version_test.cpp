// The edition check boxes over the published groups: each box is enabled
// exactly when it is checked, every selection rewrites both, and a box the
// user cleared is set again by the next selection.

#include <QCheckBox>
#include <QTest>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "support/window_fixture.h"
#include "toolkit/controls.h"

namespace windows_test {
namespace {

struct Boxes {
  int check1;
  bool check1Enabled;
  int check2;
  bool check2Enabled;
  friend bool operator==(const Boxes&, const Boxes&) = default;
};

using VersionTest = WindowTest;

void PrintTo(const Boxes& boxes, std::ostream* out) {
  *out << "{Check1 " << boxes.check1 << (boxes.check1Enabled ? " enabled" : " disabled") << ", Check2 " << boxes.check2
       << (boxes.check2Enabled ? " enabled" : " disabled") << "}";
}

constexpr Boxes kVeshOnly{1, true, 0, false};
constexpr Boxes kKarnOnly{0, false, 1, true};
constexpr Boxes kNeither{0, false, 0, false};
constexpr Boxes kBoth{1, true, 1, true};

Boxes boxesOn(const FRMVelmora& form) {
  return {form.Check1.value(), form.Check1.enabled(), form.Check2.value(), form.Check2.enabled()};
}

struct VersionRow {
  const char* name;
  int number;  // 0: nothing selected
  Boxes boxes;
  friend void PrintTo(const VersionRow& row, std::ostream* out) { *out << row.name; }
};

// Written out by hand from the published groups: the first and the last
// of each, a family of three, both halves, and neighbours of the groups
// that belong to none.
const VersionRow kVersionRows[] = {
    {"vesh_only_27", 27, kVeshOnly},
    {"vesh_only_71_last_of_three", 71, kVeshOnly},
    {"vesh_only_127_second_half", 127, kVeshOnly},
    {"karn_only_23", 23, kKarnOnly},
    {"karn_only_45_last_of_three", 45, kKarnOnly},
    {"karn_only_125_second_half", 125, kKarnOnly},
    {"neither_151", 151, kNeither},
    {"both_1", 1, kBoth},
    {"both_22", 22, kBoth},
    {"both_25", 25, kBoth},
    {"both_46", 46, kBoth},
    {"both_122", 122, kBoth},
    {"both_124", 124, kBoth},
    {"both_128", 128, kBoth},
    {"both_150", 150, kBoth},
    {"nothing_selected", 0, kBoth},
};

class VersionTable : public WindowTest, public ::testing::WithParamInterface<VersionRow> {};

TEST_P(VersionTable, SetsBothBoxesFromTheNumber) {
  const VersionRow& row = GetParam();
  // Start from an entry of another class, so that both boxes must change.
  form.List1.setListIndex(row.boxes == kKarnOnly ? 26 : 22);

  form.List1.setListIndex(static_cast<std::int16_t>(row.number - 1));
  EXPECT_EQ(boxesOn(form), row.boxes);

  form.version();  // once more for the same selection
  EXPECT_EQ(boxesOn(form), row.boxes);
}

INSTANTIATE_TEST_SUITE_P(Groups, VersionTable, ::testing::ValuesIn(kVersionRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Every entry as its edition in the catalogue, each box enabled exactly
// when it is checked.
TEST_F(VersionTest, EveryEntryShowsItsEditionsFromTheCatalogue) {
  for (int number = 1; number <= catalogue::Catalogue::kCount; ++number) {
    form.List1.setListIndex(static_cast<std::int16_t>(number - 1));
    Boxes want = kBoth;
    switch (catalogue::editionOf(number)) {
      case catalogue::Edition::VeshOnly:
        want = kVeshOnly;
        break;
      case catalogue::Edition::KarnOnly:
        want = kKarnOnly;
        break;
      case catalogue::Edition::Neither:
        want = kNeither;
        break;
      case catalogue::Edition::Both:
        break;
    }
    ASSERT_EQ(boxesOn(form), want) << "entry " << number;
  }
}

// A run of selections and user clicks, each row with the boxes it leaves.
struct Step {
  const char* what;
  int select;         // a catalogue number to select, or 0
  const char* click;  // a check box the user clicks, or nullptr
  Boxes boxes;
};

TEST_F(VersionTest, EverySelectionRewritesBothBoxes) {
  const Step steps[] = {
      {"vesh only", 27, nullptr, {1, true, 0, false}},
      {"vesh only to karn only", 23, nullptr, {0, false, 1, true}},
      {"karn only to both", 1, nullptr, {1, true, 1, true}},
      {"the user clears Check1", 0, "Check1", {0, true, 1, true}},
      {"the same entry again", 1, nullptr, {1, true, 1, true}},
      {"the user clears Check2", 0, "Check2", {1, true, 0, true}},
      {"another entry of both", 2, nullptr, {1, true, 1, true}},
      {"the user clears Check1 again", 0, "Check1", {0, true, 1, true}},
      {"both to vesh only", 28, nullptr, {1, true, 0, false}},
      {"the user clicks the disabled Check2", 0, "Check2", {1, true, 0, false}},
      {"vesh only to both", 46, nullptr, {1, true, 1, true}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    if (step.select) form.List1.setListIndex(static_cast<std::int16_t>(step.select - 1));
    if (step.click) {
      QWidget* box = form.control<toolkit::CheckBox>(step.click).widget();
      QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
    EXPECT_EQ(boxesOn(form), step.boxes);
  }
}

TEST_F(VersionTest, NeitherEditionClearsWhatTheLastEntrySet) {
  for (int previous : {1, 27, 23}) {
    form.List1.setListIndex(static_cast<std::int16_t>(previous - 1));
    form.List1.setListIndex(150);
    EXPECT_EQ(boxesOn(form), kNeither) << "after entry " << previous;
  }
}

}  // namespace
}  // namespace windows_test
