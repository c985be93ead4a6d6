#include "picture_signature.h"

#include <QRect>
#include <QString>
#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

#include "catalogue/catalogue.h"
#include "creature_design.h"
#include "creature_renderer.h"
#include "drawing_constants.h"
#include "pictures.h"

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

QImage mirrored(const QImage& image) { return image.mirrored(true, false); }

namespace {

// The colour gradient at an inner pixel: the strongest change of the three
// channels together and the line it runs across (a direction, not a sense).
struct Gradient {
  double strength, angle;  // angle from -pi/2 to pi/2
};

Gradient gradientAt(const QImage& rgb, int x, int y) {
  auto at = [&](int px, int py) { return reinterpret_cast<const QRgb*>(rgb.constScanLine(py))[px]; };
  const QRgb l = at(x - 1, y), r = at(x + 1, y), u = at(x, y - 1), d = at(x, y + 1);
  double gxx = 0, gyy = 0, gxy = 0;
  for (int shift : {16, 8, 0}) {
    auto channel = [shift](QRgb c) { return static_cast<double>((c >> shift) & 0xff); };
    const double ax = channel(r) - channel(l), ay = channel(d) - channel(u);
    gxx += ax * ax, gyy += ay * ay, gxy += ax * ay;
  }
  return {std::sqrt(gxx + gyy + std::sqrt((gxx - gyy) * (gxx - gyy) + 4 * gxy * gxy)),
          0.5 * std::atan2(2 * gxy, gxx - gyy)};
}

// The pixels of the creature itself: everything the white ground cannot
// reach, in the largest such patch. A pixel is ground when none of its
// channels is below 200, a test that turning the hues keeps.
std::vector<char> creatureMask(const QImage& rgb, QRect* box) {
  const int w = rgb.width(), h = rgb.height();
  auto index = [w](int x, int y) { return static_cast<std::size_t>(y * w + x); };
  std::vector<char> inked(static_cast<std::size_t>(w * h), 0);
  for (int y = 0; y < h; ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < w; ++x)
      if (std::min({qRed(row[x]), qGreen(row[x]), qBlue(row[x])}) < 200)
        for (int dy = -1; dy <= 1; ++dy)  // thickened by a pixel so thin outlines close
          for (int dx = -1; dx <= 1; ++dx)
            if (x + dx >= 0 && x + dx < w && y + dy >= 0 && y + dy < h) inked[index(x + dx, y + dy)] = 1;
  }
  // 0: not yet seen, 1: ground, 2 + n: patch n.
  std::vector<int> label(inked.size(), 0);
  std::vector<std::pair<int, int>> todo;
  auto spread = [&](int x0, int y0, int mark, bool ground, QRect* extent) {
    std::size_t count = 0;
    todo.assign(1, {x0, y0});
    label[index(x0, y0)] = mark;
    int left = x0, right = x0, top = y0, bottom = y0;
    while (!todo.empty()) {
      auto [x, y] = todo.back();
      todo.pop_back();
      ++count;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          if ((dx != 0 && dy != 0 && ground) || x + dx < 0 || x + dx >= w || y + dy < 0 || y + dy >= h) continue;
          const std::size_t k = index(x + dx, y + dy);
          if (label[k] != 0 || static_cast<bool>(inked[k]) == ground) continue;
          label[k] = mark;
          todo.push_back({x + dx, y + dy});
        }
    }
    if (extent) *extent = QRect(QPoint(left, top), QPoint(right, bottom));
    return count;
  };
  for (int x = 0; x < w; ++x)
    for (int y : {0, h - 1})
      if (!inked[index(x, y)] && label[index(x, y)] == 0) spread(x, y, 1, true, nullptr);
  for (int y = 0; y < h; ++y)
    for (int x : {0, w - 1})
      if (!inked[index(x, y)] && label[index(x, y)] == 0) spread(x, y, 1, true, nullptr);
  // What the ground did not reach is split into patches; holes inside an
  // outline belong to the patch around them.
  for (std::size_t k = 0; k < inked.size(); ++k) inked[k] = label[k] != 1;
  int best = 0, next = 2;
  std::size_t bestCount = 0;
  QRect bestBox = rgb.rect();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (label[index(x, y)] != 0) continue;
      QRect extent;
      const std::size_t count = spread(x, y, next, false, &extent);
      if (count > bestCount) bestCount = count, best = next, bestBox = extent;
      ++next;
    }
  std::vector<char> mask(inked.size(), 0);
  for (std::size_t k = 0; k < mask.size(); ++k) mask[k] = best == 0 || label[k] == best;
  *box = bestBox;
  return mask;
}

}  // namespace

