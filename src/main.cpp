#include <QApplication>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "startup/command_line.h"
#include "startup/platform_check.h"
#include "windows/frm_velmora.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  // The usage and the version need no display.
  if (const auto answer = startup::answeredArguments(args)) {
    std::fputs(answer->c_str(), stdout);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
  }
  // Qt aborts when no platform it tries can connect; say what is missing
  // instead, before it gets the chance.
  std::optional<startup::DisplayProbes> probes = startup::systemProbes(args);
  if (const auto problem = startup::displayProblem(startup::processEnvironment(), args, *probes)) {
    std::fprintf(stderr, "%s\n", startup::noDisplayMessage(*problem).c_str());
    return 1;
  }
  QApplication app(argc, argv);
  probes.reset();  // Qt's own connection is up: the check's may go
  QApplication::setApplicationName("Velmora");
  // Wayland compositors match the window to its desktop entry and icon by this.
  QApplication::setDesktopFileName("example.velmora.Velmora");
  FRMVelmora form;
  form.show();
  return app.exec();
}
