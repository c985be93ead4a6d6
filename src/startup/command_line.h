#pragma once

// The arguments the program answers itself, before any display is looked
// for: a desktop program tells its usage and version without a window.

#include <optional>
#include <string>
#include <vector>

namespace startup {

// The text to print on stdout, ending in a newline, when the command line
// (argv without the program name) asks for the usage (--help, -h) or the
// version (--version): the first of them counts. Nothing for any other
// command line, which goes to Qt as it is.
std::optional<std::string> answeredArguments(const std::vector<std::string>& args);

}  // namespace startup
