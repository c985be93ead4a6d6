#pragma once

#include <QImage>

namespace artgen {

// The type chart: title banner, key of the four grades and the 15 x 15 grid
// of grades, row attacking column.
// At a density of 2 the same drawing with twice the pixels each way.
QImage chartPicture(int density = 1);

}  // namespace artgen
