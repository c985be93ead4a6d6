#include "startup/command_line.h"

namespace startup {

namespace {

constexpr const char* kUsage =
    "Usage: velmora [--help | --version] [QT-OPTION...]\n"
    "The pocket guide to the 151 Quorrel, in one window.\n"
    "\n"
    "  -h, --help     print this help and exit\n"
    "      --version  print the version and exit\n"
    "\n"
    "Every other option is Qt's, among them -platform NAME (xcb, wayland or\n"
    "offscreen) for how the window opens and -display DISPLAY for the X server\n"
    "to open it on. See velmora(6).\n";

}  // namespace

std::optional<std::string> answeredArguments(const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") return std::string(kUsage);
    if (arg == "--version") return std::string("velmora " VELMORA_VERSION "\n");
  }
  return std::nullopt;
}

}  // namespace startup
