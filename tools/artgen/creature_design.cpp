#include "creature_design.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "rng.h"

namespace artgen {

namespace {

struct PlanWords {
  BodyPlan plan;
  std::vector<std::string_view> words;
};

// A kind is "<qualifier> <animal>": the animal word decides the body plan.
const std::vector<PlanWords>& kindWords() {
  static const std::vector<PlanWords> table{
      {BodyPlan::Bird, {"bird", "finch", "lark", "kite", "hawk", "owl", "crow", "raven", "sparrow", "wren", "robin",
                        "heron", "crane", "stork", "egret", "gull", "tern", "swift", "swallow", "parrot", "eagle",
                        "falcon", "vulture", "duck", "goose", "swan", "chick", "hen", "rooster", "fowl", "pigeon",
                        "dove", "jay", "magpie", "ibis", "pelican", "penguin", "plover", "osprey", "condor", "puffin",
                        "grouse", "quail", "thrush", "warbler", "kestrel", "harrier", "griffin", "phoenix"}},
      {BodyPlan::Fish, {"fish", "carp", "koi", "trout", "pike", "perch", "ray", "manta", "shark", "minnow", "guppy",
                        "salmon", "cod", "squid", "octopus", "jellyfish", "angler", "puffer", "seahorse", "gar",
                        "loach", "sturgeon", "barb", "tetra", "goby", "bream", "tuna", "marlin", "skate", "urchin"}},
      {BodyPlan::Serpent, {"snake", "serpent", "worm", "eel", "wyrm", "viper", "adder", "asp", "python", "cobra",
                           "naga", "leech", "lamprey", "mamba", "boa", "drake"}},
      {BodyPlan::Insect, {"bug", "beetle", "insect", "moth", "butterfly", "ant", "bee", "wasp", "mantis", "spider",
                          "weaver", "loom", "mite", "tick", "grub", "larva", "caterpillar", "cocoon", "pupa",
                          "cricket", "hopper", "locust", "cicada", "scarab", "weevil", "hornet", "fly", "firefly",
                          "dragonfly", "scorpion", "crab", "centipede", "roach", "gnat", "flea", "lobster", "shrimp"}},
      {BodyPlan::Snail, {"snail", "slug", "whelk", "conch", "nautilus", "clam", "mussel", "oyster", "limpet"}},
      {BodyPlan::Blob, {"blob", "slime", "goo", "ooze", "jelly", "gel", "puddle", "bubble", "sludge", "glob", "muck",
                        "sponge", "egg", "droplet", "drip"}},
      {BodyPlan::Plant, {"seed", "sprout", "bulb", "flower", "plant", "root", "bloom", "vine", "weed", "moss", "petal",
                         "thorn", "fungus", "mushroom", "toadstool", "spore", "tree", "shrub", "bud", "blossom",
                         "cactus", "lily", "fern", "acorn", "gourd", "pumpkin", "bramble", "reed", "briar", "thistle"}},
      {BodyPlan::Golem, {"rock", "stone", "boulder", "pebble", "golem", "crystal", "gem", "ore", "statue", "crag",
                         "quartz", "gear", "robot", "anvil", "brick", "geode", "magnet", "totem", "idol", "monolith",
                         "colossus", "titan", "automaton", "bell"}},
      {BodyPlan::Wisp, {"ghost", "spirit", "wisp", "phantom", "spectre", "specter", "wraith", "soul", "shade", "mote",
                        "spark", "ember", "flicker", "cloud", "mist", "fog", "vapor", "glow", "orb", "haunt", "wight",
                        "banshee", "poltergeist", "flame"}},
      {BodyPlan::Biped, {"ape", "monkey", "imp", "gnome", "troll", "brute", "sage", "mage", "knight", "dancer",
                         "goblin", "sprite", "fairy", "warrior", "monk", "doll", "clown", "bear", "yeti", "ogre",
                         "kobold", "elf", "pixie", "brawler", "boxer", "fighter", "giant", "jester", "baboon",
                         "gorilla", "lemur", "sloth", "panda", "mandrill", "chimp", "wrestler", "witch"}},
      {BodyPlan::Quadruped, {"mouse", "rat", "cat", "dog", "fox", "kit", "wolf", "horse", "pony", "deer", "elk",
                             "stag", "bull", "ox", "lion", "tiger", "pig", "boar", "hound", "beast", "lizard", "gecko",
                             "skink", "newt", "salamander", "dragon", "turtle", "tortoise", "toad", "frog", "goat",
                             "ram", "mole", "shrew", "badger", "otter", "seal", "stoat", "weasel", "wolverine",
                             "ferret", "hare", "rabbit", "squirrel", "hedgehog", "yak", "bison", "camel", "llama",
                             "lynx", "panther", "jackal", "hyena", "bat", "rhino", "hippo", "armadillo", "beaver",
                             "possum", "raccoon", "tapir", "elephant", "mammoth", "pup", "cub", "calf", "moose",
                             "walrus", "iguana", "gator", "croc", "vole", "marten", "mink", "fawn", "colt", "mule"}},
  };
  return table;
}

// Qualifiers that stand the animal up on two legs.
const std::array<std::string_view, 8> kUprightWords{"brawl", "boxer", "fighter", "dancer", "monk", "sage", "knight",
                                                   "wrestler"};

// What each type leans towards when the animal does not say.
struct TypeFlavour {
  std::string_view name;
  BodyPlan plan;
  Tail tail;
  Back back;
  Ears ears;
  double wings;
  bool glow;
};
const std::array<TypeFlavour, 15> kFlavours{{
    {"Cinder", BodyPlan::Quadruped, Tail::Flame, Back::Spikes, Ears::Pointed, 0.1, false},
    {"Tide", BodyPlan::Fish, Tail::Fin, Back::None, Ears::Frill, 0.0, false},
    {"Bramble", BodyPlan::Plant, Tail::Leaf, Back::Leaves, Ears::Long, 0.0, false},
    {"Galvan", BodyPlan::Quadruped, Tail::Bolt, Back::Spikes, Ears::Pointed, 0.1, false},
    {"Rime", BodyPlan::Quadruped, Tail::Bushy, Back::Spikes, Ears::Round, 0.1, false},
    {"Loam", BodyPlan::Quadruped, Tail::Thin, Back::Plates, Ears::Round, 0.0, false},
    {"Zephyr", BodyPlan::Bird, Tail::Bushy, Back::None, Ears::Long, 0.7, false},
    {"Shale", BodyPlan::Golem, Tail::Club, Back::Plates, Ears::None, 0.0, false},
    {"Miasma", BodyPlan::Blob, Tail::Thin, Back::None, Ears::Frill, 0.1, false},
    {"Gloam", BodyPlan::Wisp, Tail::Thin, Back::Spikes, Ears::Pointed, 0.3, false},
    {"Lumen", BodyPlan::Wisp, Tail::Bushy, Back::None, Ears::Round, 0.3, true},
    {"Ferric", BodyPlan::Golem, Tail::Club, Back::Plates, Ears::None, 0.0, false},
    {"Reverie", BodyPlan::Biped, Tail::Bushy, Back::Mane, Ears::Long, 0.1, true},
    {"Sinew", BodyPlan::Biped, Tail::Thin, Back::Mane, Ears::Pointed, 0.0, false},
    {"Chitin", BodyPlan::Insect, Tail::None, Back::Plates, Ears::None, 0.5, false},
}};

const TypeFlavour* flavourOf(std::string_view typeName) {
  for (const TypeFlavour& f : kFlavours)
    if (f.name == typeName) return &f;
  return nullptr;
}

std::vector<std::string> words(std::string_view text) {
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

bool sameWord(const std::string& word, std::string_view key) {
  if (word == key) return true;
  // Plurals and small endings: "moths", "foxes".
  return key.size() >= 3 && word.size() > key.size() && word.size() <= key.size() + 2 && word.starts_with(key);
}

std::string_view firstType(std::string_view type) { return type.substr(0, type.find('/')); }

QColor typeColor(std::string_view typeName, QColor fallback) {
  int n = catalogue::typeNumber(typeName);
  if (n == 0) return fallback;
  catalogue::Rgb c = catalogue::elementType(n).color;
  return QColor(c.r, c.g, c.b);
}

// Keep body colours where shading and outlines read well.
QColor tame(QColor c, Rng& rng) {
  float h, s, v;
  c.getHsvF(&h, &s, &v);
  if (h < 0) h = static_cast<float>(rng.unit());
  h = static_cast<float>(std::fmod(h + rng.range(-0.025, 0.025) + 1.0, 1.0));
  s = static_cast<float>(std::clamp(s * rng.range(0.8, 1.0), 0.0, 0.82));
  v = static_cast<float>(std::clamp(v * rng.range(0.92, 1.08), 0.45, 0.95));
  return QColor::fromHsvF(h, s, v);
}

}  // namespace

int planHint(std::string_view kind, std::string_view type) {
  std::vector<std::string> ws = words(kind);
  for (const std::string& w : ws)
    for (std::string_view up : kUprightWords)
      if (sameWord(w, up)) return static_cast<int>(BodyPlan::Biped);
  for (auto it = ws.rbegin(); it != ws.rend(); ++it)
    for (const PlanWords& entry : kindWords())
      for (std::string_view key : entry.words)
        if (sameWord(*it, key)) return static_cast<int>(entry.plan);
  if (const TypeFlavour* f = flavourOf(firstType(type))) return static_cast<int>(f->plan);
  return -1;
}

Design designFor(int number) {
  const catalogue::CatalogueEntry& entry = catalogue::Catalogue::entry(number);
  catalogue::Family family = catalogue::familyOf(number);
  Design d;
  d.number = number;
  d.stage = catalogue::stageOf(number);
  int sameStage = 0, siblingIndex = 0;
  for (int n = family.first; n < family.first + family.size; ++n) {
    int s = catalogue::stageOf(n);
    d.stages = std::max(d.stages, s);
    if (s == d.stage) {
      if (n == number) siblingIndex = sameStage;
      ++sameStage;
    }
  }
  d.growth = d.stages > 1 ? static_cast<double>(d.stage - 1) / (d.stages - 1) : 1.0;
  d.seed = static_cast<std::uint64_t>(family.first) * 7919u + 17u;
  Rng rng(d.seed);

  // The family's first member decides the plan and features, so every stage keeps them.
  const catalogue::CatalogueEntry& base = catalogue::Catalogue::entry(family.first);
  int hint = planHint(base.kind, base.type);
  if (hint < 0) hint = planHint(entry.kind, entry.type);
  const std::array<BodyPlan, 4> fallback{BodyPlan::Quadruped, BodyPlan::Biped, BodyPlan::Quadruped, BodyPlan::Blob};
  int roll = rng.below(static_cast<int>(fallback.size()));
  d.plan = hint >= 0 ? static_cast<BodyPlan>(hint) : fallback[static_cast<std::size_t>(roll)];
  d.faceRight = rng.chance(0.4);
  d.bulk = rng.unit();
  d.stretch = rng.unit();
  d.headSize = rng.unit();
  d.legLength = rng.unit();
  d.variant = rng.below(4);
  d.lean = rng.range(-0.16, 0.16);
  d.tallness = rng.range(0.85, 1.2);
  d.count = 3 + rng.below(3);
  d.ears = static_cast<Ears>(rng.below(6));
  d.horns = static_cast<Horns>(rng.below(4));
  d.tail = static_cast<Tail>(1 + rng.below(7));
  d.back = static_cast<Back>(rng.below(6));
  d.marking = static_cast<Marking>(rng.below(4));
  d.wings = rng.chance(0.15);
  const TypeFlavour* flavour = flavourOf(firstType(base.type));
  if (flavour) {
    if (rng.chance(0.65)) d.tail = flavour->tail;
    if (rng.chance(0.5)) d.back = flavour->back;
    if (rng.chance(0.5)) d.ears = flavour->ears;
    d.wings = d.wings || rng.chance(flavour->wings);
  }
  // The build follows each stage's own animal: a shrew may grow into a boar.
  for (const std::string& w : words(entry.kind)) {
    for (std::string_view low : {"newt", "gecko", "skink", "lizard", "salamander", "iguana", "croc", "gator", "dragon",
                                 "otter", "stoat", "weasel", "ferret", "seal", "mink", "marten"})
      if (sameWord(w, low)) d.build = Build::Low;
    for (std::string_view heavy : {"boar", "elk", "bull", "bison", "yak", "rhino", "hippo", "walrus", "mammoth",
                                   "elephant", "moose", "ox", "badger", "wolverine", "bear", "tortoise", "toad"})
      if (sameWord(w, heavy)) d.build = Build::Heavy;
    for (std::string_view small : {"mouse", "shrew", "mole", "vole", "kit", "hare", "rabbit", "squirrel", "hedgehog",
                                   "pup", "cub", "rat"})
      if (sameWord(w, small)) d.build = Build::Small;
  }
  for (const std::string& w : words(base.kind))
    for (std::string_view eight : {"spider", "weaver", "loom", "mite", "tick", "scorpion", "crab"})
      if (sameWord(w, eight)) d.legPairs = 4;
  int hornStage = 1 + rng.below(3);
  int backStage = 1 + rng.below(3);
  int wingStage = 2 + rng.below(2);

  // Branches of one stage share the design but grow apart in their extras.
  if (sameStage > 1 && siblingIndex > 0) {
    Rng branch(d.seed + 101u * static_cast<std::uint64_t>(siblingIndex));
    d.back = static_cast<Back>((static_cast<int>(d.back) + 1 + branch.below(5)) % 6);
    d.horns = static_cast<Horns>((static_cast<int>(d.horns) + 1 + branch.below(3)) % 4);
    d.tail = static_cast<Tail>(1 + (static_cast<int>(d.tail) + branch.below(6)) % 7);
    d.marking = static_cast<Marking>((static_cast<int>(d.marking) + siblingIndex) % 4);
    d.variant = (d.variant + siblingIndex) % 4;
    d.faceRight = siblingIndex % 2 == 1 ? !d.faceRight : d.faceRight;
    hornStage = backStage = 1;
  }

  // Extras arrive with the stages: a base form is plain, the last is grand.
  int effective = d.stages > 1 ? 1 + static_cast<int>(d.growth * 2.0 + 0.5) : 3;
  if (effective < hornStage) d.horns = Horns::None;
  if (effective < backStage) d.back = Back::None;
  if (effective < wingStage) d.wings = false;
  // Each stage past the first shows at least one more extra than the one before.
  int extras = (d.horns != Horns::None) + (d.back != Back::None);
  const std::array<Back, 4> backs{Back::Spikes, Back::Plates, Back::Leaves, Back::Spikes};
  for (int want = effective - 1; extras < want && extras < 2; ++extras) {
    if (d.horns == Horns::None && (rng.chance(0.5) || d.back != Back::None))
      d.horns = static_cast<Horns>(1 + rng.below(3));
    else
      d.back = flavour && flavour->back != Back::None && d.plan != BodyPlan::Biped ? flavour->back
                                                                                 : backs[static_cast<std::size_t>(rng.below(4))];
  }
  double fierce = rng.unit();
  d.eyes = d.growth > 0.7 && fierce < 0.6 ? EyeLook::Sharp : (fierce > 0.88 ? EyeLook::Sleepy : EyeLook::Round);
  if (d.growth < 0.3 && d.stages > 1) d.eyes = EyeLook::Round;

  // Colours come from the entry's own types, so a stage that gains a type shows it.
  std::string_view type = entry.type;
  std::size_t slash = type.find('/');
  std::string_view first = type.substr(0, slash);
  std::string_view second = slash == std::string_view::npos ? std::string_view() : type.substr(slash + 1);
  if (const TypeFlavour* own = flavourOf(first)) d.glow = own->glow;
  if (const TypeFlavour* own = flavourOf(second)) d.glow = d.glow || own->glow;
  Rng colourRng(d.seed + 3u);
  QColor body = tame(typeColor(first, QColor::fromHsvF(static_cast<float>(colourRng.unit()), 0.45f, 0.8f)), colourRng);
  d.pal.body = body;
  float h, s, v;
  body.getHsvF(&h, &s, &v);
  double shift = colourRng.chance(0.5) ? colourRng.range(0.06, 0.12) : -colourRng.range(0.06, 0.12);
  QColor companion = QColor::fromHsvF(static_cast<float>(std::fmod(h + shift + 1.0, 1.0)),
                                      std::min(0.9f, s * 1.15f + 0.12f), std::max(0.35f, v * 0.78f));
  d.pal.second = second.empty() ? companion : tame(typeColor(second, companion), colourRng);
  // Feature colours lean a little towards the body, so the whole reads as one creature.
  d.pal.second = mix(d.pal.second, body, 0.2);
  d.pal.belly = mix(body, QColor(255, 246, 226), 0.62);
  const std::array<QColor, 5> accents{QColor(248, 196, 64), QColor(240, 132, 52), QColor(236, 226, 204),
                                      QColor(86, 78, 92), QColor(228, 92, 110)};
  d.pal.accent = accents[static_cast<std::size_t>(colourRng.below(5))];
  d.pal.horn = colourRng.chance(0.6) ? QColor(240, 232, 212) : QColor(96, 88, 100);
  const std::array<QColor, 6> irises{QColor(170, 40, 40), QColor(220, 150, 30), QColor(30, 140, 150),
                                     QColor(110, 60, 170), QColor(110, 70, 40), QColor(40, 90, 190)};
  d.pal.iris = irises[static_cast<std::size_t>(colourRng.below(6))];
  return d;
}

}  // namespace artgen
