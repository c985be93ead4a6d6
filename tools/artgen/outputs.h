#pragma once

#include <QString>

namespace artgen {

// Writes every generated file under `dir`: Data/ (pictures and theme),
// resources/ (layout images and icons compiled into the program) and
// icons/ (desktop icons). Reports each failure on stderr.
bool writeAll(const QString& dir);

}  // namespace artgen
