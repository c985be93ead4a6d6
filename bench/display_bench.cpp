// Showing an entry: the whole pipeline through List1, repaint included,
// against decoding the same JPEG into a pixmap and drawing it.

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <benchmark/benchmark.h>

#include "bare_window.h"
#include "toolkit/dialogs.h"
#include "windows/frm_velmora.h"

namespace {

QString pictureFile(int number) { return QString("Data/%1.jpg").arg(number, 3, 10, QChar('0')); }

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
  PixmapWidget widget;
  widget.resize(185, 209);
  widget.show();
  QApplication::processEvents();
  for (auto _ : state) {
    for (int n = 1; n <= 151; ++n) {
      // Through QImage: QPixmap's own loader would answer from QPixmapCache.
      widget.setPixmap(QPixmap::fromImage(QImage(pictureFile(n))));
      QApplication::processEvents();
    }
  }
  state.SetItemsProcessed(state.iterations() * 151);
}
BENCHMARK(BM_ShowEntry_Floor)->Unit(benchmark::kMicrosecond);

}  // namespace
