#pragma once

// Before QApplication: whether any platform Qt is going to try can show a
// window. Qt's own answer to "none" is an abort with advice to reinstall;
// this lets the program say what is missing and end with status 1 instead.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace startup {

// An environment variable's value; nothing when it is not set (an empty
// value is set).
using Environment = std::function<std::optional<std::string>(std::string_view)>;

// What the check asks of the machine; the tests script the answers.
struct DisplayProbes {
  std::function<bool(const std::string& display)> xServerAnswers;
  std::function<bool(const std::string& socketPath)> compositorAnswers;
  std::function<bool()> waylandPluginInstalled;
};

// The platform plugins Qt 6.4 tries, in its order, for this environment and
// command line (argv without the program name): lowercased, without their
// ":arguments".
std::vector<std::string> qtPlatformOrder(const Environment& env, const std::vector<std::string>& args);

// Why none of those platforms can show a window, or nothing when one can.
// Platforms that need no server (offscreen, minimal, ...) always can.
std::optional<std::string> displayProblem(const Environment& env, const std::vector<std::string>& args,
                                          const DisplayProbes& probes);

// The one line the program prints for a problem.
std::string noDisplayMessage(const std::string& problem);

Environment processEnvironment();

// The machine's own answers. An X server that answered is kept connected
// for as long as these probes live: an X server whose last client leaves
// resets itself, and a connection made meanwhile waits for the reset (tens
// of milliseconds, under xvfb-run for one), so the probes should outlive
// the connection Qt makes next.
DisplayProbes systemProbes(const std::vector<std::string>& args);

}  // namespace startup
