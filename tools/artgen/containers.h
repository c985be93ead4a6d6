#pragma once

// Writers for the indexed file formats: GIF through giflib, BMP through Qt,
// and the 4-bit ICO container, which Qt does not write, laid out here.

#include <QImage>
#include <QString>
#include <vector>

#include "quantize.h"

namespace artgen {

// GIF89a, one frame, global palette; transparentIndex < 0 writes no
// transparency at all.
bool writeGif(const QString& path, const IndexedImage& image, int transparentIndex);
// Uncompressed 8 bits per pixel, palette of image.palette.size() colours.
bool writeBmp8(const QString& path, const IndexedImage& image);

struct IconImage {
  IndexedImage colors;          // 16-colour palette
  std::vector<bool> opaque;     // row-major, true where the icon shows
};
// One ICO file holding the images at 4 bits per pixel.
bool writeIco4(const QString& path, const std::vector<IconImage>& images);

}  // namespace artgen
