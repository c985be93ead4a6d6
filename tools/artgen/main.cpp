// artgen: renders the pictures, layout images, icons and theme music.
//
//   artgen --out DIR                 DIR/Data, DIR/resources, DIR/icons
//   artgen --contact-sheet FILE.png  every picture on one sheet, labelled with number, name and kind

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "anatomy.h"
#include "catalogue/catalogue.h"
#include "outputs.h"
#include "pictures.h"

namespace {

int usage() {
  std::fprintf(stderr, "usage: artgen [--out DIR] [--contact-sheet FILE.png]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  std::string out, sheet;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
      out = argv[++i];
    } else if (std::strcmp(argv[i], "--contact-sheet") == 0 && i + 1 < argc) {
      sheet = argv[++i];
    } else {
      return usage();
    }
  }
  if (out.empty() && sheet.empty()) return usage();

  // A kind the anatomy table does not know fails the build here, by name,
  // rather than being drawn as some other shape.
  const std::vector<std::string> unmapped = artgen::unmappedKinds();
  for (const std::string& u : unmapped) std::fprintf(stderr, "artgen: no anatomy for the kind word of %s\n", u.c_str());
  if (!unmapped.empty()) return 1;

  QElapsedTimer timer;
  timer.start();
  if (!out.empty() && !artgen::writeAll(QString::fromStdString(out))) return 1;
  if (!sheet.empty() && !artgen::contactSheet().save(QString::fromStdString(sheet), "png")) {
    std::fprintf(stderr, "artgen: cannot write %s\n", sheet.c_str());
    return 1;
  }
  std::printf("artgen: %zu pictures, done in %.2f s\n", catalogue::Catalogue::entries().size(), timer.elapsed() / 1000.0);
  return 0;
}
