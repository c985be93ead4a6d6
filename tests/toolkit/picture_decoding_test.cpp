// The toolkit's JPEG decoder against Qt's own reader, which showed the
// pictures before it: the same pixels of the corner a picture box shows,
// for the program's 151 pictures and for JPEGs of every make; camera-sized
// photographs of every coding against a whole decode by libjpeg, with the
// memory their display takes; and the JPEGs it refuses, whose data is not
// whole or whose decoding would not fit its memory bound.

#include <gtest/gtest.h>
#include <malloc.h>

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
#include "support/photo_jpeg.h"
#include "support/process_status.h"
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

// The growth of the process's peak resident memory from its start, in kB.
// Memory freed before is handed back first, so that what is measured is
// touched anew, not reused from what an earlier case left resident.
class PeakGrowth {
 public:
  PeakGrowth() {
    malloc_trim(0);
    std::FILE* clear = std::fopen("/proc/self/clear_refs", "w");
    reset_ = clear != nullptr && std::fputs("5", clear) >= 0;
    if (clear != nullptr && std::fclose(clear) != 0) reset_ = false;
    before_ = testing_support::statusKb(reset_ ? "VmRSS" : "VmHWM");
  }
  // False where the kernel keeps the lifetime's peak: the growth is then
  // only what went past it.
  bool measured() const { return reset_; }
  long kb() const { return testing_support::statusKb("VmHWM") - before_; }

 private:
  bool reset_ = false;
  long before_ = 0;
};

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
      {"the 4000 x 3000 photograph, progressive", QString(VELMORA_PHOTO_PROGRESSIVE)},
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

using testing_support::JpegCoding;
using testing_support::JpegColour;
using testing_support::PhotoJpeg;

