#include "anatomy.h"

#include <cctype>


namespace artgen {

namespace {

std::vector<std::string> lowerWords(std::string_view text) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : text) {
    if (std::isalpha(static_cast<unsigned char>(c))) {
      cur += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else if (!cur.empty()) {
      out.push_back(cur);
      cur.clear();
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

}  // namespace

const std::vector<KindWord>& kindWords() {
  using A = Anatomy;
  static const std::vector<KindWord> table{
      {"newt", A::Newt},         {"gecko", A::Lizard},       {"skink", A::Lizard},      {"lizard", A::Lizard},
      {"iguana", A::Lizard},     {"shrew", A::Shrew},        {"mole", A::Mole},         {"badger", A::Badger},
      {"otter", A::Otter},       {"stoat", A::Stoat},        {"wolverine", A::Wolverine}, {"boar", A::Boar},
      {"hog", A::Hog},           {"kit", A::Fox},            {"frost kit", A::Lynx},    {"fox", A::Fox},
      {"pup", A::Hound},
      {"hound", A::Hound},       {"cat", A::Cat},            {"lynx", A::Lynx},         {"fawn", A::Deer},
      {"stag", A::Deer},         {"elk", A::Deer},           {"kid", A::Goat},          {"goat", A::Goat},
      {"ram", A::Ram},           {"lamb", A::Sheep},         {"ewe", A::Sheep},         {"calf", A::Bovine},
      {"bull", A::Bovine},       {"ox", A::Bovine},          {"cub", A::Bear},          {"bear", A::Bear},
      {"porcupine", A::Porcupine}, {"hare", A::Hare},        {"ward", A::Guardian},     {"toad", A::Toad},
      {"tortoise", A::Tortoise}, {"seal", A::Seal},          {"bat", A::Bat},           {"finch", A::Songbird},
      {"lark", A::Songbird},     {"wren", A::Songbird},      {"kite", A::Raptor},       {"falcon", A::Falcon},
      {"tin kite", A::ToyKite},  {"heron", A::Heron},        {"owlet", A::Owl},         {"owl", A::Owl},
      {"rook", A::Corvid},       {"raven", A::Corvid},       {"chick", A::Penguin},     {"floe guard", A::Penguin},
      {"vulture", A::Vulture},   {"condor", A::Vulture},     {"goose", A::Goose},       {"gamecock", A::Gamecock},
      {"grub", A::Grub},         {"moth", A::Moth},          {"beetle", A::Beetle},     {"scarab", A::Scarab},
      {"bee", A::Bee},           {"wasp", A::Wasp},          {"mantis", A::Mantis},     {"mite", A::Mite},
      {"weaver", A::Spider},     {"loom", A::Spider},        {"water bug", A::Strider}, {"lake diver", A::Diver},
      {"stick bug", A::StickBug}, {"crab", A::Crab},         {"shrimp", A::Shrimp},     {"prawn lord", A::Shrimp},
      {"fry", A::Fish},          {"fish", A::Fish},          {"pike", A::Pike},         {"ray", A::Ray},
      {"eel", A::Eel},           {"asp", A::Asp},            {"wyrm", A::Wyrm},         {"jelly", A::Jelly},
      {"polyp", A::Polyp},       {"anemone", A::Anemone},    {"hydra", A::Hydra},       {"squid", A::Squid},
      {"snail", A::Snail},       {"slug", A::Slug},          {"sprout", A::Sprout},     {"bloom", A::Bloom},
      {"lily", A::Lily},         {"gourd", A::Gourd},        {"bud", A::Bud},           {"spore puff", A::Puffball},
      {"lodestone", A::Pebble},  {"stone", A::Pebble},       {"clod", A::Pebble},       {"cairn", A::Cairn},
      {"geode", A::Geode},       {"titan", A::Titan},        {"brute", A::Titan},       {"hulk", A::Titan},
      {"mote", A::Mote},         {"wisp", A::Cloud},         {"storm puff", A::Cloud},  {"cloudbank", A::Cloud},
      {"shade", A::Shade},       {"haunt", A::Haunt},        {"imp", A::Imp},           {"elf", A::Elf},
      {"knight", A::Knight},     {"oracle", A::Oracle},      {"loris", A::Loris},       {"myth", A::Myth},
  };
  return table;
}

std::optional<Anatomy> anatomyForKind(std::string_view kind) {
  // The table's keys, split into words once, in the table's order.
  static const std::vector<std::vector<std::string>> keys = [] {
    std::vector<std::vector<std::string>> out;
    for (const KindWord& k : kindWords()) out.push_back(lowerWords(k.words));
    return out;
  }();
  const std::vector<std::string> ws = lowerWords(kind);
  if (ws.empty()) return std::nullopt;
  std::optional<Anatomy> best;
  std::size_t bestWords = 0;
  for (std::size_t n = 0; n < keys.size(); ++n) {
    const std::vector<std::string>& key = keys[n];
    if (key.size() > ws.size() || key.size() <= bestWords) continue;
    bool ends = true;
    for (std::size_t i = 0; i < key.size() && ends; ++i) ends = ws[ws.size() - key.size() + i] == key[i];
    if (ends) {
      best = kindWords()[n].anatomy;
      bestWords = key.size();
    }
  }
  return best;
}

std::string kindHeadWord(std::string_view kind) {
  std::vector<std::string> ws = lowerWords(kind);
  return ws.empty() ? std::string() : ws.back();
}

std::string_view anatomyName(Anatomy a) {
  for (const KindWord& k : kindWords())
    if (k.anatomy == a) return k.words;
  return "?";
}

std::vector<std::string> unmappedKinds() { return unmappedKinds(catalogue::Catalogue::entries()); }

std::vector<std::string> unmappedKinds(std::span<const catalogue::CatalogueEntry> entries) {
  std::vector<std::string> out;
  for (const catalogue::CatalogueEntry& e : entries)
    if (!anatomyForKind(e.kind))
      out.push_back("entry " + std::to_string(e.number) + " (\"" + std::string(e.kind) +
                    "\"): " + kindHeadWord(e.kind));
  return out;
}

}  // namespace artgen
