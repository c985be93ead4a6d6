// The toolkit's JPEG decoder against Qt's own reader, which showed the
// pictures before it: the same pixels of the corner a picture box shows,
// for the program's 151 pictures and for JPEGs of every make; and the JPEGs
// it refuses, whose data is not whole or whose decoding would not fit its
// memory bound.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

extern "C" {
#include <jpeglib.h>
}

#include "support/bad_bytes.h"
#include "support/data_folder.h"
#include "toolkit/error.h"
#include "toolkit/picture.h"

namespace {

using testing_support::DataFolder;

const QRect kBox(0, 0, toolkit::kShownPictureWidth, toolkit::kShownPictureHeight);

using robustness::fileBytes;

// What Qt's reader gives of the corner the box shows.
QImage qtCorner(const QString& path) { return robustness::shownCorner(fileBytes(path)); }

// A JPEG made by ImageMagick from a fractal plasma (a photograph's kind of
// detail), with the given options; its path.
QString magick(const QTemporaryDir& dir, const QString& name, const QString& size, const QStringList& options) {
  const QString path = dir.filePath(name + ".jpg");
  QStringList args{"-size", size, "-seed", "7", "plasma:fractal"};
  args << options << "-quality" << "85" << path;
  QProcess convert;
  convert.start("convert", args);
  if (!convert.waitForFinished(60000) || convert.exitStatus() != QProcess::NormalExit || convert.exitCode() != 0) {
    ADD_FAILURE() << "ImageMagick could not make " << name.toStdString() << ": "
                  << convert.readAllStandardError().toStdString();
  }
  return path;
}

// Bytes of no format, as a clip a camera appends after a picture's end
// marker, with no end marker among them.
QByteArray clip(qsizetype size) {
  QByteArray bytes(size, Qt::Uninitialized);
  std::uint32_t state = 12345;
  for (qsizetype i = 0; i < size; ++i) {
    state = state * 1664525u + 1013904223u;
    auto byte = static_cast<unsigned char>(state >> 24);
    if (byte == 0xd9 && i > 0 && static_cast<unsigned char>(bytes[i - 1]) == 0xff) byte = 0xd8;
    bytes[i] = static_cast<char>(byte);
  }
  return bytes;
}

// `bytes` written as the file `name` in `dir`, over any before it; its path.
QString writeBytes(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
  const QString path = dir.filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
    throw std::runtime_error("cannot write " + path.toStdString());
  }
  return path;
}

// A copy of the JPEG at `path` with a 300 KB clip after it; its path.
QString withClip(const QTemporaryDir& dir, const QString& path) {
  return writeBytes(dir, QFileInfo(path).baseName() + "-clip.jpg", fileBytes(path) + clip(300 * 1024));
}

int refusalOf(const std::string& path) {
  try {
    toolkit::loadPicture(path);
  } catch (const toolkit::Error& error) {
    return error.number();
  }
  return 0;
}

TEST(PictureDecoding, TheProgramsPicturesShowAsQtShowedThem) {
  for (int n = 1; n <= 151; ++n) {
    SCOPED_TRACE(n);
    const QString path = DataFolder::pictureName(n);
    ASSERT_TRUE(QFile::exists(path)) << "run from the build folder, beside its Data";
    const toolkit::Picture picture = toolkit::loadPicture(path.toStdString());
    ASSERT_FALSE(picture.isNull());
    const QImage expected = qtCorner(path);
    ASSERT_FALSE(expected.isNull());
    EXPECT_EQ(picture.image()->size(), expected.size());
    EXPECT_EQ(picture.image()->format(), expected.format());
    EXPECT_TRUE(*picture.image() == expected) << "the pixels differ from Qt's";
  }
}

// The JPEG at `path` with its JFIF header claiming revision 2.0, which
// libjpeg reads with a warning that says nothing about the data.
QString laterJfif(const QTemporaryDir& dir, const QString& path) {
  QByteArray bytes = fileBytes(path);
  if (bytes.mid(6, 5) != QByteArray("JFIF\0", 5)) return {};
  bytes[11] = 2;
  return writeBytes(dir, QStringLiteral("later-jfif.jpg"), bytes);
}

