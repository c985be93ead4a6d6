// artgen: renders the pictures, layout images, icons and theme music.
//
//   artgen --out DIR                 DIR/Data, DIR/resources, DIR/icons
//   artgen --contact-sheet FILE.png  every picture on one sheet, labelled with number, name and kind
//   artgen --only N[,M,A-B] --out DIR
//                                    those entries alone: DIR/Data/NNN.jpg as the build writes it and
//                                    DIR/NNN.png to look at, for seeing a change to one creature
//   artgen --line-sheets DIR         DIR/lines-NN.png: each family's stages side by side, for review

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "anatomy.h"
#include "catalogue/catalogue.h"
#include "line_sheets.h"
#include "outputs.h"
#include "pictures.h"

namespace {

int usage() {
  std::fprintf(stderr, "usage: artgen [--only N[,M,A-B]] [--out DIR] [--contact-sheet FILE.png] [--line-sheets DIR]\n");
  return 2;
}

// "4", "33-35" or "7,8,52-53" as entry numbers; empty when any part is not
// a number or a range within the catalogue.
std::vector<int> entryList(const std::string& text) {
  const int count = static_cast<int>(catalogue::Catalogue::entries().size());
  std::vector<int> out;
  std::size_t at = 0;
  while (at <= text.size()) {
    const std::size_t comma = std::min(text.find(',', at), text.size());
    const std::string part = text.substr(at, comma - at);
    int first = 0, last = 0, used = 0;
    const bool range = std::sscanf(part.c_str(), "%d-%d%n", &first, &last, &used) == 2;
    if (!range && std::sscanf(part.c_str(), "%d%n", &first, &used) == 1) last = first;
    if (used == 0 || used != static_cast<int>(part.size()) || first < 1 || last > count || first > last) return {};
    for (int n = first; n <= last; ++n) out.push_back(n);
    at = comma + 1;
  }
  return out;
}

bool writeOnly(const std::vector<int>& numbers, const QString& dir) {
  QDir root(dir);
  if (!root.mkpath("Data")) {
    std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(root.filePath("Data")));
    return false;
  }
  bool ok = true;
  for (int n : numbers) {
    const QImage picture = artgen::creaturePicture(n);
    for (const QString& path : {root.filePath(QString::asprintf("Data/%03d.jpg", n)),
                                root.filePath(QString::asprintf("%03d.png", n))}) {
      const bool written = path.endsWith(".jpg") ? artgen::writeJpeg(picture, path) : picture.save(path, "png");
      if (!written) std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path));
      ok = written && ok;
    }
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  std::string out, sheet, lines;
  std::vector<int> only;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
      out = argv[++i];
    } else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc) {
      only = entryList(argv[++i]);
      if (only.empty()) {
        std::fprintf(stderr, "artgen: --only takes entry numbers 1 to %zu, as 4, 33-35 or 7,8\n",
                     catalogue::Catalogue::entries().size());
        return 2;
      }
    } else if (std::strcmp(argv[i], "--contact-sheet") == 0 && i + 1 < argc) {
      sheet = argv[++i];
    } else if (std::strcmp(argv[i], "--line-sheets") == 0 && i + 1 < argc) {
      lines = argv[++i];
    } else {
      return usage();
    }
  }
  if (out.empty() && sheet.empty() && lines.empty()) return usage();
  if (!only.empty() && (out.empty() || !sheet.empty() || !lines.empty())) return usage();

  // A kind the anatomy table does not know fails the build here, by name,
  // rather than being drawn as some other shape.
  const std::vector<std::string> unmapped = artgen::unmappedKinds();
  for (const std::string& u : unmapped) std::fprintf(stderr, "artgen: no anatomy for the kind word of %s\n", u.c_str());
  if (!unmapped.empty()) return 1;

  QElapsedTimer timer;
  timer.start();
  if (!only.empty()) {
    if (!writeOnly(only, QString::fromStdString(out))) return 1;
    std::printf("artgen: %zu pictures, done in %.2f s\n", only.size(), timer.elapsed() / 1000.0);
    return 0;
  }
  if (!out.empty() && !artgen::writeAll(QString::fromStdString(out))) return 1;
  if (!sheet.empty() && !artgen::contactSheet().save(QString::fromStdString(sheet), "png")) {
    std::fprintf(stderr, "artgen: cannot write %s\n", sheet.c_str());
    return 1;
  }
  if (!lines.empty() && !artgen::writeLineSheets(QString::fromStdString(lines))) {
    std::fprintf(stderr, "artgen: cannot write the line sheets into %s\n", lines.c_str());
    return 1;
  }
  std::printf("artgen: %zu pictures, done in %.2f s\n", catalogue::Catalogue::entries().size(), timer.elapsed() / 1000.0);
  return 0;
}
