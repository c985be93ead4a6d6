// The device on SDL's disk driver, which writes what would be heard to a
// file: 8 kHz mono, 256 frames a callback, in real time.

#include "audio/mm_control.h"
#include "audio/wave_player.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <thread>

#include "audio/bad_waves.h"
#include "audio/disk_output.h"
#include "support/wave_bytes.h"

namespace audio {
namespace {

using ::testing::ElementsAre;
using testing::kSilence;
using testing::Piece;
using testing::pieces;
using testing::TempDir;
using Mode = MMControl::Mode;
using namespace std::chrono_literals;

constexpr int kFrames = 4000;  // half a second

bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = 5s) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

class DiskDevice : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
    std::filesystem::create_directory("Data");
    testing::writeFile("Data/theme.wav", testing::waveBytes({}, testing::rampSamples(kFrames)));
  }

  // The settings the main window gives at load.
  void open() {
    control.setProperty("Notify", false);
    control.setProperty("Wait", true);
    control.setProperty("Shareable", false);
    control.setProperty("DeviceType", std::string("WaveAudio"));
    control.setProperty("FileName", std::string("Data\\theme.wav"));
    control.setProperty("Command", std::string("Open"));
  }

  void command(const char* text) { control.setProperty("Command", std::string(text)); }

  void playToTheEnd() {
    command("Play");
    ASSERT_TRUE(waitFor([&] { return control.mode() == Mode::Stopped; }));
    ASSERT_EQ(control.positionFrames(), static_cast<std::size_t>(kFrames));
  }

  // Plays on until at least one callback went out, then gives `text`.
  std::size_t interruptWith(const char* text) {
    command("Play");
    EXPECT_TRUE(waitFor([&] { return control.positionFrames() > 0; }));
    command(text);
    return control.positionFrames();
  }

  std::vector<std::uint8_t> closeAndRead() {
    std::this_thread::sleep_for(100ms);  // some silence after the last sound
    command("Close");
    return testing::readFile(output_);
  }

  // What was heard: the output less the silence before the first sound, which
  // is there only if the audio thread ran before the first Play.
  std::vector<Piece> heard() {
    std::vector<Piece> out = pieces(closeAndRead());
    if (!out.empty() && out.front() == kSilence) out.erase(out.begin());
    return out;
  }

  TempDir dir_;
  std::filesystem::path output_ = dir_.path() / "out.raw";
  MMControl control;
};

TEST_F(DiskDevice, IsSilentUntilPlayThenPlaysTheSoundOnceToItsEnd) {
  open();
  ASSERT_EQ(control.mode(), Mode::Stopped);
  EXPECT_EQ(control.positionFrames(), 0u);
  EXPECT_EQ(control.lengthFrames(), static_cast<std::size_t>(kFrames));
  std::this_thread::sleep_for(150ms);

  const auto before = std::chrono::steady_clock::now();
  command("Play");
  const auto took = std::chrono::steady_clock::now() - before;
  EXPECT_LT(took, 100ms) << "Play must return while the sound plays";
  EXPECT_EQ(control.mode(), Mode::Playing);
  playToTheEnd();

  const std::vector<std::uint8_t> out = closeAndRead();
  EXPECT_THAT(pieces(out), ElementsAre(kSilence, Piece{1, kFrames}, kSilence));
  // The paused device wrote silence while it waited (a callback is 256 frames).
  EXPECT_GE(testing::leadingSilence(out), 256u);
}

TEST_F(DiskDevice, StopKeepsThePlaceAndPlayGoesOnFromIt) {
  open();
  const int stoppedAt = static_cast<int>(interruptWith("Stop"));
  ASSERT_GT(stoppedAt, 0);
  ASSERT_LT(stoppedAt, kFrames);
  EXPECT_EQ(control.mode(), Mode::Stopped);
  std::this_thread::sleep_for(100ms);
  command("Stop");  // nothing playing: changes nothing
  EXPECT_EQ(control.positionFrames(), static_cast<std::size_t>(stoppedAt));
  playToTheEnd();

  EXPECT_THAT(heard(), ElementsAre(Piece{1, stoppedAt}, kSilence, Piece{stoppedAt + 1, kFrames}, kSilence));
}

