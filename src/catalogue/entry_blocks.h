#pragma once

// The entries are written in blocks of consecutive numbers, one file each,
// so that no file grows past a readable size.

#include <span>

#include "catalogue/catalogue.h"

namespace catalogue::detail {

std::span<const CatalogueEntry> entries001To042();
std::span<const CatalogueEntry> entries043To080();
std::span<const CatalogueEntry> entries081To122();
std::span<const CatalogueEntry> entries123To151();

// All blocks joined, in number order.
std::span<const CatalogueEntry> entryTable();

}  // namespace catalogue::detail
