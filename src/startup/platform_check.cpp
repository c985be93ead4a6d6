#include "startup/platform_check.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QDir>
#include <QLibraryInfo>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace startup {
namespace {

std::string lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  for (;;) {
    const auto end = text.find(separator, start);
    parts.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

// The value after OPTION on the command line; Qt takes "--name" for "-name".
std::optional<std::string> argumentValue(const std::vector<std::string>& args, std::string_view option) {
  std::optional<std::string> value;
  for (std::size_t i = 0; i + 1 < args.size(); ++i) {
    std::string_view arg = args[i];
    if (arg.substr(0, 2) == "--") arg.remove_prefix(1);
    if (arg == option) value = args[i + 1];
  }
  return value;
}

bool isWayland(const std::string& platform) { return platform.rfind("wayland", 0) == 0; }

// Where libwayland looks for the compositor, or why it cannot.
struct WaylandSocket {
  std::string path;
  std::string problem;
};

WaylandSocket waylandSocket(const Environment& env) {
  const std::string name = env("WAYLAND_DISPLAY").value_or("wayland-0");
  if (!name.empty() && name.front() == '/') return {name, {}};
  // libwayland takes only an absolute runtime folder.
  const auto runtime = env("XDG_RUNTIME_DIR");
  if (!runtime || runtime->empty() || runtime->front() != '/')
    return {{}, "XDG_RUNTIME_DIR is not set to a folder, so no Wayland compositor can be found"};
  return {*runtime + "/" + name, {}};
}

std::optional<std::string> waylandProblem(const Environment& env, const DisplayProbes& probes) {
  if (!probes.waylandPluginInstalled()) return "Qt's Wayland platform plugin is not installed (qt6-wayland)";
  // A compositor that started us hands over its connection ready-made.
  if (env("WAYLAND_SOCKET")) return std::nullopt;
  const WaylandSocket socket = waylandSocket(env);
  if (!socket.problem.empty()) return socket.problem;
  if (probes.compositorAnswers(socket.path)) return std::nullopt;
  return "no Wayland compositor answers at " + socket.path;
}

std::optional<std::string> xcbProblem(const Environment& env, const std::vector<std::string>& args,
                                      const DisplayProbes& probes) {
  const std::string display = argumentValue(args, "-display").value_or(env("DISPLAY").value_or(""));
  if (display.empty()) return std::string("DISPLAY is not set");
  if (probes.xServerAnswers(display)) return std::nullopt;
  return "no X server answers on DISPLAY " + display;
}

}  // namespace

std::vector<std::string> qtPlatformOrder(const Environment& env, const std::vector<std::string>& args) {
  // Debian builds Qt with xcb as its default; a Wayland session puts
  // wayland before it.
  std::string names = "xcb";
  if (env("WAYLAND_DISPLAY") || env("XDG_SESSION_TYPE") == "wayland") names = "wayland;xcb";
  if (const auto chosen = env("QT_QPA_PLATFORM"); chosen && !chosen->empty()) names = *chosen;
  if (const auto chosen = argumentValue(args, "-platform")) names = *chosen;

  std::vector<std::string> order;
  for (const std::string& entry : split(names, ';')) {
    std::string name = lowered(split(entry, ':').front());
    if (!name.empty()) order.push_back(std::move(name));
  }
  return order;
}

std::optional<std::string> displayProblem(const Environment& env, const std::vector<std::string>& args,
                                          const DisplayProbes& probes) {
  const std::vector<std::string> order = qtPlatformOrder(env, args);
  // Qt falls back to the next platform in the list when one fails.
  std::string problems;
  for (const std::string& platform : order) {
    std::optional<std::string> problem;
    if (platform == "xcb") {
      problem = xcbProblem(env, args, probes);
    } else if (isWayland(platform)) {
      problem = waylandProblem(env, probes);
    }
    if (!problem) return std::nullopt;
    if (!problems.empty()) problems += ", and ";
    problems += *problem;
  }
  if (order.empty()) return std::nullopt;
  return problems;
}

std::string noDisplayMessage(const std::string& problem) {
  return "velmora: no display to show the window on (" + problem +
         "); run it in a desktop session, or under xvfb-run: xvfb-run velmora";
}

Environment processEnvironment() {
  return [](std::string_view name) -> std::optional<std::string> {
    const char* value = std::getenv(std::string(name).c_str());
    if (!value) return std::nullopt;
    return std::string(value);
  };
}

DisplayProbes systemProbes(const std::vector<std::string>& args) {
  DisplayProbes probes;
  using Connection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;
  auto kept = std::make_shared<std::vector<Connection>>();
  probes.xServerAnswers = [kept](const std::string& display) {
    Connection connection(xcb_connect(display.c_str(), nullptr), &xcb_disconnect);
    const bool answers = xcb_connection_has_error(connection.get()) == 0;
    if (answers) kept->push_back(std::move(connection));
    return answers;
  };
  probes.compositorAnswers = [](const std::string& path) {
    sockaddr_un address{};
    if (path.size() >= sizeof address.sun_path) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool answers = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return answers;
  };
  // Looked for only when Wayland is among the platforms to try. Qt looks
  // in the folders it is told of before its own.
  probes.waylandPluginInstalled = [told = argumentValue(args, "-platformpluginpath")] {
    QStringList folders;
    if (told) folders << QString::fromStdString(*told);
    folders << qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    for (const QString& path : qEnvironmentVariable("QT_PLUGIN_PATH").split(':', Qt::SkipEmptyParts))
      folders << path + "/platforms";
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms";
    return std::any_of(folders.begin(), folders.end(), [](const QString& folder) {
      return !folder.isEmpty() && !QDir(folder).entryList({"libqwayland*.so"}, QDir::Files).isEmpty();
    });
  };
  return probes;
}

}  // namespace startup
