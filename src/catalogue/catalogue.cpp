#include "catalogue/catalogue.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue/entry_blocks.h"

namespace catalogue {
namespace {

void checkNumber(int number) {
  const int count = static_cast<int>(detail::entryTable().size());
  if (number < 1 || number > count) throw std::out_of_range("no catalogue entry " + std::to_string(number));
}

std::string upper(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

// True when one of the steps of `evolution` ends in `target`.
bool evolvesInto(std::string_view evolution, std::string_view target) {
  std::size_t start = 0;
  while (start <= evolution.size()) {
    std::size_t end = evolution.find(" / ", start);
    if (end == std::string_view::npos) end = evolution.size();
    const std::string_view step = evolution.substr(start, end - start);
    const std::size_t dash = step.find('-');
    if (dash != std::string_view::npos && step.substr(dash + 1) == target) return true;
    start = end + 3;
  }
  return false;
}

struct Lineage {
  std::vector<Family> family;  // indexed by number - 1
  std::vector<int> stage;
};

// Families follow from the evolution texts: a creature belongs to the family
// of the earlier creature that evolves into it, and is one stage later.
Lineage buildLineage() {
  const auto all = detail::entryTable();
  Lineage lineage;
  lineage.family.resize(all.size());
  lineage.stage.resize(all.size());
  int first = 1;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const std::string target = upper(all[i].name);
    int parentStage = 0;
    for (std::size_t j = first - 1; j < i; ++j)
      if (evolvesInto(all[j].evolution, target)) parentStage = lineage.stage[j];
    if (parentStage == 0) first = static_cast<int>(i) + 1;
    lineage.stage[i] = parentStage + 1;
    lineage.family[i].first = first;
  }
  for (std::size_t i = all.size(); i-- > 0;) {
    const bool lastOfFamily = i + 1 == all.size() || lineage.family[i + 1].first != lineage.family[i].first;
    lineage.family[i].size =
        lastOfFamily ? static_cast<int>(i) + 2 - lineage.family[i].first : lineage.family[i + 1].size;
  }
  return lineage;
}

const Lineage& lineage() {
  static const Lineage built = buildLineage();
  return built;
}

}  // namespace

std::string pictureFileName(int number) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "Data\\%03d.jpg", number);
  return buffer;
}

std::string CatalogueEntry::picture() const { return pictureFileName(number); }

std::span<const CatalogueEntry> Catalogue::entries() { return detail::entryTable(); }

const CatalogueEntry& Catalogue::entry(int number) {
  checkNumber(number);
  return detail::entryTable()[number - 1];
}

std::span<const CatalogueEntry> Catalogue::firstHalf() {
  const auto all = entries();
  return all.first(std::min<std::size_t>(all.size(), kFirstHalfLast));
}

std::span<const CatalogueEntry> Catalogue::secondHalf() {
  const auto all = entries();
  return all.subspan(std::min<std::size_t>(all.size(), kFirstHalfLast));
}

std::vector<std::string_view> Catalogue::names() {
  std::vector<std::string_view> out;
  for (const CatalogueEntry& e : entries()) out.push_back(e.name);
  return out;
}

Family familyOf(int number) {
  checkNumber(number);
  return lineage().family[number - 1];
}

int stageOf(int number) {
  checkNumber(number);
  return lineage().stage[number - 1];
}

}  // namespace catalogue
