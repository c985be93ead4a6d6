// velmora_photo_memory: the peak memory that showing a camera's photograph
// costs, for each JPEG coding, against showing one of the program's own
// pictures (its floor) and against libjpeg decoding the same photograph
// whole (what a display that decodes it all would cost). Each figure is
// the growth of a fresh process's peak resident memory (VmHWM) over its
// resident size just before the one decode, the file already read, so it
// measures the decode alone. The photographs are made by libjpeg here, as
// the picture tests make them.
//
//   velmora_photo_memory [--raw]     (from the build folder, beside Data/)
//
// Prints a table, or with --raw one line a photograph: name, file kB,
// display kB, whole-decode kB, floor kB, tab-separated. Ends with status 1
// when a display is over its budget or a photograph is not shown.

#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <string>

#include "support/photo_jpeg.h"
#include "support/process_status.h"
#include "toolkit/error.h"
#include "toolkit/picture.h"

namespace {

using testing_support::JpegCoding;
using testing_support::JpegColour;
using testing_support::PhotoJpeg;

// A display may grow the peak by this much over showing the program's own
// picture.
constexpr long kBudgetKb = 16 * 1024;

// In the child: the decode's growth of the peak, in kB, or -1 when the
// picture was not shown.
long measure(const char* mode, const char* path) {
  QFile file(QString::fromLocal8Bit(path));
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QByteArray bytes = mode[0] == 'w' ? file.readAll() : QByteArray();
  file.close();
  std::FILE* clear = std::fopen("/proc/self/clear_refs", "w");
  if (clear == nullptr || std::fputs("5", clear) < 0 || std::fclose(clear) != 0) return -1;
  const long before = testing_support::statusKb("VmRSS");
  bool shown = false;
  if (mode[0] == 'w') {
    shown = !testing_support::wholeDecodeCorner(bytes, QSize(toolkit::kShownPictureWidth, toolkit::kShownPictureHeight))
                 .isNull();
  } else {
    try {
      shown = !toolkit::loadPicture(path).isNull();
    } catch (const toolkit::Error& error) {
      std::fprintf(stderr, "%s: %s\n", path, error.description().c_str());
    }
  }
  return shown ? testing_support::statusKb("VmHWM") - before : -1;
}

long inChild(const char* mode, const QString& path) {
  QProcess child;
  child.start(QFile::decodeName("/proc/self/exe"), {"--measure", mode, path});
  if (!child.waitForFinished(120000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
    std::fprintf(stderr, "%s of %s failed: %s\n", mode, qPrintable(path), child.readAllStandardError().constData());
    return -1;
  }
  return child.readAllStandardOutput().trimmed().toLong();
}

PhotoJpeg photo(JpegCoding coding, JpegColour colour, int h, int v) {
  PhotoJpeg spec;
  spec.coding = coding;
  spec.colour = colour;
  spec.lumaH = h;
  spec.lumaV = v;
  return spec;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--measure") == 0) {
    const long kb = measure(argv[2], argv[3]);
    if (kb < 0) return 1;
    std::printf("%ld\n", kb);
    return 0;
  }
  const bool raw = argc == 2 && std::strcmp(argv[1], "--raw") == 0;
  QCoreApplication app(argc, argv);  // for QProcess
  const struct {
    const char* name;
    PhotoJpeg spec;
  } photos[] = {
      {"progressive 6000 x 4000, 4:2:0", photo(JpegCoding::Progressive, JpegColour::YCbCr, 2, 2)},
      {"arithmetic progressive 6000 x 4000, 4:2:2", photo(JpegCoding::ArithmeticProgressive, JpegColour::YCbCr, 2, 1)},
      {"CMYK progressive 6000 x 4000", photo(JpegCoding::Progressive, JpegColour::Cmyk, 1, 1)},
      {"baseline 6000 x 4000, 4:4:4", photo(JpegCoding::Baseline, JpegColour::YCbCr, 1, 1)},
  };
  const QString own = QDir::current().absoluteFilePath("Data/001.jpg");
  const long floorKb = inChild("display", own);
  if (floorKb < 0) {
    std::fprintf(stderr, "cannot show %s: run from the build folder\n", qPrintable(own));
    return 1;
  }
  QTemporaryDir dir;
  if (!dir.isValid()) return 1;
  if (!raw) {
    std::printf("| photograph | file | display | own picture (floor) | whole decode | budget | |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
  }
  bool met = true;
  for (const auto& p : photos) {
    const QString path = dir.filePath("photo.jpg");
    QFile file(path);
    const QByteArray bytes = testing_support::makePhotoJpeg(p.spec);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) return 1;
    file.close();
    const long displayKb = inChild("display", path);
    const long wholeKb = inChild("whole", path);
    const bool within = displayKb >= 0 && displayKb - floorKb <= kBudgetKb;
    met = met && within;
    const long fileKb = static_cast<long>(bytes.size() / 1024);
    if (raw) {
      std::printf("%s\t%ld\t%ld\t%ld\t%ld\n", p.name, fileKb, displayKb, wholeKb, floorKb);
    } else {
      std::printf("| %s | %.1f MB | %.1f MB | %.1f MB | %.1f MB | +%ld MB | %s |\n", p.name, fileKb / 1024.0,
                  displayKb / 1024.0, floorKb / 1024.0, wholeKb / 1024.0, kBudgetKb / 1024, within ? "met" : "missed");
    }
  }
  return met ? 0 : 1;
}
