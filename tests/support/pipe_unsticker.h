#pragma once

// For the bad-file cases that put a named pipe or a socket where a file
// belongs.

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

namespace robustness {

// Leaves a socket's file at `path`, as a server that has gone leaves it:
// false, with errno set, when it cannot.
inline bool bindSocketFile(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) {
    errno = ENAMETOOLONG;
    return false;
  }
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool bound = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  const int error = errno;
  close(fd);
  errno = error;
  return bound;
}

// Unsticks a case whose open or read waits on the pipe at `path`: after a
// while it opens the pipe for writing and closes it, so that the reader gets
// to its end. Whether it had to is the test's verdict.
class PipeUnsticker {
 public:
  explicit PipeUnsticker(std::string path)
      : path_(std::move(path)), thread_([this] {
          std::unique_lock<std::mutex> lock(mutex_);
          if (done_changed_.wait_for(lock, std::chrono::seconds(5), [this] { return done_; })) return;
          had_to_ = true;
          const int fd = open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
          if (fd >= 0) close(fd);
        }) {}
  ~PipeUnsticker() { finish(); }

  // True when the case had still not finished after the wait.
  bool finish() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    done_changed_.notify_all();
    if (thread_.joinable()) thread_.join();
    return had_to_;
  }

 private:
  std::string path_;
  std::mutex mutex_;
  std::condition_variable done_changed_;
  bool done_ = false;
  std::atomic<bool> had_to_{false};
  std::thread thread_;
};

}  // namespace robustness
