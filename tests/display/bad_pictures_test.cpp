// The selected entry's picture replaced by every kind of bad file a user
// can leave in Data/: the window reports the toolkit's error in its default
// box and keeps the previous display, or shows a picture that Qt reads
// whatever its name says; it stays alive and its memory stays bounded.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <cstdio>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

#include "catalogue/catalogue.h"
#include "support/bad_bytes.h"
#include "support/bad_file_open.h"
#include "support/pipe_unsticker.h"
#include "support/process_memory.h"
#include "support/window_fixture.h"
#include "support/data_folder.h"
#include "support/scripted_dialogs.h"
#include "toolkit/dialogs.h"
#include "toolkit/error.h"
#include "toolkit/picture.h"
#include "windows/frm_velmora.h"

namespace {

using windows_test::Shown;
using testing_support::DataFolder;

constexpr int kBefore = 4;  // shown first, from a good file
constexpr int kBroken = 7;  // its file is the case's
constexpr int kAfter = 5;   // shown last, to see the window still works

// A bad file may cost a decoder's header and a few buffers, never a
// picture of the size it claims (60000 x 60000 would be gigabytes).
constexpr long kPeakGrowthLimitKb = 32 * 1024;

enum class Place { Bytes, Missing, Directory, Unreadable, Pipe };

struct PictureCase {
  const char* name;
  Place place;
  QByteArray (*bytes)();
  int error;  // the toolkit's error number; 0 when the picture is shown
};

void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

QByteArray goodJpeg() { return robustness::pictureBytes(DataFolder::colorOf(kBroken), "JPEG"); }

// The 4000 x 3000 photograph the build makes, baseline and progressive.
QByteArray photo() { return robustness::fileBytes(VELMORA_PHOTO); }
QByteArray progressivePhoto() { return robustness::fileBytes(VELMORA_PHOTO_PROGRESSIVE); }

const PictureCase kPictureCases[] = {
    {"good_jpeg", Place::Bytes, goodJpeg, 0},
    {"missing", Place::Missing, nullptr, toolkit::errors::kFileNotFound},
    {"empty", Place::Bytes, [] { return QByteArray(); }, toolkit::errors::kInvalidPicture},
    {"truncated_jpeg", Place::Bytes, [] { return robustness::jpegCut(goodJpeg()); }, toolkit::errors::kInvalidPicture},
    {"not_an_image", Place::Bytes, [] { return QByteArray("Quorrel notes\r\nnothing to see\r\n"); },
     toolkit::errors::kInvalidPicture},
    {"png_under_jpg_name", Place::Bytes,
     [] { return robustness::pictureBytes(DataFolder::colorOf(kBroken), "PNG"); }, 0},
    {"bmp_under_jpg_name", Place::Bytes,
     [] { return robustness::pictureBytes(DataFolder::colorOf(kBroken), "BMP"); }, 0},
    {"gif_under_jpg_name", Place::Bytes, robustness::tinyGif, 0},
    {"jpeg_declaring_60000x60000", Place::Bytes, [] { return robustness::jpegDeclaring(goodJpeg(), 60000, 60000); },
     toolkit::errors::kInvalidPicture},
    {"png_declaring_60000x60000", Place::Bytes,
     [] {
       return robustness::pngDeclaring(robustness::pictureBytes(DataFolder::colorOf(kBroken), "PNG"), 60000, 60000);
     },
     toolkit::errors::kInvalidPicture},
    {"gif_screen_60000x60000", Place::Bytes, [] { return robustness::gifScreen(60000, 60000); },
     toolkit::errors::kInvalidPicture},
    // Found by fuzz_picture: the frame is 4 x 3, the screen it decodes to
    // taller than the toolkit's limit.
    {"gif_screen_4x16643", Place::Bytes, [] { return robustness::gifScreen(4, 16643); },
     toolkit::errors::kInvalidPicture},
    // A header that claims far more than the few KB of data behind it: the
    // decoder's warning refuses it, and it costs no 64 MB picture.
    {"jpeg_4000x4000_header_over_a_few_kb", Place::Bytes,
     [] { return robustness::jpegDeclaring(goodJpeg(), 4000, 4000); }, toolkit::errors::kInvalidPicture},
    // A real large photograph shows its top-left corner; only that is decoded.
    {"photo_4000x3000", Place::Bytes, photo, 0},
    // Progressive: only the coefficients of the rows shown are kept, not
    // the 36 MB of the whole picture's.
    {"progressive_photo_4000x3000", Place::Bytes, progressivePhoto, 0},
    {"directory", Place::Directory, nullptr, toolkit::errors::kPathFileAccess},
    // Opening a pipe with no writer would wait for one for good.
    {"named_pipe", Place::Pipe, nullptr, toolkit::errors::kPathFileAccess},
    {"no_read_permission", Place::Unreadable, goodJpeg, toolkit::errors::kPermissionDenied},
};

class BadPicture : public ::testing::TestWithParam<PictureCase> {
 protected:
  static void SetUpTestSuite() {
    data_ = robustness::dataFolderForAnyUser();
  }
  static void TearDownTestSuite() { data_.reset(); }

