// velmora-snapshot DIR: renders the windows offscreen into PNG files, to see
// what a user sees without a display. Run it from the build folder so that
// the pictures in Data/ are found.

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <cstdio>
#include <optional>
#include <string>

#include "toolkit/dialogs.h"
#include "toolkit/error.h"
#include "toolkit/events.h"
#include "toolkit/runtime.h"
#include "windows/frm_chart.h"
#include "windows/frm_velmora.h"

namespace {

// Boxes would wait for a click that never comes: print them instead.
class PrintingDialogHost final : public toolkit::DialogHost {
 public:
  int messageBox(const std::string& prompt, int, const std::string& title) override {
    std::fprintf(stderr, "[%s] %s\n", title.c_str(), prompt.c_str());
    return toolkit::answer::kOk;
  }
  std::optional<std::string> inputBox(const std::string&, const std::string&) override { return std::nullopt; }
};

bool save(QWidget* window, const QDir& dir, const QString& name) {
  QApplication::processEvents();
  const QString path = dir.filePath(name);
  if (!window->grab().save(path)) {
    std::fprintf(stderr, "velmora-snapshot: cannot write %s\n", qPrintable(path));
    return false;
  }
  std::printf("%s\n", qPrintable(path));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
  QApplication app(argc, argv);
  QApplication::setApplicationName("Velmora");
  if (argc != 2) {
    std::fprintf(stderr, "usage: velmora-snapshot DIR\n");
    return 2;
  }
  QDir dir(QString::fromLocal8Bit(argv[1]));
  if (!dir.mkpath(".")) {
    std::fprintf(stderr, "velmora-snapshot: cannot create %s\n", argv[1]);
    return 1;
  }
  PrintingDialogHost host;
  toolkit::ScopedDialogHost scoped(host);

  FRMVelmora form;
  form.show();
  bool ok = save(form.window(), dir, "main-start.png");
  for (int number : {1, 75, 76, 151}) {
    toolkit::runEvent([&] { form.List1.setListIndex(static_cast<std::int16_t>(number - 1)); });
    ok = save(form.window(), dir, QString("main-%1.png").arg(number, 3, 10, QChar('0'))) && ok;
  }
  toolkit::setRandomSource([] { return 0.42f; });
  toolkit::runEvent([&] { form.MNURandom_Click(); });
  ok = save(form.window(), dir, "main-random.png") && ok;

  toolkit::runEvent([&] { form.MNUChart_Click(); });
  if (FRMChart* chart = form.chartWindow()) ok = save(chart->window(), dir, "chart.png") && ok;
  return ok ? 0 : 1;
}
