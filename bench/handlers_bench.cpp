// The random pick and each search, one handler call for a found entry,
// against the display steps that handler runs, called directly.

#include <QApplication>
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "catalogue/catalogue.h"
#include "toolkit/dialogs.h"
#include "toolkit/runtime.h"
#include "windows/frm_velmora.h"

namespace {

constexpr int kNumber = 10;  // a first-half entry: both Get Info halves run

std::string nameOf(int number) { return std::string(catalogue::Catalogue::entry(number).name); }

// Answers every input box with the same name and every message with OK.
class AnsweringHost final : public toolkit::DialogHost {
 public:
  int messageBox(const std::string&, int, const std::string&) override { return toolkit::answer::kOk; }
  std::optional<std::string> inputBox(const std::string&, const std::string&) override { return nameOf(kNumber); }
};

struct Window {
  Window() : scope(host) {
    form.show();
    QApplication::processEvents();
    form.List1.setListIndex(kNumber - 1);
  }
  AnsweringHost host;
  toolkit::ScopedDialogHost scope;
  FRMVelmora form;
};

void BM_RandomPick(benchmark::State& state) {
  Window w;
  toolkit::setRandomSource([] { return (kNumber - 1 + 0.5f) / 151.0f; });
  for (auto _ : state) w.form.MNURandom_Click();
  toolkit::setRandomSource({});
}
BENCHMARK(BM_RandomPick)->Unit(benchmark::kMicrosecond);

void BM_RandomPick_Floor(benchmark::State& state) {
  Window w;
  for (auto _ : state) w.form.List1_Click();
}
BENCHMARK(BM_RandomPick_Floor)->Unit(benchmark::kMicrosecond);

void BM_MenuSearch(benchmark::State& state) {
  Window w;
  for (auto _ : state) w.form.MNUSearch_Click();
}
BENCHMARK(BM_MenuSearch)->Unit(benchmark::kMicrosecond);

void BM_MenuSearch_Floor(benchmark::State& state) {
  Window w;
  for (auto _ : state) {
    w.form.List1_Click();
    w.form.CMDQuorrel_Click();
  }
}
BENCHMARK(BM_MenuSearch_Floor)->Unit(benchmark::kMicrosecond);

// The display steps both quick searches run for a found entry.
void quickSearchSteps(FRMVelmora& form) {
  form.List1_Click();
  form.CMDQuorrel_Click();
  form.getinfo2();
}

// Each quick search against the same three display steps. Both sides
// refill the box outside the timing, so that the pause costs both alike.
template <class Step>
void timeWithBoxFilled(benchmark::State& state, toolkit::TextBox& box, const std::string& text, Step step) {
  for (auto _ : state) {
    state.PauseTiming();
    box.setText(text);
    state.ResumeTiming();
    step();
  }
}

void BM_NameSearch(benchmark::State& state) {
  Window w;
  timeWithBoxFilled(state, w.form.Text1, nameOf(kNumber), [&] {
    std::int16_t key = 13;
    w.form.Text1_KeyPress(key);
  });
}
BENCHMARK(BM_NameSearch)->Unit(benchmark::kMicrosecond);

void BM_NameSearch_Floor(benchmark::State& state) {
  Window w;
  timeWithBoxFilled(state, w.form.Text1, nameOf(kNumber), [&] { quickSearchSteps(w.form); });
}
BENCHMARK(BM_NameSearch_Floor)->Unit(benchmark::kMicrosecond);

void BM_NumberSearch(benchmark::State& state) {
  Window w;
  timeWithBoxFilled(state, w.form.Text2, std::to_string(kNumber), [&] {
    std::int16_t key = 13;
    w.form.Text2_KeyPress(key);
  });
}
BENCHMARK(BM_NumberSearch)->Unit(benchmark::kMicrosecond);

void BM_NumberSearch_Floor(benchmark::State& state) {
  Window w;
  timeWithBoxFilled(state, w.form.Text2, std::to_string(kNumber), [&] { quickSearchSteps(w.form); });
}
BENCHMARK(BM_NumberSearch_Floor)->Unit(benchmark::kMicrosecond);

}  // namespace
