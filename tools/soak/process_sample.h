#pragma once

// What the soak watches in its own process: resident memory, open file
// descriptors and threads, as the kernel counts them.

#include <dirent.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "support/process_status.h"

namespace soak {

struct ProcessSample {
  long residentKb = -1;  // VmRSS
  int openFds = -1;      // entries of /proc/self/fd
  int threads = -1;      // entries of /proc/self/task

  // Qt's worker pool starts threads as work comes and each holds one
  // event-loop wake-up descriptor; what is left is the program's own.
  int fdsBeyondThreads() const { return openFds - threads; }
};

using testing_support::statusKb;

inline int entriesOf(const char* folder) {
  DIR* dir = opendir(folder);
  if (dir == nullptr) return -1;
  int count = 0;
  while (const dirent* entry = readdir(dir)) {
    if (entry->d_name[0] != '.') ++count;
  }
  closedir(dir);
  return count;
}

// What each open descriptor refers to, to name the ones that stayed open.
inline std::vector<std::string> openFdTargets() {
  std::vector<std::string> targets;
  DIR* dir = opendir("/proc/self/fd");
  if (dir == nullptr) return targets;
  const std::string own = std::to_string(dirfd(dir));
  while (const dirent* entry = readdir(dir)) {
    if (entry->d_name[0] == '.' || entry->d_name == own) continue;
    char target[512];
    const std::string link = std::string("/proc/self/fd/") + entry->d_name;
    const ssize_t size = readlink(link.c_str(), target, sizeof target - 1);
    targets.push_back(std::string(entry->d_name) + " -> " + (size > 0 ? std::string(target, static_cast<std::size_t>(size)) : "?"));
  }
  closedir(dir);
  return targets;
}

inline ProcessSample sampleProcess() {
  const int fds = entriesOf("/proc/self/fd") - 1;  // less the one being read
  return {statusKb("VmRSS"), fds, entriesOf("/proc/self/task")};
}

}  // namespace soak
