// Loading a picture from a path: backslashes, the current directory, and
// every kind of bad file raising the toolkit's error with the file's name,
// including files that claim dimensions no picture of ours comes near.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "support/pipe_unsticker.h"
#include "support/data_folder.h"
#include "toolkit/error.h"
#include "toolkit/picture.h"

namespace {

using testing_support::DataFolder;

QByteArray encoded(const char* format) {
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(QColor(200, 40, 40));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, format)) ADD_FAILURE() << "cannot encode " << format;
  return bytes;
}

void putBigEndian16(QByteArray& bytes, qsizetype at, std::uint16_t value) {
  bytes[at] = static_cast<char>(value >> 8);
  bytes[at + 1] = static_cast<char>(value & 0xff);
}

void putBigEndian32(QByteArray& bytes, qsizetype at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (24 - 8 * i)) & 0xff);
}

void putLittleEndian32(QByteArray& bytes, qsizetype at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
}

std::uint32_t crc32(const QByteArray& bytes, qsizetype from, qsizetype length) {
  std::uint32_t crc = 0xffffffffu;
  for (qsizetype i = from; i < from + length; ++i) {
    crc ^= static_cast<std::uint8_t>(bytes[i]);
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// A real PNG whose header (with a correct checksum) claims the given size.
QByteArray pngClaiming(std::uint32_t width, std::uint32_t height) {
  QByteArray bytes = encoded("PNG");
  putBigEndian32(bytes, 16, width);
  putBigEndian32(bytes, 20, height);
  putBigEndian32(bytes, 29, crc32(bytes, 12, 17));
  return bytes;
}

QByteArray jpegClaiming(std::uint16_t width, std::uint16_t height) {
  QByteArray bytes = encoded("JPEG");
  const qsizetype frame = bytes.indexOf(QByteArray("\xff\xc0", 2));
  if (frame < 0) ADD_FAILURE() << "no baseline frame header";
  putBigEndian16(bytes, frame + 5, height);
  putBigEndian16(bytes, frame + 7, width);
  return bytes;
}

QByteArray bmpClaiming(std::uint32_t width, std::uint32_t height) {
  QByteArray bytes = encoded("BMP");
  putLittleEndian32(bytes, 18, width);
  putLittleEndian32(bytes, 22, height);
  return bytes;
}

// A one-pixel frame on a logical screen of 65535 x 65535.
QByteArray gifWithHugeScreen() {
  static const unsigned char kBytes[] = {
      'G',  'I', 'F',  '8',  '9',  'a',  0xff, 0xff, 0xff, 0xff, 0x80, 0, 0,  // screen, 2-colour table
      0,    0,   0,    0xff, 0xff, 0xff,                                      // the table
      0x2c, 0,   0,    0,    0,    1,    0,    1,    0,    0,                 // a 1 x 1 frame
      2,    2,   0x44, 0x01, 0,    0x3b,
  };
  return QByteArray(reinterpret_cast<const char*>(kBytes), sizeof kBytes);
}

long peakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

int errorNumberOf(const std::string& path, std::string* description) {
  try {
    toolkit::loadPicture(path);
  } catch (const toolkit::Error& error) {
    *description = error.description();
    return error.number();
  }
  return 0;
}

TEST(PictureLoading, ABackslashPathResolvesAgainstTheCurrentDirectory) {
  DataFolder data;
  for (const char* path : {"Data\\007.jpg", "Data/007.jpg"}) {
    SCOPED_TRACE(path);
    const toolkit::Picture picture = toolkit::loadPicture(path);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.width(), 183);
    EXPECT_TRUE(testing_support::looksLikePicture(*picture.image(), 7));
  }

  // Somewhere else, the same relative path names a file that is not there.
  QTemporaryDir elsewhere;
  const QString previous = QDir::currentPath();
  QDir::setCurrent(elsewhere.path());
  std::string description;
  EXPECT_EQ(errorNumberOf("Data\\007.jpg", &description), toolkit::errors::kFileNotFound);
  QDir::setCurrent(previous);
}

// A layout picture decoded ahead on a worker is the one loaded, once: the
// next load of the same path decodes it again, and a missing one is null.
TEST(PictureLoading, APreloadedLayoutPictureIsLoadedAsItWouldBeDirectly) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("image.png"));
  QImage drawn(12, 9, QImage::Format_RGB32);
  drawn.fill(QColor(30, 160, 90));
  ASSERT_TRUE(drawn.save(file, "PNG"));
  const std::string path = file.toStdString();
  const QImage direct = toolkit::loadResourcePicture(path).image()->convertToFormat(QImage::Format_RGB32);

  toolkit::preloadResourcePicture(path);
  toolkit::preloadResourcePicture(path);  // already on its way: once
  const toolkit::Picture preloaded = toolkit::loadResourcePicture(path);
  ASSERT_FALSE(preloaded.isNull());
  EXPECT_EQ(preloaded.image()->convertToFormat(QImage::Format_RGB32), direct);

  ASSERT_TRUE(QFile::remove(file));
  EXPECT_TRUE(toolkit::loadResourcePicture(path).isNull()) << "the preloaded picture was taken twice";
  toolkit::preloadResourcePicture(path);
  EXPECT_TRUE(toolkit::loadResourcePicture(path).isNull());
}

