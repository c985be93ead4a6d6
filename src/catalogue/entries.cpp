#include <vector>

#include "catalogue/entry_blocks.h"

namespace catalogue::detail {

std::span<const CatalogueEntry> entryTable() {
  static const std::vector<CatalogueEntry> table = [] {
    std::vector<CatalogueEntry> all;
    for (auto block : {entries001To042(), entries043To080(), entries081To122(), entries123To151()})
      all.insert(all.end(), block.begin(), block.end());
    return all;
  }();
  return table;
}

}  // namespace catalogue::detail
