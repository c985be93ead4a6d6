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
