#include "toolkit/picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <string>

#include "toolkit/error.h"
#include "toolkit/qt_text.h"
#include "toolkit/runtime.h"

namespace toolkit {

namespace {

// No picture of this program comes near these; a file that claims more is
// refused before a pixel is decoded.
constexpr int kMaxSide = 16384;
constexpr qint64 kMaxPixels = 32LL * 1024 * 1024;
constexpr qint64 kMaxFileBytes = 64LL * 1024 * 1024;

bool withinLimits(const QSize& size) {
  return size.width() <= kMaxSide && size.height() <= kMaxSide &&
         static_cast<qint64>(size.width()) * size.height() <= kMaxPixels;
}

// Qt's JPEG decoder fills what a cut file lacks with grey and reports
// success. Compressed data never holds FF D9, so a JPEG whose last scan has
// no end marker after it was cut short.
bool cutJpeg(const QByteArray& bytes) {
  if (!bytes.startsWith(QByteArrayView("\xff\xd8", 2))) return false;
  const qsizetype lastScan = bytes.lastIndexOf(QByteArrayView("\xff\xda", 2));
  return lastScan < 0 || bytes.indexOf(QByteArrayView("\xff\xd9", 2), lastScan) < 0;
}

[[noreturn]] void fail(int number, const char* what, std::string_view path) {
  throw Error(number, std::string(what) + ": " + std::string(path));
}

}  // namespace

Picture::Picture(std::shared_ptr<const QImage> image) : image_(std::move(image)) {}

bool Picture::isNull() const { return !image_ || image_->isNull(); }
int Picture::width() const { return image_ ? image_->width() : 0; }
int Picture::height() const { return image_ ? image_->height() : 0; }

Picture loadPicture(std::string_view path) {
  const QString resolved = toQt(mapPath(path));
  const QFileInfo info(resolved);
  if (!info.exists()) fail(errors::kFileNotFound, "File not found", path);
  if (info.isDir()) fail(errors::kPathFileAccess, "Path/File access error", path);

  QFile file(resolved);
  if (!file.open(QIODevice::ReadOnly)) fail(errors::kPermissionDenied, "Permission denied", path);
  if (file.size() == 0 || file.size() > kMaxFileBytes) fail(errors::kInvalidPicture, "Invalid picture", path);

  // Read once: the decoder and the check for a cut JPEG share the bytes.
  QBuffer buffer;
  buffer.setData(file.readAll());
  if (buffer.size() != file.size() || !buffer.open(QIODevice::ReadOnly)) {
    fail(errors::kPathFileAccess, "Path/File access error", path);
  }
  QImageReader reader(&buffer);
  reader.setDecideFormatFromContent(true);
  const QSize size = reader.size();
  if (size.isValid() && !withinLimits(size)) fail(errors::kInvalidPicture, "Invalid picture", path);
  auto image = std::make_shared<QImage>();
  // A GIF tells its frame's size, but decodes to the size of its screen.
  if (!reader.read(image.get()) || image->isNull() || !withinLimits(image->size()) ||
      cutJpeg(buffer.data())) {
    fail(errors::kInvalidPicture, "Invalid picture", path);
  }
  return Picture(std::move(image));
}

Picture loadResourcePicture(std::string_view path) {
  auto image = std::make_shared<QImage>(toQt(path));
  if (image->isNull()) return {};
  return Picture(std::move(image));
}

}  // namespace toolkit
