// The theme music as the main window drives it: the settings at load, one
// open, the Music menu, the close on unload, and silence on bad files.

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "audio/bad_waves.h"
#include "support/wave_bytes.h"
#include "support/data_folder.h"
#include "support/scripted_dialogs.h"
#include "support/window_fixture.h"
#include "windows/frm_velmora.h"

namespace {

using audio::MMControl;
using audio::PropertyValue;
using testing_support::DataFolder;
using testing_support::ScriptedDialogHost;

// A second of a ramp at 8 kHz: long enough to be playing while we look.
std::vector<std::uint8_t> themeBytes() {
  return audio::testing::waveBytes({}, audio::testing::rampSamples(8000));
}

using windows_test::chooseMenu;

class ThemeWindowTest : public ::testing::Test {
 protected:
  void writeTheme(const std::vector<std::uint8_t>& bytes) {
    audio::testing::writeFile(data_.path("Data/Quorreltheme.wav").toStdString(), bytes);
  }
  DataFolder data_{false};
  ScriptedDialogHost dialogs_;
};

TEST_F(ThemeWindowTest, LoadSetsTheSixPropertiesInOrderAndOpensOnce) {
  writeTheme(themeBytes());
  FRMVelmora form;
  EXPECT_EQ(form.MMControl1.openCount(), 0) << "nothing opens before the window loads";
  form.show();
  form.show();

  const std::vector<std::pair<std::string, PropertyValue>> expected{
      {"Notify", false},
      {"Wait", true},
      {"Shareable", false},
      {"DeviceType", std::string("WaveAudio")},
      {"FileName", std::string("Data\\Quorreltheme.wav")},
      {"Command", std::string("Open")},
  };
  const auto& log = form.MMControl1.log();
  ASSERT_EQ(log.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(log[i].property, expected[i].first) << "setting " << i;
    EXPECT_EQ(log[i].value, expected[i].second) << "setting " << i;
  }
  EXPECT_EQ(form.MMControl1.openCount(), 1);
  EXPECT_EQ(form.MMControl1.mode(), MMControl::Mode::Stopped) << "open, and silent until Play";
  EXPECT_EQ(form.MMControl1.positionFrames(), 0u);
  EXPECT_TRUE(dialogs_.calls.empty());
}

TEST_F(ThemeWindowTest, MusicMenuPlaysStopsAndRewinds) {
  writeTheme(themeBytes());
  FRMVelmora form;
  form.show();

  chooseMenu(form, "MNUPlay");
  EXPECT_EQ(form.MMControl1.mode(), MMControl::Mode::Playing) << "Play returns at once, still playing";
  const auto started = std::chrono::steady_clock::now();
  while (form.MMControl1.positionFrames() == 0 && std::chrono::steady_clock::now() - started < std::chrono::seconds(3)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  chooseMenu(form, "MNUStop");
  EXPECT_EQ(form.MMControl1.mode(), MMControl::Mode::Stopped);
  const std::size_t stoppedAt = form.MMControl1.positionFrames();
  EXPECT_GT(stoppedAt, 0u) << "the sound advanced while playing";
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(form.MMControl1.positionFrames(), stoppedAt) << "Stop keeps the position";

  chooseMenu(form, "MNURewind");
  EXPECT_EQ(form.MMControl1.mode(), MMControl::Mode::Stopped);
  EXPECT_EQ(form.MMControl1.positionFrames(), 0u);
  EXPECT_TRUE(dialogs_.calls.empty());
}

TEST_F(ThemeWindowTest, ClosingTheWindowClosesTheDevice) {
  writeTheme(themeBytes());
  FRMVelmora form;
  form.show();
  chooseMenu(form, "MNUPlay");
  form.close();
  EXPECT_FALSE(form.isVisible());
  ASSERT_FALSE(form.MMControl1.log().empty());
  EXPECT_EQ(form.MMControl1.log().back().property, "Command");
  EXPECT_EQ(form.MMControl1.log().back().value, PropertyValue(std::string("Close")));
  EXPECT_EQ(form.MMControl1.mode(), MMControl::Mode::Closed);
}

// Each bad theme: the window opens, nothing is said, the Music items do
// nothing.
TEST_F(ThemeWindowTest, BadThemeFilesAreSilent) {
  for (const auto& bad : audio::testing::badFiles()) {
    SCOPED_TRACE(bad.name);
    const std::filesystem::path theme = data_.path("Data/Quorreltheme.wav").toStdString();
    std::filesystem::remove_all(theme);
    bad.make(theme);
    FRMVelmora form;
    form.show();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.MMControl1.openCount(), 1);
    EXPECT_EQ(form.MMControl1.mode(), MMControl::Mode::NotOpen);
    for (const char* item : {"MNUPlay", "MNUStop", "MNURewind"}) {
      chooseMenu(form, item);
      EXPECT_EQ(form.MMControl1.mode(), MMControl::Mode::NotOpen) << item;
    }
    EXPECT_TRUE(dialogs_.calls.empty());
    std::filesystem::remove_all(theme);
  }
}

// SDL's disk driver, writing the device's output to `output`, while this
// lives; the dummy driver the other cases use after.
class DiskAudio {
 public:
  explicit DiskAudio(const std::filesystem::path& output) {
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", output.c_str());
  }
  ~DiskAudio() {
    qputenv("SDL_AUDIODRIVER", "dummy");
    qunsetenv("SDL_DISKAUDIOFILE");
  }
  DiskAudio(const DiskAudio&) = delete;
  DiskAudio& operator=(const DiskAudio&) = delete;
};

// The theme's open waits for the window's first paint, then goes ahead by
// itself, with no command to wake it. SDL's disk driver creates its output
// file when the device opens, which tells how far the open got without
// asking the control (any query would release the open and wait for it).
TEST_F(ThemeWindowTest, TheOpenWaitsForTheFirstPaintThenRunsByItself) {
  writeTheme(themeBytes());
  const std::filesystem::path output = data_.path("device.raw").toStdString();
  const DiskAudio disk(output);
  FRMVelmora form;
  form.show();  // the load event gives "Open"; nothing painted yet
  EXPECT_EQ(form.MMControl1.openCount(), 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_FALSE(std::filesystem::exists(output)) << "the device opened before the window was painted";
  EXPECT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(output); }, 5000))
      << "the device did not open after the first paint";
  EXPECT_EQ(form.MMControl1.mode(), MMControl::Mode::Stopped);
}

