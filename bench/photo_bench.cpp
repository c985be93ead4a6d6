// Showing an entry whose picture file is a large photograph (4000 x 3000,
// made by the build), against showing the same entry with its own picture:
// only the corner the picture box shows is decoded, so the two should be
// close.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "toolkit/dialogs.h"
#include "windows/frm_velmora.h"

namespace {

constexpr std::int16_t kPhotoIndex = 6;  // entry 7 shows the photograph
constexpr std::int16_t kOtherIndex = 7;  // shown between, untimed

// The build's Data folder copied, with entry 7's picture replaced by the
// photograph when asked; the current directory while it lives.
class PhotoData {
 public:
  explicit PhotoData(bool withPhoto) : previous_(QDir::currentPath()) {
    const QDir from(QDir::current().filePath("Data"));
    const QDir to(temp_.path());
    if (!temp_.isValid() || !to.mkdir("Data")) throw std::runtime_error("no temporary folder");
    for (const QString& name : from.entryList(QDir::Files)) {
      if (!QFile::copy(from.filePath(name), to.filePath("Data/" + name))) throw std::runtime_error("cannot copy Data");
    }
    if (withPhoto) {
      QFile::remove(to.filePath("Data/007.jpg"));
      if (!QFile::copy(VELMORA_PHOTO, to.filePath("Data/007.jpg"))) throw std::runtime_error("no photograph");
    }
    QDir::setCurrent(temp_.path());
  }
  ~PhotoData() { QDir::setCurrent(previous_); }
  PhotoData(const PhotoData&) = delete;
  PhotoData& operator=(const PhotoData&) = delete;

 private:
  QTemporaryDir temp_;
  QString previous_;
};

// A refused picture would raise the error box; it is counted, not shown.
class CountingHost final : public toolkit::DialogHost {
 public:
  int messageBox(const std::string&, int, const std::string&) override {
    ++messages;
    return toolkit::answer::kOk;
  }
  std::optional<std::string> inputBox(const std::string&, const std::string&) override { return std::nullopt; }
  int messages = 0;
};

void showEntry7(benchmark::State& state, bool withPhoto) {
  const PhotoData data(withPhoto);
  CountingHost host;
  const toolkit::ScopedDialogHost scope(host);
  FRMVelmora form;
  form.show();
  QApplication::processEvents();
  for (auto _ : state) {
    state.PauseTiming();
    form.List1.setListIndex(kOtherIndex);
    QApplication::processEvents();
    state.ResumeTiming();
    form.List1.setListIndex(kPhotoIndex);
    QApplication::processEvents();
  }
  if (host.messages != 0 || form.LBLNum.caption() != "# 7") state.SkipWithError("entry 7 was not shown");
}

void BM_ShowPhoto(benchmark::State& state) { showEntry7(state, true); }
BENCHMARK(BM_ShowPhoto)->Unit(benchmark::kMicrosecond);

void BM_ShowPhoto_Floor(benchmark::State& state) { showEntry7(state, false); }
BENCHMARK(BM_ShowPhoto_Floor)->Unit(benchmark::kMicrosecond);

}  // namespace
