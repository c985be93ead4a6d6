// Where an entry's description or its kind names the creature's colour, the
// picture shows it: the colour most of the creature's pixels carry, judged
// by hue and lightness from the generated picture, is the one the words
// name.

#include "described_colour.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <span>
#include <string>

#include "catalogue/catalogue.h"
#include "picture_signature.h"

namespace {

enum class Tone { Ink, White, Charcoal, Grey, Pink, Red, Brown, Orange, Sand, Amber, Yellow, Green, Blue, Purple };

const char* toneName(Tone t) {
  static constexpr std::array<const char*, 14> names{"ink",    "white", "charcoal", "grey",  "pink",
                                                     "red",    "brown", "orange",   "sand",  "amber",
                                                     "yellow", "green", "blue",     "purple"};
  return names[static_cast<std::size_t>(t)];
}

// What a viewer would call a pixel's colour.
Tone toneOf(QRgb rgb) {
  const QColor c = QColor::fromRgb(rgb).toHsv();
  const double s = c.hsvSaturationF(), v = c.valueF();
  const int h = c.hsvHue();
  if (v < 0.3) return Tone::Ink;
  if (s < 0.12 && v > 0.85) return Tone::White;
  if (s < 0.25 && v < 0.45) return Tone::Charcoal;
  if (s < 0.16 || h < 0) return Tone::Grey;
  if ((h >= 320 || h < 15) && s < 0.55 && v > 0.75) return Tone::Pink;
  if (h >= 345 || h < 15) return Tone::Red;
  if (h < 50 && v < 0.62) return Tone::Brown;
  if (h >= 25 && h < 55 && s < 0.45 && v > 0.7) return Tone::Sand;
  if (h < 30) return Tone::Orange;
  if (h < 55) return Tone::Amber;
  if (h < 70) return Tone::Yellow;
  if (h < 165) return Tone::Green;
  if (h < 255) return Tone::Blue;
  if (h < 320) return Tone::Purple;
  return Tone::Red;
}

// The tone most of the creature's own pixels have, and its share of them.
std::pair<Tone, double> dominantTone(const QImage& picture) {
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
  const std::vector<bool> mine = art_test::creaturePixels(rgb);
  std::map<Tone, int> count;
  int total = 0;
  for (int y = 0; y < rgb.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x) {
      if (!mine[static_cast<std::size_t>(y * rgb.width() + x)]) continue;
      // The paper showing between a thin creature's legs is not its colour.
      if (std::min({qRed(row[x]), qGreen(row[x]), qBlue(row[x])}) >= 250) continue;
      const Tone t = toneOf(row[x]);
      if (t == Tone::Ink) continue;
      ++count[t];
      ++total;
    }
  }
  auto best = std::max_element(count.begin(), count.end(), [](auto& a, auto& b) { return a.second < b.second; });
  if (best == count.end()) return {Tone::Ink, 0.0};
  return {best->first, static_cast<double>(best->second) / total};
}

struct Row {
  int number;
  Tone tone;
  Tone orTone;  // a second reading of the same colour words, or the same tone again
};

// One row per entry whose colour comes from its own words; the phrase is in
// the generator's table beside the colour. Amber reads from gold to a deep
// orange, as the block a mite cracks out of does.
constexpr Row kRows[] = {
    {25, Tone::White, Tone::White},     // Rime Stoat: white coat
    {29, Tone::Sand, Tone::Sand},       // Dune Gecko: pale scales match the sand
    {31, Tone::Green, Tone::Green},     // Bog Gecko: green and sticky
    {47, Tone::Green, Tone::Green},     // Ooze Slug: a sack of green ooze
    {73, Tone::Red, Tone::Red},         // Anemone: soft red tentacles
    {98, Tone::Grey, Tone::Grey},       // Storm Puff: a small grey cloud
    {124, Tone::White, Tone::White},    // Snow Hare: white fur
    {126, Tone::Orange, Tone::Orange},  // Lava Squid: arms glow orange
    {129, Tone::Pink, Tone::Pink},      // Shrimp: pink clouds
    {134, Tone::Grey, Tone::Grey},      // Geode: plain grey shell
    {136, Tone::Amber, Tone::Orange},   // Amber Mite
    {137, Tone::Amber, Tone::Amber},    // Amber Wasp: golden resin
    {147, Tone::Grey, Tone::Grey},      // Tin Kite: hammered tin
    {148, Tone::Grey, Tone::Grey},      // Tin Falcon: tin feathers
    {149, Tone::Amber, Tone::Amber},    // Lamp Bud: soft gold
};

