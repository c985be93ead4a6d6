// A walker's coat, proportions and bearing, worked out once before any part
// is drawn.

#include "walker.h"
#include "walker_stoats.h"

namespace artgen {

namespace {

// Coats some animals wear whatever their types: an ash-grey badger, a
// velvet-dark mole, a dark wolverine.
void wearOwnCoat(Design& d) {
  switch (d.anatomy) {
    case Anatomy::Badger:
      d.pal.body = mix(d.pal.body, QColor(128, 126, 130), 0.55);
      break;
    case Anatomy::Mole:
      d.pal.body = shade(d.pal.body, -0.3);
      break;
    // A wolverine is dark brown all over but for its pale flank bands, and
    // digs with long claws.
    case Anatomy::Wolverine:
      d.pal.body = mix(d.pal.body, kRimeLineBrown, 0.86);
      d.feet = Feet::Spades;
      break;
    case Anatomy::Sheep:
      d.eyes = EyeLook::Sleepy;
      break;  // the dozing flock grazes half asleep
    case Anatomy::Ram:
      d.pal.horn = QColor(240, 136, 60);
      break;  // horns aglow like iron from the forge
    // A grown bull's hide is solid and dark, with no dairy patches.
    case Anatomy::Bovine:
      // The mound ox keeps the ochre of the loam it sleeps in.
      if (d.growth > 0.5 && d.feature != Feature::Mound) d.pal.body = mix(d.pal.body, QColor(58, 34, 30), 0.55);
      // The mound ox sleeps; its wide horns are its own (drawMoundHorns).
      if (d.feature == Feature::Mound) {
        d.eyes = EyeLook::Sleepy;
        d.horns = Horns::None;
      }
      break;
    case Anatomy::Guardian:
      d.snout = Snout::Short;                       // a lion's muzzle, not a hog's disc
      if (isStormWard(d)) d.eyes = EyeLook::Sharp;  // awake on its watch
      break;
    // A porcupine: a dusky rodent with a blunt nose, hidden under its quills.
    case Anatomy::Porcupine:
      d.snout = Snout::Short;
      d.pal.body = mix(d.pal.body, QColor(92, 72, 62), 0.6);
      break;
    default:
      break;
  }
}

// Factors on the family's proportions: leg length, body length and depth,
// leg thickness and head size.
struct Scales {
  double leg = 1, w = 1, h = 1, limb = 1, head = 1;
};

Scales operator*(const Scales& a, const Scales& b) {
  return {a.leg * b.leg, a.w * b.w, a.h * b.h, a.limb * b.limb, a.head * b.head};
}

Scales buildScales(const Design& d) {
  Scales k;
  switch (d.build) {
    case Build::Normal:
      break;
    case Build::Low:
      k = {0.55, 0.85, 0.9, 1.0, 1.2};
      break;
    case Build::Heavy:
      k = {0.72, 1.15, 1.3, 1.45, 0.9};
      break;
    case Build::Small:
      k = {0.5, 0.85, 1.05, 1, 1.1};
      break;
    case Build::Long:
      k = {0.5, 1.15, 0.8, 0.9, 1.0};
      break;
  }
  if (d.feet == Feet::Hooves) k = k * Scales{d.back == Back::Wool ? 0.85 : 1.45, 1, 1, 0.75, 1};
  // Lying down, the mound ox is a deep, massive barrel of a body.
  if (d.feature == Feature::Mound) k.leg *= 0.35, k.h *= 1.35, k.w *= 0.92;
  if (d.anatomy == Anatomy::Hare) k.w *= 0.9;
  return k;
}

// Each animal's own bearing on top of its build, as {leg, w, h, limb, head}.
Scales kindScales(const Design& d) {
  const bool young = d.growth < 0.3;
  switch (d.anatomy) {
    case Anatomy::Boar:
      return {0.9, 1, 1.05, 1, 1};
    // A sand gecko stands tall on the hot sand, head up.
    case Anatomy::Lizard:
      return d.feature == Feature::Dune ? Scales{1.4, 1, 1.3, 1, 1.15} : Scales{};
    case Anatomy::Badger:
      return {0.55, 0.92, 1.05, 1, 1.3};
    // A young mole peers out of its heap, all snout and spades; the grown
    // delve mole stands out of it, long and heavy.
    case Anatomy::Mole:
      return young ? Scales{0.3, 0.8, 1.7, 1.3, 1.35} : Scales{0.45, 1.1, 1.45, 1.45, 1.05};
    case Anatomy::Fox:
      return young ? Scales{0.8, 1, 0.85, 0.75, 1.2} : Scales{0.85, 1.1, 0.85, 0.75, 1};
    // Each ward its own: the storm ward lean and tall under its cloud, the
    // lava ward massive on its plinth.
    case Anatomy::Guardian:
      if (isStormWard(d)) return {0.3, 1.05, 0.85, 1.0, 1.05};  // couched on guard, forelegs out
      if (isLavaWard(d)) return {2.2, 1.25, 1.3, 1.5, 1.6};
      return {};
    // A hare at rest crouches in a round loaf, its ears laid along its back.
    case Anatomy::Hare:
      // The snow hare bounds across the snow, stretched out long.
      if (d.feature != Feature::Pads) return {0.9, 1.25, 0.85, 1, 1};
      // A young brawl hare sits up on its haunches to thump, ears up.
      return young ? Scales{0.6, 0.8, 1.3, 1.05, 1.25} : Scales{};
    // A pup is mostly head and paws.
    case Anatomy::Hound:
      if (young) return {0.85, 1, 1, 1, 1.25};
      // The war hound is massive, deep-chested, its head carried low; the
      // scar hound lean and long-legged.
      return d.growth > 0.7 ? Scales{1.05, 1.12, 1.3, 1.3, 1.15} : Scales{1.3, 1.05, 0.88, 0.82, 0.95};
    case Anatomy::Stoat:
      return {0.8, 1.1, 0.8, 0.8, 0.9};
    case Anatomy::Wolverine:
      return {0.9, 1, 0.82, 0.85, 1.05};
    case Anatomy::Deer:
      if (d.feature == Feature::StoneCairns) return {1, 1.1, 1.15, 1.05, 1};  // a massive elk
      return {1.1, 1, 0.82, 0.72, 1};
    case Anatomy::Goat:
      // A grown crag goat is stocky and deep-bodied on short, sturdy legs.
      return young ? Scales{1.15, 0.8, 0.85, 0.8, 1} : Scales{0.72, 1.0, 1.12, 1.05, 1.05};
    // A cat walks lithe and leggy, its head carried level.
    case Anatomy::Cat:
      return {1.0, 1.0, 0.8, 0.72, 0.95};
    // The grown bear towers on its hind legs.
    case Anatomy::Bear:
      return {1.1, 1.05, 1.1, 1.1, 0.9};
    case Anatomy::Sheep:
      // A lamb frisks on long legs, its fleece still small.
      return d.growth < 0.3 ? Scales{1.45, 0.8, 0.9, 0.9, 1.0} : Scales{1, 1, 1.1, 1, 0.85};
    case Anatomy::Porcupine:
      return {0.55, 1.1, 1, 1, 0.62};
    // A ram is a stocky barrel of fleece on short legs, its head held low
    // and square under heavy horns.
    case Anatomy::Ram:
      return {1.15, 1.0, 1.4, 1.4, 1.15};
    default:
      return {};
  }
}

// Where the head is carried: rooters and diggers low and forward, deer and
// goats high on a long neck, a grazing sheep down in the grass.
QPointF headCentre(const Walker& w) {
  const Anatomy a = w.a;
  const QPointF bc = w.bc;
  const double W = w.W, H = w.H, R = w.R;
  // The mound ox dozes lying down, its head up between its wide horns.
  if (w.d.feature == Feature::Mound) return QPointF(bc.x() - W * 0.56 - R * 0.55, bc.y() - H * 0.2 - R * 0.2);
  // The storm ward lies couched on its crag as gate lions do, its head
  // held high and watchful over its mane.
  if (isStormWard(w.d)) return QPointF(bc.x() - W * 0.46 - R * 0.3, bc.y() - H * 0.55 - R * 1.0);
  if (w.grazing) return QPointF(bc.x() - W * 0.55 - R * 0.55, -R * 0.95);
  if (w.elk) return QPointF(bc.x() - W * 0.55 - R * 0.9, bc.y() - H * 0.25 - R * 0.45);
  if (w.butting) return QPointF(bc.x() - W * 0.55 - R * 0.8, bc.y() - H * 0.3);
  if (w.ram) return QPointF(bc.x() - W * 0.52 - R * 0.7, bc.y() - H * 0.4 - R * 0.35);
  if (w.low) return QPointF(bc.x() - W * 0.5 - R * 0.55, bc.y() - H * 0.2 - R * 0.35);
  if (w.headDown) {
    const double drop = a == Anatomy::Badger || a == Anatomy::Boar ? H * 0.22 : a == Anatomy::Hound ? H * 0.1 : 0.0;
    return QPointF(bc.x() - W * 0.5 - R * 0.45, bc.y() - H * 0.05 - R * 0.1 + drop);
  }
  // The scar hound holds its head high, watching over the pups.
  if (a == Anatomy::Hound && w.g > 0.3) return QPointF(bc.x() - W * 0.48 - R * 0.2, bc.y() - H * 0.6 - R * 1.1);
  // A goat's neck is short and thick beside a deer's.
  if (w.neckUp)
    return QPointF(bc.x() - W * 0.52 - R * (a == Anatomy::Goat ? 0.3 : 0.1), bc.y() - H * 0.55 -
                                                                                 R * (a == Anatomy::Stoat  ? 1.55
                                                                                      : a == Anatomy::Goat ? 0.9
                                                                                                           : 1.35));
  return QPointF(bc.x() - W * 0.46 - R * 0.2, bc.y() - H * 0.45 - R * 0.65);
}

}  // namespace

Walker walkerFor(const Design& design) {
  Walker w;
  w.d = design;
  Design& d = w.d;
  wearOwnCoat(d);
  const double g = w.g = d.growth;
  const Anatomy a = w.a = d.anatomy;
  const Scales k = buildScales(d) * kindScales(d);
  w.legLen = (14 + 16 * d.legLength) * (0.75 + 0.45 * g) * k.leg;
  w.W = (62 + 22 * d.stretch + 10 * g) * k.w;
  w.H = (32 + 12 * d.bulk) * k.h;
  w.limb = (6 + 3 * d.bulk + 1.5 * g) * k.limb;
  w.bc = QPointF(6, -(w.legLen + w.H * 0.45));
  w.R = (15 + 5 * d.headSize) * (1.25 - 0.3 * g) * k.head;
  w.low = d.build == Build::Low;
  // A ewe grazes in her sleep.
  w.grazing = a == Anatomy::Sheep && g > 0.3;
  // A grown bull charges head down; the elk carries its heavy antlers
  // forward; a kid lowers its head to butt.
  w.charging = a == Anatomy::Bovine && g > 0.5 && d.feature != Feature::Mound;
  w.elk = a == Anatomy::Deer && d.feature == Feature::StoneCairns;
  w.butting = a == Anatomy::Goat && g < 0.3;
  // A sulking calf lowers its head to charge.
  w.headDown = w.charging || (a == Anatomy::Hound && g > 0.7) || a == Anatomy::Porcupine || a == Anatomy::Badger ||
               a == Anatomy::Mole || a == Anatomy::Boar;
  w.lavaWard = isLavaWard(d);
  // The lava ward holds its head high above the flow.
  w.neckUp = a == Anatomy::Deer || a == Anatomy::Goat || a == Anatomy::Stoat || w.lavaWard;
  w.ram = a == Anatomy::Ram;
  w.head = headCentre(w);
  w.tailRoot = w.at(0.46, -0.12);
  w.tailSize = (d.tail == Tail::Long ? 34 : 26) + 16 * g;
  w.coat = d.back == Back::Wool ? mix(QColor(252, 250, 244), d.pal.body, 0.15) : d.pal.body;
  return w;
}

}  // namespace artgen
