#pragma once

// What a creature looks like, decided from its catalogue entry: a body plan
// and features shared by its whole family, grown with each stage, coloured
// from its types.

#include <QColor>
#include <cstdint>
#include <string_view>

#include "paint_kit.h"

namespace artgen {

enum class BodyPlan { Quadruped, Biped, Serpent, Bird, Fish, Insect, Blob, Plant, Golem, Wisp, Snail };
enum class Ears { None, Pointed, Round, Long, Floppy, Frill };
enum class Horns { None, Single, Pair, Swept };
enum class Tail { None, Thin, Bushy, Flame, Club, Leaf, Fin, Bolt };
enum class Back { None, Spikes, Plates, Mane, Shell, Leaves };
enum class Marking { None, Spots, Stripes, Patch };
// How a four-legged creature carries itself.
enum class Build { Normal, Low, Heavy, Small };

struct CreaturePalette {
  QColor body;    // from the first type
  QColor second;  // from the second type, or a companion tone
  QColor belly;   // a pale tone of the body
  QColor accent;  // beaks, claws, petals
  QColor horn;
  QColor iris;
};

struct Design {
  int number = 0;
  int stage = 1;
  int stages = 1;
  double growth = 1.0;  // 0 for a base form, 1 for the last stage
  BodyPlan plan = BodyPlan::Quadruped;
  bool faceRight = false;
  Ears ears = Ears::None;
  Horns horns = Horns::None;
  Tail tail = Tail::None;
  Back back = Back::None;
  Marking marking = Marking::None;
  EyeLook eyes = EyeLook::Round;
  bool wings = false;
  bool glow = false;  // a soft halo for creatures of light
  // Family proportions, each 0..1.
  double bulk = 0.5;
  double stretch = 0.5;
  double headSize = 0.5;
  double legLength = 0.5;
  int variant = 0;  // a plan's own shape choice, 0..3
  int count = 3;    // a plan's own count (spikes, petals, segments)
  int legPairs = 3; // for many-legged plans
  Build build = Build::Normal;
  double lean = 0;        // horizontal shear, about the ground
  double tallness = 1.0;  // vertical stretch
  CreaturePalette pal;
  std::uint64_t seed = 0;  // family seed for small details
};

// The design of catalogue entry `number`.
Design designFor(int number);

// The body plan that a kind and type text suggest, or -1 when nothing does.
int planHint(std::string_view kind, std::string_view type);

}  // namespace artgen
