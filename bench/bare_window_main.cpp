// A bare Qt window program: the floor of the whole-process start-up.
#include <QApplication>

#include "bare_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  auto window = makeBareWindow();
  window->setWindowTitle("Bare Window");
  window->show();
  return app.exec();
}
