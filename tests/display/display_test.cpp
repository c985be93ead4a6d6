// Get Info: the whole display of an entry through the list, each half of
// the catalogue on its own, the display of one entry, and a picture that
// cannot be loaded.

#include <QBuffer>
#include <QFrame>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <string>

#include "catalogue/catalogue.h"
#include "toolkit/error.h"
#include "support/window_fixture.h"

namespace windows_test {
namespace {

using testing_support::DataFolder;
using testing_support::looksLikePicture;

std::string nameOf(int number) { return std::string(catalogue::Catalogue::entry(number).name); }

QImage shownPicture(const FRMVelmora& form) {
  auto* box = static_cast<QFrame*>(form.PICQuorrel.widget());
  return box->grab().toImage().copy(box->contentsRect());
}

// --- the whole display, as a click in the list makes it

struct PositionRow {
  const char* name;
  int position;
  friend void PrintTo(const PositionRow& row, std::ostream* out) { *out << row.name; }
};

class DisplayThroughList : public WindowTest, public ::testing::WithParamInterface<PositionRow> {};

TEST_P(DisplayThroughList, ShowsTheEntryInFull) {
  const int position = GetParam().position;
  const int number = position + 1;
  SKIP_UNLESS_IN_CATALOGUE(number);
  // Start from another entry, so that every write of this one shows.
  clickItem(position == 2 ? 3 : 2);
  clickItem(position);

  EXPECT_EQ(shownOn(form), expectedShown(number));
  ASSERT_NE(form.PICQuorrel.picture().image(), nullptr);
  EXPECT_TRUE(looksLikePicture(*form.PICQuorrel.picture().image(), number));
  EXPECT_TRUE(looksLikePicture(shownPicture(form), number)) << "the picture on screen";
  EXPECT_EQ(form.PICQuorrel.widget()->toolTip().toStdString(), nameOf(number));
  EXPECT_TRUE(dialogs.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Positions, DisplayThroughList,
    ::testing::Values(PositionRow{"first_entry", 0}, PositionRow{"second_entry", 1}, PositionRow{"karn_only", 22},
                      PositionRow{"vesh_only", 26}, PositionRow{"last_of_the_first_half", 74},
                      PositionRow{"first_of_the_second_half", 75}, PositionRow{"second_half_in_both", 79},
                      PositionRow{"second_half_karn_only", 124}, PositionRow{"second_half_vesh_only", 126},
                      PositionRow{"next_to_last", 149}, PositionRow{"last_in_neither_edition", 150}),
    [](const auto& info) { return std::string(info.param.name); });

using DisplayTest = WindowTest;

TEST_F(DisplayTest, EveryEntryOfTheCatalogueShowsAsStored) {
  for (int number = 1; number <= catalogueCount(); ++number) {
    form.List1.setListIndex(static_cast<std::int16_t>(number - 1));
    ASSERT_EQ(shownOn(form), expectedShown(number)) << "entry " << number;
  }
}

// --- each half on its own

enum class Step { FirstHalf, SecondHalf };
enum class Writes { NumberAndHover, Entry, Reset };

struct HalfRow {
  const char* name;
  int position;  // -1: nothing selected
  Step step;
  Writes writes;
  friend void PrintTo(const HalfRow& row, std::ostream* out) { *out << row.name; }
};

class OneHalfAlone : public WindowTest, public ::testing::WithParamInterface<HalfRow> {};

TEST_P(OneHalfAlone, WritesOnlyWhatItsHalfOwns) {
  const HalfRow& row = GetParam();
  SKIP_UNLESS_IN_CATALOGUE(row.position + 1);
  form.List1.setListIndex(2);  // entry 3 shown in full
  const Shown before = shownOn(form);
  ASSERT_EQ(before, expectedShown(3));

  selectQuietly(static_cast<std::int16_t>(row.position));
  if (row.step == Step::FirstHalf) {
    form.CMDQuorrel_Click();
  } else {
    form.getinfo2();
  }

  Shown want = before;  // the check boxes belong to the last full display
  want.listIndex = static_cast<std::int16_t>(row.position);
  want.listText = row.position < 0 ? "" : nameOf(row.position + 1);
  want.captions[0] = "# " + std::to_string(row.position + 1);
  want.hover = want.listText;
  if (row.writes == Writes::Entry) {
    const Shown entry = expectedShown(row.position + 1);
    std::copy(entry.captions.begin() + 1, entry.captions.end(), want.captions.begin() + 1);
    want.pictureCentre = entry.pictureCentre;
  } else if (row.writes == Writes::Reset) {
    want.captions = {"# 0",           "Name - ", "Kind of Quorrel - ", "Height - ",   "Weight - ",
                     "Descrption - ", "Type - ", "Attacks - \r",       "Evolution - "};
  }
  EXPECT_EQ(shownOn(form), want);
}

INSTANTIATE_TEST_SUITE_P(
    Halves, OneHalfAlone,
    ::testing::Values(HalfRow{"entry_76_first_half", 75, Step::FirstHalf, Writes::NumberAndHover},
                      HalfRow{"entry_151_first_half", 150, Step::FirstHalf, Writes::NumberAndHover},
                      HalfRow{"entry_75_first_half", 74, Step::FirstHalf, Writes::Entry},
                      HalfRow{"entry_75_second_half", 74, Step::SecondHalf, Writes::NumberAndHover},
                      HalfRow{"entry_1_second_half", 0, Step::SecondHalf, Writes::NumberAndHover},
                      HalfRow{"entry_76_second_half", 75, Step::SecondHalf, Writes::Entry},
                      HalfRow{"nothing_selected_first_half", -1, Step::FirstHalf, Writes::Reset},
                      HalfRow{"nothing_selected_second_half", -1, Step::SecondHalf, Writes::NumberAndHover}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the display of one entry, on fixture entries

constexpr std::string_view kOneAttack[] = {"Pebble Toss"};
constexpr std::string_view kTwoAttacks[] = {"Nibble", " LVL12 Soak"};

struct FixtureRow {
  const char* name;
  catalogue::CatalogueEntry entry;
  std::array<std::string, 7> captions;  // LBLKind .. LBLEvo; LBLName follows the list
  friend void PrintTo(const FixtureRow& row, std::ostream* out) { *out << row.name; }
};

class ShowEntry : public WindowTest, public ::testing::WithParamInterface<FixtureRow> {};

TEST_P(ShowEntry, WritesThePictureAndTheEightLabels) {
  const FixtureRow& row = GetParam();
  selectQuietly(0);  // the name label follows the list, not the entry
  const Shown before = shownOn(form);

  form.showEntry(row.entry);

  Shown want = before;
  want.captions[1] = "Name - " + nameOf(1);
  std::copy(row.captions.begin(), row.captions.end(), want.captions.begin() + 2);
  want.pictureCentre = expectedShown(row.entry.number).pictureCentre;
  EXPECT_EQ(shownOn(form), want);
  EXPECT_TRUE(looksLikePicture(*form.PICQuorrel.picture().image(), row.entry.number));
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, ShowEntry,
    ::testing::Values(FixtureRow{"empty_kind_type_and_evolution_one_attack",
                                 {2, "Mossling", "", "0'07''", "2.5 lb",
                                  "Rolls downhill on purpose.  Naps in warm puddles.", "", kOneAttack, ""},
                                 {"Kind of Quorrel - ", "Height - 0'07''", "Weight - 2.5 lb",
                                  "Descrption - Rolls downhill on purpose.  Naps in warm puddles.", "Type - ",
                                  "Attacks - \rPebble Toss", "Evolution - "}},
                      FixtureRow{"two_line_description_attack_with_leading_blank",
                                 {4, "Dewfin", "Puddle", "1'11''", "14.0 lb", "Hides under lily pads.\r Sings at dusk.",
                                  "Brine/Gale", kTwoAttacks, "LVL16-DEWLORD"},
                                 {"Kind of Quorrel - Puddle", "Height - 1'11''", "Weight - 14.0 lb",
                                  "Descrption - Hides under lily pads.\r Sings at dusk.", "Type - Brine/Gale",
                                  "Attacks - \rNibble\r LVL12 Soak", "Evolution - LVL16-DEWLORD"}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- a picture that cannot be loaded

struct BrokenRow {
  const char* name;
  int position;
  std::optional<QByteArray> content;  // none: the file is missing
  int error;
  friend void PrintTo(const BrokenRow& row, std::ostream* out) { *out << row.name; }
};

class BrokenPicture : public WindowTest, public ::testing::WithParamInterface<BrokenRow> {};

TEST_P(BrokenPicture, ReportsBeforeAnyLabelIsWrittenAndGoesOn) {
  const BrokenRow& row = GetParam();
  const int number = row.position + 1;
  SKIP_UNLESS_IN_CATALOGUE(number);
  DataFolder data(false);
  data.writePicture(1);
  data.writePicture(3);
  if (row.content) data.writeFile(DataFolder::pictureName(number), *row.content);

  clickItem(2);
  const Shown before = shownOn(form);
  ASSERT_EQ(before, expectedShown(3));
  std::optional<Shown> atReport;
  dialogs.onCall = [&](const testing_support::DialogCall&) { atReport = shownOn(form); };

  clickItem(row.position);

  ASSERT_EQ(dialogs.messages().size(), 1u);
  EXPECT_NE(dialogs.messages().front().prompt.find(std::to_string(row.error)), std::string::npos)
      << dialogs.messages().front().prompt;
  // The picture is loaded first, so the labels, the picture and the check
  // boxes still show entry 3. The first half has written its number and
  // hover text before the second half fails.
  Shown want = before;
  want.listIndex = static_cast<std::int16_t>(row.position);
  want.listText = nameOf(number);
  if (number > catalogue::Catalogue::kFirstHalfLast) {
    want.captions[0] = "# " + std::to_string(number);
    want.hover = nameOf(number);
  }
  ASSERT_TRUE(atReport.has_value());
  EXPECT_EQ(*atReport, want) << "when the error was reported";
  EXPECT_EQ(shownOn(form), want);

  // The program goes on.
  dialogs.onCall = nullptr;
  clickItem(0);
  EXPECT_EQ(shownOn(form), expectedShown(1));
  EXPECT_EQ(dialogs.messages().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenPicture,
    // Entries of other editions than entry 3, so that a check box set too
    // early would show.
    ::testing::Values(BrokenRow{"missing_first_half", 22, std::nullopt, 53},
                      BrokenRow{"missing_second_half", 125, std::nullopt, 53},
                      BrokenRow{"not_a_picture_first_half", 26, QByteArray("plain words, no picture"), 481},
                      BrokenRow{"not_a_picture_second_half", 122, QByteArray("\xff\xd8\xff\xe0 cut short", 15), 481},
                      BrokenRow{"empty_file", 150, QByteArray(), 481}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DisplayTest, ShowingAnEntryWhosePictureIsMissingWritesNoLabel) {
  DataFolder data(false);
  selectQuietly(6);
  const Shown before = shownOn(form);
  try {
    form.showEntry(catalogue::Catalogue::entry(7));
    ADD_FAILURE() << "no error for a missing picture";
  } catch (const toolkit::Error& error) {
    EXPECT_EQ(error.number(), 53);
  }
  EXPECT_EQ(shownOn(form), before);
}

// --- the picture box keeps its size and shows the picture from its corner

QByteArray jpeg(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPEG", 95);
  return bytes;
}

bool near(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) <= 16 && std::abs(a.green() - b.green()) <= 16 &&
         std::abs(a.blue() - b.blue()) <= 16;
}

TEST_F(DisplayTest, PictureShowsUnscaledFromTheTopLeftCornerOfAFixedBox) {
  DataFolder data(false);
  const QColor red(220, 30, 30), blue(30, 30, 220), green(30, 180, 30), white(255, 255, 255);
  QImage large(300, 300, QImage::Format_RGB32);  // larger than the box
  large.fill(blue);
  QPainter(&large).fillRect(0, 0, 60, 60, red);
  data.writeFile(DataFolder::pictureName(1), jpeg(large));
  QImage small(50, 50, QImage::Format_RGB32);
  small.fill(green);
  data.writeFile(DataFolder::pictureName(2), jpeg(small));
  const QRect box = form.PICQuorrel.widget()->geometry();

  form.List1.setListIndex(0);
  EXPECT_EQ(form.PICQuorrel.widget()->geometry(), box);
  QImage shown = shownPicture(form);
  EXPECT_TRUE(near(shown.pixelColor(2, 2), red));
  EXPECT_TRUE(near(shown.pixelColor(50, 50), red)) << "a scaled picture would have shrunk the corner";
  EXPECT_TRUE(near(shown.pixelColor(100, 100), blue));
  EXPECT_TRUE(near(shown.pixelColor(shown.width() - 2, shown.height() - 2), blue));

  form.List1.setListIndex(1);
  EXPECT_EQ(form.PICQuorrel.widget()->geometry(), box);
  shown = shownPicture(form);
  EXPECT_TRUE(near(shown.pixelColor(25, 25), green));
  EXPECT_EQ(shown.pixelColor(120, 120), white) << "a small picture is not stretched";
}

}  // namespace
}  // namespace windows_test
