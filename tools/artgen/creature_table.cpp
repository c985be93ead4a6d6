#include "creature_table.h"

#include <array>
#include <stdexcept>
#include <string>

#include "beasts.h"
#include "birds.h"
#include "creature_plans.h"
#include "crustaceans.h"
#include "fish.h"
#include "insects.h"

namespace artgen {

namespace {

// Every entry and the function that draws it. To change how one creature
// looks, start at its row; a drawing that serves several entries branches
// on the design (anatomy, stage, feature) inside.
constexpr std::array<CreatureRow, 151> kRows{{
    {1, drawQuadruped},     // Tendrel, Seed Newt
    {2, drawQuadruped},     // Tendrask, Vine Newt
    {3, drawQuadruped},     // Tendragor, Grove Newt
    {4, drawQuadruped},     // Ashwhisk, Coal Shrew
    {5, drawQuadruped},     // Ashbrock, Ash Badger
    {6, drawQuadruped},     // Ashtusk, Kiln Boar
    {7, drawQuadruped},     // Brinnet, Rill Otter
    {8, drawQuadruped},     // Brinnow, Reef Otter
    {9, drawSeal},          // Brinmaw, Tusk Seal
    {10, drawLarva},        // Nibbet, Leaf Grub
    {11, drawMoth},         // Nibwing, Lace Moth
    {12, drawReedFinch},    // Swiffet, Reed Finch
    {13, drawGaleLark},     // Swiffard, Gale Lark
    {14, drawStormKite},    // Swifftalon, Storm Kite
    {15, drawQuadruped},    // Hobbin, Brawl Hare
    {16, drawQuadruped},    // Hobrawl, Boxer Hare
    {17, drawWisp},         // Moteling, Lamp Mote
    {18, drawDuskMite},     // Gloomite, Dusk Mite
    {19, drawOrbWeaver},    // Gloomweft, Web Weaver
    {20, drawNightLoom},    // Gloomshroud, Night Loom
    {21, drawSnail},        // Fizzwick, Fizz Snail
    {22, drawSnail},        // Fizzcoil, Arc Snail
    {23, drawFumeToad},     // Smogget, Fume Toad
    {24, drawBogToad},      // Smogbellow, Bog Toad
    {25, drawQuadruped},    // Frissel, Rime Stoat
    {26, drawQuadruped},    // Frisskane, Wolverine
    {27, drawQuadruped},    // Tunnick, Mud Mole
    {28, drawQuadruped},    // Tunnimaul, Delve Mole
    {29, drawQuadruped},    // Pellick (Dune), Dune Gecko
    {30, drawQuadruped},    // Pellisand, Sand Skink
    {31, drawQuadruped},    // Pellick (Marsh), Bog Gecko
    {32, drawQuadruped},    // Pellimire, Mire Skink
    {33, drawQuadruped},    // Somnet, Dream Kit
    {34, drawQuadruped},    // Somnolan, Dream Fox
    {35, drawQuadruped},    // Somnivar, Trance Fox
    {36, drawQuadruped},    // Cairnhorn, Cairn Elk
    {37, drawBiped},        // Chimlet, Soot Imp
    {38, drawBiped},        // Chimrevel, Hearth Imp
    {39, drawSnail},        // Glintle, Lamp Snail
    {40, drawSnail},        // Glintember, Kiln Snail
    {41, drawSnail},        // Glintmere, Mere Snail
    {42, drawSnail},        // Glintshade, Dusk Snail
    {43, drawPlant},        // Mulchkin, Rot Sprout
    {44, drawPlant},        // Mulchmire, Fen Bloom
    {45, drawPlant},        // Mulchmonarch, Rot Lily
    {46, drawSnail},        // Slurrip, Slime Slug
    {47, drawSnail},        // Slurrigan, Ooze Slug
    {48, drawFlintCrab},    // Knappet, Flint Crab
    {49, drawFlintCrab},    // Knapperclaw, Chert Crab
    {50, drawQuadruped},    // Brazenkid, Ember Kid
    {51, drawQuadruped},    // Brazenram, Forge Ram
    {52, drawQuadruped},    // Grizzlet, Brawl Cub
    {53, drawQuadruped},    // McGrizzle, Brawl Bear
    {54, drawTentacled},    // Pealet, Bell Jelly
    {55, drawTentacled},    // Pealmantle, Veil Jelly
    {56, drawQuadruped},    // Brawnet, Bull Calf
    {57, drawQuadruped},    // Brawnhorn, War Bull
    {58, drawWren},         // Singewren, Spark Wren
    {59, drawHeron},        // Singeheron, Fire Heron
    {60, drawQuadruped},    // Cracklet, Jolt Gecko
    {61, drawQuadruped},    // Cracklin, Zap Lizard
    {62, drawQuadruped},    // Crackalon, Arc Iguana
    {63, drawOwletInHollow}, // Hushet, Owlet
    {64, drawGlidingOwl},   // Hushmoor, Moor Owl
    {65, drawCogBeetle},    // Cogwhit, Cog Beetle
    {66, drawCogScarab},    // Cogwarden, Cog Scarab
    {67, drawWisp},         // Lullwisp, Dream Wisp
    {68, drawRay},          // Lullaborne, Sky Ray
    {69, drawPlant},        // Gourdlet, Seed Gourd
    {70, drawPlant},        // Gourdgrin, Vine Gourd
    {71, drawPlant},        // Gourdhallow, Lamp Gourd
    {72, drawTentacled},    // Bleb, Polyp
    {73, drawTentacled},    // Blebanem, Anemone
    {74, drawTentacled},    // Blebhydra, Reef Hydra
    {75, drawGolem},        // Lodestub, Lodestone
    {76, drawGolem},        // Lodestack, Lode Cairn
    {77, drawQuadruped},    // Rumblet, Scrap Pup
    {78, drawQuadruped},    // Rumbleback, Scar Hound
    {79, drawQuadruped},    // Rumblejaw, War Hound
    {80, drawBrassCrab},    // Tam O'Brass, Brass Crab
    {81, drawGaleBat},      // Skirlet, Gale Bat
    {82, drawHowlBat},      // Skirlwing, Howl Bat
    {83, drawSlidingChick}, // Shivvet, Floe Chick
    {84, drawCommonBird},   // Shivmarch, Floe Guard
    {85, drawPlant},        // Fustle, Spore Puff
    {86, drawWisp},         // Fustlegaunt, Mold Shade
    {87, drawGolem},        // Mossnub, Moss Stone
    {88, drawGolem},        // Mossclod, Moss Clod
    {89, drawGolem},        // Mossmonolith, Moss Titan
    {90, drawQuadruped},    // Ombriel, Shade Cat
    {91, drawCorvid},       // Charrook, Ash Rook
    {92, drawCorvid},       // Charravant, Pyre Raven
    {93, drawStrider},      // Skimmit, Water Bug
    {94, drawDiver},        // Skimmerel, Lake Diver
    {95, drawQuadruped},    // Dozewool, Doze Lamb
    {96, drawQuadruped},    // Dozefleece, Dream Ewe
    {97, drawQuadruped},    // Tumulox, Mound Ox
    {98, drawWisp},         // Nimbet, Storm Puff
    {99, drawWisp},         // Nimbulus, Cloudbank
    {100, drawBiped},       // Acornell, Acorn Imp
    {101, drawBiped},       // Acornhelm, Oak Knight
    {102, drawMantisNymph}, // Mantikin, Mantis
    {103, drawZenMantis},   // Mantiprior, Zen Mantis
    {104, drawBiped},       // Lorrel, Dusk Loris
    {105, drawBiped},       // Lorrelune, Moon Loris
    {106, drawBiped},       // Lorrevant, Oracle
    {107, drawQuadruped},   // Brumette, Frost Kit
    {108, drawQuadruped},   // LaBrume, Mist Lynx
    {109, drawQuadruped},   // Sgt. Bristle, Porcupine
    {110, drawPondFry},     // Finlet, Pond Fry
    {111, drawPike},        // Finlance, Spear Pike
    {112, drawQuadruped},   // Lumfawn, Halo Fawn
    {113, drawQuadruped},   // Lumstag, Halo Stag
    {114, drawQuadruped},   // Ironsnout, Root Hog
    {115, drawQuadruped},   // Ironrooter, Furrow Hog
    {116, drawBiped},       // Slagling, Slag Imp
    {117, drawGolem},       // Slagbrute, Slag Brute
    {118, drawGolem},       // Slagcolossus, Slag Titan
    {119, drawVultureOnBranch}, // Vultch, Vulture
    {120, drawCommonBird},  // Vultchmaw, Rot Condor
    {121, drawTortoise},    // Old Man Marrowby, Tortoise
    {122, drawSingingLark}, // Dawnlark, Sun Lark
    {123, drawBee},         // Thrumble, Drone Bee
    {124, drawQuadruped},   // Polarune, Snow Hare
    {125, drawGoose},       // Stormgander, Arc Goose
    {126, drawTentacled},   // Embertangle, Lava Squid
    {127, drawStickBug},    // Twiglimb, Stick Bug
    {128, drawQuadruped},   // Boulderbuck, Crag Goat
    {129, drawShrimp},      // Krillet, Shrimp
    {130, drawShrimp},      // Krillarch, Prawn Lord
    {131, drawSerpent},     // Sizzeel, Spark Eel
    {132, drawSerpent},     // Sizzerpent, Storm Eel
    {133, drawWisp},        // Clankshade, Rust Haunt
    {134, drawGolem},       // Druselet, Geode
    {135, drawGolem},       // Drusarch, Geode Hulk
    {136, drawAmberMite},   // Ambrite, Amber Mite
    {137, drawWasp},        // Ambrisk, Amber Wasp
    {138, drawCommonBird},  // Brawlbeak, Gamecock
    {139, drawLampFish},    // Deepwick, Lamp Fish
    {140, drawQuadruped},   // Hoarwarden, Rime Ward
    {141, drawQuadruped},   // Voltwarden, Storm Ward
    {142, drawQuadruped},   // Pyrewarden, Lava Ward
    {143, drawSerpent},     // Rillasp, Brook Asp
    {144, drawSerpent},     // Rillsirra, River Wyrm
    {145, drawSerpent},     // Rillvasta, Sea Wyrm
    {146, drawBiped},       // Mnemora, Memory Elf
    {147, drawToyKite},     // Pewkite, Tin Kite
    {148, drawTinFalcon},   // Pewkestrel, Tin Falcon
    {149, drawPlant},       // Glowbud, Lamp Bud
    {150, drawPlant},       // Glowbloom, Star Bloom
    {151, drawBiped},       // Aurethis, Dawn Myth
}};

constexpr bool numberedInOrder() {
  for (std::size_t i = 0; i < kRows.size(); ++i)
    if (kRows[i].number != static_cast<int>(i) + 1 || kRows[i].draw == nullptr) return false;
  return true;
}
static_assert(numberedInOrder(), "one row per entry, in catalogue order, each with its drawing");

}  // namespace

std::span<const CreatureRow> creatureTable() { return kRows; }

DrawCreature drawingOf(int number) {
  if (number < 1 || number > static_cast<int>(kRows.size()))
    throw std::out_of_range("no drawing for entry " + std::to_string(number));
  return kRows[static_cast<std::size_t>(number - 1)].draw;
}

}  // namespace artgen
