#include <QApplication>

#include "windows/frm_velmora.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Velmora");
  // Wayland compositors match the window to its desktop entry and icon by this.
  QApplication::setDesktopFileName("example.velmora.Velmora");
  FRMVelmora form;
  form.show();
  return app.exec();
}
