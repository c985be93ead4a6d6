#pragma once

// The process's own figures from /proc/self/status, for the tests, the soak
// and the memory benchmark.

#include <fstream>
#include <sstream>
#include <string>

namespace testing_support {

// A field in kB ("VmRSS", "VmHWM"); -1 if absent.
inline long statusKb(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.compare(0, field.size() + 1, field + ":") != 0) continue;
    std::istringstream value(line.substr(field.size() + 1));
    long kb = -1;
    value >> kb;
    return kb;
  }
  return -1;
}

}  // namespace testing_support
