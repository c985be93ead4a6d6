#pragma once

#include <exception>
#include <functional>

namespace toolkit {

class Error;

// Every event raised by the user runs through here: an error that its
// handler does not catch goes to the default error report, a modal box that
// names it, and the program keeps running.
void runEvent(const std::function<void()>& handler) noexcept;

// The default error report itself.
void reportError(const Error& error) noexcept;

}  // namespace toolkit