// Closed before the window was painted, the held open is dropped: the
// device is never opened only to be closed.
TEST_F(ThemeWindowTest, ACloseBeforeTheFirstPaintNeverOpensTheDevice) {
  writeTheme(themeBytes());
  const std::filesystem::path output = data_.path("device.raw").toStdString();
  const DiskAudio disk(output);
  FRMVelmora form;
  form.show();  // the load event gives "Open"; nothing painted yet
  form.MMControl1.setProperty("Command", std::string("Close"));
  EXPECT_EQ(form.MMControl1.mode(), MMControl::Mode::Closed);
  QApplication::processEvents();  // the first paint, which releases nothing now
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_FALSE(std::filesystem::exists(output)) << "the device was opened to be closed";
}

TEST_F(ThemeWindowTest, NoAudioDeviceIsSilentToo) {
  writeTheme(themeBytes());
  qputenv("SDL_AUDIODRIVER", "no-such-driver");
  {
    FRMVelmora form;
    form.show();
    EXPECT_EQ(form.MMControl1.mode(), MMControl::Mode::NotOpen);
    chooseMenu(form, "MNUPlay");
    EXPECT_EQ(form.MMControl1.mode(), MMControl::Mode::NotOpen);
    EXPECT_TRUE(dialogs_.calls.empty());
  }
  qputenv("SDL_AUDIODRIVER", "dummy");
}

}  // namespace
