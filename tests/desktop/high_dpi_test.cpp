// At twice the scale (QT_SCALE_FACTOR=2, set for this suite) the window is
// twice the size in device pixels, its layout is the same in logical pixels,
// and text and pictures are drawn at the device resolution rather than
// blown up: the pictures from their renditions at twice the density.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "support/data_folder.h"
#include "support/process_memory.h"
#include "support/scripted_dialogs.h"
#include "toolkit/error.h"
#include "toolkit/events.h"
#include "toolkit/layout.h"
#include "toolkit/picture.h"
#include "windows/frm_chart.h"
#include "windows/frm_velmora.h"

namespace {

using testing_support::DataFolder;
using testing_support::looksLikePicture;
using testing_support::ScriptedDialogHost;

constexpr int kScale = 2;

// The suite runs from the build folder, where the generator left Data/;
// each test then works in a data folder of its own.
const QString kBuildFolder = QDir::currentPath();

QByteArray builtFile(const QString& name) {
  QFile file(QDir(kBuildFolder).filePath(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A file's pixels as they are, at no density of their own.
QImage plainPixels(QImage image, QImage::Format format = QImage::Format_RGB32) {
  image.setDevicePixelRatio(1);
  return image.convertToFormat(format);
}

QRect layoutRect(const toolkit::ControlSpec& spec) {
  return QRect(toolkit::pixels(spec.left), toolkit::pixels(spec.top), toolkit::pixels(spec.width),
               toolkit::pixels(spec.height));
}

// The part of a device-pixel grab that shows a widget.
QImage deviceRegion(const QImage& grab, const QWidget* window, const QWidget* widget, QRect inside = {}) {
  const QRect logical = inside.isNull() ? widget->rect() : inside;
  const QPoint origin = widget->mapTo(window, logical.topLeft());
  return grab.copy(QRect(origin * kScale, logical.size() * kScale));
}

// Of the 2 × 2 device-pixel blocks that hold ink, the share that is not one
// flat colour. A logical-resolution drawing scaled up has none.
double finelyDrawnShare(const QImage& region) {
  int inked = 0, fine = 0;
  for (int y = 0; y + 1 < region.height(); y += 2) {
    for (int x = 0; x + 1 < region.width(); x += 2) {
      const QRgb a = region.pixel(x, y), b = region.pixel(x + 1, y), c = region.pixel(x, y + 1),
                 d = region.pixel(x + 1, y + 1);
      const bool blank = qGray(a) > 250 && qGray(b) > 250 && qGray(c) > 250 && qGray(d) > 250;
      if (blank) continue;
      ++inked;
      if (a != b || a != c || a != d) ++fine;
    }
  }
  return inked == 0 ? 0.0 : static_cast<double>(fine) / inked;
}

// The device pixels a rectangle of the client area covers.
QRect onDevice(const QRect& logical) { return QRect(logical.topLeft() * kScale, logical.size() * kScale); }

class HighDpiTest : public ::testing::Test {
 protected:
  HighDpiTest() { form.show(); }

  QImage grab(const toolkit::Form& window) const {
    QCoreApplication::processEvents();
    const QPixmap pixmap = window.window()->grab();
    EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), kScale);
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
  }

  DataFolder data;
  ScriptedDialogHost dialogs;
  FRMVelmora form;
};

TEST_F(HighDpiTest, BothWindowsKeepTheirLayoutAndDoubleTheirPixels) {
  toolkit::runEvent([&] { form.MNUChart_Click(); });
  ASSERT_NE(form.chartWindow(), nullptr);
  for (const toolkit::Form* window :
       {static_cast<const toolkit::Form*>(&form), static_cast<const toolkit::Form*>(form.chartWindow())}) {
    SCOPED_TRACE(window->spec().name);
    EXPECT_EQ(window->clientArea()->size(),
              QSize(toolkit::pixels(window->spec().clientWidth), toolkit::pixels(window->spec().clientHeight)));
    for (const auto& control : window->controls()) {
      SCOPED_TRACE(std::string(control->name()));
      EXPECT_EQ(control->widget()->geometry(), layoutRect(control->spec()));
    }
    EXPECT_EQ(grab(*window).size(), window->window()->size() * kScale);
  }
}

TEST_F(HighDpiTest, CaptionsAreDrawnAtTheDeviceResolution) {
  toolkit::runEvent([&] { form.List1.setListIndex(0); });
  const QImage shot = grab(form);
  for (const toolkit::Label* label : {&form.LBLName, &form.LBLQuorrel, &form.LBLAttacks, &form.Label1}) {
    SCOPED_TRACE(label->caption());
    // Inside the border, where only the text is drawn.
    const QImage text =
        deviceRegion(shot, form.window(), label->widget(), label->widget()->rect().adjusted(2, 2, -2, -2));
    EXPECT_GT(finelyDrawnShare(text), 0.5);
  }
}

TEST_F(HighDpiTest, ThePictureFillsTheBoxAtTwiceItsPixels) {
  toolkit::runEvent([&] { form.List1.setListIndex(75); });
  const QImage shot = grab(form);
  const QWidget* box = form.PICQuorrel.widget();
  const QImage shown = deviceRegion(shot, form.window(), box, box->contentsRect());
  EXPECT_TRUE(looksLikePicture(shown, 76));
  // The test picture is 183 × 207: its far corner lands near the box's far
  // corner only when the picture is scaled with the window.
  const QColor corner = shown.pixelColor(183 * kScale - 3, 207 * kScale - 3);
  const QColor want = DataFolder::colorOf(76);
  EXPECT_NEAR(corner.red(), want.red(), 16);
  EXPECT_NEAR(corner.green(), want.green(), 16);
  EXPECT_NEAR(corner.blue(), want.blue(), 16);
}

// Detail finer than a logical pixel, as much as the files at twice the
// density hold: every visible pixel of the background, the figure and the
// chart is the rendition's own (a picture blown up from the published one
// has no 2 x 2 block that is not flat), and the window icons hold the
// renditions' sizes.
TEST_F(HighDpiTest, LayoutPicturesAreDrawnFromTheirRenditionsAtTwiceTheDensity) {
  const QImage background = plainPixels(QImage(":/velmora/background@2x.bmp"));
  ASSERT_EQ(background.size(), QSize(1200, 960));
  const QImage shot = grab(form);
  const QWidget* client = form.clientArea();
  const QImage shownClient = deviceRegion(shot, form.window(), client);

  // The background wherever no control lies over it.
  QRegion bare(client->rect());
  for (const auto& control : form.controls()) {
    if (control->widget()->isVisible()) bare -= control->widget()->geometry();
  }
  ASSERT_FALSE(bare.isEmpty());
  for (const QRect& rect : bare) {
    SCOPED_TRACE(testing::Message() << "background at " << rect.x() << "," << rect.y() << " " << rect.width() << "x"
                                    << rect.height());
    EXPECT_TRUE(shownClient.copy(onDevice(rect)) == background.copy(onDevice(rect)));
  }
  EXPECT_GT(finelyDrawnShare(background), 0.1);

  // The figure beside the Quick Search panel, over the background.
  const QImage figure = plainPixels(QImage(":/velmora/image1@2x.gif"), QImage::Format_ARGB32);
  const QRect figureRect = form.Image1.widget()->geometry();
  ASSERT_EQ(figure.size(), figureRect.size() * kScale);
  QImage wanted = background.copy(onDevice(figureRect));
  QPainter(&wanted).drawImage(0, 0, figure);
  const QImage shownFigure = shownClient.copy(onDevice(figureRect));
  EXPECT_TRUE(shownFigure == wanted) << "the figure is not its rendition at twice the density";
  EXPECT_GT(finelyDrawnShare(wanted), 0.15);

  // The chart picture, from the top-left corner of its box.
  toolkit::runEvent([&] { form.MNUChart_Click(); });
  const FRMChart* chartWindow = form.chartWindow();
  ASSERT_NE(chartWindow, nullptr);
  const QImage chart = plainPixels(QImage(":/velmora/chart@2x.gif"));
  const QWidget* box = chartWindow->Picture1.widget();
  const QImage shownBox = deviceRegion(grab(*chartWindow), chartWindow->window(), box, box->contentsRect());
  const QRect corner = QRect(QPoint(0, 0), chart.size()) & shownBox.rect();
  EXPECT_TRUE(shownBox.copy(corner) == chart.copy(corner)) << "the chart is not its rendition at twice the density";
  EXPECT_GT(finelyDrawnShare(chart.copy(corner)), 0.05);

  // Each window icon gives, for a logical size, the rendition's pixels.
  struct IconCase {
    const toolkit::Form* window;
    const char* rendition;
  };
  for (const IconCase& c : {IconCase{&form, ":/velmora/velmora@2x.ico"}, IconCase{chartWindow, ":/velmora/chart@2x.ico"}}) {
    SCOPED_TRACE(c.rendition);
    const QIcon icon = c.window->window()->windowIcon();
    QImageReader reader(c.rendition);
    int sizes = 0;
    for (QImage image; reader.read(&image); image = QImage()) {
      ++sizes;
      const QImage shown = icon.pixmap(image.size() / kScale, kScale).toImage();
      EXPECT_EQ(shown.size(), image.size());
      EXPECT_TRUE(plainPixels(shown, QImage::Format_ARGB32) == plainPixels(image, QImage::Format_ARGB32));
      if (!reader.jumpToNextImage()) break;
    }
    EXPECT_GT(sizes, 0) << "the rendition holds no image";
  }
}

class HighDpiPictureTest : public HighDpiTest {
 protected:
  static constexpr int kEntry = 76;
  static constexpr std::int16_t kIndex = kEntry - 1;

  // The entry's picture and its rendition as the generator made them.
  void writeBuiltPictures() const {
    data.writeFile(picture, builtFile("Data/076.jpg"));
    data.writeFile(dense, builtFile("Data/076@2x.jpg"));
  }

  QImage shownPicture() const {
    const QImage shot = grab(form);
    const QWidget* box = form.PICQuorrel.widget();
    return deviceRegion(shot, form.window(), box, box->contentsRect());
  }

  const QString picture = QStringLiteral("Data/076.jpg");
  const QString dense = QStringLiteral("Data/076@2x.jpg");
};

TEST_F(HighDpiPictureTest, TheEntryPictureIsItsRenditionAtTwiceTheDensity) {
  writeBuiltPictures();
  const QImage file = plainPixels(QImage(data.path(dense)));
  ASSERT_EQ(file.size(), QSize(183, 207) * kScale);
  toolkit::runEvent([&] { form.List1.setListIndex(kIndex); });
  ASSERT_TRUE(dialogs.calls.empty());
  EXPECT_EQ(form.PICQuorrel.picture().width(), 183);
  EXPECT_EQ(form.PICQuorrel.picture().height(), 207);
  const QImage shown = shownPicture().copy(file.rect());
  EXPECT_TRUE(shown == file) << "the box does not show the rendition's pixels";
  EXPECT_GT(finelyDrawnShare(file), 0.5);
}

// A rendition that cannot be shown leaves the picture itself, blown up,
// and no message.
TEST_F(HighDpiPictureTest, ABadRenditionFallsBackToThePictureSilently) {
  struct Case {
    const char* name;
    std::function<void(const DataFolder&, const QString&)> make;
    bool unreadable;
  };
  const Case cases[] = {
      {"missing", [](const DataFolder&, const QString&) {}, false},
      {"not a picture", [](const DataFolder& d, const QString& f) { d.writeFile(f, "Quorrel notes\r\n"); }, false},
      {"cut short", [](const DataFolder& d, const QString& f) { d.writeFile(f, builtFile("Data/076@2x.jpg").left(3000)); },
       false},
      {"the picture's own size", [](const DataFolder& d, const QString& f) { d.writeFile(f, builtFile("Data/076.jpg")); },
       false},
      {"a folder", [](const DataFolder& d, const QString& f) { ASSERT_TRUE(d.dir().mkpath(f)); }, false},
      {"unreadable",
       [](const DataFolder& d, const QString& f) {
         d.writeFile(f, builtFile("Data/076@2x.jpg"));
         ASSERT_EQ(chmod(QFile::encodeName(d.path(f)).constData(), 0), 0);
       },
       true},
  };
  // The unreadable case reads as an unprivileged user, who must reach the rest.
  for (const QString& folder : {data.dir().path(), data.path("Data")}) chmod(QFile::encodeName(folder), 0755);
  data.writeFile(picture, builtFile("Data/076.jpg"));
  const QImage published = plainPixels(QImage(data.path(picture)));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QDir(data.path(dense)).removeRecursively();
    QFile::remove(data.path(dense));
    c.make(data, dense);
    toolkit::runEvent([&] { form.List1.setListIndex(0); });
    {
      std::unique_ptr<robustness::AsUnprivilegedUser> guard;
      if (c.unreadable) {
        guard = std::make_unique<robustness::AsUnprivilegedUser>();
        ASSERT_FALSE(QFile(data.path(dense)).open(QIODevice::ReadOnly)) << "the rendition is readable";
      }
      toolkit::runEvent([&] { form.List1.setListIndex(kIndex); });
    }
    EXPECT_TRUE(dialogs.calls.empty()) << dialogs.calls.front().prompt;
    dialogs.calls.clear();
    ASSERT_NE(form.PICQuorrel.picture().image(), nullptr);
    EXPECT_TRUE(plainPixels(*form.PICQuorrel.picture().image()) == published);
    const QImage shown = shownPicture().copy(QRect(QPoint(0, 0), published.size() * kScale));
    EXPECT_TRUE(shown == published.scaled(published.size() * kScale)) << "not the picture itself, blown up";
  }
}

// The picture itself is the one the errors are about: a good rendition
// beside a missing, unreadable or bad one changes none of them.
TEST_F(HighDpiPictureTest, ABadPictureGivesItsErrorWhateverRenditionLiesBesideIt) {
  struct Case {
    const char* name;
    std::function<void(const DataFolder&, const QString&)> make;
    bool unreadable;
    int error;
  };
  const Case cases[] = {
      {"missing", [](const DataFolder& d, const QString&) { d.removePicture(kEntry); }, false,
       toolkit::errors::kFileNotFound},
      {"not a picture", [](const DataFolder& d, const QString& f) { d.writeFile(f, "Quorrel notes\r\n"); }, false,
       toolkit::errors::kInvalidPicture},
      {"a folder",
       [](const DataFolder& d, const QString& f) {
         d.removePicture(kEntry);
         ASSERT_TRUE(d.dir().mkpath(f));
       },
       false, toolkit::errors::kPathFileAccess},
      {"unreadable",
       [](const DataFolder& d, const QString& f) { ASSERT_EQ(chmod(QFile::encodeName(d.path(f)).constData(), 0), 0); },
       true, toolkit::errors::kPermissionDenied},
  };
  for (const QString& folder : {data.dir().path(), data.path("Data")}) chmod(QFile::encodeName(folder), 0755);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QDir(data.path(picture)).removeRecursively();
    writeBuiltPictures();
    c.make(data, picture);
    toolkit::runEvent([&] { form.List1.setListIndex(0); });
    dialogs.calls.clear();
    {
      std::unique_ptr<robustness::AsUnprivilegedUser> guard;
      if (c.unreadable) {
        guard = std::make_unique<robustness::AsUnprivilegedUser>();
        ASSERT_FALSE(QFile(data.path(picture)).open(QIODevice::ReadOnly)) << "the picture is readable";
      }
      toolkit::runEvent([&] { form.List1.setListIndex(kIndex); });
    }
    const auto messages = dialogs.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].prompt.find("'" + std::to_string(c.error) + "'"), std::string::npos) << messages[0].prompt;
    EXPECT_NE(messages[0].prompt.find("Data\\076.jpg"), std::string::npos) << messages[0].prompt;
    dialogs.calls.clear();
  }
}

