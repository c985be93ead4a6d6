#include "audio/wave_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "audio/bad_waves.h"
#include "support/wave_bytes.h"

namespace audio {
namespace {

using testing::rampSamples;
using testing::TempDir;
using testing::waveBytes;
using testing::WaveHeader;
using testing::writeFile;

struct GoodFile {
  const char* name;
  WaveHeader header;
  std::vector<std::uint8_t> samples;
  SDL_AudioFormat format;
  std::vector<std::uint8_t> decoded;
  bool asInFile;  // the file holds the decoded bytes as they are
};

TEST(WaveFile, DecodesEachSampleFormatToItsSamples) {
  const std::vector<std::uint8_t> ramp = rampSamples(6);
  std::vector<std::uint8_t> floats(8);
  const float values[2] = {0.25f, -0.5f};
  std::memcpy(floats.data(), values, sizeof values);
  const GoodFile cases[] = {
      {"8-bit mono", {.bits = 8}, {0x80, 0x81, 0x7f, 0xff, 0x00}, AUDIO_U8, {0x80, 0x81, 0x7f, 0xff, 0x00}, true},
      {"16-bit stereo", {.channels = 2, .rate = 22050}, ramp, AUDIO_S16LSB, ramp, true},
      // SDL widens 24-bit samples into the top three bytes of 32.
      {"24-bit mono",
       {.bits = 24},
       {0x01, 0x02, 0x03, 0xff, 0xff, 0x7f},
       AUDIO_S32LSB,
       {0x00, 0x01, 0x02, 0x03, 0x00, 0xff, 0xff, 0x7f},
       false},
      {"32-bit float mono", {.formatTag = 3, .bits = 32}, floats, AUDIO_F32LSB, floats, true},
  };
  for (const GoodFile& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<Sound> sound = decodeWave(waveBytes(c.header, c.samples));
    ASSERT_TRUE(sound.has_value()) << SDL_GetError();
    EXPECT_EQ(sound->spec.format, c.format);
    EXPECT_EQ(sound->spec.channels, c.header.channels);
    EXPECT_EQ(sound->spec.freq, static_cast<int>(c.header.rate));
    EXPECT_EQ(sound->bytes, c.decoded);
    // The samples of these files begin right after the 44-byte header.
    EXPECT_EQ(sound->fileOffset, c.asInFile ? std::optional<std::uint64_t>(44) : std::nullopt);
  }
}

TEST(WaveFile, LoadsThroughThePathItIsGiven) {
  TempDir dir;
  std::filesystem::create_directory("Data");
  writeFile("Data/theme.wav", waveBytes({}, rampSamples(100)));
  const std::optional<Sound> sound = loadWave("Data/theme.wav");
  ASSERT_TRUE(sound.has_value());
  EXPECT_EQ(sound->frames(), 100u);
  EXPECT_EQ(sound->bytes, rampSamples(100));
}

TEST(WaveFile, RefusesEveryBadFile) {
  for (const testing::BadFile& bad : testing::badFiles()) {
    SCOPED_TRACE(bad.name);
    TempDir dir;
    bad.make("theme.wav");
    EXPECT_FALSE(loadWave("theme.wav").has_value());
  }
}

TEST(WaveFile, AcceptsAFileOfExactlyTheLimit) {
  TempDir dir;
  const std::uint32_t size = 64u << 20;
  writeFile("theme.wav", waveBytes({.riffSize = size - 8, .dataSize = size - 44}, {}));
  std::filesystem::resize_file("theme.wav", size);
  const std::optional<Sound> sound = loadWave("theme.wav");
  ASSERT_TRUE(sound.has_value());
  EXPECT_EQ(sound->frames(), (size - 44) / 2);
}

// Counts the largest single request SDL makes while installed.
class LargestSdlAllocation {
 public:
  LargestSdlAllocation() {
    SDL_GetMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_);
    largest_ = 0;
    SDL_SetMemoryFunctions([](std::size_t n) { return note(n), std::malloc(n); },
                           [](std::size_t n, std::size_t s) { return note(n * s), std::calloc(n, s); },
                           [](void* p, std::size_t n) { return note(n), std::realloc(p, n); }, std::free);
  }
  ~LargestSdlAllocation() { SDL_SetMemoryFunctions(malloc_, calloc_, realloc_, free_); }
  std::size_t largest() const { return largest_; }

 private:
  static void note(std::size_t n) { largest_ = std::max(largest_, n); }
  static inline std::size_t largest_ = 0;
  SDL_malloc_func malloc_;
  SDL_calloc_func calloc_;
  SDL_realloc_func realloc_;
  SDL_free_func free_;
};

TEST(WaveFile, DeclaredSizesNeverBecomeAllocations) {
  {
    // The counter sees the real data chunk of a good file...
    LargestSdlAllocation counter;
    ASSERT_TRUE(decodeWave(waveBytes({}, rampSamples(20000))).has_value());
    EXPECT_GE(counter.largest(), 40000u);
  }
  // The second one's sizes agree with each other, so SDL's own strict reading
  // would allocate its data chunk before finding the file short.
  const std::vector<std::uint8_t> claims[] = {
      waveBytes({.dataSize = 0xfffffff0u}, rampSamples(64)),
      waveBytes({.riffSize = 0xffffffd0u + 36, .dataSize = 0xffffffd0u}, rampSamples(64)),
  };
  for (const auto& file : claims) {
    // ...and none near what a lying one claims.
    LargestSdlAllocation counter;
    EXPECT_FALSE(decodeWave(file).has_value());
    EXPECT_LE(counter.largest(), file.size());
  }
}

}  // namespace
}  // namespace audio
