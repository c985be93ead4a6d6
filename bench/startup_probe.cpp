// velmora_startup_probe: times a program's window from the X server's own
// events, with no polling.
//
//   velmora_startup_probe map [--rss-after-ms N] -- COMMAND [ARGS...]
//     Starts COMMAND and stamps the MapNotify of its top-level window (the
//     one whose _NET_WM_PID is the child's) and the first damage after it,
//     its first paint. Prints "map_ms=... paint_ms=..." from just before the
//     exec, and with --rss-after-ms "rss_kb=..." read that long after the map.
//
//   velmora_startup_probe step --steps N --click X,Y --region X,Y,W,H --client-height H -- COMMAND [ARGS...]
//     Starts COMMAND, waits for its window to be mapped and painted, clicks
//     at the point (the list's first row) and waits for the window to go
//     quiet, then N times presses the Down key and waits for the first
//     damage that touches the region. Points and regions are in client-area
//     pixels; the client area is the bottom H pixels of the window, under
//     the menu bar. Prints "step_us=..." for every step.
//
// The child is ended with SIGTERM. Needs DISPLAY; uses the XTEST and DAMAGE
// extensions for the steps, spoken through libxcb's raw requests.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <poll.h>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/process_status.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// The command started, if any: a failure ends it too rather than leaving
// it to run on.
pid_t runningChild = 0;

void endChild() {
  if (runningChild <= 0) return;
  kill(runningChild, SIGTERM);
  waitpid(runningChild, nullptr, 0);
  runningChild = 0;
}

[[noreturn]] void die(const std::string& message) {
  std::fprintf(stderr, "velmora_startup_probe: %s\n", message.c_str());
  endChild();
  std::exit(2);
}

double msSince(Clock::time_point start, Clock::time_point end) {
  return std::chrono::duration<double, std::milli>(end - start).count();
}

xcb_extension_t xtestExtension = {"XTEST", 0};
xcb_extension_t damageExtension = {"DAMAGE", 0};

// Sends one request of an extension; its first four bytes are filled in by
// libxcb (opcodes and length).
template <class Request>
unsigned sendRequest(xcb_connection_t* c, xcb_extension_t* extension, std::uint8_t opcode, bool hasReply,
                     Request& request) {
  const xcb_protocol_request_t info = {2, extension, opcode, static_cast<std::uint8_t>(hasReply ? 0 : 1)};
  iovec parts[4];
  parts[2].iov_base = &request;
  parts[2].iov_len = sizeof request;
  parts[3].iov_base = nullptr;
  parts[3].iov_len = -parts[2].iov_len & 3;
  return xcb_send_request(c, hasReply ? XCB_REQUEST_CHECKED : 0, parts + 2, &info);
}

struct DamageQueryVersion {
  std::uint8_t major, minor;
  std::uint16_t length;
  std::uint32_t clientMajor, clientMinor;
};
struct DamageCreate {
  std::uint8_t major, minor;
  std::uint16_t length;
  std::uint32_t damage, drawable;
  std::uint8_t level, pad[3];
};
struct DamageNotify {
  std::uint8_t responseType, level;
  std::uint16_t sequence;
  std::uint32_t drawable, damage, timestamp;
  xcb_rectangle_t area, geometry;
};
struct XTestFakeInput {
  std::uint8_t major, minor;
  std::uint16_t length;
  std::uint8_t type, detail, pad0[2];
  std::uint32_t time, root;
  std::uint8_t pad1[8];
  std::int16_t rootX, rootY;
  std::uint8_t pad2[7], device;
};
static_assert(sizeof(DamageNotify) == 32 && sizeof(XTestFakeInput) == 36 && sizeof(DamageCreate) == 16);

constexpr std::uint8_t kDamageReportRawRectangles = 0;
constexpr std::uint32_t kDownKeysym = 0xff54;

struct Options {
  std::string mode;
  int rssAfterMs = -1;
  int steps = 0;
  xcb_rectangle_t region{};
  int clickX = -1, clickY = -1;
  int clientHeight = 0;
  std::vector<char*> command;
};

Options parse(int argc, char** argv) {
  if (argc < 2) die("usage: map|step [options] -- COMMAND [ARGS...]");
  Options options;
  options.mode = argv[1];
  if (options.mode != "map" && options.mode != "step") die("unknown mode " + options.mode);
  int i = 2;
  for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    const std::string option = argv[i];
    if (i + 1 >= argc) die("no value for " + option);
    const char* value = argv[++i];
    if (option == "--rss-after-ms") {
      options.rssAfterMs = std::atoi(value);
    } else if (option == "--steps") {
      options.steps = std::atoi(value);
    } else if (option == "--client-height") {
      options.clientHeight = std::atoi(value);
    } else if (option == "--click") {
      if (std::sscanf(value, "%d,%d", &options.clickX, &options.clickY) != 2) die("--click wants X,Y");
    } else if (option == "--region") {
      int x, y, w, h;
      if (std::sscanf(value, "%d,%d,%d,%d", &x, &y, &w, &h) != 4) die("--region wants X,Y,W,H");
      options.region = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), static_cast<std::uint16_t>(w),
                        static_cast<std::uint16_t>(h)};
    } else {
      die("unknown option " + option);
    }
  }
  for (++i; i < argc; ++i) options.command.push_back(argv[i]);
  if (options.command.empty()) die("no command");
  options.command.push_back(nullptr);
  if (options.mode == "step" && (options.steps <= 0 || options.region.width == 0 || options.clientHeight <= 0 ||
                                  options.clickX < 0)) {
    die("step wants --steps, --click, --region and --client-height");
  }
  return options;
}

