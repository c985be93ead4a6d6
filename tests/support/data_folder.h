#pragma once

// A temporary folder made the current directory for as long as the fixture
// lives, with a Data folder of small pictures: picture n is a flat colour
// that tells its number (colorOf), so a test can see which file was shown.

#include <QColor>
#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <string>

namespace testing_support {

class DataFolder {
 public:
  // With pictures for the numbers 1..151 unless told otherwise.
  explicit DataFolder(bool withPictures = true);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  static QColor colorOf(int number);
  static QString pictureName(int number);  // "Data/001.jpg"

  void writePicture(int number) const;
  void removePicture(int number) const;
  // Replaces a file under the folder (e.g. "Data/007.jpg") with raw bytes.
  void writeFile(const QString& name, const QByteArray& bytes) const;
  QString path(const QString& name) const;
  const QDir& dir() const { return dir_; }

 private:
  QTemporaryDir temp_;
  QDir dir_;
  QString previous_;
};

// Whether a shown picture is the one of entry `number` (JPEG is lossy, so
// the colour is compared with some tolerance at the picture's centre).
bool looksLikePicture(const QImage& image, int number);

}  // namespace testing_support
