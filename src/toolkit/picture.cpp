#include "toolkit/picture.h"

#include <unistd.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <cerrno>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "toolkit/error.h"
#include "toolkit/jpeg_decode.h"
#include "toolkit/on_worker.h"
#include "toolkit/qt_text.h"
#include "toolkit/regular_file.h"
#include "toolkit/runtime.h"

namespace toolkit {

namespace {

constexpr QSize kShown(kShownPictureWidth, kShownPictureHeight);

// No picture of this program comes near these; a file that claims more is
// refused before a pixel is decoded.
constexpr int kMaxSide = 16384;
constexpr qint64 kMaxFileBytes = 64LL * 1024 * 1024;
// Qt decodes the other formats (PNG, BMP, GIF, ...) whole before the corner
// is cut out of them, so their size is what bounds the memory a display
// takes: 12 MB, 3 M pixels at 32 bits.
constexpr qint64 kMaxWholeBytes = 12LL * 1024 * 1024;

bool withinLimits(const QSize& size, int bitsPerPixel) {
  const int bits = bitsPerPixel < 32 ? 32 : bitsPerPixel;
  return size.width() > 0 && size.height() > 0 && size.width() <= kMaxSide && size.height() <= kMaxSide &&
         static_cast<qint64>(size.width()) * size.height() * bits / 8 <= kMaxWholeBytes;
}

[[noreturn]] void fail(int number, const char* what, std::string_view path) {
  throw Error(number, std::string(what) + ": " + std::string(path));
}

[[noreturn]] void failNotAFile(std::string_view path) { fail(errors::kPathFileAccess, "Path/File access error", path); }

[[noreturn]] void failInvalid(std::string_view path) { fail(errors::kInvalidPicture, "Invalid picture", path); }

[[noreturn]] void failToReach(int error, std::string_view path) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      fail(errors::kFileNotFound, "File not found", path);
    case EACCES:
    case EPERM:
      fail(errors::kPermissionDenied, "Permission denied", path);
    default:
      failNotAFile(path);
  }
}


// A GIF's logical screen: Qt decodes the first frame into a picture of that
// size, whatever the frame's own size.
QSize gifScreen(const char* head, long size) {
  if (size < 10 || std::string_view(head, 4) != "GIF8") return {};
  auto le16 = [&](int at) {
    return static_cast<int>(static_cast<unsigned char>(head[at]) | static_cast<unsigned char>(head[at + 1]) << 8);
  };
  return QSize(le16(6), le16(8));
}

// PNG, BMP, GIF and the other formats Qt reads, whatever the file's name
// says; never a JPEG, which goes through the checking decoder alone.
std::optional<QImage> decodeWithQt(int fd, const char* head, long headSize, QSize shown) {
  QFile file;
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) return std::nullopt;
  QImageReader reader(&file);
  reader.setDecideFormatFromContent(true);
  const QSize size = reader.size();
  if (!withinLimits(size, 32)) return std::nullopt;
  // For a header it could not read, Qt may answer the format with an
  // uninitialised value, which QImage::toPixelFormat does not survive
  // (found by fuzz_picture).
  const QImage::Format format = reader.imageFormat();
  const bool known = format > QImage::Format_Invalid && format < QImage::NImageFormats;
  if (known && !withinLimits(size, QImage::toPixelFormat(format).bitsPerPixel())) return std::nullopt;
  const QSize screen = gifScreen(head, headSize);
  if (screen.isValid() && !withinLimits(screen, 32)) return std::nullopt;
  QImage image;
  if (!reader.read(&image) || image.isNull() || !withinLimits(image.size(), image.depth())) return std::nullopt;
  const QRect corner = QRect(QPoint(0, 0), shown).intersected(image.rect());
  if (corner != image.rect()) image = image.copy(corner);
  return image;
}

// The top-left corner of at most `shown` pixels of the picture in an opened
// regular file; nothing when it is not a whole, loadable picture.
std::optional<QImage> decodeCorner(const RegularFile& opened, const char* head, long headSize, QSize shown) {
  std::optional<QImage> image = startsAsJpeg(head, headSize)
                                    ? decodeJpegTopLeft(opened.fd.get(), static_cast<off_t>(opened.size), shown)
                                    : decodeWithQt(opened.fd.get(), head, headSize, shown);
  if (image && image->isNull()) return std::nullopt;
  return image;
}

