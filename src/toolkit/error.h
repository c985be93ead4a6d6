#pragma once

#include <stdexcept>
#include <string>

namespace toolkit {

// A failing toolkit operation throws this: a run-time error number and a
// description meant for the user ("File not found: Data/001.jpg").
class Error : public std::runtime_error {
 public:
  Error(int number, std::string description);
  int number() const { return number_; }
  const std::string& description() const { return description_; }

 private:
  int number_;
  std::string description_;
};

namespace errors {
constexpr int kOverflow = 6;
constexpr int kOutOfMemory = 7;
constexpr int kTypeMismatch = 13;
constexpr int kFileNotFound = 53;
constexpr int kPermissionDenied = 70;
constexpr int kPathFileAccess = 75;
constexpr int kInvalidPicture = 481;
}  // namespace errors

}  // namespace toolkit
