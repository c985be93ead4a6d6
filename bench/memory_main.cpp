// velmora_memory: peak resident memory, in kB, after a full session of the
// real window: all 151 entries shown, the chart opened, the music playing.
// Its floor is the bare window program itself (memory.sh), not this one:
// this program carries the whole of Velmora's libraries.

#include <QApplication>
#include <cstdio>
#include <optional>
#include <string>

#include "support/process_status.h"
#include "toolkit/dialogs.h"
#include "windows/frm_chart.h"
#include "windows/frm_velmora.h"

namespace {

class QuietHost final : public toolkit::DialogHost {
 public:
  int messageBox(const std::string& prompt, int, const std::string&) override {
    std::fprintf(stderr, "%s\n", prompt.c_str());
    return toolkit::answer::kOk;
  }
  std::optional<std::string> inputBox(const std::string&, const std::string&) override { return std::nullopt; }
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
  QApplication app(argc, argv);
  QuietHost host;
  toolkit::ScopedDialogHost scope(host);
  FRMVelmora form;
  form.show();
  QApplication::processEvents();
  for (std::int16_t i = 0; i < 151; ++i) {
    form.List1.setListIndex(i);
    QApplication::processEvents();
  }
  form.MNUChart_Click();
  form.MNUPlay_Click();
  QApplication::processEvents();
  const bool shown = form.chartWindow() != nullptr && form.PICQuorrel.picture().width() > 0 &&
                     form.MMControl1.mode() == audio::MMControl::Mode::Playing;
  std::printf("%ld\n", testing_support::statusKb("VmHWM"));
  return shown ? 0 : 1;
}