TEST_F(DiskDevice, PrevDuringPlaybackStopsAtTheStartAndPlayBeginsThere) {
  open();
  interruptWith("Prev");
  EXPECT_EQ(control.mode(), Mode::Stopped);
  EXPECT_EQ(control.positionFrames(), 0u);
  std::this_thread::sleep_for(100ms);
  playToTheEnd();

  const std::vector<Piece> out = heard();
  ASSERT_EQ(out.size(), 4u) << ::testing::PrintToString(out);
  EXPECT_EQ(out[0].first, 1);
  EXPECT_LT(out[0].last, kFrames);
  EXPECT_THAT(out, ElementsAre(out[0], kSilence, Piece{1, kFrames}, kSilence));
}

TEST_F(DiskDevice, AtTheEndPlayIsSilentUntilPrev) {
  open();
  playToTheEnd();
  command("Play");
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(control.mode(), Mode::Stopped);
  EXPECT_EQ(control.positionFrames(), static_cast<std::size_t>(kFrames));
  command("Prev");
  EXPECT_EQ(control.positionFrames(), 0u);
  playToTheEnd();

  EXPECT_THAT(heard(), ElementsAre(Piece{1, kFrames}, kSilence, Piece{1, kFrames}, kSilence));
}

TEST_F(DiskDevice, StopAndPrevWithNothingPlayingChangeNothing) {
  open();
  command("Stop");
  command("Prev");
  command("Stop");
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(control.mode(), Mode::Stopped);
  EXPECT_EQ(control.positionFrames(), 0u);
  playToTheEnd();

  EXPECT_THAT(pieces(closeAndRead()), ElementsAre(kSilence, Piece{1, kFrames}, kSilence));
}

TEST_F(DiskDevice, WaitHoldsForTheNextCommandOnly) {
  open();  // Wait was set for the open
  command("Play");
  EXPECT_EQ(control.mode(), Mode::Playing);
  command("Stop");
  const int stoppedAt = static_cast<int>(control.positionFrames());
  ASSERT_LT(stoppedAt, kFrames);

  // Asked for once, Play does not return before the sound has ended.
  control.setProperty("Wait", true);
  command("Play");
  EXPECT_EQ(control.mode(), Mode::Stopped);
  EXPECT_EQ(control.positionFrames(), static_cast<std::size_t>(kFrames));

  if (stoppedAt == 0) {  // stopped before the first callback
    EXPECT_THAT(heard(), ElementsAre(Piece{1, kFrames}, kSilence));
  } else {
    EXPECT_THAT(heard(), ElementsAre(Piece{1, stoppedAt}, kSilence, Piece{stoppedAt + 1, kFrames}, kSilence));
  }
}

TEST_F(DiskDevice, CloseReleasesTheDeviceAndSdlAudio) {
  open();
  interruptWith("Close");
  EXPECT_EQ(control.mode(), Mode::Closed);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  const auto written = std::filesystem::file_size(output_);
  command("Play");
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(control.mode(), Mode::Closed);
  EXPECT_EQ(std::filesystem::file_size(output_), written) << "nothing plays after Close";
}

TEST_F(DiskDevice, LeavesTheProgramsSignalsAlone) {
  struct sigaction before[2], during[2];
  const int signals[2] = {SIGINT, SIGTERM};
  for (int i = 0; i < 2; ++i) sigaction(signals[i], nullptr, &before[i]);
  open();
  ASSERT_EQ(control.mode(), Mode::Stopped);
  for (int i = 0; i < 2; ++i) {
    sigaction(signals[i], nullptr, &during[i]);
    EXPECT_EQ(during[i].sa_handler, before[i].sa_handler) << "signal " << signals[i];
  }
}

