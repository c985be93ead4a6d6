#pragma once

#include <QImage>

namespace artgen {

// The type chart: title banner, key of the four grades and the 15 x 15 grid
// of grades, row attacking column.
QImage chartPicture();

}  // namespace artgen
