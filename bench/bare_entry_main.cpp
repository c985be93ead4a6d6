// velmora_bare_entry: the floor of showing an entry through the real
// window, as a program of its own for the X probe.

#include <QApplication>

#include "bare_entry.h"
#include "toolkit/widgets.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The main window's face throughout: its list and menu bar use it too.
  QApplication::setFont(toolkit::defaultFont());
  BareEntryWindow window;
  window.show();
  return app.exec();
}
