#include "picture_signature.h"

#include "catalogue/catalogue.h"

#include <QRect>
#include <QString>
#include <algorithm>
#include <bit>
#include <cmath>

namespace art_test {

QString picturePath(int number) { return QString::asprintf("Data/%03d.jpg", number); }

const std::vector<QImage>& generatedPictures() {
  static const std::vector<QImage> all = [] {
    std::vector<QImage> out;
    for (const catalogue::CatalogueEntry& e : catalogue::Catalogue::entries()) out.emplace_back(picturePath(e.number));
    return out;
  }();
  return all;
}

QRect contentBox(const QImage& grey) {
  int top = grey.height(), bottom = -1, left = grey.width(), right = -1;
  for (int y = 0; y < grey.height(); ++y) {
    const uchar* row = grey.constScanLine(y);
    for (int x = 0; x < grey.width(); ++x)
      if (row[x] < 215) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        left = std::min(left, x);
        right = std::max(right, x);
      }
  }
  return bottom < 0 ? grey.rect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

std::uint64_t differenceHash(const QImage& image) {
  // Hash the drawing itself, not the white around it, so that a picture and
  // the same drawing at another size hash alike.
  QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
  QImage small = grey.copy(contentBox(grey)).scaled(9, 8, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  std::uint64_t hash = 0;
  for (int y = 0; y < 8; ++y) {
    const uchar* row = small.constScanLine(y);
    for (int x = 0; x < 8; ++x) hash = hash << 1 | (row[x] < row[x + 1] ? 1u : 0u);
  }
  return hash;
}

int hamming(std::uint64_t a, std::uint64_t b) { return std::popcount(a ^ b); }

ColourHistogram colourHistogram(const QImage& image) {
  ColourHistogram h{};
  QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  double total = 0;
  for (int y = 0; y < rgb.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x) {
      int r = qRed(row[x]), g = qGreen(row[x]), b = qBlue(row[x]);
      if (r > 235 && g > 235 && b > 235) continue;  // the white ground
      h[static_cast<std::size_t>((r / 64) * 16 + (g / 64) * 4 + b / 64)] += 1;
      total += 1;
    }
  }
  if (total > 0)
    for (double& v : h) v /= total;
  return h;
}

double distance(const ColourHistogram& a, const ColourHistogram& b) {
  double d = 0;
  for (std::size_t i = 0; i < a.size(); ++i) d += std::abs(a[i] - b[i]);
  return d;
}

Silhouette silhouette(const QImage& image) {
  QImage grey = image.convertToFormat(QImage::Format_Grayscale8)
                    .scaled(kSilhouetteWidth, kSilhouetteHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  Silhouette out(static_cast<std::size_t>(kSilhouetteWidth * kSilhouetteHeight));
  for (int y = 0; y < kSilhouetteHeight; ++y) {
    const uchar* row = grey.constScanLine(y);
    for (int x = 0; x < kSilhouetteWidth; ++x) out[static_cast<std::size_t>(y * kSilhouetteWidth + x)] = row[x] < 200;
  }
  return out;
}

double overlap(const Silhouette& a, const Silhouette& b) {
  std::size_t both = 0, either = 0;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    both += a[i] && b[i];
    either += a[i] || b[i];
  }
  return either == 0 ? 0.0 : static_cast<double>(both) / static_cast<double>(either);
}

AverageHash averageHash(const QImage& image) {
  QImage small = image.convertToFormat(QImage::Format_Grayscale8).scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  double mean = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) mean += small.constScanLine(y)[x];
  mean /= 256;
  AverageHash h;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) h[static_cast<std::size_t>(y * 16 + x)] = small.constScanLine(y)[x] < mean;
  return h;
}

}  // namespace art_test
