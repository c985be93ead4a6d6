#pragma once

// Reduces a picture to a palette for the indexed formats (GIF, 8-bit BMP,
// 4-bit icons) by median cut, without dithering so that flat areas stay flat.

#include <QImage>
#include <cstdint>
#include <vector>

namespace artgen {

struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<QRgb> palette;         // exactly the requested size
  std::vector<std::uint8_t> pixels;  // row-major, top row first
};

struct PaletteSpec {
  int size = 256;          // palette entries written
  int reserved = -1;       // an index kept out of the colours (transparency), or -1
  QRgb reservedColor = 0;  // what that entry holds
  int alphaCutoff = 128;   // pixels below this alpha take the reserved index
  std::vector<QRgb> fixed;  // when given, these colours instead of a median cut
};

IndexedImage quantize(const QImage& image, const PaletteSpec& spec);

}  // namespace artgen
