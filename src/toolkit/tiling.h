#pragma once

#include <QSize>

class QImage;

namespace toolkit {

// The smallest tile, cut from the top-left corner, that repeated across and
// down from 0, 0 gives back every pixel of the image; the last tile of a row
// or column may be cut short. An image that does not repeat is its own tile;
// a null image gives an empty size. Pixels compare exactly; those of an
// image of 8 bits a pixel (an indexed one) by their bytes.
QSize repeatingTile(const QImage& image);

}  // namespace toolkit