// Between 1 and 2 the rendition is scaled down smoothly to the screen's
// density; at 1 it is not read at all, and at 2 it is shown as it is.
TEST_F(HighDpiPictureTest, TheRenditionIsScaledDownSmoothlyBetweenTheDensities) {
  // Alternate device pixels black and white: a smooth scale blends them to
  // grey, a scale that picks pixels keeps them black and white.
  QImage checks(QSize(183, 207) * kScale, QImage::Format_RGB32);
  for (int y = 0; y < checks.height(); ++y) {
    for (int x = 0; x < checks.width(); ++x) checks.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
  }
  ASSERT_TRUE(checks.save(data.path(dense), "PNG"));
  const QImage published = plainPixels(QImage(data.path(picture)));
  struct Case {
    double density;
    QSize pixels;
  };
  for (const Case& c : {Case{1.0, QSize(183, 207)}, Case{1.5, QSize(275, 311)}, Case{2.0, QSize(366, 414)}}) {
    SCOPED_TRACE(c.density);
    const toolkit::Picture loaded = toolkit::loadPicture("Data\\076.jpg", c.density);
    ASSERT_FALSE(loaded.isNull());
    EXPECT_EQ(QSize(loaded.width(), loaded.height()), QSize(183, 207));
    const QImage& image = *loaded.image();
    EXPECT_EQ(image.size(), c.pixels);
    EXPECT_DOUBLE_EQ(image.devicePixelRatio(), c.density);
    int grey = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) grey += qGray(image.pixel(x, y)) > 40 && qGray(image.pixel(x, y)) < 215;
    }
    const double greyShare = static_cast<double>(grey) / (image.width() * image.height());
    if (c.density == 1.0) {
      EXPECT_TRUE(plainPixels(image) == published);
    } else if (c.density == 1.5) {
      EXPECT_GT(greyShare, 0.9) << "not scaled smoothly";
    } else {
      EXPECT_TRUE(plainPixels(image) == checks);
    }
  }

  // A layout picture as large as the window's background and indexed, as
  // the generator writes that one: scaled in full colour, not put back into
  // a palette and dithered (Qt does that with a large indexed picture).
  QImage back(600, 480, QImage::Format_RGB32);
  back.fill(Qt::white);
  QImage backDense(back.size() * kScale, QImage::Format_RGB32);
  for (int y = 0; y < backDense.height(); ++y) {
    for (int x = 0; x < backDense.width(); ++x) {
      backDense.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, (x / 4) % 200) : qRgb(0, 0, 0));
    }
  }
  ASSERT_TRUE(back.convertToFormat(QImage::Format_Indexed8).save(data.path("Data/back.bmp"), "BMP"));
  ASSERT_TRUE(backDense.convertToFormat(QImage::Format_Indexed8).save(data.path("Data/back@2x.bmp"), "BMP"));
  const QImage scaled = toolkit::layoutImage("Data/back.bmp", 1.5);
  EXPECT_DOUBLE_EQ(scaled.devicePixelRatio(), 1.5);
  const QImage smooth = backDense.scaled(QSize(900, 720), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  EXPECT_TRUE(plainPixels(scaled) == smooth) << "not the rendition scaled down smoothly in full colour";
}

}  // namespace