  void SetUp() override {
    brokenPath_ = QFile::encodeName(data_->path(DataFolder::pictureName(kBroken))).toStdString();
    const PictureCase& c = GetParam();
    switch (c.place) {
      case Place::Bytes: data_->writeFile(DataFolder::pictureName(kBroken), c.bytes()); break;
      case Place::Missing: data_->removePicture(kBroken); break;
      case Place::Directory:
        data_->removePicture(kBroken);
        ASSERT_TRUE(data_->dir().mkdir(DataFolder::pictureName(kBroken)));
        break;
      case Place::Unreadable:
        data_->writeFile(DataFolder::pictureName(kBroken), c.bytes());
        ASSERT_EQ(chmod(brokenPath_.c_str(), 0), 0);
        break;
      case Place::Pipe:
        data_->removePicture(kBroken);
        ASSERT_EQ(mkfifo(brokenPath_.c_str(), 0644), 0);
        break;
    }
  }

  void TearDown() override {
    chmod(brokenPath_.c_str(), 0644);
    data_->dir().rmdir(DataFolder::pictureName(kBroken));
    data_->removePicture(kBroken);  // writing to a pipe would wait for a reader
    data_->writePicture(kBroken);
  }

  static std::unique_ptr<DataFolder> data_;
  std::string brokenPath_;
};

std::unique_ptr<DataFolder> BadPicture::data_;

std::string nameCaption(int number) {
  return "Name - " + std::string(catalogue::Catalogue::entry(number).name);
}

TEST_P(BadPicture, ReportsOrShowsAndKeepsWorking) {
  const PictureCase& c = GetParam();
  testing_support::ScriptedDialogHost dialogs;
  FRMVelmora form;
  form.show();

  windows_test::clickItem(form, kBefore - 1);
  ASSERT_EQ(form.LBLName.caption(), nameCaption(kBefore));
  ASSERT_TRUE(dialogs.calls.empty());
  const Shown before = windows_test::shownOn(form);
  const QImage* pictureBefore = form.PICQuorrel.picture().image();

  long peakGrowth = 0;
  ASSERT_NO_FATAL_FAILURE(robustness::openBadFile(
      brokenPath_, c.place == Place::Unreadable, "the display waited on the file until it was let go",
      [&] { windows_test::clickItem(form, kBroken - 1); }, peakGrowth));
  RecordProperty("peak_growth_kb", static_cast<int>(peakGrowth));
  std::printf("%s: peak memory grew by %ld kB\n", c.name, peakGrowth);
  EXPECT_LT(peakGrowth, kPeakGrowthLimitKb) << "peak memory grew by " << peakGrowth << " kB";

  if (c.error == 0) {
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_EQ(form.LBLName.caption(), nameCaption(kBroken));
    const QImage expected = robustness::shownCorner(c.bytes());
    const QImage* picture = form.PICQuorrel.picture().image();
    ASSERT_NE(picture, nullptr);
    ASSERT_FALSE(expected.isNull());
    ASSERT_EQ(picture->size(), expected.size());
    EXPECT_TRUE(*picture == expected) << "the picture shows other pixels than Qt's reader gives";
  } else {
    const auto messages = dialogs.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, toolkit::kAppTitle);
    EXPECT_EQ(messages[0].style, toolkit::style::kCritical);
    const std::string number = "'" + std::to_string(c.error) + "'";
    EXPECT_NE(messages[0].prompt.find(number), std::string::npos) << messages[0].prompt;
    EXPECT_NE(messages[0].prompt.find("007.jpg"), std::string::npos) << messages[0].prompt;
    // Only the list follows the click.
    Shown want = before;
    want.listIndex = kBroken - 1;
    want.listText = std::string(catalogue::Catalogue::entry(kBroken).name);
    EXPECT_EQ(windows_test::shownOn(form), want) << "the failed display wrote over the previous one";
    EXPECT_EQ(form.PICQuorrel.picture().image(), pictureBefore) << "the previous picture was loaded again";
  }

  dialogs.calls.clear();
  windows_test::clickItem(form, kAfter - 1);
  EXPECT_TRUE(dialogs.calls.empty());
  EXPECT_EQ(form.LBLName.caption(), nameCaption(kAfter));
  EXPECT_TRUE(form.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Table, BadPicture, ::testing::ValuesIn(kPictureCases),
                         [](const ::testing::TestParamInfo<PictureCase>& info) { return info.param.name; });

}  // namespace