// The rendition at twice the density beside a picture file, its corner of
// twice the size; nothing, and no error, when it cannot be loaded.
std::optional<QImage> loadDenseCorner(std::string_view path) {
  const QByteArray native = QFile::encodeName(toQt(denseRenditionName(mapPath(path))));
  const RegularFile opened = openRegularFile(native.constData());
  if (opened.failure != RegularFile::Failure::None || opened.size == 0 ||
      opened.size > static_cast<std::uintmax_t>(kMaxFileBytes)) {
    return std::nullopt;
  }
  char head[16];
  const long headSize = static_cast<long>(::pread(opened.fd.get(), head, sizeof head, 0));
  if (headSize <= 0) return std::nullopt;
  return decodeCorner(opened, head, headSize, kShown * 2);
}

// What a screen of `density` shows for a picture: its rendition at twice the
// density when that is exactly twice its size, scaled down smoothly to the
// density when that is under 2; the picture itself otherwise.
QImage atDensity(QImage normal, QImage dense, double density) {
  if (density <= 1 || dense.isNull() || dense.size() != normal.size() * 2) return normal;
  if (density < 2) {
    // Qt puts a scaled indexed picture back into its palette, dithered.
    if (dense.depth() < 32) {
      dense = dense.convertToFormat(dense.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    }
    const QSize size(qRound(normal.width() * density), qRound(normal.height() * density));
    dense = dense.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  dense.setDevicePixelRatio(std::min(density, 2.0));
  return dense;
}

}  // namespace

double pictureDensity() { return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0; }

std::string denseRenditionName(std::string_view path) {
  const std::size_t name = path.find_last_of("/\\");
  const std::size_t dot = path.rfind('.');
  const bool extension = dot != std::string_view::npos && (name == std::string_view::npos || dot > name + 1);
  const std::size_t at = extension ? dot : path.size();
  return std::string(path.substr(0, at)) + "@2x" + std::string(path.substr(at));
}

Picture::Picture(std::shared_ptr<const QImage> image) : image_(std::move(image)) {}

bool Picture::isNull() const { return !image_ || image_->isNull(); }
int Picture::width() const { return image_ ? qRound(image_->deviceIndependentSize().width()) : 0; }
int Picture::height() const { return image_ ? qRound(image_->deviceIndependentSize().height()) : 0; }

Picture loadPicture(std::string_view path) { return loadPicture(path, pictureDensity()); }

Picture loadPicture(std::string_view path, double density) {
  const QByteArray native = QFile::encodeName(toQt(mapPath(path)));
  RegularFile opened = openRegularFile(native.constData());
  if (opened.failure == RegularFile::Failure::CannotReach) failToReach(opened.error, path);
  if (opened.failure == RegularFile::Failure::NotAFile) failNotAFile(path);
  if (opened.size == 0 || opened.size > static_cast<std::uintmax_t>(kMaxFileBytes)) failInvalid(path);

  char head[16];
  const long headSize = static_cast<long>(::pread(opened.fd.get(), head, sizeof head, 0));
  if (headSize <= 0) failNotAFile(path);
  std::optional<QImage> image = decodeCorner(opened, head, headSize, kShown);
  if (!image) failInvalid(path);
  if (density > 1) {
    std::optional<QImage> dense = loadDenseCorner(path);
    if (dense) image = atDensity(std::move(*image), std::move(*dense), density);
  }
  return Picture(std::make_shared<const QImage>(std::move(*image)));
}

QImage layoutImage(std::string_view path, double density) {
  const QString file = toQt(path);
  QImage normal(file);
  if (normal.isNull() || density <= 1) return normal;
  return atDensity(std::move(normal), QImage(toQt(denseRenditionName(path))), density);
}

namespace {

std::mutex& preloadMutex() {
  static std::mutex mutex;
  return mutex;
}

// Taken out when loaded, so a decoded picture is held no longer than its control holds it.
std::map<std::string, std::future<QImage>, std::less<>>& preloaded() {
  static std::map<std::string, std::future<QImage>, std::less<>> pending;
  return pending;
}

}  // namespace

void preloadResourcePicture(std::string_view path) {
  const std::lock_guard<std::mutex> lock(preloadMutex());
  if (preloaded().contains(path)) return;
  preloaded().emplace(std::string(path),
                      startOnWorker([file = std::string(path), density = pictureDensity()] { return layoutImage(file, density); }));
}

Picture loadResourcePicture(std::string_view path) {
  std::future<QImage> pending;
  {
    const std::lock_guard<std::mutex> lock(preloadMutex());
    if (auto it = preloaded().find(path); it != preloaded().end()) {
      pending = std::move(it->second);
      preloaded().erase(it);
    }
  }
  auto image = std::make_shared<QImage>(pending.valid() ? pending.get() : layoutImage(path, pictureDensity()));
  if (image->isNull()) return {};
  return Picture(std::move(image));
}

}  // namespace toolkit
