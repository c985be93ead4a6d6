#include "toolkit/events.h"

#include <new>
#include <string>

#include "toolkit/dialogs.h"
#include "toolkit/error.h"
#include "toolkit/runtime.h"

namespace toolkit {

void reportError(const Error& error) noexcept {
  try {
    msgBox("Run-time error '" + std::to_string(error.number()) + "':\r\r" + error.description(),
           style::kCritical, kAppTitle);
  } catch (...) {
    // Nothing is left to report with; the program goes on.
  }
}

void runEvent(const std::function<void()>& handler) noexcept {
  if (!handler) return;
  try {
    handler();
  } catch (const Error& error) {
    reportError(error);
  } catch (const ProgramEnded&) {
    // A test's stand-in for the end of the program.
  } catch (const std::bad_alloc&) {
    reportError(Error(errors::kOutOfMemory, "Out of memory"));
  } catch (const std::exception& error) {
    reportError(Error(51, std::string("Internal error: ") + error.what()));
  } catch (...) {
    reportError(Error(51, "Internal error"));
  }
}

}  // namespace toolkit
