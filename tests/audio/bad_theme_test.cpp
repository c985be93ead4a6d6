// The theme music replaced by every kind of bad file: the window opens as
// usual and says nothing, the Music items do nothing, the rest of the
// window works, and memory stays bounded.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <chrono>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>

#include "audio/sdl_library.h"

#include "catalogue/catalogue.h"
#include "support/bad_bytes.h"
#include "support/bad_file_open.h"
#include "support/wave_bytes.h"
#include "support/pipe_unsticker.h"
#include "support/process_memory.h"
#include "support/window_fixture.h"
#include "support/data_folder.h"
#include "support/scripted_dialogs.h"
#include "windows/frm_velmora.h"

namespace {

using Mode = audio::MMControl::Mode;
using audio::testing::rampSamples;
using audio::testing::waveBytes;
using testing_support::DataFolder;

const QString kTheme = "Data/Quorreltheme.wav";
constexpr long kPeakGrowthLimitKb = 32 * 1024;

enum class Place { Bytes, Missing, Directory, Unreadable, NamedPipe, Socket, LinkToDevice };

struct ThemeCase {
  const char* name;
  Place place;
  QByteArray (*bytes)();
  bool opens;
  // The SDL library the device loads; a missing one is a machine without SDL.
  const char* sdlLibrary = audio::kSdlLibraryName;
};

void PrintTo(const ThemeCase& c, std::ostream* os) { *os << c.name; }

// Half a second of 16-bit mono at 8000 Hz.
QByteArray goodWave() { return robustness::qBytes(waveBytes({}, rampSamples(4000))); }

const ThemeCase kThemeCases[] = {
    {"good_wave", Place::Bytes, goodWave, true},
    {"missing", Place::Missing, nullptr, false},
    {"empty", Place::Bytes, [] { return QByteArray(); }, false},
    {"truncated_wave", Place::Bytes, [] { return goodWave().left(goodWave().size() / 2); }, false},
    {"not_a_wave", Place::Bytes, [] { return QByteArray("RIFF? no: a shopping list\r\n"); }, false},
    {"jpeg_under_wav_name", Place::Bytes, [] { return robustness::pictureBytes(Qt::darkGreen, "JPEG"); }, false},
    {"declaring_60000_channels_at_60000_hz", Place::Bytes,
     // Two frames' worth of samples.
     [] { return robustness::qBytes(waveBytes({.channels = 60000, .rate = 60000}, rampSamples(2 * 60000))); }, false},
    {"declaring_4_gib_of_samples", Place::Bytes,
     [] { return robustness::qBytes(waveBytes({.dataSize = 0xfffffff0}, rampSamples(4000))); }, false},
    // Found by fuzz_mm_control: a device opened at the file's 7 Hz took a
    // minute to close. It is a wave all the same, played resampled.
    {"rate_of_7_hz", Place::Bytes, [] { return robustness::qBytes(waveBytes({.rate = 7}, rampSamples(16))); }, true},
    // Found by fuzz_mm_control: resampling from 4.2 MHz overflowed inside
    // SDL and asked for a negative amount of memory.
    {"rate_of_4202240_hz", Place::Bytes,
     [] { return robustness::qBytes(waveBytes({.rate = 4202240}, rampSamples(16))); }, false},
    {"directory", Place::Directory, nullptr, false},
    {"no_read_permission", Place::Unreadable, goodWave, false},
    // Opening a pipe for reading waits for a writer, and reading a device
    // may never end: neither may hold up the window.
    {"named_pipe", Place::NamedPipe, nullptr, false},
    {"socket", Place::Socket, nullptr, false},
    {"link_to_endless_device", Place::LinkToDevice, nullptr, false},
    {"sdl_library_missing", Place::Bytes, goodWave, false, "libvelmora-no-such-sdl.so.0"},
};

class BadTheme : public ::testing::TestWithParam<ThemeCase> {
 protected:
  static void SetUpTestSuite() {
    data_ = robustness::dataFolderForAnyUser();
  }
  static void TearDownTestSuite() { data_.reset(); }

