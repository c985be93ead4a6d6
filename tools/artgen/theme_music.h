#pragma once

// The theme tune, synthesised: a lead melody, an arpeggio, a bass line and
// drums, about fifty seconds, ending on a chord that dies away to silence.

#include <QString>
#include <cstdint>
#include <vector>

namespace artgen {

constexpr int kThemeRate = 22050;

std::vector<std::int16_t> themeSamples();
// Mono 16-bit PCM in a RIFF/WAVE container.
bool writeWav(const QString& path, const std::vector<std::int16_t>& samples, int rate);

}  // namespace artgen
