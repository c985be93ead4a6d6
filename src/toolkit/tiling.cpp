#include "toolkit/tiling.h"

#include <QImage>
#include <cstring>
#include <vector>

namespace toolkit {

namespace {

// border[i]: the length of the longest proper prefix of items 0..i that is
// also their suffix. Items are compared about 2n times however they run,
// where trying each period in turn could compare n * n.
template <typename Same>
void findBorders(int n, Same same, std::vector<int>& border) {
  border.assign(static_cast<std::size_t>(n), 0);
  for (int i = 1, k = 0; i < n; ++i) {
    for (;;) {
      if (same(i, k)) {
        ++k;
        break;
      }
      if (k == 0) break;
      k = border[static_cast<std::size_t>(k - 1)];
    }
    border[static_cast<std::size_t>(i)] = k;
  }
}

// The smallest p for which item i equals item i - p wherever both exist.
template <typename Same>
int smallestPeriod(int n, Same same) {
  std::vector<int> border;
  findBorders(n, same, border);
  return n - border.back();
}

// The periods across and down of pixels held as items of type Pixel.
template <typename Pixel>
QSize periodsOf(const QImage& pixels) {
  const int width = pixels.width();
  const int height = pixels.height();
  const uchar* bits = pixels.constBits();
  const qsizetype stride = pixels.bytesPerLine();
  auto row = [&](int y) { return reinterpret_cast<const Pixel*>(bits + y * stride); };
  auto pixelsOf = [](int n) { return static_cast<std::size_t>(n) * sizeof(Pixel); };
  // Across: the first row's smallest period usually holds for every row,
  // which one pass over the rows confirms.
  auto sameIn = [&](int y) { return [r = row(y)](int a, int b) { return r[a] == r[b]; }; };
  int across = smallestPeriod(width, sameIn(0));
  auto holdsInEveryRow = [&](int p) {
    for (int y = 0; y < height; ++y) {
      if (std::memcmp(row(y) + p, row(y), pixelsOf(width - p)) != 0) return false;
    }
    return true;
  };
  if (!holdsInEveryRow(across)) {
    // Otherwise the periods of every row, intersected: still one pass.
    std::vector<char> common(static_cast<std::size_t>(width) + 1, 1);
    std::vector<char> periods;
    std::vector<int> border;
    for (int y = 0; y < height; ++y) {
      findBorders(width, sameIn(y), border);
      periods.assign(common.size(), 0);
      for (int b = border.back();; b = border[static_cast<std::size_t>(b - 1)]) {
        periods[static_cast<std::size_t>(width - b)] = 1;
        if (b == 0) break;
      }
      for (std::size_t p = 1; p < common.size(); ++p) common[p] &= periods[p];
    }
    across = 1;
    while (!common[static_cast<std::size_t>(across)]) ++across;
  }

  // Down: whole rows compared as items.
  const int down =
      smallestPeriod(height, [&](int a, int b) { return std::memcmp(row(a), row(b), pixelsOf(width)) == 0; });
  return {across, down};
}

}  // namespace

QSize repeatingTile(const QImage& image) {
  if (image.isNull()) return {};
  // The image equals its tile repeated exactly when each pixel equals the
  // one a period to its left and the one a period above: the two periods
  // can be found apart. An indexed picture is compared by its indices, with
  // no copy of it at 32 bits a pixel (that of a 1200 x 960 background is 4.5 MB).
  if (image.depth() == 8) return periodsOf<quint8>(image);
  return periodsOf<quint32>(image.depth() == 32 ? image : image.convertToFormat(QImage::Format_ARGB32));
}

}  // namespace toolkit
