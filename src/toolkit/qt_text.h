#pragma once

// Text between the logic's std::string (UTF-8) and Qt, inside the toolkit.

#include <QString>
#include <string>
#include <string_view>

namespace toolkit {

inline QString toQt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string fromQt(const QString& text) { return text.toStdString(); }

// What the screen shows for a stored caption or prompt: a CR alone (or a
// CR LF pair) is a line break. The stored text keeps its CR.
inline QString displayText(std::string_view text) {
  QString shown = toQt(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return shown;
}

}  // namespace toolkit
