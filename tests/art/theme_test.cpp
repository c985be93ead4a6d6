// The theme tune, decoded the way the program decodes it.

#include <gtest/gtest.h>

#include <SDL.h>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

struct Decoded {
  bool ok = false;
  SDL_AudioSpec spec{};
  std::vector<std::int16_t> samples;  // first channel
};

Decoded decode(const char* path) {
  Decoded d;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(path, &d.spec, &buffer, &length)) return d;
  d.ok = true;
  if (d.spec.format == AUDIO_S16LSB) {
    const auto* s = reinterpret_cast<const std::int16_t*>(buffer);
    for (Uint32 i = 0; i < length / 2; i += d.spec.channels) d.samples.push_back(s[i]);
  }
  SDL_FreeWAV(buffer);
  return d;
}

const Decoded& theme() {
  static const Decoded d = decode("Data/Quorreltheme.wav");
  return d;
}

TEST(Theme, IsA16BitPcmWaveOf30To60Seconds) {
  const Decoded& d = theme();
  ASSERT_TRUE(d.ok) << SDL_GetError();
  EXPECT_EQ(d.spec.format, AUDIO_S16LSB);
  EXPECT_TRUE(d.spec.freq == 22050 || d.spec.freq == 44100) << d.spec.freq;
  EXPECT_GE(d.spec.channels, 1);
  double seconds = static_cast<double>(d.samples.size()) / d.spec.freq;
  EXPECT_GE(seconds, 30.0);
  EXPECT_LE(seconds, 60.0);
}

TEST(Theme, IsHeardThroughoutAndNeverClips) {
  const Decoded& d = theme();
  ASSERT_TRUE(d.ok);
  ASSERT_FALSE(d.samples.empty());
  int peak = 0;
  for (std::int16_t s : d.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  EXPECT_LT(peak, 32767 * 0.95) << "peaks reach full scale";
  EXPECT_GT(peak, 32767 * 0.5) << "too quiet";
  // No silent stretch before the final ring-out: every second has sound.
  const std::size_t second = static_cast<std::size_t>(d.spec.freq);
  for (std::size_t start = 0; start + 3 * second < d.samples.size(); start += second) {
    double sum = 0;
    for (std::size_t i = start; i < start + second; ++i) sum += static_cast<double>(d.samples[i]) * d.samples[i];
    EXPECT_GT(std::sqrt(sum / second), 500.0) << "silence at " << start / second << " s";
  }
}

TEST(Theme, HasBassAndPercussionBesideTheMelody) {
  const Decoded& d = theme();
  ASSERT_TRUE(d.ok);
  // A low band (one-pole low-pass near 120 Hz) and a high band (the
  // sample-to-sample difference, where drums' noise lives) both carry energy.
  const double k = 1 - std::exp(-2 * 3.14159265 * 120.0 / d.spec.freq);
  double low = 0, lowEnergy = 0, highEnergy = 0, total = 0;
  for (std::size_t i = 1; i < d.samples.size(); ++i) {
    double x = d.samples[i];
    low += k * (x - low);
    lowEnergy += low * low;
    double diff = x - d.samples[i - 1];
    highEnergy += diff * diff;
    total += x * x;
  }
  EXPECT_GT(lowEnergy / total, 0.05) << "no bass";
  EXPECT_GT(highEnergy / total, 0.02) << "no percussion";
}

TEST(Theme, EndsCleanlyInSilence) {
  const Decoded& d = theme();
  ASSERT_TRUE(d.ok);
  ASSERT_GT(d.samples.size(), 1000u);
  // The last tenth of a second has faded to almost nothing and the very end is zero.
  const std::size_t tail = static_cast<std::size_t>(d.spec.freq / 10);
  int tailPeak = 0;
  for (std::size_t i = d.samples.size() - tail; i < d.samples.size(); ++i)
    tailPeak = std::max(tailPeak, std::abs(static_cast<int>(d.samples[i])));
  EXPECT_LT(tailPeak, 150);
  EXPECT_EQ(d.samples.back(), 0);
}

}  // namespace
