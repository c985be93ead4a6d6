#include <QApplication>

#include "windows/frm_velmora.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Velmora");
  FRMVelmora form;
  form.show();
  return app.exec();
}
