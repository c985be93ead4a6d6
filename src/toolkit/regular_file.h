#pragma once

// Opening a file that a user can replace, shared by the toolkit and the
// audio device, which has no Qt: only a regular file is opened, and the
// open never waits. A pipe, socket or device is refused from its status
// before any open; as the path may change in between, the open itself does
// not block (O_NONBLOCK) and what it opened is checked again.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace toolkit {

// An open file descriptor, closed with its owner.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd = -1) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
      if (fd_ >= 0) ::close(fd_);
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

struct RegularFile {
  enum class Failure { None, CannotReach, NotAFile };
  FileDescriptor fd;
  std::uintmax_t size = 0;  // when opened
  Failure failure = Failure::None;
  int error = 0;  // errno, when it could not be reached
};

inline RegularFile openRegularFile(const char* path) {
  RegularFile file;
  struct stat info {};
  if (::stat(path, &info) != 0) {
    file.failure = RegularFile::Failure::CannotReach;
    file.error = errno;
    return file;
  }
  if (!S_ISREG(info.st_mode)) {
    file.failure = RegularFile::Failure::NotAFile;
    return file;
  }
  FileDescriptor fd(::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (fd.get() < 0) {
    file.failure = RegularFile::Failure::CannotReach;
    file.error = errno;
    return file;
  }
  if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    file.failure = RegularFile::Failure::NotAFile;
    return file;
  }
  file.fd = std::move(fd);
  file.size = static_cast<std::uintmax_t>(info.st_size);
  return file;
}

// Reads `count` bytes at `offset`, again after an interrupted read, until
// all are read or the file ends: how many were read, or -1 on an error.
inline ssize_t readAt(int fd, void* to, std::size_t count, off_t offset) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t got = ::pread(fd, static_cast<char*>(to) + done, count - done, offset + static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return -1;
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return static_cast<ssize_t>(done);
}

}  // namespace toolkit
