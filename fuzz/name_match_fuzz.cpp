// Matching a typed name: the capitalised form changes at most the first
// byte, a match is exact but for that byte, and no typed text finds two
// names of the catalogue.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "catalogue/catalogue.h"
#include "selection/name_match.h"

namespace {

[[noreturn]] void fail(const char* what, std::string_view text) {
  std::fprintf(stderr, "%s for %zu bytes: \"%.*s\"\n", what, text.size(), static_cast<int>(text.size()), text.data());
  std::abort();
}

char upperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view typed(reinterpret_cast<const char*>(data), size);

  const std::string capital = selection::capitalised(typed);
  if (capital.size() != typed.size()) fail("the capitalised form changed length", typed);
  if (!typed.empty()) {
    if (capital[0] != upperAscii(typed[0])) fail("the first byte is not upper-cased as ASCII", typed);
    if (std::string_view(capital).substr(1) != typed.substr(1)) fail("a byte after the first changed", typed);
    if (selection::capitalised(capital) != capital) fail("capitalising twice changes it", typed);
    if (!selection::matchesName(typed, typed)) fail("a name does not match itself", typed);
    if (!selection::matchesName(capital, typed)) fail("a name does not match its lower-case start", typed);
  } else if (selection::matchesName("", typed)) {
    fail("the empty text matched", typed);
  }

  // The searches visit every name and show each that matches: at most one.
  int found = 0;
  for (std::string_view name : catalogue::Catalogue::names()) {
    if (!selection::matchesName(name, typed)) continue;
    ++found;
    if (name != typed && name != capital) fail("a name matched that is neither form", typed);
  }
  if (found > 1) fail("two names matched", typed);

  // Split in two, the halves as a list item and a typed text.
  if (size > 1) {
    const std::size_t cut = data[0] % size;
    const std::string_view item = typed.substr(0, cut);
    const std::string_view other = typed.substr(cut);
    const bool matched = selection::matchesName(item, other);
    if (matched && (item.size() != other.size() || item.substr(1) != other.substr(1))) {
      fail("a match differs beyond the first byte", typed);
    }
    if (matched && item[0] != other[0] && item[0] != upperAscii(other[0])) fail("a match differs in its first byte", typed);
  }
  return 0;
}
