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
#include <stdexcept>
#include <string>
#include <string_view>

#include "catalogue/catalogue.h"
#include "support/window_fixture.h"
#include "toolkit/error.h"

namespace windows_test {
namespace {

using testing_support::DataFolder;
using testing_support::looksLikePicture;

QImage shownPicture(const FRMVelmora& form) {
  auto* box = static_cast<QFrame*>(form.PICQuorrel.widget());
  return box->grab().toImage().copy(box->contentsRect());
}

// --- the whole display, as a click in the list makes it

// What the labels show for a few entries, written out by hand from the
// catalogue's data files: the first two, a description with a line break,
// both halves' ends and the border between them, each edition group in each
// half, a name with an apostrophe, and attacks written with a leading blank.
struct DisplayRow {
  const char* test;
  int number;
  std::string name;
  std::array<std::string, 9> captions;  // as kShownLabels
  int check1, check2;                   // a box is enabled exactly when it is checked
  friend void PrintTo(const DisplayRow& row, std::ostream* out) { *out << row.test; }
};

const DisplayRow kDisplayRows[] = {
    {"first_entry",
     1,
     "Tendrel",
     {"# 1", "Name - Tendrel", "Kind of Quorrel - Seed Newt", "Height - 1'04''", "Weight - 11.5 lb",
      "Descrption - A clover sprouts from its spine and drinks the sun.  It naps in puddles to keep its roots moist.",
      "Type - Bramble", "Attacks - \rLeaf Flick\rRoot Grip\rLVL07 Sap Spit\rLVL13 Thorn Volley",
      "Evolution - LVL16-TENDRASK"},
     1,
     1},
    {"second_entry",
     2,
     "Tendrask",
     {"# 2", "Name - Tendrask", "Kind of Quorrel - Vine Newt", "Height - 2'09''", "Weight - 31.0 lb",
      "Descrption - Its clover has grown into a coil of vines that lash out on their own.  It hums when rain comes.",
      "Type - Bramble", "Attacks - \rLeaf Flick\rRoot Grip\rSap Spit\rLVL20 Thorn Volley\rLVL28 Creeper Snare",
      "Evolution - LVL32-TENDRAGOR"},
     1,
     1},
    {"carriage_return_in_the_description",
     9,
     "Brinmaw",
     {"# 9", "Name - Brinmaw", "Kind of Quorrel - Tusk Seal", "Height - 8'02''", "Weight - 688.4 lb",
      "Descrption - Its twin tusks can break pack ice a hand thick.\r It bellows once at dawn, and the whole coast "
      "hears.",
      "Type - Tide/Rime",
      "Attacks - \rBrine Jet\rUndertow\rSurf Slam\rLVL38 Floe Breaker\rLVL46 Glacier Drop\rLVL55 Tidal Crash",
      "Evolution - None"},
     1,
     1},
    {"karn_only",
     23,
     "Smogget",
     {"# 23", "Name - Smogget", "Kind of Quorrel - Fume Toad", "Height - 1'03''", "Weight - 15.7 lb",
      "Descrption - It puffs up its throat sac and breathes out a yellow fog.  Even flies refuse to land on its back.",
      "Type - Miasma", "Attacks - \rBog Croak\rFume Cloud\rLVL10 Toxic Drip\rLVL17 Bile Spit",
      "Evolution - LVL26-SMOGBELLOW"},
     0,
     1},
    {"vesh_only",
     27,
     "Tunnick",
     {"# 27", "Name - Tunnick", "Kind of Quorrel - Mud Mole", "Height - 0'10''", "Weight - 7.7 lb",
      "Descrption - Its paws are as broad as spades, and it can dig a burrow faster than the rain is able to flood "
      "it.",
      "Type - Loam", "Attacks - \rClaw Swipe\rMud Sling\rLVL08 Dig Under\rLVL16 Sand Toss",
      "Evolution - LVL24-TUNNIMAUL"},
     1,
     0},
    {"last_of_the_first_half",
     75,
     "Lodestub",
     {"# 75", "Name - Lodestub", "Kind of Quorrel - Lodestone", "Height - 1'01''", "Weight - 44.1 lb",
      "Descrption - It clings to anything made of iron.  Miners follow a crowd of them to find the richest veins of "
      "ore.",
      "Type - Shale/Galvan", "Attacks - \rPebble Toss\rStatic Nip\rLVL10 Magnet Pull\rLVL19 Scree Fall",
      "Evolution - Trade-LODESTACK"},
     1,
     1},
    {"first_of_the_second_half",
     76,
     "Lodestack",
     {"# 76", "Name - Lodestack", "Kind of Quorrel - Lode Cairn", "Height - 4'10''", "Weight - 668.0 lb",
      "Descrption - A tower of magnet stones that hums in storms.  Compasses spin wildly anywhere within a mile of "
      "it.",
      "Type - Shale/Galvan",
      "Attacks - \rPebble Toss\rStatic Nip\rMagnet Pull\rScree Fall\rLVL34 Slab Slam\rLVL43 Storm Lance",
      "Evolution - None"},
     1,
     1},
    {"second_half_in_both_apostrophe_in_the_name",
     80,
     "Tam O'Brass",
     {"# 80", "Name - Tam O'Brass", "Kind of Quorrel - Brass Crab", "Height - 3'02''", "Weight - 241.7 lb",
      "Descrption - It wears a dented helmet that it found on a wreck, and it salutes every ship that passes its "
      "rock.",
      "Type - Ferric/Tide", "Attacks - \rIron Ram\rBrine Jet\rLVL20 Plate Guard\rLVL30 Anvil Drop\rLVL40 Claw Hammer",
      "Evolution - None"},
     1,
     1},
    {"second_half_karn_only",
     125,
     "Stormgander",
     {"# 125", "Name - Stormgander", "Kind of Quorrel - Arc Goose", "Height - 3'09''", "Weight - 66.0 lb",
      "Descrption - It flies straight into thunderheads and honks back at the thunder.  Its down crackles when "
      "ruffled.",
      "Type - Galvan", "Attacks - \rBeak Tap\rStatic Nip\rLVL20 Arc Jolt\rLVL32 Spark Coil\rLVL44 Thunder Maul",
      "Evolution - None"},
     0,
     1},
    {"second_half_vesh_only",
     127,
     "Twiglimb",
     {"# 127", "Name - Twiglimb", "Kind of Quorrel - Stick Bug", "Height - 4'06''", "Weight - 9.7 lb",
      "Descrption - It stands so still among the branches that birds build their nests on it.  It is careful not to "
      "mind.",
      "Type - Chitin", "Attacks - \rLeaf Nibble\rSilk Toss\rLVL21 Twig Snare\rLVL33 Still Mind\rLVL45 Mandible Snap",
      "Evolution - None"},
     1,
     0},
    {"next_to_last",
     150,
     "Glowbloom",
     {"# 150", "Name - Glowbloom", "Kind of Quorrel - Star Bloom", "Height - 3'07''", "Weight - 42.0 lb",
      "Descrption - Its petals are so bright that night gardens planted around it never see a true dark.",
      "Type - Bramble/Lumen",
      "Attacks - \rLeaf Flick\rGlass Glint\rLamp Glow\rPollen Haze\rLVL35 Halo Beam\rLVL45 Old Growth",
      "Evolution - None"},
     1,
     1},
    {"last_in_neither_edition_attacks_with_leading_blanks",
     151,
     "Aurethis",
     {"# 151", "Name - Aurethis", "Kind of Quorrel - Dawn Myth", "Height - 2'00''", "Weight - 4.0 lb",
      "Descrption - Some say it lit the first morning.  It shows itself only to those who have given up looking for "
      "it.",
      "Type - Lumen/Reverie",
      "Attacks - \rGlass Glint\r Hush Song\r LVL05 Lamp Glow\r LVL20 Mind Tickle\r LVL40 Halo Beam\r LVL60 Reverie "
      "Wave\r LVL81 Dawn of All",
      "Evolution - None"},
     0,
     0},
};

const DisplayRow& displayRow(int number) {
  for (const DisplayRow& row : kDisplayRows) {
    if (row.number == number) return row;
  }
  throw std::logic_error("no display row for entry " + std::to_string(number));
}

// `rest` with the display of `row` written over it.
Shown withDisplay(Shown rest, const DisplayRow& row) {
  rest.listIndex = static_cast<std::int16_t>(row.number - 1);
  rest.listText = row.name;
  rest.captions = row.captions;
  rest.hover = row.name;
  rest.picture = row.number;
  rest.check1 = row.check1;
  rest.check2 = row.check2;
  rest.check1Enabled = row.check1 == 1;
  rest.check2Enabled = row.check2 == 1;
  return rest;
}

class DisplayThroughList : public WindowTest, public ::testing::WithParamInterface<DisplayRow> {};

TEST_P(DisplayThroughList, ShowsTheEntryInFull) {
  const DisplayRow& row = GetParam();
  // Start from another entry, so that every write of this one shows.
  clickItem(row.number == 3 ? 3 : 2);
  const Shown before = shownOn(form);
  clickItem(row.number - 1);

  EXPECT_EQ(shownOn(form), withDisplay(before, row));
  ASSERT_NE(form.PICQuorrel.picture().image(), nullptr);
  EXPECT_TRUE(looksLikePicture(*form.PICQuorrel.picture().image(), row.number));
  EXPECT_TRUE(looksLikePicture(shownPicture(form), row.number)) << "the picture on screen";
  EXPECT_EQ(form.PICQuorrel.widget()->toolTip().toStdString(), row.name);
  EXPECT_TRUE(dialogs.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(Entries, DisplayThroughList, ::testing::ValuesIn(kDisplayRows),
                         [](const auto& info) { return std::string(info.param.test); });

using DisplayTest = WindowTest;

// Every entry shows its own data, whatever the half it is in: its number,
// name, facts and attacks each close their captions, and its own picture
// shows. How a caption is laid out, the rows above say; the edition boxes
// of every entry, version_test.cpp.
TEST_F(DisplayTest, EveryEntryOfTheCatalogueShowsItsOwnData) {
  for (const catalogue::CatalogueEntry& entry : catalogue::Catalogue::entries()) {
    SCOPED_TRACE("entry " + std::to_string(entry.number));
    form.List1.setListIndex(static_cast<std::int16_t>(entry.number - 1));
    const Shown shown = shownOn(form);
    const std::string_view ends[] = {entry.name,        entry.kind, entry.height,         entry.weight,
                                     entry.description, entry.type, entry.attacks.back(), entry.evolution};
    EXPECT_EQ(shown.captions[0], "# " + std::to_string(entry.number));
    for (std::size_t i = 0; i < std::size(ends); ++i) {
      EXPECT_TRUE(std::string_view(shown.captions[i + 1]).ends_with(ends[i]))
          << kShownLabels[i + 1] << " \"" << visible(shown.captions[i + 1]) << "\"";
    }
    std::size_t from = 0;
    for (std::string_view attack : entry.attacks) {
      from = shown.captions[7].find("\r" + std::string(attack), from);
      ASSERT_NE(from, std::string::npos) << "attack \"" << attack << "\" not in order";
    }
    EXPECT_EQ(shown.listText, entry.name);
    EXPECT_EQ(shown.hover, entry.name);
    EXPECT_EQ(shown.picture, entry.number);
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
  form.List1.setListIndex(2);  // entry 3 shown in full
  const Shown before = shownOn(form);
  ASSERT_EQ(before, shownAfterListClick(3));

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
    const DisplayRow& entry = displayRow(row.position + 1);
    std::copy(entry.captions.begin() + 1, entry.captions.end(), want.captions.begin() + 1);
    want.picture = entry.number;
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
  want.picture = row.entry.number;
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
  DataFolder data(false);
  data.writePicture(1);
  data.writePicture(3);
  if (row.content) data.writeFile(DataFolder::pictureName(number), *row.content);

  clickItem(2);
  const Shown before = shownOn(form);
  ASSERT_EQ(before, shownAfterListClick(3));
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
  EXPECT_EQ(shownOn(form), withDisplay(before, displayRow(1)));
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
