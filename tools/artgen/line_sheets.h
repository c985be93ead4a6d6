#pragma once

// The review sheets of whole lines: each family's stages side by side.

#include <QString>

namespace artgen {

// Writes DIR/lines-01.png, lines-02.png, ...; false when one cannot be written.
bool writeLineSheets(const QString& dir);

}  // namespace artgen
