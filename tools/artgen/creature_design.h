#pragma once

// What a creature looks like, decided from its catalogue entry: the anatomy
// its kind names, proportions and a feature shared by its whole family,
// grown with each stage, coloured and decorated from its own types.

#include <QColor>
#include <cstdint>
#include <set>
#include <string_view>

#include "anatomy.h"
#include "paint_kit.h"

namespace artgen {

// The drawing function an anatomy belongs to.
enum class BodyPlan {
  Quadruped, Biped, Serpent, Bird, Fish, Insect, Crustacean, Tentacled, Plant, Golem, Wisp, Snail, Toad, Tortoise,
  Seal, Bat
};
BodyPlan planOf(Anatomy a);

enum class Ears { None, Pointed, Round, Long, Floppy, Tufted };
enum class Horns { None, Pair, Swept, Curled, Antlers, Stubs };
enum class Tail { None, Thin, Bushy, Club, Stub, Long, Curly };
enum class Snout { Round, Pointed, Long, Short, Disc, Broad, Flat };
enum class Feet { Paws, Hooves, Spades, Splayed };
enum class Back { None, Mane, Quills, Wool };
enum class Marking { None, Spots, Stripes, Patch };
// How a four-legged creature carries itself.
enum class Build { Normal, Low, Heavy, Small, Long };

// One decoration per element type; only an entry's own types draw theirs.
enum class Motif {
  Flame, Water, Leaf, Spark, Frost, Pebbles, Gust, Shard, Fume, Dusk, Halo, Rivets, Dream, Wraps, Feelers
};
Motif motifOf(int typeNumber);
// The type a motif belongs to, motifOf's inverse.
constexpr int typeOf(Motif m) { return static_cast<int>(m) + 1; }
std::string_view motifName(Motif m);

// What a family's description names that a picture can show.
enum class Feature {
  None, Clover, Whiskers, CarriedStone, Pads, CopperShell, Spades, StoneCairns, Frill, Gears, Grin, Helmet, AcornCap,
  Quills, HaloRing, IronSnout, Barnacles, Lure, Lance, Bubble, RingedTail, Sash, Crystals, Scars, Veil, Comb, BaldHead,
  Filings, Grove, Mound, Clinging, Dune,
  // Birds and snails.
  Song, GlassShell,
  // Soft things, small things and figures.
  Rain, Amber, Knapped, Embers, Nectar, Starry
};
Feature featureOfFamily(int firstNumber);

struct CreaturePalette {
  QColor body;    // from the first type
  QColor second;  // from the second type, or a companion tone
  QColor belly;   // a pale tone of the body
  QColor accent;  // beaks, claws, petals
  QColor horn;
  QColor iris;
};

struct Design {
  int number = 0;  // the catalogue entry drawn: its row in the creature table
  int stage = 1;
  int stages = 1;
  double growth = 1.0;  // 0 for a base form, 1 for the last stage
  Anatomy anatomy = Anatomy::Fox;
  BodyPlan plan = BodyPlan::Quadruped;
  bool faceRight = false;
  Ears ears = Ears::None;
  Horns horns = Horns::None;
  Tail tail = Tail::None;
  Snout snout = Snout::Round;
  Feet feet = Feet::Paws;
  Back back = Back::None;
  Marking marking = Marking::None;
  Feature feature = Feature::None;
  EyeLook eyes = EyeLook::Round;
  bool wings = false;
  bool tusks = false;
  // The entry's own types, 0 when it has only one.
  int type1 = 0;
  int type2 = 0;
  // Family proportions, each 0..1.
  double bulk = 0.5;
  double stretch = 0.5;
  double headSize = 0.5;
  double legLength = 0.5;
  int variant = 0;  // a family's own small choice, 0..3
  int count = 3;    // a plan's own count (spikes, petals, segments)
  Build build = Build::Normal;
  double lean = 0;        // horizontal shear, about the ground
  double tallness = 1.0;  // vertical stretch
  double tilt = 0;        // degrees, head up: a leap, a climb, a bank
  double tiltPivotX = 40; // the point on the ground that stays put when tilted
  CreaturePalette pal;
  std::uint64_t seed = 0;  // family seed for small details
  // Where the drawing notes the type motifs it drew; may be null.
  std::set<Motif>* motifsDrawn = nullptr;

  bool hasType(int typeNumber) const { return type1 == typeNumber || type2 == typeNumber; }
};

// The design of catalogue entry `number`.
Design designFor(int number);

}  // namespace artgen