QRect creatureBox(const QImage& image) {
  QRect box;
  creatureMask(image.convertToFormat(QImage::Format_RGB32), &box);
  return box;
}

std::vector<bool> creaturePixels(const QImage& image) {
  QRect box;
  const std::vector<char> mask = creatureMask(image.convertToFormat(QImage::Format_RGB32), &box);
  return std::vector<bool>(mask.begin(), mask.end());
}

Structure structure(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  QRect box;
  const std::vector<char> mask = creatureMask(rgb, &box);
  const int w = rgb.width(), h = rgb.height();
  const double side = std::max(box.width(), box.height());
  const double left = box.left() - (side - box.width()) / 2, top = box.top() - (side - box.height()) / 2;
  constexpr int G = kStructureGrid, B = kStructureBins;
  constexpr double kPi = std::numbers::pi;
  // Gentle shading ramps fall below the floor; a line counts the same
  // however strong its contrast above the cap.
  constexpr double kFloor = 24, kCap = 160;
  Structure cells(static_cast<std::size_t>(G * G * B), 0.0f);
  for (int y = std::max(1, box.top()); y <= box.bottom() && y + 1 < h; ++y)
    for (int x = std::max(1, box.left()); x <= box.right() && x + 1 < w; ++x) {
      if (!mask[static_cast<std::size_t>(y * w + x)]) continue;
      const Gradient g = gradientAt(rgb, x, y);
      const double strength = g.strength;
      if (strength < kFloor) continue;
      const double angle = g.angle;  // -pi/2 to pi/2
      // Shared between the four nearest cells and the two nearest directions.
      const double fx = (x - left) / side * G - 0.5, fy = (y - top) / side * G - 0.5, fb = (angle + kPi / 2) / kPi * B;
      const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
      const int b0 = static_cast<int>(std::floor(fb));
      const double wx = fx - x0, wy = fy - y0, wb = fb - b0, m = std::min(strength, kCap);
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx)
          for (int db = 0; db < 2; ++db) {
            const int cx = x0 + dx, cy = y0 + dy;
            if (cx < 0 || cy < 0 || cx >= G || cy >= G) continue;
            const int bin = ((b0 + db) % B + B) % B;
            cells[static_cast<std::size_t>((cy * G + cx) * B + bin)] +=
                static_cast<float>(m * (dx ? wx : 1 - wx) * (dy ? wy : 1 - wy) * (db ? wb : 1 - wb));
          }
    }
  return cells;
}

double likeness(const Structure& a, const Structure& b) {
  double ab = 0, aa = 0, bb = 0;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    ab += static_cast<double>(a[i]) * b[i];
    aa += static_cast<double>(a[i]) * a[i];
    bb += static_cast<double>(b[i]) * b[i];
  }
  return aa == 0 || bb == 0 ? 0.0 : ab / std::sqrt(aa * bb);
}

Signature signature(const QImage& image) {
  const QImage turned = mirrored(image);
  return {silhouette(image), silhouette(turned), structure(image), structure(turned)};
}

double outlineOverlap(const Signature& a, const Signature& b) {
  return std::max(overlap(a.shape, b.shape), overlap(a.shape, b.mirroredShape));
}

double structureLikeness(const Signature& a, const Signature& b) {
  return std::max(likeness(a.lines, b.lines), likeness(a.lines, b.mirroredLines));
}

