#include "audio/wave_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "audio/sdl_library.h"
#include "toolkit/regular_file.h"

namespace audio {

namespace {

std::uint32_t readLe32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}

bool hasId(const std::uint8_t* p, const char* id) { return std::memcmp(p, id, 4) == 0; }

// SDL allocates what a chunk header declares before it reads the chunk, so
// its own reading is made as strict as ours: the RIFF size bounds the chunk
// search and a short chunk is an error, not a partial sound.
void setStrictWaveHints(const SdlLibrary& sdl) {
  sdl.SetHintWithPriority(SDL_HINT_WAVE_RIFF_CHUNK_SIZE, "force", SDL_HINT_OVERRIDE);
  sdl.SetHintWithPriority(SDL_HINT_WAVE_TRUNCATION, "verystrict", SDL_HINT_OVERRIDE);
  sdl.SetHintWithPriority(SDL_HINT_WAVE_FACT_CHUNK, "ignore", SDL_HINT_OVERRIDE);
}

}  // namespace

std::size_t Sound::frameBytes() const {
  return static_cast<std::size_t>(SDL_AUDIO_BITSIZE(spec.format)) / 8 * spec.channels;
}

std::size_t Sound::frames() const {
  const std::size_t frame = frameBytes();
  return frame == 0 ? 0 : bytes.size() / frame;
}

bool waveChunksFit(const std::uint8_t* data, std::size_t size, std::uint64_t* dataOffset) {
  if (size < 12 || !hasId(data, "RIFF") || !hasId(data + 8, "WAVE")) return false;
  const std::uint64_t riffEnd = 8 + std::uint64_t{readLe32(data + 4)};
  if (riffEnd > size || riffEnd < 12) return false;

  bool haveFormat = false;
  bool haveData = false;
  std::uint64_t pos = 12;
  for (std::size_t count = 0; pos < riffEnd; ++count) {
    if (count == kMaxWaveChunks || riffEnd - pos < 8) return false;
    const std::uint64_t length = readLe32(data + pos + 4);
    const std::uint64_t end = pos + 8 + length;
    if (end > riffEnd) return false;
    haveFormat = haveFormat || hasId(data + pos, "fmt ");
    if (!haveData && hasId(data + pos, "data")) {
      haveData = true;
      if (dataOffset != nullptr) *dataOffset = pos + 8;
    }
    // The pad byte of an odd chunk may be missing at the very end.
    pos = end + (length & 1);
  }
  return haveFormat && haveData;
}

namespace {

// Decodes the wave file at `data` into `out`, whose storage is reused when
// it is large enough: a fresh buffer of megabytes costs a page fault per
// page, more than the copy itself.
bool decodeInto(const std::uint8_t* data, std::size_t size, Sound& out) {
  std::uint64_t dataOffset = 0;
  if (size > kMaxWaveFileBytes || !waveChunksFit(data, size, &dataOffset)) return false;
  const SdlLibrary* sdl = audio::sdl();
  if (sdl == nullptr) return false;
  std::unique_ptr<SDL_RWops, decltype(sdl->RWclose)> source(sdl->RWFromConstMem(data, static_cast<int>(size)),
                                                             sdl->RWclose);
  if (!source) return false;

  setStrictWaveHints(*sdl);
  Uint8* samples = nullptr;
  Uint32 length = 0;
  if (!sdl->LoadWAV_RW(source.get(), 0, &out.spec, &samples, &length)) return false;
  std::unique_ptr<Uint8, decltype(sdl->FreeWAV)> owned(samples, sdl->FreeWAV);
  source.reset();  // done with `data`, which may be out's own storage
  const std::size_t frame = out.frameBytes();
  if (frame == 0) return false;
  // Whole frames only. Storage far larger than the sound is not kept.
  const std::size_t kept = length / frame * frame;
  // No whole frame is nothing to play. SDL may then hand back no buffer.
  if (kept == 0 || samples == nullptr) return false;
  // Plain samples come out of SDL as they were in the file. Compared, not
  // assumed: a format SDL decodes or reorders keeps only its decoded copy.
  out.fileOffset.reset();
  if (dataOffset <= size && kept <= size - dataOffset && std::memcmp(data + dataOffset, samples, kept) == 0) {
    out.fileOffset = dataOffset;
  }
  if (kept < out.bytes.capacity() / 2) std::vector<std::uint8_t>().swap(out.bytes);
  out.bytes.assign(samples, samples + kept);
  return true;
}

}  // namespace

std::optional<Sound> decodeWave(const std::vector<std::uint8_t>& file) {
  Sound sound;
  if (!decodeInto(file.data(), file.size(), sound)) return std::nullopt;
  return sound;
}

std::optional<OpenWave> openWave(const std::string& path) {
  // Only a regular file: a pipe or device could block or never end.
  toolkit::RegularFile file = toolkit::openRegularFile(path.c_str());
  if (file.failure != toolkit::RegularFile::Failure::None || file.size > kMaxWaveFileBytes) return std::nullopt;
  return OpenWave{std::move(file.fd), file.size};
}

std::optional<Sound> readWave(OpenWave& file) {
  // The file is read into the sound's own buffer, which then takes the
  // decoded samples: one large buffer touched instead of two.
  Sound sound;
  sound.bytes.resize(static_cast<std::size_t>(file.size));
  // Short: an error, or cut short since the open.
  if (toolkit::readAt(file.fd.get(), sound.bytes.data(), sound.bytes.size(), 0) !=
      static_cast<ssize_t>(sound.bytes.size()))
    return std::nullopt;
  if (!decodeInto(sound.bytes.data(), sound.bytes.size(), sound)) return std::nullopt;
  return sound;
}

std::optional<Sound> loadWave(const std::string& path) {
  std::optional<OpenWave> file = openWave(path);
  if (!file) return std::nullopt;
  return readWave(*file);
}

}  // namespace audio
