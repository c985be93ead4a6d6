#pragma once

// The part every bad-file case shares: the step that opens the bad file,
// measured for peak memory, run as an unprivileged user where the file is
// meant to be unreadable, and with the pipe unstuck should it wait on one.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QString>

#include <memory>
#include <string>

#include "support/data_folder.h"
#include "support/pipe_unsticker.h"
#include "support/process_memory.h"

namespace robustness {

// A data folder whose Data/ an unprivileged user can reach, so that only
// the unreadable file itself refuses them.
inline std::unique_ptr<testing_support::DataFolder> dataFolderForAnyUser() {
  auto data = std::make_unique<testing_support::DataFolder>();
  for (const QString& dir : {data->dir().path(), data->path("Data")}) chmod(QFile::encodeName(dir), 0755);
  return data;
}

// Runs `step` on the bad file at `path` and gives the peak memory's growth
// over it in `peakGrowthKb`. Fails fatally when `unreadable` and the file can
// still be read: the case would test nothing. `stuckMessage` is the failure
// when the step waited on the file until the unsticker let it go. Call it in
// ASSERT_NO_FATAL_FAILURE.
template <typename Step>
void openBadFile(const std::string& path, bool unreadable, const char* stuckMessage, Step&& step,
                 long& peakGrowthKb) {
  const bool peakReset = resetPeakMemory();
  const long residentBefore = statusKb(peakReset ? "VmRSS" : "VmHWM");
  {
    std::unique_ptr<AsUnprivilegedUser> guard;
    if (unreadable) {
      guard = std::make_unique<AsUnprivilegedUser>();
      const int fd = open(path.c_str(), O_RDONLY);
      if (fd >= 0) close(fd);
      ASSERT_LT(fd, 0) << "the file is still readable: the case would test nothing";
    }
    PipeUnsticker unsticker(path);
    step();
    EXPECT_FALSE(unsticker.finish()) << stuckMessage;
  }
  peakGrowthKb = statusKb("VmHWM") - residentBefore;
}

}  // namespace robustness