  void SetUp() override {
    themePath_ = QFile::encodeName(data_->path(kTheme)).toStdString();
    const ThemeCase& c = GetParam();
    switch (c.place) {
      case Place::Bytes: data_->writeFile(kTheme, c.bytes()); break;
      case Place::Missing: break;
      case Place::Directory: ASSERT_TRUE(data_->dir().mkdir(kTheme)); break;
      case Place::Unreadable:
        data_->writeFile(kTheme, c.bytes());
        ASSERT_EQ(chmod(themePath_.c_str(), 0), 0);
        break;
      case Place::NamedPipe: ASSERT_EQ(mkfifo(themePath_.c_str(), 0644), 0) << std::strerror(errno); break;
      case Place::Socket: ASSERT_TRUE(robustness::bindSocketFile(themePath_)) << std::strerror(errno); break;
      case Place::LinkToDevice: ASSERT_EQ(symlink("/dev/zero", themePath_.c_str()), 0); break;
    }
    audio::setSdlLibraryName(c.sdlLibrary);
  }

  void TearDown() override {
    audio::setSdlLibraryName(audio::kSdlLibraryName);
    data_->dir().rmdir(kTheme);
    unlink(themePath_.c_str());
  }

  static std::unique_ptr<DataFolder> data_;
  std::string themePath_;
};

std::unique_ptr<DataFolder> BadTheme::data_;

TEST_P(BadTheme, OpensSilentlyOrPlays) {
  const ThemeCase& c = GetParam();
  testing_support::ScriptedDialogHost dialogs;
  FRMVelmora form;

  long peakGrowth = 0;
  ASSERT_NO_FATAL_FAILURE(robustness::openBadFile(
      themePath_, c.place == Place::Unreadable, "opening the theme waited on it for 5 s",
      [&] {
        form.show();  // the load event opens the theme
        EXPECT_EQ(form.MMControl1.mode(), c.opens ? Mode::Stopped : Mode::NotOpen);
      },
      peakGrowth));
  RecordProperty("peak_growth_kb", static_cast<int>(peakGrowth));
  EXPECT_LT(peakGrowth, kPeakGrowthLimitKb) << "peak memory grew by " << peakGrowth << " kB";

  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.MMControl1.openCount(), 1);
  EXPECT_EQ(form.MMControl1.mode(), c.opens ? Mode::Stopped : Mode::NotOpen);

  const auto commandsStarted = std::chrono::steady_clock::now();
  windows_test::chooseMenu(form, "MNUPlay");
  EXPECT_EQ(form.MMControl1.mode(), c.opens ? Mode::Playing : Mode::NotOpen);
  windows_test::chooseMenu(form, "MNUStop");
  windows_test::chooseMenu(form, "MNURewind");
  EXPECT_EQ(form.MMControl1.mode(), c.opens ? Mode::Stopped : Mode::NotOpen);
  EXPECT_EQ(form.MMControl1.positionFrames(), 0u);

  // The rest of the window works as if the music were fine.
  windows_test::clickItem(form, 2);
  EXPECT_EQ(form.LBLName.caption(), "Name - " + std::string(catalogue::Catalogue::entry(3).name));
  EXPECT_TRUE(dialogs.calls.empty()) << "the music device spoke: " << dialogs.calls.front().prompt;

  form.close();
  EXPECT_EQ(form.MMControl1.mode(), Mode::Closed);
  // Each of those is a click the user waits for.
  EXPECT_LT(std::chrono::steady_clock::now() - commandsStarted, std::chrono::seconds(2));
}

INSTANTIATE_TEST_SUITE_P(Table, BadTheme, ::testing::ValuesIn(kThemeCases),
                         [](const ::testing::TestParamInfo<ThemeCase>& info) { return info.param.name; });

}  // namespace
