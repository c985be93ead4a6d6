// Start-up: the main window built, loaded and painted once, against a bare
// window of the same shape shown the same way.

#include <QApplication>
#include <benchmark/benchmark.h>

#include "bare_window.h"
#include "windows/frm_velmora.h"

namespace {

void BM_Startup(benchmark::State& state) {
  for (auto _ : state) {
    auto form = std::make_unique<FRMVelmora>();
    form->show();
    QApplication::processEvents();
    state.PauseTiming();
    form.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Startup)->Unit(benchmark::kMicrosecond);

void BM_Startup_Floor(benchmark::State& state) {
  for (auto _ : state) {
    auto window = makeBareWindow();
    window->show();
    QApplication::processEvents();
    state.PauseTiming();
    window.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Startup_Floor)->Unit(benchmark::kMicrosecond);

}  // namespace