TEST(PictureDecoding, EveryMakeOfJpegShowsItsCornerAsQtDecodesIt) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  struct Case {
    const char* name;
    QString path;
  };
  const Case cases[] = {
      {"4:2:0, smaller than the box", magick(dir, "small", "120x90", {"-sampling-factor", "2x2"})},
      {"4:2:0, wider and taller", magick(dir, "yuv420", "640x480", {"-sampling-factor", "2x2"})},
      {"4:4:4, wider and taller", magick(dir, "yuv444", "640x480", {"-sampling-factor", "1x1"})},
      {"4:2:2, odd sides", magick(dir, "yuv422", "333x251", {"-sampling-factor", "2x1"})},
      {"wider only", magick(dir, "wide", "700x150", {"-sampling-factor", "2x2"})},
      {"taller only", magick(dir, "tall", "150x700", {"-sampling-factor", "2x2"})},
      {"a side one pixel over the box", magick(dir, "edge", "186x210", {"-sampling-factor", "2x2"})},
      {"greyscale", magick(dir, "grey", "640x480", {"-colorspace", "Gray"})},
      {"CMYK", magick(dir, "cmyk", "640x480", {"-colorspace", "CMYK"})},
      {"progressive", magick(dir, "progressive", "640x480", {"-interlace", "JPEG", "-sampling-factor", "2x2"})},
      {"restart markers", magick(dir, "restarts", "640x480", {"-define", "jpeg:restart-interval=2"})},
      {"the 4000 x 3000 photograph", QString(VELMORA_PHOTO)},
      {"a JFIF header of a later revision", laterJfif(dir, magick(dir, "jfif", "640x480", {"-sampling-factor", "2x2"}))},
      {"a clip after its end marker", withClip(dir, magick(dir, "clipped", "640x480", {"-sampling-factor", "2x2"}))},
      {"progressive, a clip after its end marker",
       withClip(dir, magick(dir, "clipped-progressive", "640x480", {"-interlace", "JPEG"}))},
      {"restart markers, a clip after its end marker",
       withClip(dir, magick(dir, "clipped-restarts", "640x480", {"-define", "jpeg:restart-interval=2"}))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QImage expected = qtCorner(c.path);
    ASSERT_FALSE(expected.isNull());
    const toolkit::Picture picture = toolkit::loadPicture(c.path.toStdString());
    ASSERT_FALSE(picture.isNull());
    const QSize full = QImageReader(c.path).size();
    EXPECT_EQ(picture.image()->size(), full.boundedTo(kBox.size()));
    EXPECT_EQ(picture.image()->format(), expected.format());
    EXPECT_TRUE(*picture.image() == expected) << "the pixels differ from Qt's";
  }
}

// A restart marker planted `share` of the way into the compressed data,
// where none belongs.
QByteArray markerInData(QByteArray jpeg, double share) {
  const qsizetype scan = jpeg.indexOf(QByteArray("\xff\xda", 2));
  const qsizetype end = jpeg.lastIndexOf(QByteArray("\xff\xd9", 2));
  qsizetype at = scan + static_cast<qsizetype>((end - scan) * share);
  while (static_cast<unsigned char>(jpeg[at - 1]) == 0xff || static_cast<unsigned char>(jpeg[at]) == 0xff) ++at;
  jpeg[at] = static_cast<char>(0xff);
  jpeg[at + 1] = static_cast<char>(0xd5);
  return jpeg;
}

