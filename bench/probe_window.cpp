// velmora_probe_window [--delay-ms N]: the smallest X client with a window,
// for the start-up probe's own check. It creates its window, waits N ms,
// then maps it and paints it at every exposure until it is ended.

#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <thread>

int main(int argc, char** argv) {
  int delayMs = 0;
  if (argc == 3 && std::strcmp(argv[1], "--delay-ms") == 0) delayMs = std::atoi(argv[2]);
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) return 1;
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const xcb_window_t window = xcb_generate_id(c);
  const std::uint32_t values[] = {screen->white_pixel, XCB_EVENT_MASK_EXPOSURE};
  xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 320, 240, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                    screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
  const char* name = "_NET_WM_PID";
  xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
  if (atom == nullptr) return 1;
  const std::uint32_t pid = static_cast<std::uint32_t>(getpid());
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom->atom, XCB_ATOM_CARDINAL, 32, 1, &pid);
  std::free(atom);
  const xcb_gcontext_t gc = xcb_generate_id(c);
  const std::uint32_t black = screen->black_pixel;
  xcb_create_gc(c, gc, window, XCB_GC_FOREGROUND, &black);
  xcb_flush(c);

  std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
  xcb_map_window(c, window);
  xcb_flush(c);
  while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
    if ((event->response_type & 0x7f) == XCB_EXPOSE) {
      const xcb_rectangle_t square = {40, 40, 100, 100};
      xcb_poly_fill_rectangle(c, window, gc, 1, &square);
      xcb_flush(c);
    }
    std::free(event);
  }
  xcb_disconnect(c);
  return 0;
}
