#pragma once

// The number search as a table: what a typed text brings in the window.

#include <ostream>
#include <string>

namespace windows_test {

constexpr int kNoEntry = 0;    // "Quorrel not Found"
constexpr int kNoNumber = -1;  // "You Must Type a Number"

struct NumberRow {
  const char* name;
  std::string typed;
  int outcome;  // the entry shown, or kNoEntry, kNoNumber
};

inline void PrintTo(const NumberRow& row, std::ostream* os) { *os << row.name; }

}  // namespace windows_test
