#include "audio/sound_convert.h"

#include <algorithm>
#include <memory>

#include "audio/sdl_library.h"

namespace audio {

namespace {

using Stream = std::unique_ptr<SDL_AudioStream, decltype(SdlLibrary::FreeAudioStream)>;

// Moves what the stream has converted so far to the end of `out`.
bool drain(const SdlLibrary& sdl, SDL_AudioStream* stream, std::vector<std::uint8_t>& out) {
  for (int available; (available = sdl.AudioStreamAvailable(stream)) > 0;) {
    const std::size_t old = out.size();
    if (static_cast<std::size_t>(available) > kMaxConvertedBytes - old) return false;
    out.resize(old + static_cast<std::size_t>(available));
    const int got = sdl.AudioStreamGet(stream, out.data() + old, available);
    if (got < 0) return false;
    out.resize(old + static_cast<std::size_t>(got));
    if (got == 0) break;
  }
  return true;
}

bool sameFormat(const SDL_AudioSpec& a, const SDL_AudioSpec& b) {
  return a.freq == b.freq && a.format == b.format && a.channels == b.channels;
}

}  // namespace

std::optional<Sound> convertSound(Sound&& sound, const SDL_AudioSpec& target) {
  if (!sameFormat(sound.spec, target) || sound.frameBytes() == 0 || sound.spec.freq <= 0) {
    return convertSound(static_cast<const Sound&>(sound), target);
  }
  Sound out;
  out.spec.freq = target.freq;
  out.spec.format = target.format;
  out.spec.channels = target.channels;
  out.bytes = std::move(sound.bytes);
  out.fileOffset = sound.fileOffset;
  return out;
}

std::optional<Sound> convertSound(const Sound& sound, const SDL_AudioSpec& target) {
  Sound out;
  out.spec.freq = target.freq;
  out.spec.format = target.format;
  out.spec.channels = target.channels;
  const std::size_t inFrame = sound.frameBytes();
  const std::size_t outFrame = out.frameBytes();
  if (inFrame == 0 || outFrame == 0 || sound.spec.freq <= 0 || target.freq <= 0) {
    return std::nullopt;
  }
  const auto inRate = static_cast<std::uint64_t>(sound.spec.freq);
  const auto outRate = static_cast<std::uint64_t>(target.freq);
  // frames < 2^28 and rates < 2^31, so this cannot overflow.
  const std::uint64_t outFrames = (std::uint64_t{sound.frames()} * outRate + inRate - 1) / inRate;
  if (outFrames > kMaxConvertedBytes / outFrame) return std::nullopt;
  const std::size_t outBytes = static_cast<std::size_t>(outFrames) * outFrame;

  if (sameFormat(sound.spec, target)) {
    out.bytes = sound.bytes;
    out.fileOffset = sound.fileOffset;
    return out;
  }

  const SdlLibrary* sdl = audio::sdl();
  if (sdl == nullptr) return std::nullopt;
  Stream stream(sdl->NewAudioStream(sound.spec.format, sound.spec.channels, sound.spec.freq, target.format,
                                    target.channels, target.freq),
                sdl->FreeAudioStream);
  if (!stream) return std::nullopt;
  out.bytes.reserve(outBytes);

  // In pieces of about 64 KiB in and out, so that SDL's queue never holds a
  // second whole copy: upsampled from 7 Hz, 64 KiB in would be 75 MB out.
  constexpr std::uint64_t kPieceBytes = std::uint64_t{1} << 16;
  const std::uint64_t pieceFrames =
      std::clamp<std::uint64_t>(kPieceBytes / outFrame * inRate / outRate, 1, kPieceBytes / inFrame);
  const std::size_t piece = static_cast<std::size_t>(pieceFrames) * inFrame;
  const std::size_t total = sound.frames() * inFrame;
  for (std::size_t offset = 0; offset < total; offset += piece) {
    const std::size_t length = std::min(piece, total - offset);
    if (sdl->AudioStreamPut(stream.get(), sound.bytes.data() + offset, static_cast<int>(length)) < 0 ||
        !drain(*sdl, stream.get(), out.bytes)) {
      return std::nullopt;
    }
  }
  // SDL 2.26's flush drops the resampler's last few hundred frames, so the
  // sound is followed by silence until all of it has come out, and cut there.
  if (inRate != outRate) {
    const std::vector<std::uint8_t> silence(piece, sound.spec.format == AUDIO_U8 ? 0x80 : 0);
    const std::uint64_t maxPadding = 8192 + 1024 * ((inRate + outRate - 1) / outRate);
    for (std::uint64_t padded = 0; out.bytes.size() < outBytes && padded < maxPadding; padded += pieceFrames) {
      if (sdl->AudioStreamPut(stream.get(), silence.data(), static_cast<int>(piece)) < 0 ||
          !drain(*sdl, stream.get(), out.bytes)) {
        return std::nullopt;
      }
    }
  }
  if (sdl->AudioStreamFlush(stream.get()) < 0 || !drain(*sdl, stream.get(), out.bytes)) {
    return std::nullopt;
  }
  out.bytes.resize(std::min(out.bytes.size(), outBytes) / outFrame * outFrame);
  return out;
}

}  // namespace audio
