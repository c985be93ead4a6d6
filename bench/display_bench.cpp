// Showing an entry: the whole pipeline through List1, repaint included,
// against plain Qt doing the same visible work in the same places: the same
// JPEG decoded and drawn, the same nine captions set in labels.

#include <QApplication>
#include <benchmark/benchmark.h>

#include "bare_entry.h"
#include "toolkit/dialogs.h"
#include "windows/frm_velmora.h"

namespace {

void BM_ShowEntry(benchmark::State& state) {
  FRMVelmora form;
  form.show();
  QApplication::processEvents();
  for (auto _ : state) {
    for (std::int16_t i = 0; i < 151; ++i) {
      form.List1.setListIndex(i);
      QApplication::processEvents();
    }
  }
  state.SetItemsProcessed(state.iterations() * 151);
}
BENCHMARK(BM_ShowEntry)->Unit(benchmark::kMicrosecond);

void BM_ShowEntry_Floor(benchmark::State& state) {
  BareEntryWindow window;
  window.show();
  QApplication::processEvents();
  for (auto _ : state) {
    for (int i = 0; i < 151; ++i) {
      window.list().setCurrentRow(i);
      QApplication::processEvents();
    }
  }
  state.SetItemsProcessed(state.iterations() * 151);
}
BENCHMARK(BM_ShowEntry_Floor)->Unit(benchmark::kMicrosecond);

}  // namespace
