// The random pick and each search, one handler call for a found entry and
// the repaint it causes, against the display steps that handler runs,
// called directly, and the same repaint. Every iteration alternates between
// an entry of each half of the catalogue, so that every caption and the
// picture change each time and are painted.

#include <QApplication>
#include <benchmark/benchmark.h>

#include <array>
#include <optional>
#include <string>

#include "catalogue/catalogue.h"
#include "toolkit/dialogs.h"
#include "toolkit/runtime.h"
#include "windows/frm_velmora.h"

namespace {

// A first-half entry and a second-half one: both Get Info halves run, one
// of them finding its entry.
constexpr std::array<int, 2> kNumbers{10, 100};

std::string nameOf(int number) { return std::string(catalogue::Catalogue::entry(number).name); }

// Answers every input box with the current entry's name, every message with OK.
class AnsweringHost final : public toolkit::DialogHost {
 public:
  int messageBox(const std::string&, int, const std::string&) override { return toolkit::answer::kOk; }
  std::optional<std::string> inputBox(const std::string&, const std::string&) override { return nameOf(number); }
  int number = kNumbers[0];
};

struct Window {
  Window() : scope(host) {
    form.show();
    QApplication::processEvents();
    form.List1.setListIndex(kNumbers[1] - 1);
    // Where a random pick leaves the focus: both sides then paint the same
    // widgets with the focus in the same place.
    form.List1.setFocus();
    QApplication::processEvents();
  }
  AnsweringHost host;
  toolkit::ScopedDialogHost scope;
  FRMVelmora form;
};

// Runs `step` for each entry in turn, every call followed by its repaint;
// `prepare` runs untimed before it (both sides pay the pause alike).
template <class Prepare, class Step>
void alternate(benchmark::State& state, Prepare prepare, Step step) {
  std::size_t i = 0;
  for (auto _ : state) {
    const int number = kNumbers[i++ % kNumbers.size()];
    state.PauseTiming();
    prepare(number);
    state.ResumeTiming();
    step(number);
    QApplication::processEvents();
  }
}

void nothing(int) {}

void BM_RandomPick(benchmark::State& state) {
  Window w;
  int number = kNumbers[0];
  toolkit::setRandomSource([&number] { return (number - 1 + 0.5f) / 151.0f; });
  alternate(
      state, [&](int n) { number = n; }, [&](int) { w.form.MNURandom_Click(); });
  toolkit::setRandomSource({});
}
BENCHMARK(BM_RandomPick)->Unit(benchmark::kMicrosecond);

// A random pick's display: the index set, which runs List1_Click.
void BM_RandomPick_Floor(benchmark::State& state) {
  Window w;
  alternate(state, nothing, [&](int n) { w.form.List1.setListIndex(static_cast<std::int16_t>(n - 1)); });
}
BENCHMARK(BM_RandomPick_Floor)->Unit(benchmark::kMicrosecond);

void BM_MenuSearch(benchmark::State& state) {
  Window w;
  alternate(
      state, [&](int n) { w.host.number = n; }, [&](int) { w.form.MNUSearch_Click(); });
}
BENCHMARK(BM_MenuSearch)->Unit(benchmark::kMicrosecond);

void BM_MenuSearch_Floor(benchmark::State& state) {
  Window w;
  alternate(state, nothing, [&](int n) {
    w.form.List1.setListIndex(static_cast<std::int16_t>(n - 1));
    w.form.CMDQuorrel_Click();
  });
}
BENCHMARK(BM_MenuSearch_Floor)->Unit(benchmark::kMicrosecond);

// The display steps both quick searches run for a found entry.
void quickSearchSteps(FRMVelmora& form, int number) {
  form.List1.setListIndex(static_cast<std::int16_t>(number - 1));
  form.CMDQuorrel_Click();
  form.getinfo2();
}

// Each quick search against the same three display steps. Both sides fill
// the box outside the timing.
void BM_NameSearch(benchmark::State& state) {
  Window w;
  alternate(
      state, [&](int n) { w.form.Text1.setText(nameOf(n)); },
      [&](int) {
        std::int16_t key = 13;
        w.form.Text1_KeyPress(key);
      });
}
BENCHMARK(BM_NameSearch)->Unit(benchmark::kMicrosecond);

void BM_NameSearch_Floor(benchmark::State& state) {
  Window w;
  alternate(
      state, [&](int n) { w.form.Text1.setText(nameOf(n)); }, [&](int n) { quickSearchSteps(w.form, n); });
}
BENCHMARK(BM_NameSearch_Floor)->Unit(benchmark::kMicrosecond);

void BM_NumberSearch(benchmark::State& state) {
  Window w;
  alternate(
      state, [&](int n) { w.form.Text2.setText(std::to_string(n)); },
      [&](int) {
        std::int16_t key = 13;
        w.form.Text2_KeyPress(key);
      });
}
BENCHMARK(BM_NumberSearch)->Unit(benchmark::kMicrosecond);

void BM_NumberSearch_Floor(benchmark::State& state) {
  Window w;
  alternate(
      state, [&](int n) { w.form.Text2.setText(std::to_string(n)); }, [&](int n) { quickSearchSteps(w.form, n); });
}
BENCHMARK(BM_NumberSearch_Floor)->Unit(benchmark::kMicrosecond);

}  // namespace