// One row per entry whose colour comes from its kind's word, and per silent
// stage that follows such a stage (marked "follows").
constexpr Row kKindRows[] = {
    {4, Tone::Charcoal, Tone::Charcoal},    // Coal Shrew
    {5, Tone::Grey, Tone::Grey},            // Ash Badger
    {6, Tone::Charcoal, Tone::Charcoal},    // Kiln Boar, follows the coal shrew
    {18, Tone::Purple, Tone::Purple},       // Dusk Mite
    {19, Tone::Purple, Tone::Purple},       // Web Weaver, follows the dusk mite
    {20, Tone::Blue, Tone::Charcoal},       // Night Loom
    {27, Tone::Brown, Tone::Brown},         // Mud Mole
    {28, Tone::Brown, Tone::Brown},         // Delve Mole, follows the mud mole
    {30, Tone::Sand, Tone::Sand},           // Sand Skink
    {37, Tone::Charcoal, Tone::Charcoal},   // Soot Imp
    {38, Tone::Charcoal, Tone::Charcoal},   // Hearth Imp, follows the soot imp
    {48, Tone::Charcoal, Tone::Charcoal},   // Flint Crab
    {49, Tone::Grey, Tone::Grey},           // Chert Crab
    {75, Tone::Charcoal, Tone::Charcoal},   // Lodestone
    {76, Tone::Charcoal, Tone::Charcoal},   // Lode Cairn
    {80, Tone::Amber, Tone::Amber},         // Brass Crab, brass all over
    {85, Tone::Green, Tone::Green},         // Spore Puff, follows the mold shade
    {86, Tone::Green, Tone::Green},         // Mold Shade
    {108, Tone::White, Tone::Grey},         // Mist Lynx
    {116, Tone::Charcoal, Tone::Charcoal},  // Slag Imp
    {117, Tone::Charcoal, Tone::Charcoal},  // Slag Brute
    {118, Tone::Charcoal, Tone::Charcoal},  // Slag Titan
    {122, Tone::Yellow, Tone::Amber},       // Sun Lark
    {127, Tone::Brown, Tone::Brown},        // Stick Bug
    {133, Tone::Orange, Tone::Red},         // Rust Haunt, rust all over
    {151, Tone::Pink, Tone::Pink},          // Dawn Myth
};

enum class Drawn { Picture, Alone };

void expectTones(std::span<const Row> rows, Drawn drawn) {
  for (const Row& row : rows) {
    SCOPED_TRACE("entry " + std::to_string(row.number));
    const QImage picture = drawn == Drawn::Picture
                               ? art_test::generatedPictures()[static_cast<std::size_t>(row.number - 1)]
                               : art_test::creatureAlone(row.number);
    ASSERT_FALSE(picture.isNull());
    auto [tone, share] = dominantTone(picture);
    EXPECT_TRUE(tone == row.tone || tone == row.orTone)
        << "mostly " << toneName(tone) << " (" << share << "), named " << toneName(row.tone);
  }
}

TEST(DescribedColour, ThePictureShowsTheColourTheWordsName) { expectTones(kRows, Drawn::Picture); }

// The creature alone, so that a grey rock under a brass crab does not count.
TEST(DescribedColour, ThePictureShowsTheColourTheKindNames) { expectTones(kKindRows, Drawn::Alone); }

// The generator's table is the one this test checks, row for row, and each
// of its phrases is still in the description it was read from.
TEST(DescribedColour, EveryColouringPhraseIsInItsEntry) {
  std::set<int> tested;
  for (const Row& row : kRows) tested.insert(row.number);
  std::set<int> coloured;
  for (const artgen::DescribedColour& said : artgen::describedColours()) {
    coloured.insert(said.number);
    const std::string_view description = catalogue::Catalogue::entry(said.number).description;
    EXPECT_NE(description.find(said.words), std::string_view::npos)
        << "entry " << said.number << " no longer says \"" << said.words << "\"";
  }
  EXPECT_EQ(coloured, tested);
}

// Likewise for the kinds: each row's word is a whole word of its entry's
// kind, and every row of the generator's table is tested above.
TEST(DescribedColour, EveryColouringKindWordIsInItsKind) {
  std::set<int> tested;
  for (const Row& row : kKindRows) tested.insert(row.number);
  for (const artgen::DescribedColour& said : artgen::kindColours()) {
    EXPECT_EQ(tested.count(said.number), 1u) << "entry " << said.number << " is coloured by its kind, untested";
    EXPECT_FALSE(artgen::describedColour(said.number)) << "entry " << said.number << " is coloured twice";
    const std::string kind = " " + std::string(catalogue::Catalogue::entry(said.number).kind) + " ";
    EXPECT_NE(kind.find(" " + std::string(said.words) + " "), std::string::npos)
        << "entry " << said.number << "'s kind no longer says \"" << said.words << "\"";
  }
}

// The tones on colours of known answer, so that a broken reading cannot pass
// the table above.
TEST(DescribedColour, TonesGiveTheKnownAnswers) {
  const std::pair<QRgb, Tone> cases[] = {
      {qRgb(20, 20, 24), Tone::Ink},      {qRgb(240, 242, 246), Tone::White}, {qRgb(128, 130, 134), Tone::Grey},
      {qRgb(84, 80, 86), Tone::Charcoal}, {qRgb(112, 84, 58), Tone::Brown},   {qRgb(244, 150, 170), Tone::Pink},
      {qRgb(200, 40, 40), Tone::Red},     {qRgb(236, 120, 40), Tone::Orange}, {qRgb(222, 196, 146), Tone::Sand},
      {qRgb(226, 152, 36), Tone::Amber},  {qRgb(60, 150, 60), Tone::Green},   {qRgb(47, 127, 193), Tone::Blue},
      {qRgb(140, 79, 163), Tone::Purple},
  };
  for (auto [rgb, tone] : cases) EXPECT_EQ(toneOf(rgb), tone) << std::hex << rgb;
}

}  // namespace