// A legal progressive greyscale JPEG of 64 x 64 that refines each
// coefficient over `refinements` scans after its first: 64 * (1 + refinements)
// scans in all.
QByteArray progressiveWithScans(int refinements) {
  jpeg_compress_struct c{};
  jpeg_error_mgr errors{};
  c.err = jpeg_std_error(&errors);
  jpeg_create_compress(&c);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&c, &out, &size);
  c.image_width = 64;
  c.image_height = 64;
  c.input_components = 1;
  c.in_color_space = JCS_GRAYSCALE;
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, 90, TRUE);
  std::vector<jpeg_scan_info> scans;
  for (int k = 0; k < 64; ++k) {
    for (int step = 0; step <= refinements; ++step) {
      jpeg_scan_info scan{};
      scan.comps_in_scan = 1;
      scan.Ss = k;
      scan.Se = k;
      scan.Ah = step == 0 ? 0 : refinements - step + 1;
      scan.Al = refinements - step;
      scans.push_back(scan);
    }
  }
  c.scan_info = scans.data();
  c.num_scans = static_cast<int>(scans.size());
  jpeg_start_compress(&c, TRUE);
  JSAMPLE row[64];
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) row[x] = static_cast<JSAMPLE>((x * 7 + y * 13) & 0xff);
    JSAMPROW rows[] = {row};
    jpeg_write_scanlines(&c, rows, 1);
  }
  jpeg_finish_compress(&c);
  QByteArray bytes(reinterpret_cast<const char*>(out), static_cast<qsizetype>(size));
  std::free(out);
  jpeg_destroy_compress(&c);
  return bytes;
}

// Thousands of tiny scans cost time for nothing: past a few hundred the
// picture is refused; a progressive JPEG of a normal count of scans shows.
TEST(PictureDecoding, AProgressiveJpegOfTooManyScansIsRefused) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const struct {
    const char* name;
    int refinements;
    bool shown;
  } cases[] = {{"64 scans", 0, true}, {"192 scans", 2, true}, {"640 scans", 9, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = writeBytes(dir, "scans.jpg", progressiveWithScans(c.refinements));
    if (c.shown) {
      const toolkit::Picture picture = toolkit::loadPicture(path.toStdString());
      ASSERT_FALSE(picture.isNull());
      EXPECT_TRUE(*picture.image() == qtCorner(path));
    } else {
      EXPECT_EQ(refusalOf(path.toStdString()), toolkit::errors::kInvalidPicture);
      EXPECT_FALSE(qtCorner(path).isNull()) << "the file itself is a legal JPEG";
    }
  }
}

TEST(PictureDecoding, AJpegWhoseDataIsNotWholeOrTooLargeToDecodeIsRefused) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QByteArray small = fileBytes(magick(dir, "small", "183x207", {"-sampling-factor", "2x2"}));
  const QByteArray tall = fileBytes(magick(dir, "tall", "640x2000", {"-sampling-factor", "2x2"}));
  const QByteArray progressive =
      fileBytes(magick(dir, "progressive", "640x480", {"-interlace", "JPEG", "-sampling-factor", "2x2"}));
  struct Case {
    const char* name;
    QByteArray bytes;
  };
  const Case cases[] = {
      {"a 4000 x 4000 header over a few KB", robustness::jpegDeclaring(small, 4000, 4000)},
      {"a 4000 x 200 header over a few KB", robustness::jpegDeclaring(small, 4000, 200)},
      {"a marker inside the rows shown", markerInData(tall, 0.02)},
      {"a marker inside a small picture", markerInData(small, 0.5)},
      {"cut below the rows shown", tall.left(tall.size() * 8 / 10)},
      {"cut below the rows shown, then a clip", tall.left(tall.size() * 8 / 10) + clip(300 * 1024)},
      {"cut inside the rows shown", tall.left(tall.size() / 50)},
      {"cut before its end marker", small.left(small.size() - 2)},
      {"progressive, cut", progressive.left(progressive.size() * 7 / 10)},
      {"progressive, a marker inside a scan", markerInData(progressive, 0.6)},
      // Its coefficients alone would take 36 MB.
      {"the progressive 4000 x 3000 photograph", fileBytes(VELMORA_PHOTO_PROGRESSIVE)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.bytes.isEmpty());
    const QString path = writeBytes(dir, "case.jpg", c.bytes);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(refusalOf(path.toStdString()), toolkit::errors::kInvalidPicture);
    EXPECT_LT(clock.elapsed(), 2000);
  }
}

}  // namespace
