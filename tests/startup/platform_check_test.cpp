// Which platforms Qt will try, and whether one of them can show a window,
// against scripted environments and servers; and what the real probes
// leave connected.

#include "startup/platform_check.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>

extern char** environ;

namespace {

using Variables = std::map<std::string, std::string>;

startup::Environment environmentOf(const Variables& variables) {
  return [variables](std::string_view name) -> std::optional<std::string> {
    const auto found = variables.find(std::string(name));
    if (found == variables.end()) return std::nullopt;
    return found->second;
  };
}

struct OrderCase {
  const char* name;
  Variables env;
  std::vector<std::string> args;
  std::vector<std::string> order;
};

class PlatformOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(PlatformOrder, IsQtsOwn) {
  const OrderCase& c = GetParam();
  EXPECT_EQ(startup::qtPlatformOrder(environmentOf(c.env), c.args), c.order);
}

// As Qt 6.4 on Debian reports it with QT_LOGGING_RULES=qt.qpa.plugin=true.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlatformOrder,
    testing::Values(
        OrderCase{"nothing_set", {}, {}, {"xcb"}},
        OrderCase{"x_session", {{"DISPLAY", ":0"}, {"XDG_SESSION_TYPE", "x11"}}, {}, {"xcb"}},
        OrderCase{"wayland_display", {{"WAYLAND_DISPLAY", "wayland-1"}, {"DISPLAY", ":0"}}, {}, {"wayland", "xcb"}},
        OrderCase{"empty_wayland_display_is_set", {{"WAYLAND_DISPLAY", ""}}, {}, {"wayland", "xcb"}},
        OrderCase{"wayland_session", {{"XDG_SESSION_TYPE", "wayland"}}, {}, {"wayland", "xcb"}},
        OrderCase{"session_type_is_case_sensitive", {{"XDG_SESSION_TYPE", "Wayland"}}, {}, {"xcb"}},
        OrderCase{
            "chosen_by_variable", {{"QT_QPA_PLATFORM", "Offscreen"}, {"WAYLAND_DISPLAY", "w"}}, {}, {"offscreen"}},
        OrderCase{"empty_variable_chooses_nothing", {{"QT_QPA_PLATFORM", ""}}, {}, {"xcb"}},
        OrderCase{"list_with_arguments", {{"QT_QPA_PLATFORM", "wayland:foo;xcb:bar=1"}}, {}, {"wayland", "xcb"}},
        OrderCase{"command_line_over_variable", {{"QT_QPA_PLATFORM", "xcb"}}, {"-platform", "minimal"}, {"minimal"}},
        OrderCase{"double_dash_option", {}, {"--platform", "wayland"}, {"wayland"}},
        OrderCase{"last_option_wins", {}, {"-platform", "xcb", "-platform", "offscreen"}, {"offscreen"}},
        OrderCase{"option_without_value", {{"QT_QPA_PLATFORM", "offscreen"}}, {"-platform"}, {"offscreen"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Servers that answer, by the display name or socket path they answer on.
struct Machine {
  std::set<std::string> xServers;
  std::set<std::string> compositors;
  bool waylandPlugin = true;
};

struct ProblemCase {
  const char* name;
  Variables env;
  std::vector<std::string> args;
  Machine machine;
  // Empty when a window can open; else words the problem must hold.
  std::vector<std::string> problem;
};

class DisplayProblem : public testing::TestWithParam<ProblemCase> {};

TEST_P(DisplayProblem, NamesWhatIsMissing) {
  const ProblemCase& c = GetParam();
  startup::DisplayProbes probes;
  probes.xServerAnswers = [&](const std::string& display) { return c.machine.xServers.count(display) > 0; };
  probes.compositorAnswers = [&](const std::string& path) { return c.machine.compositors.count(path) > 0; };
  probes.waylandPluginInstalled = [&] { return c.machine.waylandPlugin; };

  const auto problem = startup::displayProblem(environmentOf(c.env), c.args, probes);
  if (c.problem.empty()) {
    EXPECT_FALSE(problem) << *problem;
    return;
  }
  ASSERT_TRUE(problem);
  for (const std::string& word : c.problem) EXPECT_NE(problem->find(word), std::string::npos) << *problem;
}

const Machine kNoServers{};
const Machine kXOnZero{{":0"}, {}};
const Machine kCompositor{{}, {"/run/user/7/wayland-1"}};
const Machine kCompositorWithoutPlugin{{}, {"/run/user/7/wayland-1"}, false};

INSTANTIATE_TEST_SUITE_P(
    Cases, DisplayProblem,
    testing::Values(
        ProblemCase{"nothing_set", {}, {}, kNoServers, {"DISPLAY is not set"}},
        ProblemCase{"x_answers", {{"DISPLAY", ":0"}}, {}, kXOnZero, {}},
        ProblemCase{"x_does_not_answer", {{"DISPLAY", ":5"}}, {}, kXOnZero, {"no X server answers", ":5"}},
        ProblemCase{"display_option_over_variable", {{"DISPLAY", ":5"}}, {"-display", ":0"}, kXOnZero, {}},
        ProblemCase{"compositor_answers",
                    {{"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_RUNTIME_DIR", "/run/user/7"}},
                    {},
                    kCompositor,
                    {}},
        ProblemCase{"absolute_socket_path", {{"WAYLAND_DISPLAY", "/run/user/7/wayland-1"}}, {}, kCompositor, {}},
        ProblemCase{"session_type_means_wayland_0",
                    {{"XDG_SESSION_TYPE", "wayland"}, {"XDG_RUNTIME_DIR", "/run/user/7"}},
                    {},
                    kCompositor,
                    {"no Wayland compositor answers at /run/user/7/wayland-0", "DISPLAY is not set"}},
        ProblemCase{"no_runtime_folder", {{"WAYLAND_DISPLAY", "wayland-1"}}, {}, kCompositor, {"XDG_RUNTIME_DIR"}},
        ProblemCase{"relative_runtime_folder",
                    {{"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_RUNTIME_DIR", "run/user/7"}},
                    {},
                    Machine{{}, {"run/user/7/wayland-1"}},
                    {"XDG_RUNTIME_DIR"}},
        ProblemCase{
            "socket_handed_over", {{"WAYLAND_SOCKET", "5"}, {"QT_QPA_PLATFORM", "wayland"}}, {}, kNoServers, {}},
        ProblemCase{"wayland_gone_falls_back_to_x",
                    {{"WAYLAND_DISPLAY", "wayland-9"}, {"XDG_RUNTIME_DIR", "/run/user/7"}, {"DISPLAY", ":0"}},
                    {},
                    kXOnZero,
                    {}},
        ProblemCase{"plugin_missing",
                    {{"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_RUNTIME_DIR", "/run/user/7"}},
                    {},
                    kCompositorWithoutPlugin,
                    {"qt6-wayland", "DISPLAY is not set"}},
        ProblemCase{"xcb_chosen_in_a_wayland_session",
                    {{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_RUNTIME_DIR", "/run/user/7"}},
                    {},
                    kCompositor,
                    {"DISPLAY is not set"}},
        ProblemCase{"offscreen_needs_nothing", {{"QT_QPA_PLATFORM", "offscreen"}}, {}, kNoServers, {}},
        ProblemCase{
            "command_line_offscreen", {{"QT_QPA_PLATFORM", "xcb"}}, {"-platform", "offscreen"}, kNoServers, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// An Xvfb of the test's own, with no client: display number from -displayfd.
class PrivateXServer {
 public:
  PrivateXServer() {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 3);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>("Xvfb"),    const_cast<char*>("-displayfd"), const_cast<char*>("3"),
                    const_cast<char*>("-nolisten"), const_cast<char*>("tcp"),        const_cast<char*>("-screen"),
                    const_cast<char*>("0"),       const_cast<char*>("64x64x24"),   nullptr};
    if (posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv, environ) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    // Read to the newline: Xvfb writes it apart from the number, and dies
    // if nobody is left to read it.
    std::string number;
    pollfd ready{pipeFds[0], POLLIN, 0};
    char c = 0;
    while (pid_ > 0 && poll(&ready, 1, 30000) == 1 && read(pipeFds[0], &c, 1) == 1 && c != '\n') number += c;
    if (c == '\n' && !number.empty()) display_ = ":" + number;
    close(pipeFds[0]);
  }
  ~PrivateXServer() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  PrivateXServer(const PrivateXServer&) = delete;
  PrivateXServer& operator=(const PrivateXServer&) = delete;
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = 0;
  std::string display_;
};

// The server's number for a new client, 1 for the first: the lowest free one.
std::uint32_t nextClientNumber(const std::string& display) {
  xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
  std::uint32_t number = 0;
  if (xcb_connection_has_error(connection) == 0) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    number = setup->resource_id_base / (setup->resource_id_mask + 1);
  }
  xcb_disconnect(connection);
  return number;
}

// An X server whose last client leaves resets itself, and Qt's connection
// would wait for that: the check's own connection stays until the probes go.
TEST(SystemProbes, KeepTheXServerThatAnsweredConnectedWhileTheyLive) {
  const PrivateXServer server;
  ASSERT_FALSE(server.display().empty()) << "Xvfb did not start";
  {
    const startup::DisplayProbes probes = startup::systemProbes({});
    ASSERT_TRUE(probes.xServerAnswers(server.display()));
    EXPECT_EQ(nextClientNumber(server.display()), 2u) << "the check's connection was closed";
  }
  // Left with no client, the server resets, and may refuse a connection
  // while it does.
  std::uint32_t next = 0;
  for (int tries = 0; next == 0 && tries < 500; ++tries) {
    next = nextClientNumber(server.display());
    if (next == 0) usleep(10000);
  }
  EXPECT_EQ(next, 1u) << "the check's connection outlived its probes";
}

}  // namespace