TEST_F(DiskDevice, DestroyingAnOpenDeviceClosesIt) {
  {
    MMControl other;
    other.setProperty("FileName", std::string("Data\\theme.wav"));
    other.setProperty("Command", std::string("Open"));
    other.setProperty("Command", std::string("Play"));
    ASSERT_EQ(other.mode(), Mode::Playing);
  }
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

// The device takes this file's samples as they are, so they are read from
// the file as they play, not held in memory; a file cut short since the
// open then ends where it now ends.
TEST_F(DiskDevice, ASoundPlayedAsTheFileHoldsItIsReadFromTheFile) {
  {
    std::unique_ptr<WavePlayer> player = WavePlayer::open("Data/theme.wav");
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->playsFromFile());
    EXPECT_EQ(player->lengthFrames(), static_cast<std::size_t>(kFrames));
    std::filesystem::resize_file("Data/theme.wav", 44 + 2 * 1000 + 1);  // 1000 frames and half of one
    player->play();
    ASSERT_TRUE(waitFor([&] { return !player->playing(); }));
    EXPECT_EQ(player->positionFrames(), 1000u);
    player->play();  // nothing more to read: it stops at once
    ASSERT_TRUE(waitFor([&] { return !player->playing(); }));
    EXPECT_EQ(player->positionFrames(), 1000u);
    std::this_thread::sleep_for(100ms);
  }
  std::vector<Piece> out = pieces(testing::readFile(output_));
  if (!out.empty() && out.front() == kSilence) out.erase(out.begin());
  EXPECT_THAT(out, ElementsAre(Piece{1, 1000}, kSilence));
}

TEST_F(DiskDevice, ASoundThatMustBeConvertedIsHeldInMemory) {
  // 4 kHz is below any device's rate: the sound is resampled at the open.
  testing::writeFile("Data/slow.wav", testing::waveBytes({.rate = 4000}, testing::rampSamples(kFrames)));
  std::unique_ptr<WavePlayer> player = WavePlayer::open("Data/slow.wav");
  ASSERT_NE(player, nullptr);
  EXPECT_FALSE(player->playsFromFile());
  EXPECT_EQ(player->lengthFrames(), static_cast<std::size_t>(2 * kFrames));
  std::filesystem::remove("Data/slow.wav");
  player->play();
  ASSERT_TRUE(waitFor([&] { return !player->playing(); }));
  EXPECT_EQ(player->positionFrames(), static_cast<std::size_t>(2 * kFrames));
}

struct NoSound {
  const char* name;
  std::function<void(MMControl&)> make;
};

// Whatever is wrong, the open fails quietly, the three commands do nothing,
// nothing is written and SDL's audio is not left running.
TEST_F(DiskDevice, EveryFailedOpenLeavesADeviceThatDoesNothing) {
  std::vector<NoSound> cases = {
      {"no audio driver", [](MMControl&) { setenv("SDL_AUDIODRIVER", "no-such-driver", 1); }},
      {"not a wave device", [](MMControl& c) { c.setProperty("DeviceType", std::string("Sequencer")); }},
      {"twelve channels",
       [](MMControl&) {
         testing::writeFile("Data/theme.wav", testing::waveBytes({.channels = 12}, testing::rampSamples(120)));
       }},
  };
  for (const testing::BadFile& bad : testing::badFiles()) {
    cases.push_back({bad.name, [&bad](MMControl&) {
                       std::filesystem::remove("Data/theme.wav");
                       bad.make("Data/theme.wav");
                     }});
  }

  for (const NoSound& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(output_);
    std::filesystem::remove_all("Data/theme.wav");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    testing::writeFile("Data/theme.wav", testing::waveBytes({}, testing::rampSamples(kFrames)));
    control.setProperty("DeviceType", std::string("WaveAudio"));
    c.make(control);
    control.setProperty("FileName", std::string("Data\\theme.wav"));
    const int opensBefore = control.openCount();
    command("Open");
    EXPECT_EQ(control.openCount(), opensBefore + 1);
    EXPECT_EQ(control.mode(), Mode::NotOpen);
    for (const char* text : {"Play", "Stop", "Play", "Prev"}) command(text);
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(control.mode(), Mode::NotOpen);
    EXPECT_EQ(control.lengthFrames(), 0u);
    EXPECT_FALSE(std::filesystem::exists(output_)) << "no device was opened";
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  }
}

