#include "selection/name_match.h"

namespace selection {

std::string capitalised(std::string_view typed) {
  std::string result(typed);
  // ASCII only: the first byte of a multi-byte character stays as it is.
  if (!result.empty() && result[0] >= 'a' && result[0] <= 'z') {
    result[0] = static_cast<char>(result[0] - 'a' + 'A');
  }
  return result;
}

bool matchesName(std::string_view item, std::string_view typed) {
  if (typed.empty()) {
    return false;
  }
  return item == typed || item == capitalised(typed);
}

}  // namespace selection
