#pragma once

// A process's figures from /proc/PID/status, for the tests, the soak, the
// memory benchmark and the start-up probe.

#include <fstream>
#include <sstream>
#include <string>

namespace testing_support {

// A field in kB ("VmRSS", "VmHWM") of this process, or of the one whose
// status file is named; -1 if absent.
inline long statusKb(const std::string& field, const std::string& statusFile = "/proc/self/status") {
  std::ifstream status(statusFile);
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
