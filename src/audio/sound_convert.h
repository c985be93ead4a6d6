#pragma once

// Converting a decoded sound to the format an output device asked for.

#include "audio/wave_file.h"

namespace audio {

// A converted sound is held whole in memory; a tiny file with a tiny sample
// rate must not turn into gigabytes at the device's rate.
inline constexpr std::size_t kMaxConvertedBytes = std::size_t{256} << 20;

// The sound in `target`'s freq, format and channels (the rest of `target` is
// ignored); nothing when SDL cannot convert it or it would pass the limit.
std::optional<Sound> convertSound(const Sound& sound, const SDL_AudioSpec& target);
// The same; a sound already in `target`'s format is moved, not copied.
std::optional<Sound> convertSound(Sound&& sound, const SDL_AudioSpec& target);

}  // namespace audio
