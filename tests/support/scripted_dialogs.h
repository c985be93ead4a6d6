#pragma once

// A dialog host for tests: records every message and input box and answers
// from a script (OK, and Cancel for input boxes, when the script runs out).

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/dialogs.h"

namespace testing_support {

struct DialogCall {
  enum class Kind { Message, Input };
  Kind kind;
  std::string prompt;
  int style;  // message boxes only
  std::string title;
};

class ScriptedDialogHost final : public toolkit::DialogHost {
 public:
  ScriptedDialogHost() : scope_(*this) {}

  int messageBox(const std::string& prompt, int style, const std::string& title) override {
    calls.push_back({DialogCall::Kind::Message, prompt, style, title});
    if (onCall) onCall(calls.back());
    if (messageAnswers.empty()) return toolkit::answer::kOk;
    const int answer = messageAnswers.front();
    messageAnswers.pop_front();
    return answer;
  }

  std::optional<std::string> inputBox(const std::string& prompt, const std::string& title) override {
    calls.push_back({DialogCall::Kind::Input, prompt, 0, title});
    if (onCall) onCall(calls.back());
    if (inputAnswers.empty()) return std::nullopt;
    auto answer = inputAnswers.front();
    inputAnswers.pop_front();
    return answer;
  }

  std::vector<DialogCall> messages() const {
    std::vector<DialogCall> result;
    for (const auto& call : calls) {
      if (call.kind == DialogCall::Kind::Message) result.push_back(call);
    }
    return result;
  }

  std::vector<DialogCall> calls;
  std::deque<int> messageAnswers;
  std::deque<std::optional<std::string>> inputAnswers;
  std::function<void(const DialogCall&)> onCall;

 private:
  toolkit::ScopedDialogHost scope_;
};

}  // namespace testing_support