namespace {

// A line of the drawing at one pixel: where, which way and how strongly.
struct Edge {
  double x, y, angle, strength;
};

// The creature's pixels where colour changes, as structure() weighs them,
// with the middle of the creature and its size.
std::vector<Edge> creatureEdges(const QImage& rgb, QPointF* middle, double* unit) {
  QRect box;
  const std::vector<char> mask = creatureMask(rgb, &box);
  const int w = rgb.width(), h = rgb.height();
  std::vector<Edge> edges;
  double sumX = 0, sumY = 0, area = 0;
  for (int y = 1; y + 1 < h; ++y)
    for (int x = 1; x + 1 < w; ++x) {
      if (!mask[static_cast<std::size_t>(y * w + x)]) continue;
      sumX += x, sumY += y, area += 1;
      const Gradient g = gradientAt(rgb, x, y);
      const double strength = g.strength;
      if (strength < 24) continue;
      edges.push_back({double(x), double(y), g.angle, std::min(strength, 160.0)});
    }
  *middle = area > 0 ? QPointF(sumX / area, sumY / area) : QPointF(w / 2.0, h / 2.0);
  *unit = std::max(1.0, std::sqrt(area) / 6.0);
  return edges;
}

// The edges binned into a grid of cells `unit` wide about `middle`, with
// the spare cells for shifting; as structure() does, each edge is shared
// between its four nearest cells and two nearest directions.
Structure alignedCells(const std::vector<Edge>& edges, QPointF middle, double unit) {
  constexpr int G = kAlignedGrid + 2 * kAlignedShift, B = kStructureBins;
  Structure cells(static_cast<std::size_t>(G * G * B), 0.0f);
  for (const Edge& e : edges) {
    const double fx = (e.x - middle.x()) / unit + G / 2.0 - 0.5, fy = (e.y - middle.y()) / unit + G / 2.0 - 0.5;
    const double fb = (e.angle + artgen::kPi / 2) / artgen::kPi * B;
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const int b0 = static_cast<int>(std::floor(fb));
    const double wx = fx - x0, wy = fy - y0, wb = fb - b0;
    for (int dy = 0; dy < 2; ++dy)
      for (int dx = 0; dx < 2; ++dx)
        for (int db = 0; db < 2; ++db) {
          const int cx = x0 + dx, cy = y0 + dy;
          if (cx < 0 || cy < 0 || cx >= G || cy >= G) continue;
          const int bin = ((b0 + db) % B + B) % B;
          cells[static_cast<std::size_t>((cy * G + cx) * B + bin)] +=
              static_cast<float>(e.strength * (dx ? wx : 1 - wx) * (dy ? wy : 1 - wy) * (db ? wb : 1 - wb));
        }
  }
  return cells;
}

// The cosine of a's middle grid with b's grid shifted by (sx, sy) cells.
double shiftedLikeness(const Structure& a, const Structure& b, int sx, int sy) {
  constexpr int G = kAlignedGrid + 2 * kAlignedShift, B = kStructureBins, M = kAlignedShift;
  constexpr int kRow = kAlignedGrid * B;  // one row of cells lies together in memory
  double ab = 0, aa = 0, bb = 0;
  for (int y = 0; y < kAlignedGrid; ++y) {
    const float* ca = &a[static_cast<std::size_t>(((y + M) * G + M) * B)];
    const float* cb = &b[static_cast<std::size_t>(((y + M + sy) * G + M + sx) * B)];
    float rowAb = 0, rowAa = 0, rowBb = 0;
    for (int k = 0; k < kRow; ++k) {
      rowAb += ca[k] * cb[k];
      rowAa += ca[k] * ca[k];
      rowBb += cb[k] * cb[k];
    }
    ab += rowAb, aa += rowAa, bb += rowBb;
  }
  return aa == 0 || bb == 0 ? 0.0 : ab / std::sqrt(aa * bb);
}

double oneWayLikeness(const AlignedStructure& a, const AlignedStructure& b) {
  double best = 0;
  for (const Structure& v : b.variants)
    for (int sy = -kAlignedShift; sy <= kAlignedShift; ++sy)
      for (int sx = -kAlignedShift; sx <= kAlignedShift; ++sx)
        best = std::max(best, shiftedLikeness(a.variants.front(), v, sx, sy));
  return best;
}

}  // namespace

AlignedStructure alignedStructure(const QImage& image) {
  AlignedStructure out;
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  for (const QImage& facing : {rgb, mirrored(rgb)}) {
    QPointF middle;
    double unit = 1;
    const std::vector<Edge> edges = creatureEdges(facing, &middle, &unit);
    for (double scale : {1.0, 0.87, 1.15}) out.variants.push_back(alignedCells(edges, middle, unit * scale));
  }
  return out;
}

double alignedLikeness(const AlignedStructure& a, const AlignedStructure& b) {
  return std::max(oneWayLikeness(a, b), oneWayLikeness(b, a));
}

std::vector<StagePair> stagePairs() {
  std::vector<StagePair> out;
  for (const catalogue::CatalogueEntry& e : catalogue::Catalogue::entries()) {
    const catalogue::Family family = catalogue::familyOf(e.number);
    const int stage = catalogue::stageOf(e.number);
    for (int n = e.number + 1; n < family.first + family.size; ++n) {
      const int other = catalogue::stageOf(n);
      if (other == stage || other == stage + 1) out.push_back({e.number, n});
    }
  }
  return out;
}

QImage creatureAlone(int number) {
  artgen::Design d = artgen::designFor(number);
  d.scenery = artgen::Scenery::Hidden;
  return artgen::renderCreature(d, QSize(artgen::kPictureWidth, artgen::kPictureHeight), artgen::Backdrop::White)
      .convertToFormat(QImage::Format_RGB32);
}

AverageHash averageHash(const QImage& image) {
  QImage small =
      image.convertToFormat(QImage::Format_Grayscale8).scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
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