// A pipe that the disk driver writes into and the test reads, the way a
// sound server takes a client's sound: when the reading end is closed, the
// driver's next write fails and SDL takes the device for lost.
// A server can also hang, or vanish without the driver noticing (SDL's
// PipeWire driver never does): the device just stops calling back. Once the
// pipe stops being read, the driver's writes fill it and then block.
class PipeServer {
 public:
  explicit PipeServer(const std::filesystem::path& path) {
    // The driver's threads block SIGPIPE; should a write land elsewhere, it
    // must fail, not end the test.
    struct sigaction ignore{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &savedSigpipe_);
    EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
    // Opened first and without waiting, so that the driver's open of the
    // writing end does not wait for a reader.
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
    EXPECT_GE(fd_, 0);
    fcntl(fd_, F_SETPIPE_SZ, 4096);  // the smallest: a hang comes soon
    reader_ = std::thread([this] {
      while (!ending_) {
        if (!hanging_) drain(10);
        else std::this_thread::sleep_for(10ms);
      }
      if (!hanging_) drain(0);
      ::close(fd_);
    });
  }
  ~PipeServer() {
    goAway();
    sigaction(SIGPIPE, &savedSigpipe_, nullptr);
  }
  PipeServer(const PipeServer&) = delete;
  PipeServer& operator=(const PipeServer&) = delete;

  // Stops reading, the pipe left open.
  void hang() { hanging_ = true; }
  // Closes the reading end; what was read until then.
  std::vector<std::uint8_t> goAway() {
    ending_ = true;
    if (reader_.joinable()) reader_.join();
    return received_;
  }

 private:
  void drain(int waitMs) {
    pollfd ready{fd_, POLLIN, 0};
    if (poll(&ready, 1, waitMs) <= 0) return;
    std::uint8_t buffer[4096];
    ssize_t got;
    while ((got = ::read(fd_, buffer, sizeof buffer)) > 0) received_.insert(received_.end(), buffer, buffer + got);
    if (got == 0 && waitMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(waitMs));  // no writer yet
  }

  struct sigaction savedSigpipe_{};
  int fd_ = -1;
  std::atomic<bool> ending_ = false;
  std::atomic<bool> hanging_ = false;
  std::vector<std::uint8_t> received_;
  std::thread reader_;
};

