#pragma once

// Files that must never load, each made in place by its row.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <functional>

#include "support/wave_bytes.h"

namespace audio::testing {

struct BadFile {
  const char* name;
  std::function<void(const std::filesystem::path&)> make;  // nothing: missing
};

inline std::vector<std::uint8_t> goodWave() { return waveBytes({}, rampSamples(64)); }

inline std::vector<std::uint8_t> cut(std::vector<std::uint8_t> bytes, std::size_t size) {
  bytes.resize(size);
  return bytes;
}

inline const std::vector<BadFile>& badFiles() {
  static const std::vector<BadFile> files = {
      {"missing", [](const auto&) {}},
      {"empty", [](const auto& p) { writeFile(p, {}); }},
      {"a folder", [](const auto& p) { std::filesystem::create_directory(p); }},
      {"a pipe", [](const auto& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
      {"truncated header", [](const auto& p) { writeFile(p, cut(goodWave(), 30)); }},
      {"cut inside the samples", [](const auto& p) { writeFile(p, cut(goodWave(), 100)); }},
      {"data chunk claims 1 GiB",
       [](const auto& p) { writeFile(p, waveBytes({.dataSize = 1u << 30}, rampSamples(64))); }},
      {"RIFF and data claim 1 GiB",
       [](const auto& p) {
         writeFile(p, waveBytes({.riffSize = (1u << 30) + 36, .dataSize = 1u << 30}, rampSamples(64)));
       }},
      {"RIFF claims more than the file",
       [](const auto& p) { writeFile(p, waveBytes({.riffSize = 36 + 128 + 2}, rampSamples(64))); }},
      {"no data chunk",
       [](const auto& p) {
         std::vector<std::uint8_t> bytes = cut(goodWave(), 36);
         bytes[4] = 28;  // RIFF size without the data chunk
         writeFile(p, bytes);
       }},
      {"not a wave file",
       [](const auto& p) {
         const std::string text = "Quorrel theme, to be composed.\n";
         writeFile(p, std::vector<std::uint8_t>(text.begin(), text.end()));
       }},
      {"RIFF of another form",
       [](const auto& p) {
         std::vector<std::uint8_t> bytes = goodWave();
         std::memcpy(bytes.data() + 8, "AVI ", 4);
         writeFile(p, bytes);
       }},
      {"compressed encoding SDL lacks",
       [](const auto& p) { writeFile(p, waveBytes({.formatTag = 0x55}, rampSamples(64))); }},
      {"no channels", [](const auto& p) { writeFile(p, waveBytes({.channels = 0}, rampSamples(64))); }},
      // Nothing to play. SDL hands back no sample buffer at all for an
      // empty A-law file.
      {"no samples", [](const auto& p) { writeFile(p, waveBytes({}, {})); }},
      {"no samples, A-law", [](const auto& p) { writeFile(p, waveBytes({.formatTag = 6, .bits = 8}, {})); }},
      {"half a 16-bit frame",
       [](const auto& p) {
         writeFile(p, waveBytes({}, {0x01, 0x00, 0x02}));
       }},
      {"over 64 MiB",
       [](const auto& p) {
         // A true header over zeros: only the size limit stands in its way.
         const std::uint32_t size = (64u << 20) + 2;
         writeFile(p, waveBytes({.riffSize = size - 8, .dataSize = size - 44}, {}));
         std::filesystem::resize_file(p, size);
       }},
  };
  return files;
}

}  // namespace audio::testing
