#pragma once

// Which animal or thing a picture shows, read from the entry's kind. Every
// kind word the catalogue uses is in the table; a kind that is not stops
// the generator, so a new entry cannot quietly borrow some other shape.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"

namespace artgen {

enum class Anatomy {
  // Four-legged walkers.
  Newt, Lizard, Shrew, Mole, Badger, Otter, Stoat, Wolverine, Boar, Hog, Fox, Hound, Cat, Lynx, Deer, Goat, Ram,
  Sheep, Bovine, Bear, Porcupine, Hare, Guardian,
  // Shapes of their own.
  Toad, Tortoise, Seal, Bat,
  // Birds.
  Songbird, Raptor, Falcon, Heron, Owl, Corvid, Penguin, Vulture, Goose, Gamecock, ToyKite,
  // Small many-legged things.
  Grub, Moth, Beetle, Scarab, Bee, Wasp, Mantis, Mite, Spider, Strider, Diver, StickBug,
  Crab, Shrimp,
  // Water and soft bodies.
  Fish, Pike, Ray, Eel, Asp, Wyrm, Jelly, Polyp, Anemone, Hydra, Squid, Snail, Slug,
  // Plants.
  Sprout, Bloom, Lily, Gourd, Bud, Puffball,
  // Stone.
  Pebble, Cairn, Geode, Titan,
  // Spirits.
  Mote, Cloud, Shade, Haunt,
  // Upright figures.
  Imp, Elf, Knight, Oracle, Loris, Myth,
};

struct KindWord {
  std::string_view words;  // one word, or a qualifier and a word ("prawn lord")
  Anatomy anatomy;
};

// The whole table, for tests and for the build's check.
const std::vector<KindWord>& kindWords();

// The anatomy of a kind: the longest table entry that ends the kind, whole
// words, case ignored. None when the kind's last word is not in the table.
std::optional<Anatomy> anatomyForKind(std::string_view kind);
// The kind's last word, lower case: what the table is missing when the above fails.
std::string kindHeadWord(std::string_view kind);
std::string_view anatomyName(Anatomy a);

// Every kind among `entries` that the table does not cover, as
// "entry N (\"Kind\"): word"; by default the whole catalogue.
std::vector<std::string> unmappedKinds(std::span<const catalogue::CatalogueEntry> entries);
std::vector<std::string> unmappedKinds();

}  // namespace artgen
