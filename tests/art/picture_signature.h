#pragma once

// Compact descriptions of a picture for comparing pictures with each other.

#include <QImage>
#include <array>
#include <cstdint>

namespace art_test {

// A difference hash of the drawing's light and shade, taken over the box
// the drawing fills: 64 bits, compared by Hamming distance. Recolouring or
// resizing the same drawing barely changes it.
std::uint64_t differenceHash(const QImage& image);
int hamming(std::uint64_t a, std::uint64_t b);

// The share of the creature's pixels (the non-white ones) in each of 64
// colour bins; compared by L1 distance, 0 to 2.
using ColourHistogram = std::array<double, 64>;
ColourHistogram colourHistogram(const QImage& image);
double distance(const ColourHistogram& a, const ColourHistogram& b);

}  // namespace art_test
