#include "support/data_folder.h"

#include <QFile>
#include <QImage>
#include <cstdlib>
#include <stdexcept>

namespace testing_support {

DataFolder::DataFolder(bool withPictures) : dir_(temp_.path()), previous_(QDir::currentPath()) {
  if (!temp_.isValid() || !dir_.mkpath("Data")) throw std::runtime_error("cannot make a temporary Data folder");
  if (withPictures) {
    for (int n = 1; n <= 151; ++n) writePicture(n);
  }
  QDir::setCurrent(dir_.path());
}

DataFolder::~DataFolder() { QDir::setCurrent(previous_); }

QColor DataFolder::colorOf(int number) {
  // Far apart for neighbouring numbers, so that a JPEG's drift never makes
  // one look like another.
  return QColor::fromHsv((number * 47) % 360, 200, 120 + (number % 4) * 40);
}

QString DataFolder::pictureName(int number) { return QString("Data/%1.jpg").arg(number, 3, 10, QChar('0')); }

void DataFolder::writePicture(int number) const {
  QImage image(183, 207, QImage::Format_RGB32);
  image.fill(colorOf(number));
  if (!image.save(path(pictureName(number)), "JPEG", 90)) throw std::runtime_error("cannot write a picture");
}

void DataFolder::removePicture(int number) const { QFile::remove(path(pictureName(number))); }

void DataFolder::writeFile(const QString& name, const QByteArray& bytes) const {
  QFile file(path(name));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
    throw std::runtime_error("cannot write " + name.toStdString());
  }
}

QString DataFolder::path(const QString& name) const { return dir_.filePath(name); }

bool looksLikePicture(const QImage& image, int number) {
  if (image.isNull()) return false;
  const QColor seen = image.pixelColor(image.width() / 2, image.height() / 2);
  const QColor want = DataFolder::colorOf(number);
  return std::abs(seen.red() - want.red()) <= 12 && std::abs(seen.green() - want.green()) <= 12 &&
         std::abs(seen.blue() - want.blue()) <= 12;
}

}  // namespace testing_support
