#pragma once

// Reading back what SDL's disk driver wrote for a ramp sound: the output,
// as runs of silence and runs of consecutive ramp frames.

#include <cstdint>
#include <cstring>
#include <ostream>
#include <vector>

namespace audio::testing {

// first == last == 0 is silence; otherwise ramp frames first..last in order.
struct Piece {
  int first;
  int last;
  bool operator==(const Piece&) const = default;
};

inline constexpr Piece kSilence{0, 0};

inline std::ostream& operator<<(std::ostream& out, const Piece& p) {
  if (p == kSilence) return out << "silence";
  return out << p.first << ".." << p.last;
}

inline std::vector<Piece> pieces(const std::vector<std::uint8_t>& raw) {
  std::vector<Piece> out;
  for (std::size_t i = 0; i + 1 < raw.size(); i += 2) {
    std::int16_t v;
    std::memcpy(&v, raw.data() + i, 2);
    if (!out.empty() && (v == 0 ? out.back() == kSilence : out.back() != kSilence && v == out.back().last + 1)) {
      out.back().last = v;
    } else {
      out.push_back({v, v});
    }
  }
  return out;
}

// Frames of silence in the output before the first sound.
inline std::size_t leadingSilence(const std::vector<std::uint8_t>& raw) {
  std::size_t i = 0;
  while (i + 1 < raw.size() && raw[i] == 0 && raw[i + 1] == 0) i += 2;
  return i / 2;
}

}  // namespace audio::testing
