// The edition check boxes over the published groups: each box is enabled
// exactly when it is checked, every selection rewrites both, and a box the
// user cleared is set again by the next selection.

#include <QCheckBox>
#include <QTest>
#include <string>
#include <vector>

#include "toolkit/controls.h"
#include "support/window_fixture.h"

namespace windows_test {
namespace {

struct Boxes {
  int check1;
  bool check1Enabled;
  int check2;
  bool check2Enabled;
  friend bool operator==(const Boxes&, const Boxes&) = default;
};

void PrintTo(const Boxes& boxes, std::ostream* out) {
  *out << "{Check1 " << boxes.check1 << (boxes.check1Enabled ? " enabled" : " disabled") << ", Check2 " << boxes.check2
       << (boxes.check2Enabled ? " enabled" : " disabled") << "}";
}

Boxes boxesFor(Edition edition) {
  switch (edition) {
    case Edition::VeshOnly:
      return {1, true, 0, false};
    case Edition::KarnOnly:
      return {0, false, 1, true};
    case Edition::Neither:
      return {0, false, 0, false};
    case Edition::Both:
      break;
  }
  return {1, true, 1, true};
}

Boxes boxesOn(const FRMVelmora& form) {
  return {form.Check1.value(), form.Check1.enabled(), form.Check2.value(), form.Check2.enabled()};
}

struct VersionRow {
  std::string name;
  int number;  // 0: nothing selected
  Edition edition;
  friend void PrintTo(const VersionRow& row, std::ostream* out) { *out << row.name; }
};

std::vector<VersionRow> versionRows() {
  std::vector<VersionRow> rows;
  for (int n : {27, 28, 37, 38, 52, 53, 69, 70, 71, 126, 127}) {
    rows.push_back({"vesh_only_" + std::to_string(n), n, Edition::VeshOnly});
  }
  for (int n : {23, 24, 43, 44, 45, 56, 57, 58, 59, 123, 125}) {
    rows.push_back({"karn_only_" + std::to_string(n), n, Edition::KarnOnly});
  }
  rows.push_back({"neither_151", 151, Edition::Neither});
  // The first entry, and neighbours of the groups that belong to none.
  for (int n : {1, 22, 25, 26, 29, 42, 46, 122, 124, 128, 150}) {
    rows.push_back({"both_" + std::to_string(n), n, Edition::Both});
  }
  rows.push_back({"nothing_selected", 0, Edition::Both});
  return rows;
}

class VersionTable : public WindowTest, public ::testing::WithParamInterface<VersionRow> {};

TEST_P(VersionTable, SetsBothBoxesFromTheNumber) {
  const VersionRow& row = GetParam();
  SKIP_UNLESS_IN_CATALOGUE(row.number);
  // Start from an entry of another class, so that both boxes must change.
  form.List1.setListIndex(row.edition == Edition::KarnOnly ? 26 : 22);

  form.List1.setListIndex(static_cast<std::int16_t>(row.number - 1));
  EXPECT_EQ(boxesOn(form), boxesFor(row.edition));
  EXPECT_EQ(form.Check1.value() == 1, form.Check1.enabled());
  EXPECT_EQ(form.Check2.value() == 1, form.Check2.enabled());

  form.version();  // once more for the same selection
  EXPECT_EQ(boxesOn(form), boxesFor(row.edition));
}

INSTANTIATE_TEST_SUITE_P(Groups, VersionTable, ::testing::ValuesIn(versionRows()),
                         [](const auto& info) { return info.param.name; });

// A run of selections and user clicks, each row with the boxes it leaves.
struct Step {
  const char* what;
  int select;         // a catalogue number to select, or 0
  const char* click;  // a check box the user clicks, or nullptr
  Boxes boxes;
};

using VersionTest = WindowTest;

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
  SKIP_UNLESS_IN_CATALOGUE(151);
  for (int previous : {1, 27, 23}) {
    form.List1.setListIndex(static_cast<std::int16_t>(previous - 1));
    form.List1.setListIndex(150);
    EXPECT_EQ(boxesOn(form), boxesFor(Edition::Neither)) << "after entry " << previous;
  }
}

}  // namespace
}  // namespace windows_test