// The output goes away mid-play and comes back: the loss stops the sound
// where it was cut off; while no driver answers, the commands do nothing
// and return at once; once one answers, Play opens the device again and
// goes on from the cut, still from the file the open holds, and Prev then
// Play starts from the beginning.
TEST_F(DiskDevice, ALostDeviceIsOpenedAgainByPlayAndGoesOnFromTheCut) {
  constexpr int kLong = 16000;  // two seconds: room for the driver's buffered writes
  testing::writeFile("Data/theme.wav", testing::waveBytes({}, testing::rampSamples(kLong)));
  const std::filesystem::path pipePath = dir_.path() / "server";
  PipeServer server(pipePath);
  setenv("SDL_DISKAUDIOFILE", pipePath.c_str(), 1);
  open();
  ASSERT_EQ(control.mode(), Mode::Stopped);
  std::filesystem::remove("Data/theme.wav");

  command("Play");
  // Past the driver's first few buffered writes, so that some sound reached
  // the pipe before it goes.
  ASSERT_TRUE(waitFor([&] { return control.positionFrames() > 2600; }));
  std::vector<Piece> beforeLoss = pieces(server.goAway());
  if (!beforeLoss.empty() && beforeLoss.front() == kSilence) beforeLoss.erase(beforeLoss.begin());
  ASSERT_TRUE(waitFor([&] { return control.mode() == Mode::Stopped; })) << "the loss did not stop the sound";
  const int cut = static_cast<int>(control.positionFrames());
  ASSERT_LT(cut, kLong);
  ASSERT_EQ(beforeLoss.size(), 1u) << ::testing::PrintToString(beforeLoss);
  EXPECT_EQ(beforeLoss[0].first, 1);
  EXPECT_LE(beforeLoss[0].last, cut) << "heard up to the cut at most";
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(control.positionFrames(), static_cast<std::size_t>(cut)) << "a lost device runs the sound on unheard";

  // No driver answers: nothing plays and nothing waits, Wait included.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  const auto before = std::chrono::steady_clock::now();
  command("Play");
  command("Stop");
  control.setProperty("Wait", true);
  command("Play");
  EXPECT_LT(std::chrono::steady_clock::now() - before, 200ms);
  EXPECT_EQ(control.mode(), Mode::Stopped);
  EXPECT_EQ(control.positionFrames(), static_cast<std::size_t>(cut));
  EXPECT_EQ(control.lengthFrames(), static_cast<std::size_t>(kLong));
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "a reopen that failed left SDL's audio running";

  // The output is back.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
  command("Play");
  EXPECT_EQ(control.mode(), Mode::Playing);
  ASSERT_TRUE(waitFor([&] { return control.positionFrames() >= static_cast<std::size_t>(cut) + 512; }));
  command("Stop");
  const int stoppedAt = static_cast<int>(control.positionFrames());
  command("Prev");
  ASSERT_EQ(control.positionFrames(), 0u);
  std::this_thread::sleep_for(100ms);
  const int secondStop = static_cast<int>(interruptWith("Stop"));
  EXPECT_THAT(heard(), ElementsAre(Piece{cut + 1, stoppedAt}, kSilence, Piece{1, secondStop}, kSilence));
}

// The output hangs, SDL none the wiser: while playing, the sound stops where
// the callbacks stopped; stopped, the hang shows only once Play runs the
// device again. Either way Play opens the device again and goes on from
// there.
TEST_F(DiskDevice, ADeviceThatStopsCallingBackIsOpenedAgainByPlay) {
  constexpr int kLong = 16000;
  for (const bool playingAtTheHang : {true, false}) {
    SCOPED_TRACE(playingAtTheHang ? "hangs while playing" : "hangs while stopped");
    testing::writeFile("Data/theme.wav", testing::waveBytes({}, testing::rampSamples(kLong)));
    std::filesystem::remove(output_);
    const std::filesystem::path pipePath = dir_.path() / "server";
    std::filesystem::remove(pipePath);
    PipeServer server(pipePath);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", pipePath.c_str(), 1);
    open();
    ASSERT_EQ(control.mode(), Mode::Stopped);
    command("Play");
    ASSERT_TRUE(waitFor([&] { return control.positionFrames() > 1000; }));
    if (!playingAtTheHang) command("Stop");
    server.hang();
    // Long enough for the pipe and the driver's buffer to fill.
    std::this_thread::sleep_for(1200ms);
    const int cut = static_cast<int>(control.positionFrames());
    ASSERT_LT(cut, kLong);
    EXPECT_EQ(control.mode(), Mode::Stopped) << "nothing is heard from a device that hangs";
    std::this_thread::sleep_for(100ms);
    ASSERT_EQ(control.positionFrames(), static_cast<std::size_t>(cut)) << "the device did not hang";

    // Closing the hung device waits for its thread, which the server's end
    // lets go; the end must come after Play has seen the hang by itself.
    setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
    std::thread ending([&] {
      std::this_thread::sleep_for(600ms);
      server.goAway();
    });
    command("Play");
    ending.join();
    EXPECT_EQ(control.mode(), Mode::Playing);
    ASSERT_TRUE(waitFor([&] { return control.positionFrames() >= static_cast<std::size_t>(cut) + 512; }));
    const int stoppedAt = static_cast<int>(interruptWith("Stop"));
    EXPECT_THAT(heard(), ElementsAre(Piece{cut + 1, stoppedAt}, kSilence));
  }
}

}  // namespace
}  // namespace audio