class Probe {
 public:
  Probe() {
    connection_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection_)) die("cannot open the display");
    screen_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &damageExtension);
    if (damage == nullptr || !damage->present) die("the X server has no DAMAGE extension");
    damageEvent_ = damage->first_event;
    DamageQueryVersion query{0, 0, 0, 1, 1};
    free(xcb_wait_for_reply(connection_, sendRequest(connection_, &damageExtension, 0, true, query), nullptr));
    pidAtom_ = atom("_NET_WM_PID");
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, screen_->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
  }
  ~Probe() {
    endChild();
    xcb_disconnect(connection_);
  }

  // Starts the command; the clock starts just before the spawn.
  void start(std::vector<char*>& command) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    started_ = Clock::now();
    const int error = posix_spawnp(&child_, command[0], &actions, nullptr, command.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error == 0) runningChild = child_;
    if (error != 0) die(std::string("cannot start ") + command[0] + ": " + std::strerror(error));
  }

  // Waits for the child's top-level window to be mapped; the time is the
  // moment its MapNotify came in.
  void waitForMap() {
    while (window_ == 0) {
      std::unique_ptr<xcb_generic_event_t, decltype(&free)> event(nextEvent(), &free);
      const Clock::time_point now = Clock::now();
      const std::uint8_t type = event->response_type & 0x7f;
      if (type == XCB_CREATE_NOTIFY) {
        auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event.get());
        // Watched from its creation, so that no paint can come before the watch.
        if (created->parent == screen_->root && !created->override_redirect) watch(created->window);
      } else if (type == XCB_MAP_NOTIFY) {
        auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event.get());
        if (!mapped->override_redirect && pidOf(mapped->window) == static_cast<std::uint32_t>(child_)) {
          window_ = mapped->window;
          mapped_ = now;
        }
      } else if (type == damageEvent_) {
        noteDamage(reinterpret_cast<DamageNotify*>(event.get()), now);
      }
    }
  }

  // Waits for the first damage of the window after its map.
  Clock::time_point waitForPaint() {
    while (!painted_) handle(nextEvent());
    return *painted_;
  }

  // Waits until the window has had no damage for `quiet`.
  void waitUntilQuiet(std::chrono::milliseconds quiet) {
    for (Clock::time_point last = Clock::now(); Clock::now() - last < quiet;) {
      pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
      poll(&fd, 1, 10);
      while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        if ((event->response_type & 0x7f) == damageEvent_) last = Clock::now();
        free(event);
      }
      checkConnection();
    }
  }

  // Presses Down and waits for damage inside `region` (window pixels).
  double step(const xcb_rectangle_t& region) {
    regionDamaged_.reset();
    region_ = region;
    const Clock::time_point pressed = Clock::now();
    fakeInput(XCB_KEY_PRESS, downKeycode_);
    fakeInput(XCB_KEY_RELEASE, downKeycode_);
    xcb_flush(connection_);
    while (!regionDamaged_) handle(nextEvent());
    const double micros = std::chrono::duration<double, std::micro>(*regionDamaged_ - pressed).count();
    // The rest of this display's damage must not count for the next step.
    waitUntilQuiet(std::chrono::milliseconds(30));
    return micros;
  }

  // A left click at a point of the window.
  void click(int x, int y) {
    const auto place = geometry();
    fakeInput(XCB_MOTION_NOTIFY, 0, static_cast<std::int16_t>(place->x + x), static_cast<std::int16_t>(place->y + y));
    fakeInput(XCB_BUTTON_PRESS, 1);
    fakeInput(XCB_BUTTON_RELEASE, 1);
    xcb_flush(connection_);
  }

  void focusWindow() {
    const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(connection_, &xtestExtension);
    if (xtest == nullptr || !xtest->present) die("the X server has no XTEST extension");
    xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, window_, XCB_CURRENT_TIME);
    downKeycode_ = keycodeOf(kDownKeysym);
    xcb_flush(connection_);
  }

  int windowHeight() { return geometry()->height; }

  // The window's place and size, as the server has them.
  std::unique_ptr<xcb_get_geometry_reply_t, decltype(&free)> geometry() {
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&free)> reply(
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window_), nullptr), &free);
    if (!reply) die("the window went away");
    return reply;
  }

  long residentKb() const {
    const long kb = testing_support::statusKb("VmRSS", "/proc/" + std::to_string(child_) + "/status");
    if (kb < 0) die("no VmRSS for the child");
    return kb;
  }

  Clock::time_point started() const { return started_; }
  Clock::time_point mapped() const { return mapped_; }

 private:
  xcb_atom_t atom(const char* name) {
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
        xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, std::strlen(name), name), nullptr), &free);
    if (!reply) die(std::string("no atom ") + name);
    return reply->atom;
  }

  std::uint32_t pidOf(xcb_window_t window) {
    std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
        xcb_get_property_reply(connection_,
                               xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1), nullptr),
        &free);
    if (!reply || xcb_get_property_value_length(reply.get()) != 4) return 0;
    return *static_cast<std::uint32_t*>(xcb_get_property_value(reply.get()));
  }

  void watch(xcb_window_t window) {
    DamageCreate create{0, 0, 0, xcb_generate_id(connection_), window, kDamageReportRawRectangles, {}};
    sendRequest(connection_, &damageExtension, 1, false, create);
    xcb_flush(connection_);
  }

  void noteDamage(const DamageNotify* damage, Clock::time_point now) {
    if (window_ == 0 || damage->drawable != window_) return;
    if (!painted_) painted_ = now;
    const xcb_rectangle_t& a = damage->area;
    const bool touches = a.x < region_.x + region_.width && region_.x < a.x + a.width &&
                         a.y < region_.y + region_.height && region_.y < a.y + a.height;
    if (touches && !regionDamaged_) regionDamaged_ = now;
  }

  void handle(xcb_generic_event_t* event) {
    const Clock::time_point now = Clock::now();
    if ((event->response_type & 0x7f) == damageEvent_) noteDamage(reinterpret_cast<DamageNotify*>(event), now);
    free(event);
  }

  // The next event; gives up when the child ends or after 30 s.
  xcb_generic_event_t* nextEvent() {
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(30);
    for (;;) {
      if (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) return event;
      checkConnection();
      if (child_ > 0 && waitpid(child_, nullptr, WNOHANG) == child_) {
        child_ = 0;
        runningChild = 0;  // already reaped
        die("the command ended before its window was shown");
      }
      if (Clock::now() > deadline) die("no event from the window within 30 s");
      pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
      poll(&fd, 1, 50);
    }
  }

  void checkConnection() {
    if (xcb_connection_has_error(connection_)) die("lost the display");
  }

  void fakeInput(std::uint8_t type, std::uint8_t detail, std::int16_t x = 0, std::int16_t y = 0) {
    XTestFakeInput input{};
    input.type = type;
    input.detail = detail;
    input.root = screen_->root;
    input.rootX = x;
    input.rootY = y;
    sendRequest(connection_, &xtestExtension, 2, false, input);
  }

  std::uint8_t keycodeOf(std::uint32_t keysym) {
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&free)> map(
        xcb_get_keyboard_mapping_reply(
            connection_, xcb_get_keyboard_mapping(connection_, setup->min_keycode, count), nullptr),
        &free);
    if (!map) die("no keyboard mapping");
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
    for (int k = 0; k < count; ++k) {
      for (int s = 0; s < map->keysyms_per_keycode; ++s) {
        if (syms[k * map->keysyms_per_keycode + s] == keysym) return setup->min_keycode + k;
      }
    }
    die("no key for the Down arrow");
  }

  xcb_connection_t* connection_ = nullptr;
  xcb_screen_t* screen_ = nullptr;
  std::uint8_t damageEvent_ = 0;
  xcb_atom_t pidAtom_ = 0;
  pid_t child_ = 0;
  xcb_window_t window_ = 0;
  std::uint8_t downKeycode_ = 0;
  Clock::time_point started_, mapped_;
  std::optional<Clock::time_point> painted_, regionDamaged_;
  xcb_rectangle_t region_{0, 0, 0, 0};
};

}  // namespace

