// Preloaded into weston by wayland_test.sh when VELMORA_TEST_EARLY_ENTRY is
// set: weston's X11 backend then handles the X pointer's entry into its
// window before the output's first repaint, the order that a busy machine
// gives by chance. The backend maps its window under the pointer; held here
// a moment after the map, weston finds the entry waiting when its event
// loop first runs, ahead of the repaint timer.
#include <dlfcn.h>
#include <xcb/xcb.h>

#include <chrono>
#include <thread>

extern "C" xcb_void_cookie_t xcb_map_window(xcb_connection_t* connection, xcb_window_t window) {
  using Map = xcb_void_cookie_t (*)(xcb_connection_t*, xcb_window_t);
  static const auto map = reinterpret_cast<Map>(dlsym(RTLD_NEXT, "xcb_map_window"));
  const xcb_void_cookie_t cookie = map(connection, window);
  xcb_flush(connection);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  return cookie;
}
