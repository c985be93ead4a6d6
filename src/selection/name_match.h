#pragma once

#include <string>
#include <string_view>

namespace selection {

// The typed text with its first character, when an ASCII lower-case letter,
// upper-cased; "" for "".
std::string capitalised(std::string_view typed);

// True when the item equals the typed text or its capitalised form, exactly.
// The empty typed text matches nothing.
bool matchesName(std::string_view item, std::string_view typed);

}  // namespace selection