int main(int argc, char** argv) {
  Options options = parse(argc, argv);
  Probe probe;
  probe.start(options.command);
  probe.waitForMap();
  const Clock::time_point painted = probe.waitForPaint();
  if (options.mode == "map") {
    std::printf("map_ms=%.3f paint_ms=%.3f", msSince(probe.started(), probe.mapped()),
                msSince(probe.started(), painted));
    if (options.rssAfterMs >= 0) {
      std::this_thread::sleep_until(probe.mapped() + std::chrono::milliseconds(options.rssAfterMs));
      std::printf(" rss_kb=%ld", probe.residentKb());
    }
    std::printf("\n");
    return 0;
  }
  probe.focusWindow();
  const int clientTop = probe.windowHeight() - options.clientHeight;
  probe.waitUntilQuiet(std::chrono::milliseconds(300));
  probe.click(options.clickX, clientTop + options.clickY);
  probe.waitUntilQuiet(std::chrono::milliseconds(300));
  xcb_rectangle_t region = options.region;
  region.y = static_cast<std::int16_t>(region.y + clientTop);
  std::printf("step_us=");
  for (int i = 0; i < options.steps; ++i) std::printf(i == 0 ? "%.1f" : ",%.1f", probe.step(region));
  std::printf("\n");
  return 0;
}