// A camera's 24 MP photograph in every coding, and smaller ones in every
// sampling, shown exactly as libjpeg shows the corner when it decodes the
// whole picture. The display keeps only the coefficients of the rows shown,
// so a 6000 x 4000 picture costs what its first rows cost, where a whole
// decode of the progressive ones holds 72 MB of coefficients (192 MB in
// CMYK).
TEST(PictureDecoding, PhotographsOfEveryCodingShowTheirCornerInBoundedMemory) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // The display's own allocations, the decoder's included, stay under this
  // for any of these pictures; the bound libjpeg is given is 24 MB at most.
  constexpr long kPeakBudgetKb = 20 * 1024;
  struct Case {
    const char* name;
    PhotoJpeg spec;
    bool alsoQt;  // checked against Qt's reader too, for its colour
  };
  const auto photo = [](JpegCoding coding, JpegColour colour, int h, int v, int width = 6000, int height = 4000,
                        int restartRows = 0) {
    PhotoJpeg spec;
    spec.width = width;
    spec.height = height;
    spec.coding = coding;
    spec.colour = colour;
    spec.lumaH = h;
    spec.lumaV = v;
    spec.restartRows = restartRows;
    return spec;
  };
  const Case cases[] = {
      {"progressive 6000 x 4000, 4:2:0", photo(JpegCoding::Progressive, JpegColour::YCbCr, 2, 2), false},
      {"arithmetic progressive 6000 x 4000, 4:2:2", photo(JpegCoding::ArithmeticProgressive, JpegColour::YCbCr, 2, 1),
       false},
      {"CMYK progressive 6000 x 4000", photo(JpegCoding::Progressive, JpegColour::Cmyk, 1, 1), true},
      {"baseline 6000 x 4000, 4:4:4", photo(JpegCoding::Baseline, JpegColour::YCbCr, 1, 1), false},
      {"arithmetic 6000 x 4000, 4:2:0", photo(JpegCoding::Arithmetic, JpegColour::YCbCr, 2, 2), false},
      {"YCCK progressive 3000 x 2000", photo(JpegCoding::Progressive, JpegColour::Ycck, 2, 2, 3000, 2000), true},
      {"progressive 4:4:4", photo(JpegCoding::Progressive, JpegColour::YCbCr, 1, 1, 1500, 1100), false},
      {"progressive 4:4:0", photo(JpegCoding::Progressive, JpegColour::YCbCr, 1, 2, 1500, 1100), false},
      {"progressive 4:1:1, odd sides", photo(JpegCoding::Progressive, JpegColour::YCbCr, 4, 1, 1501, 1099), false},
      {"progressive greyscale", photo(JpegCoding::Progressive, JpegColour::Grey, 1, 1, 1500, 1100), false},
      {"progressive, a restart every MCU row", photo(JpegCoding::Progressive, JpegColour::YCbCr, 2, 2, 1500, 1100, 1),
       false},
      {"arithmetic progressive, a restart every MCU row",
       photo(JpegCoding::ArithmeticProgressive, JpegColour::YCbCr, 2, 2, 1500, 1100, 1), false},
      {"progressive, 4:4:4, its AC coefficients never refined",
       [&] {
         PhotoJpeg spec = photo(JpegCoding::Progressive, JpegColour::YCbCr, 1, 1, 1500, 1100);
         spec.coarseAc = true;
         return spec;
       }(),
       false},
      {"baseline, a scan for each component",
       [&] {
         PhotoJpeg spec = photo(JpegCoding::Baseline, JpegColour::YCbCr, 2, 2, 1500, 1100);
         spec.scanPerComponent = true;
         return spec;
       }(),
       false},
      {"progressive, a little taller than the box", photo(JpegCoding::Progressive, JpegColour::YCbCr, 2, 2, 400, 260),
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = writeBytes(dir, "photo.jpg", testing_support::makePhotoJpeg(c.spec));
    QImage expected = testing_support::wholeDecodeCorner(fileBytes(path), kBox.size());
    ASSERT_FALSE(expected.isNull()) << "libjpeg warned about the picture made";
    if (c.alsoQt) {
      EXPECT_TRUE(qtCorner(path) == expected) << "Qt's reader shows other colours";
    }

    const PeakGrowth peak;
    const toolkit::Picture picture = toolkit::loadPicture(path.toStdString());
    const long growthKb = peak.kb();
    std::printf("%s (%lld KB): peak memory grew by %ld kB\n", c.name,
                static_cast<long long>(QFileInfo(path).size() / 1024), growthKb);
    ASSERT_FALSE(picture.isNull());
    ASSERT_EQ(picture.image()->size(), expected.size());
    EXPECT_TRUE(*picture.image() == expected) << "the pixels differ from libjpeg's whole decode";
    if (peak.measured()) {
      EXPECT_LT(growthKb, kPeakBudgetKb);
    }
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
  testing_support::JpegMemoryWriter writer;
  jpeg_compress_struct& c = writer.c;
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
  return writer.bytes();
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

// The JPEG with its progressive frame header declaring width x height.
QByteArray progressiveDeclaring(QByteArray jpeg, std::uint16_t width, std::uint16_t height) {
  const qsizetype frame = jpeg.indexOf(QByteArray("\xff\xc2", 2));
  if (frame < 0) throw std::runtime_error("no progressive frame header");
  jpeg[frame + 5] = static_cast<char>(height >> 8);
  jpeg[frame + 6] = static_cast<char>(height & 0xff);
  jpeg[frame + 7] = static_cast<char>(width >> 8);
  jpeg[frame + 8] = static_cast<char>(width & 0xff);
  return jpeg;
}

// The JPEG with the restart marker found last before `share` of its size
// numbered two on, out of its sequence.
QByteArray restartOutOfSequence(QByteArray jpeg, double share) {
  for (qsizetype at = static_cast<qsizetype>(jpeg.size() * share); at > 0; --at) {
    const auto code = static_cast<unsigned char>(jpeg[at]);
    if (static_cast<unsigned char>(jpeg[at - 1]) == 0xff && code >= 0xd0 && code <= 0xd7) {
      jpeg[at] = static_cast<char>(0xd0 + (code - 0xd0 + 2) % 8);
      return jpeg;
    }
  }
  return {};
}

TEST(PictureDecoding, AJpegWhoseDataIsNotWholeOrTooLargeToDecodeIsRefused) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QByteArray small = fileBytes(magick(dir, "small", "183x207", {"-sampling-factor", "2x2"}));
  const QByteArray tall = fileBytes(magick(dir, "tall", "640x2000", {"-sampling-factor", "2x2"}));
  const QByteArray progressive =
      fileBytes(magick(dir, "progressive", "640x480", {"-interlace", "JPEG", "-sampling-factor", "2x2"}));
  const QByteArray smallProgressive =
      fileBytes(magick(dir, "small-progressive", "183x207", {"-interlace", "JPEG", "-sampling-factor", "2x2"}));
  const QByteArray photo = fileBytes(VELMORA_PHOTO_PROGRESSIVE);
  PhotoJpeg withRestarts;
  withRestarts.width = 1500;
  withRestarts.height = 1100;
  withRestarts.restartRows = 1;
  const QByteArray restarts = testing_support::makePhotoJpeg(withRestarts);
  // Arithmetic coding spends next to nothing on a block of flat grey: a
  // few KB decode to all the coefficients of the rows shown.
  PhotoJpeg flat;
  flat.width = 16000;
  flat.height = 4000;
  flat.coding = JpegCoding::ArithmeticProgressive;
  flat.flat = true;
  const QByteArray wideFlat = testing_support::makePhotoJpeg(flat);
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
      // Headers a few KB of data cannot fill: the coefficients of the rows
      // shown would take 46 MB and 12 MB, over what the file can hold.
      {"a progressive 60000 x 60000 header over a few KB", progressiveDeclaring(smallProgressive, 60000, 60000)},
      {"a progressive 16000 x 300 header over a few KB", progressiveDeclaring(smallProgressive, 16000, 300)},
      {"a flat 16000 x 4000 arithmetic picture of a few KB, cut", wideFlat.left(wideFlat.size() - 100)},
      // Below the rows shown, the rest of each scan is skipped, not decoded:
      // what it skips must still end where a scan ends.
      {"the progressive photograph, cut below the rows shown", photo.left(photo.size() * 9 / 10)},
      {"the progressive photograph, a marker below the rows shown", markerInData(photo, 0.8)},
      {"progressive, a restart marker out of sequence below the rows shown", restartOutOfSequence(restarts, 0.9)},
  };
  // What a refusal may cost: a decoder's tables and buffers and the
  // coefficients of the rows shown, never those of the picture claimed.
  constexpr long kRefusalPeakKb = 8 * 1024;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.bytes.isEmpty());
    const QString path = writeBytes(dir, "case.jpg", c.bytes);
    QElapsedTimer clock;
    clock.start();
    const PeakGrowth peak;
    EXPECT_EQ(refusalOf(path.toStdString()), toolkit::errors::kInvalidPicture);
    EXPECT_LT(clock.elapsed(), 2000);
    if (peak.measured()) {
      EXPECT_LT(peak.kb(), kRefusalPeakKb);
    }
  }
}

}  // namespace
