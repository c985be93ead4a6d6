#pragma once

// The process's own view of its memory, from /proc/self/status, and a
// guard that takes away root's right to read every file.

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "support/process_status.h"

namespace robustness {

using testing_support::statusKb;

// Starts the peak (VmHWM) again from the present resident size; false when
// the kernel does not allow it, and the peak then stays the lifetime's.
inline bool resetPeakMemory() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  clear.flush();
  return static_cast<bool>(clear);
}

// Root reads a file whatever its mode says; while this lives the process
// acts as an unprivileged user, so that a mode of 000 means what it says.
// Tests and CI run as root here.
class AsUnprivilegedUser {
 public:
  AsUnprivilegedUser() {
    if (geteuid() == 0) dropped_ = seteuid(kNobody) == 0;
  }
  ~AsUnprivilegedUser() {
    if (dropped_) static_cast<void>(seteuid(0));
  }
  AsUnprivilegedUser(const AsUnprivilegedUser&) = delete;
  AsUnprivilegedUser& operator=(const AsUnprivilegedUser&) = delete;

 private:
  static constexpr uid_t kNobody = 65534;
  bool dropped_ = false;
};

}  // namespace robustness
