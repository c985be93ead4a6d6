// Start-up: the main window built, loaded and painted once, against a bare
// window of the same shape shown the same way.

#include <QApplication>
#include <QEvent>
#include <benchmark/benchmark.h>

#include "bare_window.h"
#include "windows/frm_velmora.h"

namespace {

// Counts the paints a widget receives: an iteration that ended before the
// first paint would measure less than a start-up.
class PaintCounter final : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

void BM_Startup(benchmark::State& state) {
  for (auto _ : state) {
    PaintCounter counter;
    auto form = std::make_unique<FRMVelmora>();
    form->clientArea()->installEventFilter(&counter);
    form->show();
    QApplication::processEvents();
    state.PauseTiming();
    if (counter.paints == 0) state.SkipWithError("the window was not painted");
    form.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
// A fixed count: each iteration also pays, untimed, tens of milliseconds
// for closing the audio device.
BENCHMARK(BM_Startup)->Unit(benchmark::kMicrosecond)->Iterations(30);

void BM_Startup_Floor(benchmark::State& state) {
  for (auto _ : state) {
    PaintCounter counter;
    auto window = makeBareWindow();
    window->centralWidget()->installEventFilter(&counter);
    window->show();
    QApplication::processEvents();
    state.PauseTiming();
    if (counter.paints == 0) state.SkipWithError("the window was not painted");
    window.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Startup_Floor)->Unit(benchmark::kMicrosecond)->Iterations(30);

}  // namespace
