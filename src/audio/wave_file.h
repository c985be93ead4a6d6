#pragma once

// Reading a wave file into memory, with its declared sizes checked first.

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/regular_file.h"

namespace audio {

// Decoded interleaved samples and their format (freq, format, channels).
struct Sound {
  SDL_AudioSpec spec{};
  std::vector<std::uint8_t> bytes;
  // Where the file holds exactly these bytes, when it does: such a sound,
  // if the device takes it as it is, can be played from the file.
  std::optional<std::uint64_t> fileOffset;

  std::size_t frameBytes() const;
  std::size_t frames() const;
};

// Anything bigger is not our theme music; refused before a byte is read.
inline constexpr std::size_t kMaxWaveFileBytes = std::size_t{64} << 20;
// Enough for any real file; stops a file made of empty chunks.
inline constexpr std::size_t kMaxWaveChunks = 10000;

// True when the RIFF header and every chunk it declares lie inside the
// `size` bytes at `data`, and both a "fmt " and a "data" chunk are there;
// `dataOffset`, when given, then holds where the first data chunk's bytes
// begin.
bool waveChunksFit(const std::uint8_t* data, std::size_t size, std::uint64_t* dataOffset = nullptr);

// Decodes a whole wave file held in memory; nothing when it is not a
// wave file SDL can decode, or is truncated or malformed.
std::optional<Sound> decodeWave(const std::vector<std::uint8_t>& file);

using toolkit::FileDescriptor;

// A regular file opened for reading, with the size it had when opened.
struct OpenWave {
  FileDescriptor fd;
  std::uintmax_t size = 0;
};

// Opens the regular file at `path` (an OS path); nothing when it is not
// one or is too big. The open never blocks: a pipe, socket or device put
// there, even between a check and the open, is refused once opened.
std::optional<OpenWave> openWave(const std::string& path);

// Reads and decodes an opened file.
std::optional<Sound> readWave(OpenWave& file);

// openWave, then readWave.
std::optional<Sound> loadWave(const std::string& path);

}  // namespace audio
