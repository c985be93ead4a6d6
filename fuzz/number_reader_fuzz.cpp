// The number search's reading of a typed text: whatever is typed, the
// outcome is one of the three, a position names an item of the list, and
// the two readings of the text agree wherever the search relies on it.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "selection/number_reader.h"

namespace {

[[noreturn]] void fail(const char* what, std::string_view text) {
  std::fprintf(stderr, "%s for %zu bytes: \"%.*s\"\n", what, text.size(), static_cast<int>(text.size()), text.data());
  std::abort();
}

// The C library's reading of the same text, blanks around it taken off:
// both are correctly rounded, so a text of the strict form must read alike.
bool libcAgrees(std::string_view text, double value) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && text[begin] == ' ') ++begin;
  while (end > begin && text[end - 1] == ' ') --end;
  const std::string trimmed(text.substr(begin, end - begin));
  char* stop = nullptr;
  const double expected = std::strtod(trimmed.c_str(), &stop);
  return stop == trimmed.c_str() + trimmed.size() && expected == value &&
         std::signbit(expected) == std::signbit(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  using Outcome = selection::NumberSearch::Outcome;

  const std::optional<double> whole = selection::wholeNumber(text);
  if (whole) {
    if (!std::isfinite(*whole)) fail("a whole number that is not finite", text);
    if (text.find('\0') == std::string_view::npos && !libcAgrees(text, *whole)) fail("strtod reads otherwise", text);
    const double leading = selection::leadingNumber(text);
    if (!(leading == *whole)) fail("the two readings differ", text);
  }

  for (int count : {151, 1, 0}) {
    const selection::NumberSearch read = selection::readCatalogueNumber(text, count);
    switch (read.outcome) {
      case Outcome::Position:
        if (!whole) fail("a position from a text that is not a number", text);
        if (read.position < 0 || read.position >= count) fail("a position outside the list", text);
        break;
      case Outcome::NotFound:
      case Outcome::NotANumber:
        if (read.position != 0) fail("a position without a find", text);
        break;
      default:
        fail("an outcome out of range", text);
    }
    if (!whole && read.outcome != Outcome::NotANumber) fail("a text that is not a number was read", text);
  }
  return 0;
}
