#pragma once

// Compact descriptions of a picture for comparing pictures with each other.

#include <QImage>
#include <QString>
#include <array>
#include <bitset>
#include <cstdint>
#include <vector>

namespace art_test {

// The generated picture file of catalogue entry `number`, from the build folder.
QString picturePath(int number);
// All of them decoded, entry 1 first; read once for every test that asks.
const std::vector<QImage>& generatedPictures();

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

// The outline a viewer sees: the picture scaled to 92 x 104 and every pixel
// darker than grey level 200 taken as the creature's.
constexpr int kSilhouetteWidth = 92;
constexpr int kSilhouetteHeight = 104;
using Silhouette = std::vector<bool>;
Silhouette silhouette(const QImage& image);
// Intersection over union, 0 to 1; 0 when both are empty.
double overlap(const Silhouette& a, const Silhouette& b);

// An average hash of the whole picture at 16 x 16: a bit for every cell
// darker than the mean. Compared by Hamming distance, 0 to 256.
using AverageHash = std::bitset<256>;
AverageHash averageHash(const QImage& image);

}  // namespace art_test
