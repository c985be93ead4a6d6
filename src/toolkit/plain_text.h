#pragma once

// Text rules shared by the toolkit and the audio device, which has no Qt:
// how a stored path is mapped, and how names are compared without regard
// to letter case.

#include <algorithm>
#include <string>
#include <string_view>

namespace toolkit {

// "Data\001.jpg" -> "Data/001.jpg". The one place where a stored backslash
// becomes the platform's separator.
inline std::string mapPath(std::string_view path) {
  std::string mapped(path);
  std::replace(mapped.begin(), mapped.end(), '\\', '/');
  return mapped;
}

// Equal but for the case of ASCII letters.
inline bool equalIgnoringCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace toolkit
