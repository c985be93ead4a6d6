#pragma once

// Builds small wave files byte by byte, so each test can say exactly which
// header field is wrong.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace audio::testing {

struct WaveHeader {
  std::uint16_t formatTag = 1;  // PCM
  std::uint16_t channels = 1;
  std::uint32_t rate = 8000;
  std::uint16_t bits = 16;
  std::optional<std::uint32_t> riffSize = std::nullopt;  // else the true size
  std::optional<std::uint32_t> dataSize = std::nullopt;  // else the true size
};

inline void putLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

inline void putId(std::vector<std::uint8_t>& out, const char* id) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(id[i]));
}

inline std::vector<std::uint8_t> waveBytes(const WaveHeader& h, const std::vector<std::uint8_t>& samples) {
  const std::uint32_t blockAlign = std::uint32_t{h.channels} * h.bits / 8;
  std::vector<std::uint8_t> out;
  putId(out, "RIFF");
  putLe(out, h.riffSize.value_or(static_cast<std::uint32_t>(36 + samples.size())), 4);
  putId(out, "WAVE");
  putId(out, "fmt ");
  putLe(out, 16, 4);
  putLe(out, h.formatTag, 2);
  putLe(out, h.channels, 2);
  putLe(out, h.rate, 4);
  putLe(out, h.rate * blockAlign, 4);
  putLe(out, blockAlign, 2);
  putLe(out, h.bits, 2);
  putId(out, "data");
  putLe(out, h.dataSize.value_or(static_cast<std::uint32_t>(samples.size())), 4);
  out.insert(out.end(), samples.begin(), samples.end());
  return out;
}

// Mono 16-bit frames 1, 2, 3, ...: never silence, and every frame tells
// where in the sound it came from.
inline std::vector<std::uint8_t> rampSamples(std::size_t frames) {
  std::vector<std::uint8_t> out;
  for (std::size_t i = 1; i <= frames; ++i) putLe(out, static_cast<std::uint32_t>(i), 2);
  return out;
}

inline void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<std::uint8_t> readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A fresh folder, made the current directory for the life of the object.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-audio-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
  }
  ~TempDir() {
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

}  // namespace audio::testing
