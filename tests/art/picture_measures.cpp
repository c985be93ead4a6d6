// picture_measures: the figures the picture tests hold the creatures to,
// drawn fresh by the generator with each creature alone (its scenery left
// out), for seeing where a drawing stands before running the tests.
//
//   picture_measures lines [N...]   each line's stages side by side: how alike
//                                   consecutive stages (and branches of one
//                                   stage) are; only the lines of entries N
//   picture_measures pairs [COUNT]  the COUNT closest pairs of creatures of
//                                   different families (default 20)
//   picture_measures N M            the figures of entries N and M
//   picture_measures alone DIR N... entries N drawn alone, as DIR/alone_NNN.png
//
// Each pair gets three figures: the aligned structure of the creatures
// alone, which the limits hold; the structure over the box of the creatures
// alone; and the structure over the box of the whole pictures. A figure
// past its limit is marked "over".

#include <QDir>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "catalogue/catalogue.h"
#include "picture_signature.h"
#include "pictures.h"

namespace {

struct Measured {
  art_test::AlignedStructure aligned;
  art_test::Signature plain;    // the creature alone
  art_test::Signature picture;  // the whole picture, scenery and all
};

const Measured& measured(int number) {
  static std::vector<std::unique_ptr<Measured>> cache(catalogue::Catalogue::entries().size() + 1);
  std::unique_ptr<Measured>& m = cache[static_cast<std::size_t>(number)];
  if (!m) {
    const QImage alone = art_test::creatureAlone(number);
    m = std::make_unique<Measured>(Measured{art_test::alignedStructure(alone), art_test::signature(alone),
                                            art_test::signature(artgen::creaturePicture(number))});
  }
  return *m;
}

std::string label(int number) {
  const catalogue::CatalogueEntry& e = catalogue::Catalogue::entry(number);
  return std::to_string(number) + " " + std::string(e.kind);
}

void printPair(int a, int b, double limit) {
  const double aligned = art_test::alignedLikeness(measured(a).aligned, measured(b).aligned);
  const double plain = art_test::structureLikeness(measured(a).plain, measured(b).plain);
  const double picture = art_test::structureLikeness(measured(a).picture, measured(b).picture);
  std::printf("  %-22s %-22s  aligned %.3f%s  alone %.3f  picture %.3f\n", label(a).c_str(), label(b).c_str(), aligned,
              aligned > limit ? " over" : "     ", plain, picture);
}

int lines(const std::set<int>& only) {
  std::printf("Stages of one line: aligned likeness at most %.3f\n", art_test::kMaxGrowthLikeness);
  for (const art_test::StagePair& pair : art_test::stagePairs()) {
    if (!only.empty() && !only.count(pair.a) && !only.count(pair.b)) continue;
    printPair(pair.a, pair.b, art_test::kMaxGrowthLikeness);
  }
  return 0;
}

int pairs(std::size_t count) {
  std::vector<std::tuple<double, int, int>> all;
  const int n = static_cast<int>(catalogue::Catalogue::entries().size());
  for (int a = 1; a <= n; ++a)
    for (int b = a + 1; b <= n; ++b)
      if (catalogue::familyOf(a).first != catalogue::familyOf(b).first)
        all.emplace_back(art_test::alignedLikeness(measured(a).aligned, measured(b).aligned), a, b);
  std::sort(all.rbegin(), all.rend());
  std::printf("Creatures of different families: aligned likeness at most %.3f\n", art_test::kMaxStrangerLikeness);
  for (std::size_t i = 0; i < std::min(count, all.size()); ++i)
    printPair(std::get<1>(all[i]), std::get<2>(all[i]), art_test::kMaxStrangerLikeness);
  return 0;
}

int usage() {
  std::fprintf(stderr, "usage: picture_measures lines [N...] | pairs [COUNT] | N M | alone DIR N...\n");
  return 2;
}

int entryNumber(const char* text) {
  char* end = nullptr;
  const long n = std::strtol(text, &end, 10);
  const long count = static_cast<long>(catalogue::Catalogue::entries().size());
  return *end == '\0' && n >= 1 && n <= count ? static_cast<int>(n) : 0;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc >= 2 && std::strcmp(argv[1], "lines") == 0) {
    std::set<int> only;
    for (int i = 2; i < argc; ++i) {
      const int n = entryNumber(argv[i]);
      if (n == 0) return usage();
      only.insert(n);
    }
    return lines(only);
  }
  if (argc >= 2 && argc <= 3 && std::strcmp(argv[1], "pairs") == 0) {
    const int count = argc == 3 ? std::atoi(argv[2]) : 20;
    return count > 0 ? pairs(static_cast<std::size_t>(count)) : usage();
  }
  if (argc >= 4 && std::strcmp(argv[1], "alone") == 0) {
    const QDir dir(argv[2]);
    for (int i = 3; i < argc; ++i) {
      const int n = entryNumber(argv[i]);
      if (n == 0) return usage();
      const QString path = dir.filePath(QString::asprintf("alone_%03d.png", n));
      if (!art_test::creatureAlone(n).save(path, "png")) {
        std::fprintf(stderr, "picture_measures: cannot write %s\n", qPrintable(path));
        return 1;
      }
    }
    return 0;
  }
  if (argc == 3 && entryNumber(argv[1]) && entryNumber(argv[2])) {
    const int a = entryNumber(argv[1]), b = entryNumber(argv[2]);
    const bool kin = catalogue::familyOf(a).first == catalogue::familyOf(b).first;
    printPair(a, b, kin ? art_test::kMaxGrowthLikeness : art_test::kMaxStrangerLikeness);
    return 0;
  }
  return usage();
}
