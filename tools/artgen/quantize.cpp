#include "quantize.h"

#include <algorithm>
#include <array>
#include <map>

namespace artgen {

namespace {

struct Entry {
  QRgb color;
  int count;
};

struct Box {
  std::vector<Entry> entries;
  int spread(int& channel) const {
    std::array<int, 3> lo{255, 255, 255}, hi{0, 0, 0};
    for (const Entry& e : entries) {
      std::array<int, 3> c{qRed(e.color), qGreen(e.color), qBlue(e.color)};
      for (int i = 0; i < 3; ++i) {
        lo[i] = std::min(lo[i], c[i]);
        hi[i] = std::max(hi[i], c[i]);
      }
    }
    channel = 0;
    for (int i = 1; i < 3; ++i)
      if (hi[i] - lo[i] > hi[channel] - lo[channel]) channel = i;
    return hi[channel] - lo[channel];
  }
};

int component(QRgb c, int channel) { return channel == 0 ? qRed(c) : channel == 1 ? qGreen(c) : qBlue(c); }

QRgb average(const Box& box) {
  long long r = 0, g = 0, b = 0, n = 0;
  for (const Entry& e : box.entries) {
    r += static_cast<long long>(qRed(e.color)) * e.count;
    g += static_cast<long long>(qGreen(e.color)) * e.count;
    b += static_cast<long long>(qBlue(e.color)) * e.count;
    n += e.count;
  }
  return qRgb(static_cast<int>((r + n / 2) / n), static_cast<int>((g + n / 2) / n), static_cast<int>((b + n / 2) / n));
}

std::vector<QRgb> medianCut(std::vector<Entry> colors, int wanted) {
  std::vector<QRgb> out;
  if (colors.empty()) return out;
  if (static_cast<int>(colors.size()) <= wanted) {
    for (const Entry& e : colors) out.push_back(e.color);
    return out;
  }
  std::vector<Box> boxes{Box{std::move(colors)}};
  while (static_cast<int>(boxes.size()) < wanted) {
    // Split the box with the widest spread weighted by its population.
    int best = -1;
    long long bestScore = 0;
    int bestChannel = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      if (boxes[i].entries.size() < 2) continue;
      int channel;
      long long s = boxes[i].spread(channel);
      long long pop = 0;
      for (const Entry& e : boxes[i].entries) pop += e.count;
      long long score = s * s * 64 + pop;
      if (s > 0 && score > bestScore) {
        bestScore = score;
        best = static_cast<int>(i);
        bestChannel = channel;
      }
    }
    if (best < 0) break;
    std::vector<Entry>& es = boxes[static_cast<std::size_t>(best)].entries;
    std::sort(es.begin(), es.end(), [bestChannel](const Entry& a, const Entry& b) {
      int ca = component(a.color, bestChannel), cb = component(b.color, bestChannel);
      return ca != cb ? ca < cb : a.color < b.color;
    });
    long long total = 0, half = 0;
    for (const Entry& e : es) total += e.count;
    std::size_t cut = 1;
    for (std::size_t i = 0; i + 1 < es.size(); ++i) {
      half += es[i].count;
      cut = i + 1;
      if (half * 2 >= total) break;
    }
    Box upper{std::vector<Entry>(es.begin() + static_cast<std::ptrdiff_t>(cut), es.end())};
    es.resize(cut);
    boxes.push_back(std::move(upper));
  }
  for (const Box& b : boxes) out.push_back(average(b));
  return out;
}

int distance(QRgb a, QRgb b) {
  int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
  return dr * dr * 3 + dg * dg * 4 + db * db * 2;
}

}  // namespace

IndexedImage quantize(const QImage& source, const PaletteSpec& spec) {
  QImage image = source.convertToFormat(QImage::Format_ARGB32);
  IndexedImage out;
  out.width = image.width();
  out.height = image.height();
  std::map<QRgb, int> histogram;
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (spec.reserved < 0 || qAlpha(row[x]) >= spec.alphaCutoff) ++histogram[row[x] | 0xff000000u];
  }
  std::vector<Entry> colors;
  for (const auto& [c, n] : histogram) colors.push_back({c, n});
  const int capacity = spec.size - (spec.reserved >= 0 ? 1 : 0);
  std::vector<QRgb> chosen = spec.fixed.empty() ? medianCut(std::move(colors), capacity) : spec.fixed;
  if (static_cast<int>(chosen.size()) > capacity) chosen.resize(static_cast<std::size_t>(capacity));

  // Lay the colours out around the reserved index; unused entries stay black.
  out.palette.assign(static_cast<std::size_t>(spec.size), qRgb(0, 0, 0));
  std::vector<int> slotOf;
  int slot = 0;
  for (QRgb c : chosen) {
    if (slot == spec.reserved) ++slot;
    out.palette[static_cast<std::size_t>(slot)] = c;
    slotOf.push_back(slot++);
  }
  if (spec.reserved >= 0) out.palette[static_cast<std::size_t>(spec.reserved)] = spec.reservedColor;

  std::map<QRgb, std::uint8_t> nearest;
  out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      std::uint8_t index;
      if (spec.reserved >= 0 && qAlpha(row[x]) < spec.alphaCutoff) {
        index = static_cast<std::uint8_t>(spec.reserved);
      } else {
        QRgb c = row[x] | 0xff000000u;
        auto it = nearest.find(c);
        if (it == nearest.end()) {
          int best = 0, bestD = 1 << 30;
          for (std::size_t i = 0; i < chosen.size(); ++i) {
            int dd = distance(c, chosen[i]);
            if (dd < bestD) {
              bestD = dd;
              best = slotOf[i];
            }
          }
          it = nearest.emplace(c, static_cast<std::uint8_t>(best)).first;
        }
        index = it->second;
      }
      out.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width) + static_cast<std::size_t>(x)] = index;
    }
  }
  return out;
}

}  // namespace artgen
