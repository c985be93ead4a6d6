#pragma once

// Modal message and input boxes. They go through a host that tests replace
// with a scripted one.

#include <optional>
#include <string>

namespace toolkit {

namespace style {
constexpr int kOkOnly = 0;
constexpr int kYesNo = 4;
constexpr int kCritical = 16;
constexpr int kExclamation = 48;
}  // namespace style

namespace answer {
constexpr int kOk = 1;
constexpr int kYes = 6;
constexpr int kNo = 7;
}  // namespace answer

// The application title, shown on a message box that has no title of its own.
inline constexpr const char* kAppTitle = "Velmora";

class DialogHost {
 public:
  virtual ~DialogHost() = default;
  // title is already resolved (never empty). Returns 1, 6 or 7.
  virtual int messageBox(const std::string& prompt, int style, const std::string& title) = 0;
  // The typed text on OK, nothing on Cancel.
  virtual std::optional<std::string> inputBox(const std::string& prompt, const std::string& title) = 0;
};

// Replaces the dialog host for as long as it lives (tests only).
class ScopedDialogHost {
 public:
  explicit ScopedDialogHost(DialogHost& host);
  ~ScopedDialogHost();
  ScopedDialogHost(const ScopedDialogHost&) = delete;
  ScopedDialogHost& operator=(const ScopedDialogHost&) = delete;

 private:
  DialogHost* previous_;
};

// style 0: OK; style 4: Yes and No, Yes the default; + 16 or 48 for an icon.
// An empty title gives kAppTitle. A CR in the prompt starts a new line.
int msgBox(const std::string& prompt, int style = style::kOkOnly, const std::string& title = {});

// The typed text on OK, "" on Cancel.
std::string inputBox(const std::string& prompt, const std::string& title = {});

}  // namespace toolkit
