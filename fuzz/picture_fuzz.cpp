// Loading a picture from arbitrary bytes, as a replaced Data file would
// hold them: the toolkit either gives a picture no larger than the corner a
// picture box shows or throws its own error, and nothing else.

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "toolkit/error.h"
#include "toolkit/picture.h"

namespace {

std::unique_ptr<QTemporaryDir> folder;
std::string picturePath;

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(quiet);  // the decoders' warnings would flood the run
  static int argc = 1;
  static char name[] = "fuzz_picture";
  static char* argv[] = {name, nullptr};
  new QGuiApplication(argc, argv);  // lives for the whole run
  folder = std::make_unique<QTemporaryDir>();
  if (!folder->isValid()) std::abort();
  picturePath = folder->filePath("001.jpg").toStdString();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    QFile file(QString::fromStdString(picturePath));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    if (file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) != static_cast<qint64>(size)) {
      std::abort();
    }
  }
  try {
    const toolkit::Picture picture = toolkit::loadPicture(picturePath);
    if (picture.isNull()) {
      std::fprintf(stderr, "a null picture was returned as loaded\n");
      std::abort();
    }
    if (picture.width() <= 0 || picture.height() <= 0 || picture.width() > toolkit::kShownPictureWidth ||
        picture.height() > toolkit::kShownPictureHeight) {
      std::fprintf(stderr, "a picture of %d x %d was loaded\n", picture.width(), picture.height());
      std::abort();
    }
    // Touch every row, as painting it would.
    const QImage& image = *picture.image();
    volatile std::uint8_t sink = 0;
    for (int y = 0; y < image.height(); ++y) sink = sink ^ image.constScanLine(y)[image.bytesPerLine() - 1];
  } catch (const toolkit::Error& error) {
    if (error.number() != toolkit::errors::kInvalidPicture) {
      std::fprintf(stderr, "error %d for a readable file: %s\n", error.number(), error.description().c_str());
      std::abort();
    }
  }
  return 0;
}
