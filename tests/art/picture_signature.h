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

// The same picture turned to face the other way.
QImage mirrored(const QImage& image);

// Where the drawing's lines and colour boundaries fall and which way they
// run, blind to what the colours are. The creature is the largest patch of
// the picture not joined to the white around it (so motif signs, halos and
// the ground shadow stay out, and a pale body inside its outline stays in);
// its box, centred in a square, is cut into kStructureGrid x kStructureGrid
// cells, so that the same drawing at another size or place gives the same
// cells. Each cell holds how much colour change runs in each of
// kStructureBins directions (a histogram of oriented gradients). The change
// is taken over the red, green and blue together, so a recolour that turns
// every hue by one angle barely moves it.
constexpr int kStructureGrid = 10;
constexpr int kStructureBins = 6;
using Structure = std::vector<float>;
QRect creatureBox(const QImage& image);
// The creature's own pixels, row by row: true inside that patch.
std::vector<bool> creaturePixels(const QImage& image);
Structure structure(const QImage& image);
// Cosine similarity of two structures: 1 for the same drawing in any
// colours, lower the more their lines fall in different places.
double likeness(const Structure& a, const Structure& b);

// What the comparisons of two pictures need, taken once per picture: the
// outline and the structure of the picture and of its mirror image.
struct Signature {
  Silhouette shape, mirroredShape;
  Structure lines, mirroredLines;
};
Signature signature(const QImage& image);
// The better match of `b` straight and `b` mirrored, so that a drawing
// turned to face the other way counts as the same drawing.
double outlineOverlap(const Signature& a, const Signature& b);
double structureLikeness(const Signature& a, const Signature& b);

// The creature's own drawing, compared part by part: the structure above,
// but laid over a grid measured from the creature itself (centred on its
// middle, each cell a sixth of the square root of its area) rather than
// from its box, and matched at the best of small shifts, a scale a little
// larger or smaller and either facing. A drawing with a mane, a crest or a
// cloud of breath added keeps its body's cells where they were, so the
// same sitting cat with a mane is still found; a drawing moved, resized or
// turned is the same drawing. Compared by cosine, 1 for the same drawing.
// Best taken over pictures of the creature alone (creatureAlone below).
constexpr int kAlignedGrid = 14;
constexpr int kAlignedShift = 2;  // cells either way
struct AlignedStructure {
  // Index 0 is the drawing as it is at the middle scale; every grid has
  // kAlignedShift spare cells on each side, for the shifts.
  std::vector<Structure> variants;
};
AlignedStructure alignedStructure(const QImage& image);
double alignedLikeness(const AlignedStructure& a, const AlignedStructure& b);

// The limits the creatures alone are held to: two creatures of different
// families at most this alike, so that no drawing is another's recoloured,
// with parts added or taken away; and two stages of one line (each stage
// and the next, and branches of one stage) at most this alike, so that a
// line grows rather than one drawing being made larger. Why these numbers:
// picture_silhouette_test.cpp and picture_growth_test.cpp.
constexpr double kMaxStrangerLikeness = 0.755;
constexpr double kMaxGrowthLikeness = 0.85;

// Two entries of one line whose drawings must differ: each with an entry
// of the next stage, and entries of the same stage (branches) with each
// other; line by line, in catalogue order.
struct StagePair {
  int a, b;
};
std::vector<StagePair> stagePairs();

// Entry `number` drawn by the generator with its scenery left out (plinths,
// hills, rocks and dust the drawing marks as such), at the picture's size
// on white: the creature alone.
QImage creatureAlone(int number);

// An average hash of the whole picture at 16 x 16: a bit for every cell
// darker than the mean. Compared by Hamming distance, 0 to 256.
using AverageHash = std::bitset<256>;
AverageHash averageHash(const QImage& image);

}  // namespace art_test
