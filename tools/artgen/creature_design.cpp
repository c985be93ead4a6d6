#include "creature_design.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "catalogue/catalogue.h"
#include "described_colour.h"
#include "rng.h"

namespace artgen {

namespace {

// The colour of type `n`, or the fallback when it is 0.
QColor typeColor(int n, QColor fallback) {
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

// The shape an anatomy gives before the family's own proportions: ears,
// snout, feet, tail and what grows on the head and back.
void applyAnatomy(Design& d) {
  using A = Anatomy;
  const bool young = d.stages > 1 && d.growth < 0.3;
  d.plan = planOf(d.anatomy);
  switch (d.anatomy) {
    case A::Newt: d.build = Build::Low; d.tail = Tail::Long; d.feet = Feet::Splayed; d.snout = Snout::Round; break;
    // The frilled lizards of the storm climb the window glass they nap on.
    case A::Lizard: d.build = Build::Low; d.tail = Tail::Long; d.feet = Feet::Splayed; d.snout = Snout::Flat;
      if (d.feature == Feature::Frill && young) { d.tilt = 68; d.tiltPivotX = 100; }
      break;
    // A shrew runs low along the ground.
    case A::Shrew: d.build = Build::Small; d.ears = Ears::Round; d.snout = Snout::Pointed; d.tail = Tail::Thin; break;
    case A::Mole: d.build = Build::Small; d.snout = Snout::Pointed; d.feet = Feet::Spades; d.tail = Tail::Stub;
      d.tilt = young ? 0 : 30;  // the grown mole rears up to strike
      break;
    case A::Badger: d.build = Build::Heavy; d.ears = Ears::Round; d.snout = Snout::Pointed; d.tail = Tail::Stub;
      d.marking = Marking::Stripes; break;
    // Long-bodied hunters rear up to look about.
    case A::Otter: d.build = Build::Long; d.ears = Ears::Round; d.snout = Snout::Short; d.tail = Tail::Long;
      d.tilt = young ? 52 : 0;  // a grown otter floats on its back
      break;
    // A stoat rears up on its haunches, its neck raised, to look about.
    case A::Stoat: d.build = Build::Long; d.ears = Ears::Round; d.snout = Snout::Short; d.tail = Tail::Thin;
      d.tilt = 18; break;
    case A::Wolverine: d.build = Build::Heavy; d.ears = Ears::Round; d.snout = Snout::Short; d.tail = Tail::Bushy;
      break;
    case A::Boar: d.build = Build::Heavy; d.ears = Ears::Pointed; d.snout = Snout::Disc; d.feet = Feet::Hooves;
      d.tail = Tail::Thin; d.tusks = true; d.back = Back::Mane; break;
    // A farm hog: a round barrel on short legs, ears flopped over its eyes.
    case A::Hog: d.build = Build::Heavy; d.ears = Ears::Floppy; d.snout = Snout::Disc; d.feet = Feet::Hooves;
      d.tail = Tail::Curly; d.tusks = d.growth > 0.5; break;
    case A::Fox: d.ears = Ears::Pointed; d.snout = Snout::Long; d.tail = Tail::Bushy; break;
    // A pup bows to play, chest down and rump up.
    case A::Hound: d.ears = Ears::Floppy; d.snout = Snout::Long; d.tail = Tail::Thin;
      if (young) { d.tilt = -20; d.tiltPivotX = -30; }
      if (d.growth > 0.7) { d.tilt = -12; d.tiltPivotX = -30; }  // the war hound lunges, chest low
      break;
    case A::Cat: d.ears = Ears::Pointed; d.snout = Snout::Short; d.tail = Tail::Long; break;
    case A::Lynx: d.ears = Ears::Tufted; d.snout = Snout::Short; d.tail = Tail::Stub; d.back = Back::Mane; break;
    case A::Deer: d.ears = Ears::Pointed; d.snout = Snout::Long; d.feet = Feet::Hooves; d.tail = Tail::Stub;
      d.horns = young ? Horns::None : Horns::Antlers; if (young) d.marking = Marking::Spots; break;
    case A::Goat: d.ears = Ears::Floppy; d.snout = Snout::Long; d.feet = Feet::Hooves; d.tail = Tail::Stub;
      d.horns = young ? Horns::Stubs : Horns::Swept;
      d.tilt = young ? 0 : 10;  // a kid stands square on its rock; a grown goat climbs its crag
      break;
    case A::Ram: d.ears = Ears::Floppy; d.snout = Snout::Long; d.feet = Feet::Hooves; d.tail = Tail::Stub;
      d.horns = Horns::Curled; d.back = Back::Wool; break;
    case A::Sheep: d.ears = Ears::Floppy; d.snout = Snout::Short; d.feet = Feet::Hooves; d.tail = Tail::Stub;
      d.back = Back::Wool; d.tilt = young ? 16 : 0;  // a lamb frisks
      break;
    case A::Bovine: d.build = young ? Build::Normal : Build::Heavy; d.ears = Ears::Floppy; d.snout = Snout::Broad;
      d.feet = Feet::Hooves; d.tail = Tail::Thin; d.horns = young ? Horns::Stubs : Horns::Pair; break;
    // Bears rear up to wrestle.
    case A::Bear: d.build = Build::Heavy; d.ears = Ears::Round; d.snout = Snout::Short; d.tail = Tail::None;
      d.tilt = young ? 0 : 38;  // a cub sits; a grown bear rears up
      break;
    case A::Porcupine: d.build = Build::Small; d.ears = Ears::Round; d.snout = Snout::Pointed; d.back = Back::Quills;
      d.tail = Tail::Stub; break;
    // A boxing hare stands up on its hind feet to spar.
    case A::Hare: d.build = Build::Small; d.ears = Ears::Long; d.snout = Snout::Short; d.tail = Tail::Stub;
      // The young one sits up to thump; the boxer is drawn upright.
      if (d.feature == Feature::Pads && young) d.tilt = 24;
      break;
    case A::Guardian: d.build = Build::Heavy; d.ears = Ears::Pointed; d.snout = Snout::Broad; d.back = Back::Mane;
      d.tail = Tail::Club; d.horns = Horns::Swept; break;
    case A::Songbird: case A::Raptor: case A::Falcon: case A::Corvid: case A::Vulture: case A::Goose:
      d.wings = !young; break;
    case A::Myth: d.wings = true; break;
    // Elves and imps have long swept ears, lorises small round ones.
    case A::Imp: d.ears = Ears::Pointed; d.horns = Horns::Stubs; break;
    case A::Elf: d.ears = Ears::Pointed; break;
    case A::Loris: d.ears = Ears::Round; break;
    case A::Wyrm: d.horns = Horns::Swept; break;  // swept back along the neck
    case A::Pike: d.tilt = 24; break;  // leaping
    case A::Eel: d.tilt = 12; break;   // swimming up
    case A::Toad: d.tilt = 12; d.tiltPivotX = 55; break;  // sitting up on its haunches
    case A::Ray: d.tilt = 24; break;   // banking
    case A::StickBug: d.tilt = 38; d.tiltPivotX = 170; break;  // up its branch, tilted about the branch's low end
    default: break;
  }
}

}  // namespace

BodyPlan planOf(Anatomy a) {
  using A = Anatomy;
  switch (a) {
    case A::Toad: return BodyPlan::Toad;
    case A::Tortoise: return BodyPlan::Tortoise;
    case A::Seal: return BodyPlan::Seal;
    case A::Bat: return BodyPlan::Bat;
    case A::Songbird: case A::Raptor: case A::Falcon: case A::Heron: case A::Owl: case A::Corvid: case A::Penguin:
    case A::Vulture:
    case A::Goose: case A::Gamecock: case A::ToyKite: return BodyPlan::Bird;
    case A::Grub: case A::Moth: case A::Beetle: case A::Scarab: case A::Bee: case A::Wasp: case A::Mantis:
    case A::Mite: case A::Spider: case A::Strider: case A::Diver: case A::StickBug: return BodyPlan::Insect;
    case A::Crab: case A::Shrimp: return BodyPlan::Crustacean;
    case A::Fish: case A::Pike: case A::Ray: return BodyPlan::Fish;
    case A::Eel: case A::Asp: case A::Wyrm: return BodyPlan::Serpent;
    case A::Jelly: case A::Polyp: case A::Anemone: case A::Hydra: case A::Squid: return BodyPlan::Tentacled;
    case A::Snail: case A::Slug: return BodyPlan::Snail;
    case A::Sprout: case A::Bloom: case A::Lily: case A::Gourd: case A::Bud: case A::Puffball: return BodyPlan::Plant;
    case A::Pebble: case A::Cairn: case A::Geode: case A::Titan: return BodyPlan::Golem;
    case A::Mote: case A::Cloud: case A::Shade: case A::Haunt: return BodyPlan::Wisp;
    case A::Imp: case A::Elf: case A::Knight: case A::Oracle: case A::Loris: case A::Myth: return BodyPlan::Biped;
    default: return BodyPlan::Quadruped;
  }
}

Motif motifOf(int typeNumber) { return static_cast<Motif>(std::clamp(typeNumber, 1, 15) - 1); }

std::string_view motifName(Motif m) {
  static constexpr std::array<std::string_view, 15> names{"flame", "water", "leaf",  "spark", "frost",
                                                          "pebbles", "gust", "shard", "fume",  "dusk",
                                                          "halo",  "rivets", "dream", "wraps", "feelers"};
  return names[static_cast<std::size_t>(m)];
}

Feature featureOfFamily(int firstNumber) {
  // Only what a description names and a picture can show.
  static constexpr std::array<std::pair<int, Feature>, 40> table{{
      {1, Feature::Clover},      {4, Feature::Whiskers},  {7, Feature::CarriedStone}, {15, Feature::Pads},
      {21, Feature::CopperShell}, {27, Feature::Spades},  {33, Feature::RingedTail}, {36, Feature::StoneCairns},
      {52, Feature::Sash},       {54, Feature::Veil},     {60, Feature::Frill},      {65, Feature::Gears},
      {69, Feature::Grin},       {77, Feature::Scars},    {80, Feature::Helmet},     {93, Feature::Bubble},
      {100, Feature::AcornCap},  {109, Feature::Quills},  {110, Feature::Lance},     {112, Feature::HaloRing},
      {114, Feature::IronSnout}, {121, Feature::Barnacles}, {134, Feature::Crystals}, {139, Feature::Lure},
      {138, Feature::Comb},      {119, Feature::BaldHead},  {75, Feature::Filings},    {87, Feature::Grove},
      {97, Feature::Mound},      {31, Feature::Clinging},   {29, Feature::Dune},       {122, Feature::Song},
      {39, Feature::GlassShell},  {58, Feature::Embers},
      {98, Feature::Rain},       {136, Feature::Amber},     {48, Feature::Knapped},    {116, Feature::Embers},
      {43, Feature::Nectar},     {149, Feature::Starry},
  }};
  for (auto [n, f] : table)
    if (n == firstNumber) return f;
  return Feature::None;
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

  // Each stage is the animal its own kind names; the family shares its
  // proportions, bearing, feature and face, so the stages stay one design.
  std::optional<Anatomy> anatomy = anatomyForKind(entry.kind);
  if (!anatomy)
    throw std::runtime_error("no anatomy for the kind word \"" + kindHeadWord(entry.kind) + "\" of entry " +
                             std::to_string(number));
  d.anatomy = *anatomy;
  d.feature = featureOfFamily(family.first);
  d.faceRight = rng.chance(0.4);
  d.bulk = rng.unit();
  d.stretch = rng.unit();
  d.headSize = rng.unit();
  d.legLength = rng.unit();
  d.variant = rng.below(4);
  d.lean = rng.range(-0.12, 0.12);
  d.tallness = rng.range(0.88, 1.15);
  d.count = 3 + rng.below(3);
  d.marking = static_cast<Marking>(rng.below(3));
  applyAnatomy(d);
  // What the family's description says of how it holds itself.
  if (d.feature == Feature::Clinging && d.growth < 0.3) d.tilt = 32;  // the grown skink lies in its mud
  if (sameStage > 1 && siblingIndex > 0) {
    // Branches of one stage share the design but each has its own bearing.
    d.variant = (d.variant + siblingIndex) % 4;
    d.marking = static_cast<Marking>((static_cast<int>(d.marking) + siblingIndex) % 4);
    d.faceRight = siblingIndex % 2 == 1 ? !d.faceRight : d.faceRight;
  }
  double fierce = rng.unit();
  d.eyes = d.growth > 0.7 && fierce < 0.6 ? EyeLook::Sharp : (fierce > 0.88 ? EyeLook::Sleepy : EyeLook::Round);
  if (d.growth < 0.3 && d.stages > 1) d.eyes = EyeLook::Round;

  // Colours come from the entry's own types, so a stage that gains a type shows it.
  std::string_view type = entry.type;
  std::size_t slash = type.find('/');
  std::string_view first = type.substr(0, slash);
  std::string_view second = slash == std::string_view::npos ? std::string_view() : type.substr(slash + 1);
  d.type1 = catalogue::typeNumber(first);
  d.type2 = catalogue::typeNumber(second);
  Rng colourRng(d.seed + 3u);
  QColor body =
      tame(typeColor(d.type1, QColor::fromHsvF(static_cast<float>(colourRng.unit()), 0.45f, 0.8f)), colourRng);
  d.pal.body = body;
  float h, s, v;
  body.getHsvF(&h, &s, &v);
  double shift = colourRng.chance(0.5) ? colourRng.range(0.06, 0.12) : -colourRng.range(0.06, 0.12);
  QColor companion = QColor::fromHsvF(static_cast<float>(std::fmod(h + shift + 1.0, 1.0)),
                                      std::min(0.9f, s * 1.15f + 0.12f), std::max(0.35f, v * 0.78f));
  d.pal.second = second.empty() ? companion : tame(typeColor(d.type2, companion), colourRng);
  // Feature colours lean a little towards the body, so the whole reads as one creature.
  d.pal.second = mix(d.pal.second, body, 0.2);
  // Where the description or the kind names the creature's colour, that
  // colour paints the part it names (a silent stage follows its family's
  // words); the types keep the other colours and the motifs.
  const std::optional<DescribedColour> said = namedColour(number);
  const std::optional<QColor> named = said ? said->colour : familyColour(number);
  if (named) {
    body = *named;
    d.pal.body = body;
    const QColor typeTone = tame(typeColor(d.type2 ? d.type2 : d.type1, companion), colourRng);
    d.pal.second = said && said->part == DescribedPart::Whole ? mix(body, typeTone, 0.2) : mix(typeTone, body, 0.2);
  }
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
