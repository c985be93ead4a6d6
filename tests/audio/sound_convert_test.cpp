#include "audio/sound_convert.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace audio {
namespace {

Sound makeSound(SDL_AudioFormat format, int channels, int freq, std::vector<std::uint8_t> bytes) {
  Sound sound;
  sound.spec.format = format;
  sound.spec.channels = static_cast<Uint8>(channels);
  sound.spec.freq = freq;
  sound.bytes = std::move(bytes);
  return sound;
}

SDL_AudioSpec target(SDL_AudioFormat format, int channels, int freq) {
  SDL_AudioSpec spec{};
  spec.format = format;
  spec.channels = static_cast<Uint8>(channels);
  spec.freq = freq;
  return spec;
}

std::vector<std::int16_t> asS16(const Sound& sound) {
  std::vector<std::int16_t> samples(sound.bytes.size() / 2);
  std::memcpy(samples.data(), sound.bytes.data(), samples.size() * 2);
  return samples;
}

TEST(SoundConvert, WidensEightBitMonoToSixteenBitStereo) {
  std::vector<std::uint8_t> bytes;
  for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<std::uint8_t>(i));
  const std::optional<Sound> out = convertSound(makeSound(AUDIO_U8, 1, 8000, bytes), target(AUDIO_S16SYS, 2, 8000));
  ASSERT_TRUE(out.has_value()) << SDL_GetError();
  ASSERT_EQ(out->frames(), 256u);
  const std::vector<std::int16_t> samples = asS16(*out);
  for (int i = 0; i < 256; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(samples[2 * i], samples[2 * i + 1]);
    EXPECT_NEAR(samples[2 * i], (i - 128) * 256, 2);
  }
}

TEST(SoundConvert, ResamplesToTheDeviceRateWithNothingLostAtTheEnd) {
  std::vector<std::uint8_t> bytes;
  // A ramp longer than one 64 KiB piece of input: every output frame is
  // predictable, across the pieces too.
  for (int i = 0; i < 30000; ++i) {
    const int v = i;
    bytes.insert(bytes.end(), {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)});
  }
  const std::optional<Sound> out =
      convertSound(makeSound(AUDIO_S16LSB, 1, 8000, bytes), target(AUDIO_S16SYS, 1, 16000));
  ASSERT_TRUE(out.has_value()) << SDL_GetError();
  ASSERT_EQ(out->frames(), 60000u);
  const std::vector<std::int16_t> samples = asS16(*out);
  // Frame 2i of the output is frame i of the input, right up to the last
  // few, which the resampler blends into the silence after the sound. SDL's
  // filter is not exactly unity gain: a few hundredths of a decibel.
  for (std::size_t i = 40; i < 59960; ++i) {
    const double expected = 0.5 * static_cast<double>(i);
    ASSERT_NEAR(samples[i], expected, 2.0 + expected * 0.005) << "at " << i;
  }
}

TEST(SoundConvert, KeepsASoundAlreadyInTheDeviceFormat) {
  const std::vector<std::uint8_t> bytes = {1, 2, 3, 4, 5, 6, 7, 8};
  const std::optional<Sound> out =
      convertSound(makeSound(AUDIO_S16LSB, 2, 44100, bytes), target(AUDIO_S16LSB, 2, 44100));
  ASSERT_TRUE(out.has_value());
  EXPECT_EQ(out->bytes, bytes);
}

TEST(SoundConvert, RefusesWhatCannotBeConvertedOrWouldNotFit) {
  const struct {
    const char* name;
    Sound sound;
    SDL_AudioSpec to;
  } cases[] = {
      {"twelve channels", makeSound(AUDIO_S16LSB, 12, 8000, std::vector<std::uint8_t>(240)),
       target(AUDIO_S16SYS, 2, 8000)},
      {"no target format", makeSound(AUDIO_S16LSB, 1, 8000, std::vector<std::uint8_t>(20)), target(0, 2, 8000)},
      // 2000 frames at 1 Hz are 2000 s: 768 MB at 48 kHz in stereo floats.
      {"1 Hz to 48 kHz", makeSound(AUDIO_S16LSB, 1, 1, std::vector<std::uint8_t>(4000)),
       target(AUDIO_F32SYS, 2, 48000)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(convertSound(c.sound, c.to).has_value());
  }
}

}  // namespace
}  // namespace audio
