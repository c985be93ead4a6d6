// The generator as a program: the same source gives the same files, the
// review sheet holds every picture, and failures are reported as failures.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "catalogue/catalogue.h"
#include "file_probe.h"

namespace {

struct Outcome {
  int exitCode;
  QString errors;
};

Outcome runArtgen(const QStringList& args) {
  QProcess p;
  p.start(ARTGEN_PATH, args);
  if (!p.waitForFinished(120000)) return {-1, "timed out"};
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardError())};
}

TEST(Generator, SecondRunGivesTheSameBytesAsTheBuild) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  Outcome run = runArtgen({"--out", dir.path()});
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  struct Place {
    const char* fresh;
    const char* built;
  };
  int compared = 0;
  for (Place place : {Place{"Data", "Data"}, Place{"resources", "art/resources"}, Place{"icons", "art/icons"}}) {
    QDir fresh(dir.filePath(place.fresh));
    const QStringList names = fresh.entryList(QDir::Files);
    EXPECT_FALSE(names.isEmpty()) << place.fresh;
    for (const QString& name : names) {
      SCOPED_TRACE(name.toStdString());
      QByteArray a = art_test::readAll(fresh.filePath(name));
      QByteArray b = art_test::readAll(QDir(place.built).filePath(name));
      EXPECT_FALSE(a.isEmpty());
      EXPECT_TRUE(a == b) << "differs from the build's copy";
      ++compared;
    }
  }
  // Every picture and the five layout images, each as published and at twice
  // the density; the theme and three desktop icons.
  EXPECT_EQ(compared, 2 * (static_cast<int>(catalogue::Catalogue::entries().size()) + 5) + 1 + 3);
}

TEST(Generator, ContactSheetHoldsEveryPicture) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString sheet = dir.filePath("sheet.png");
  Outcome run = runArtgen({"--contact-sheet", sheet});
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  QImage img(sheet);
  ASSERT_FALSE(img.isNull());
  const long long count = static_cast<long long>(catalogue::Catalogue::entries().size());
  // At least the area of all pictures, laid out wider than one column.
  EXPECT_GE(static_cast<long long>(img.width()) * img.height(), count * 183 * 207);
  EXPECT_GT(img.width(), 4 * 183);
}

// One entry or a few, for seeing a change: the same bytes the full run
// writes for those entries and nothing else, plus a PNG of each to look at.
TEST(Generator, OnlyRendersTheEntriesAsked) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  Outcome run = runArtgen({"--only", "4,33-34", "--out", dir.path()});
  ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  EXPECT_EQ(QDir(dir.filePath("Data")).entryList(QDir::Files), QStringList({"004.jpg", "033.jpg", "034.jpg"}));
  for (const char* name : {"004.jpg", "033.jpg", "034.jpg"}) {
    SCOPED_TRACE(name);
    const QByteArray alone = art_test::readAll(QDir(dir.filePath("Data")).filePath(name));
    EXPECT_FALSE(alone.isEmpty());
    EXPECT_TRUE(alone == art_test::readAll(QDir("Data").filePath(name))) << "differs from the build's copy";
  }
  const QImage png(dir.filePath("034.png"));
  EXPECT_EQ(png.size(), QImage(QDir("Data").filePath("034.jpg")).size());
  for (const char* bad : {"0", "152", "3-", "5-2", "4,,5", "x"})
    EXPECT_EQ(runArtgen({"--only", bad, "--out", dir.path()}).exitCode, 2) << bad;
  EXPECT_EQ(runArtgen({"--only", "4"}).exitCode, 2);
}

TEST(Generator, ReportsBadArgumentsAndUnwritableFolders) {
  EXPECT_EQ(runArtgen({}).exitCode, 2);
  EXPECT_EQ(runArtgen({"--frobnicate"}).exitCode, 2);
  EXPECT_EQ(runArtgen({"--out"}).exitCode, 2);
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // A file where a folder should be: nothing can be written beneath it.
  QFile blocker(dir.filePath("blocker"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  Outcome out = runArtgen({"--out", dir.filePath("blocker/art")});
  EXPECT_NE(out.exitCode, 0);
  EXPECT_TRUE(out.errors.contains("cannot write")) << out.errors.toStdString();
  Outcome sheet = runArtgen({"--contact-sheet", dir.filePath("blocker/sheet.png")});
  EXPECT_NE(sheet.exitCode, 0);
}

}  // namespace
