// A tiny program for the test of the real end: the main window with the
// chart window open, Exit answered Yes. It says on stdout what happens; the
// end itself can say nothing, so whatever follows it would show.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <cstdio>
#include <optional>
#include <string>

#include "toolkit/dialogs.h"
#include "windows/frm_chart.h"
#include "windows/frm_velmora.h"

namespace {

void say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

class YesHost final : public toolkit::DialogHost {
 public:
  int messageBox(const std::string& prompt, int style, const std::string& title) override {
    say("[" + title + "] " + prompt + " (" + std::to_string(style) + ")");
    return style == toolkit::style::kYesNo ? toolkit::answer::kYes : toolkit::answer::kOk;
  }
  std::optional<std::string> inputBox(const std::string&, const std::string&) override { return std::nullopt; }
};

void choose(const FRMVelmora& form, const char* name) {
  for (QAction* action : form.window()->findChildren<QAction*>()) {
    if (action->objectName() == QLatin1String(name) && action->menu() == nullptr) action->trigger();
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  YesHost host;
  toolkit::ScopedDialogHost scoped(host);
  {
    FRMVelmora form;
    auto unload = form.onUnload;
    form.onUnload = [&](std::int16_t& cancel) {
      say("unload");
      unload(cancel);
    };
    form.show();
    if (form.MMControl1.mode() == audio::MMControl::Mode::Stopped) say("device open");
    choose(form, "MNUChart");
    if (form.chartWindow() != nullptr && form.chartWindow()->isVisible()) say("chart open");

    QTimer::singleShot(0, [&] {
      say("exit chosen");
      choose(form, "MNUExit");
      say("exit returned");
    });
    QTimer::singleShot(3000, [] {
      say("still running");
      QCoreApplication::exit(4);
    });
    const int code = app.exec();
    say("event loop ended " + std::to_string(code));
  }
  say("windows destroyed");
  return 3;
}
