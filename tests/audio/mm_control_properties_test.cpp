#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

#include "audio/mm_control.h"
#include "support/wave_bytes.h"

namespace audio {
namespace {

using Log = std::vector<std::pair<std::string, PropertyValue>>;

Log logOf(const MMControl& control) {
  Log out;
  for (const MMControl::LogEntry& entry : control.log()) out.emplace_back(entry.property, entry.value);
  return out;
}

const Log kLoadSettings = {
    {"Notify", false},
    {"Wait", true},
    {"Shareable", false},
    {"DeviceType", std::string("WaveAudio")},
    {"FileName", std::string("Data\\theme.wav")},
    {"Command", std::string("Open")},
};

class Settings : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (dir_.path() / "out.raw").c_str(), 1);
    std::filesystem::create_directory("Data");
    testing::writeFile("Data/theme.wav", testing::waveBytes({}, testing::rampSamples(800)));
  }
  testing::TempDir dir_;
};

TEST_F(Settings, ByNameAndByDispatchIdAreTheSameSettings) {
  const std::pair<int, PropertyValue> byId[] = {
      {24, false},
      {25, true},
      {26, false},
      {21, std::string("WaveAudio")},
      {22, std::string("Data\\theme.wav")},
      {23, std::string("Open")},
  };
  MMControl named;
  MMControl numbered;
  for (std::size_t i = 0; i < kLoadSettings.size(); ++i) {
    named.setProperty(kLoadSettings[i].first, kLoadSettings[i].second);
    numbered.setProperty(byId[i].first, byId[i].second);
  }
  for (const MMControl* control : {&named, &numbered}) {
    EXPECT_EQ(logOf(*control), kLoadSettings);
    EXPECT_EQ(control->openCount(), 1);
    EXPECT_EQ(control->mode(), MMControl::Mode::Stopped);
    EXPECT_EQ(control->lengthFrames(), 800u);
  }
}

TEST_F(Settings, UnknownPropertiesAndWrongTypesAreIgnored) {
  MMControl control;
  control.setProperty("FileName", std::string("Data\\theme.wav"));
  control.setProperty("Volume", true);
  control.setProperty(99, std::string("Open"));
  control.setProperty("FileName", true);  // not text: the name stays
  control.setProperty(23, false);         // a command is text
  control.setProperty("Wait", std::string("True"));
  EXPECT_EQ(logOf(control), (Log{{"FileName", std::string("Data\\theme.wav")}}));
  EXPECT_EQ(control.openCount(), 0);
  EXPECT_EQ(control.mode(), MMControl::Mode::NotOpen);

  control.setProperty("Command", std::string("Rewind"));  // no such command
  control.setProperty("Command", std::string("Open"));
  EXPECT_EQ(control.mode(), MMControl::Mode::Stopped);
}

TEST_F(Settings, AnOpenDeviceIsNotOpenedAgain) {
  MMControl control;
  for (const auto& [name, value] : kLoadSettings) control.setProperty(name, value);
  control.setProperty("Command", std::string("Play"));
  control.setProperty("Command", std::string("Open"));
  EXPECT_EQ(control.openCount(), 2);
  EXPECT_EQ(control.mode(), MMControl::Mode::Playing) << "the second Open changed the device";
}

}  // namespace
}  // namespace audio