TEST(PictureLoading, EveryBadFileRaisesTheToolkitErrorNamingTheFile) {
  struct Case {
    const char* name;
    std::function<void(const DataFolder&)> make;  // turns Data/009.jpg into the bad file
    int number;
  };
  const QString target = DataFolder::pictureName(9);
  auto write = [&](QByteArray bytes) { return [=](const DataFolder& data) { data.writeFile(target, bytes); }; };
  const Case cases[] = {
      {"missing", [](const DataFolder& data) { data.removePicture(9); }, toolkit::errors::kFileNotFound},
      {"a directory",
       [&](const DataFolder& data) {
         data.removePicture(9);
         data.dir().mkpath(target);
       },
       toolkit::errors::kPathFileAccess},
      // Nothing but a regular file is opened: like a directory, these name
      // something that is not a file.
      {"a socket",
       [&](const DataFolder& data) {
         data.removePicture(9);
         // It exists and is no directory, but cannot be opened.
         if (!robustness::bindSocketFile(QFile::encodeName(data.path(target)).toStdString()))
           ADD_FAILURE() << "cannot make a socket";
       },
       toolkit::errors::kPathFileAccess},
      {"a named pipe with no writer, whose open would wait for one",
       [&](const DataFolder& data) {
         data.removePicture(9);
         if (::mkfifo(QFile::encodeName(data.path(target)).constData(), 0644) != 0) ADD_FAILURE() << "no pipe";
       },
       toolkit::errors::kPathFileAccess},
      {"a link to a device that never ends",
       [&](const DataFolder& data) {
         data.removePicture(9);
         if (!QFile::link("/dev/zero", data.path(target))) ADD_FAILURE() << "no link";
       },
       toolkit::errors::kPathFileAccess},
      {"a link to nothing",
       [&](const DataFolder& data) {
         data.removePicture(9);
         if (!QFile::link(data.path("Data/none.jpg"), data.path(target))) ADD_FAILURE() << "no link";
       },
       toolkit::errors::kFileNotFound},
      {"empty", write(QByteArray()), toolkit::errors::kInvalidPicture},
      {"text", write("Embergeist, the ember ghost\r\n"), toolkit::errors::kInvalidPicture},
      {"a JPEG signature and nothing after it", write(QByteArray("\xff\xd8\xff\xe0", 4) + QByteArray(64, '\0')),
       toolkit::errors::kInvalidPicture},
      {"a PNG signature alone", write(QByteArray("\x89PNG\r\n\x1a\n", 8)), toolkit::errors::kInvalidPicture},
      {"a PNG claiming 30000 x 30000", write(pngClaiming(30000, 30000)), toolkit::errors::kInvalidPicture},
      {"a PNG claiming 1 x 2000000000", write(pngClaiming(1, 2000000000)), toolkit::errors::kInvalidPicture},
      {"a JPEG claiming 60000 x 60000", write(jpegClaiming(60000, 60000)), toolkit::errors::kInvalidPicture},
      {"a BMP claiming 50000 x 50000", write(bmpClaiming(50000, 50000)), toolkit::errors::kInvalidPicture},
      {"a GIF frame on a 65535 x 65535 screen", write(gifWithHugeScreen()), toolkit::errors::kInvalidPicture},
      {"a PPM claiming 40000 x 40000", write("P6\n40000 40000\n255\n\x01\x02\x03"), toolkit::errors::kInvalidPicture},
      // Found by fuzz_picture: Qt could not read this header and answered
      // its pixel format with an uninitialised value.
      {"a JPEG start whose header Qt cannot read",
       write(QByteArray("\xff\xd8\x04\x1f\xff\xef\xb5\xb9\xb6\xb9\x00\x01\x01\x00\x00\x01", 16) +
             QByteArray(64, ';')),
       toolkit::errors::kInvalidPicture},
  };
  const long peakBefore = peakKilobytes();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataFolder data(false);
    data.writePicture(9);
    c.make(data);
    std::string description;
    QElapsedTimer clock;
    clock.start();
    // A load stuck in a pipe's open fails its case instead of hanging the suite.
    robustness::PipeUnsticker unsticker(QFile::encodeName(data.path(target)).toStdString());
    EXPECT_EQ(errorNumberOf("Data\\009.jpg", &description), c.number);
    EXPECT_FALSE(unsticker.finish()) << "the load blocked";
    EXPECT_NE(description.find("Data\\009.jpg"), std::string::npos) << description;
    EXPECT_LT(clock.elapsed(), 2000) << "refused without decoding what it claims";
  }
  // Not one of them got to allocate what it claimed (a gigabyte and more).
  EXPECT_LT(peakKilobytes() - peakBefore, 200L * 1024);
}

TEST(PictureLoading, AFileThatCannotBeReadRaisesPermissionDenied) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file; robustness_test drops root's override for this case";
  DataFolder data;
  ASSERT_TRUE(QFile::setPermissions(data.path(DataFolder::pictureName(9)), QFileDevice::Permissions()));
  std::string description;
  EXPECT_EQ(errorNumberOf("Data\\009.jpg", &description), toolkit::errors::kPermissionDenied);
  EXPECT_NE(description.find("Data\\009.jpg"), std::string::npos) << description;
}

}  // namespace
