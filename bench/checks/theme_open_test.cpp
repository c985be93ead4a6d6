// The theme is read and decoded on a worker while the window is built. The
// device must not be told apart from one whose open had finished at once:
// the file is held from the moment of the open, and every command and query
// waits for the worker.

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "audio/disk_output.h"
#include "audio/mm_control.h"
#include "support/wave_bytes.h"

namespace audio {
namespace {

using ::testing::ElementsAre;
using testing::kSilence;
using testing::Piece;
using Mode = MMControl::Mode;
using namespace std::chrono_literals;

constexpr int kFrames = 4000;  // half a second at 8 kHz

bool waitFor(const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + 5s;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

class ThemeOpen : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
    std::filesystem::create_directory("Data");
    testing::writeFile("Data/theme.wav", testing::waveBytes({}, testing::rampSamples(kFrames)));
  }

  static void open(MMControl& control) {
    control.setProperty("Wait", true);
    control.setProperty("DeviceType", std::string("WaveAudio"));
    control.setProperty("FileName", std::string("Data\\theme.wav"));
    control.setProperty("Command", std::string("Open"));
  }

  testing::TempDir dir_;
  std::filesystem::path output_ = dir_.path() / "out.raw";
};

TEST_F(ThemeOpen, WhatBecomesOfTheFileAfterTheOpenChangesNothingHeard) {
  struct Case {
    const char* name;
    std::function<void()> action;
  };
  const std::vector<Case> cases = {
      {"removed", [] { std::filesystem::remove("Data/theme.wav"); }},
      {"replaced under its name",
       [] {
         testing::writeFile("Data/other.wav", testing::waveBytes({}, std::vector<std::uint8_t>(200, 0)));
         std::filesystem::rename("Data/other.wav", "Data/theme.wav");
       }},
      {"its folder renamed", [] { std::filesystem::rename("Data", "Moved"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    {
      MMControl control;
      open(control);
      c.action();  // at once, while the worker may still be reading
      EXPECT_EQ(control.lengthFrames(), static_cast<std::size_t>(kFrames));
      control.setProperty("Command", std::string("Play"));
      ASSERT_TRUE(waitFor([&] { return control.mode() == Mode::Stopped; }));
      EXPECT_EQ(control.positionFrames(), static_cast<std::size_t>(kFrames));
      control.setProperty("Command", std::string("Close"));
    }
    std::vector<Piece> heard = testing::pieces(testing::readFile(output_));
    if (!heard.empty() && heard.front() == kSilence) heard.erase(heard.begin());
    EXPECT_THAT(heard, ElementsAre(Piece{1, kFrames}, kSilence));
    std::filesystem::remove_all("Data");
    std::filesystem::remove_all("Moved");
    std::filesystem::remove(output_);
  }
}

// A device destroyed while its open is still running closes what the open
// brings up, instead of leaving it to a worker that outlives it.
TEST_F(ThemeOpen, DestroyedStraightAfterTheOpenLeavesNoAudioRunning) {
  for (int i = 0; i < 5; ++i) {
    MMControl control;
    open(control);
  }
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

// Opens on several workers at once take SDL's audio one at a time.
TEST_F(ThemeOpen, DevicesOpenedTogetherAreEachOpen) {
  std::vector<std::unique_ptr<MMControl>> controls;
  for (int i = 0; i < 4; ++i) {
    controls.push_back(std::make_unique<MMControl>());
    open(*controls.back());
  }
  for (const auto& control : controls) {
    EXPECT_EQ(control->mode(), Mode::Stopped);
    EXPECT_EQ(control->lengthFrames(), static_cast<std::size_t>(kFrames));
  }
  controls.clear();
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

}  // namespace
}  // namespace audio
