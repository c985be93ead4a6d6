#include "creature_table.h"

#include <array>
#include <stdexcept>
#include <string>

#include "beasts.h"
#include "birds.h"
#include "creature_plans.h"
#include "crustaceans.h"
#include "figure_parts.h"
#include "fish.h"
#include "insects.h"
#include "plans_plants.h"
#include "plans_serpents.h"
#include "plans_snails.h"
#include "plans_stone.h"
#include "plans_tentacled.h"
#include "plans_walkers.h"
#include "plans_wisps.h"
#include "walker_farm.h"

namespace artgen {

namespace {

// Every entry and the function that draws it. To change how one creature
// looks, start at its row; a drawing that serves several entries branches
// on the design (anatomy, stage, feature) inside.
constexpr std::array<CreatureRow, 151> kRows{{
    {1, drawNewt},          // Tendrel, Seed Newt
    {2, drawNewt},          // Tendrask, Vine Newt
    {3, drawNewt},          // Tendragor, Grove Newt
    {4, drawCoalShrew},     // Ashwhisk, Coal Shrew
    {5, drawBadger},        // Ashbrock, Ash Badger
    {6, drawBoar},          // Ashtusk, Kiln Boar
    {7, drawOtter},         // Brinnet, Rill Otter
    {8, drawFloatingOtter}, // Brinnow, Reef Otter
    {9, drawSeal},          // Brinmaw, Tusk Seal
    {10, drawLarva},        // Nibbet, Leaf Grub
    {11, drawMoth},         // Nibwing, Lace Moth
    {12, drawReedFinch},    // Swiffet, Reed Finch
    {13, drawGaleLark},     // Swiffard, Gale Lark
    {14, drawStormKite},    // Swifftalon, Storm Kite
    {15, drawHare},         // Hobbin, Brawl Hare
    {16, drawHare},         // Hobrawl, Boxer Hare
    {17, drawMote},         // Moteling, Lamp Mote
    {18, drawDuskMite},     // Gloomite, Dusk Mite
    {19, drawOrbWeaver},    // Gloomweft, Web Weaver
    {20, drawNightLoom},    // Gloomshroud, Night Loom
    {21, drawCopperSnail},  // Fizzwick, Fizz Snail
    {22, drawCopperSnail},  // Fizzcoil, Arc Snail
    {23, drawFumeToad},     // Smogget, Fume Toad
    {24, drawBogToad},      // Smogbellow, Bog Toad
    {25, drawStoat},        // Frissel, Rime Stoat
    {26, drawWolverine},    // Frisskane, Wolverine
    {27, drawMole},         // Tunnick, Mud Mole
    {28, drawMole},         // Tunnimaul, Delve Mole
    {29, drawLizard},       // Pellick (Dune), Dune Gecko
    {30, drawSkink},        // Pellisand, Sand Skink
    {31, drawLizard},       // Pellick (Marsh), Bog Gecko
    {32, drawSkink},        // Pellimire, Mire Skink
    {33, drawFox},          // Somnet, Dream Kit
    {34, drawFox},          // Somnolan, Dream Fox
    {35, drawFox},          // Somnivar, Trance Fox
    {36, drawDeer},         // Cairnhorn, Cairn Elk
    {37, drawBiped},        // Chimlet, Soot Imp
    {38, drawBiped},        // Chimrevel, Hearth Imp
    {39, drawGlassSnail},   // Glintle, Lamp Snail
    {40, drawGlassSnail},   // Glintember, Kiln Snail
    {41, drawGlassSnail},   // Glintmere, Mere Snail
    {42, drawGlassSnail},   // Glintshade, Dusk Snail
    {43, drawSprout},       // Mulchkin, Rot Sprout
    {44, drawFenBloom},     // Mulchmire, Fen Bloom
    {45, drawLily},         // Mulchmonarch, Rot Lily
    {46, drawSlug},         // Slurrip, Slime Slug
    {47, drawSlug},         // Slurrigan, Ooze Slug
    {48, drawFlintCrab},    // Knappet, Flint Crab
    {49, drawChertCrab},    // Knapperclaw, Chert Crab
    {50, drawEmberKid},     // Brazenkid, Ember Kid
    {51, drawRam},          // Brazenram, Forge Ram
    {52, drawBear},         // Grizzlet, Brawl Cub
    {53, drawBear},         // McGrizzle, Brawl Bear
    {54, drawJelly},        // Pealet, Bell Jelly
    {55, drawJelly},        // Pealmantle, Veil Jelly
    {56, drawBullCalf},     // Brawnet, Bull Calf
    {57, drawBovine},       // Brawnhorn, War Bull
    {58, drawWren},         // Singewren, Spark Wren
    {59, drawHeron},        // Singeheron, Fire Heron
    {60, drawLizard},       // Cracklet, Jolt Gecko
    {61, drawZapLizard},    // Cracklin, Zap Lizard
    {62, drawIguana},       // Crackalon, Arc Iguana
    {63, drawOwletInHollow}, // Hushet, Owlet
    {64, drawGlidingOwl},   // Hushmoor, Moor Owl
    {65, drawCogBeetle},    // Cogwhit, Cog Beetle
    {66, drawCogScarab},    // Cogwarden, Cog Scarab
    {67, drawWispCloud},    // Lullwisp, Dream Wisp
    {68, drawRay},          // Lullaborne, Sky Ray
    {69, drawGourd},        // Gourdlet, Seed Gourd
    {70, drawGourd},        // Gourdgrin, Vine Gourd
    {71, drawGourd},        // Gourdhallow, Lamp Gourd
    {72, drawPolypStalk},   // Bleb, Polyp
    {73, drawAnemone},      // Blebanem, Anemone
    {74, drawHydra},        // Blebhydra, Reef Hydra
    {75, drawPebble},       // Lodestub, Lodestone
    {76, drawCairn},        // Lodestack, Lode Cairn
    {77, drawHound},        // Rumblet, Scrap Pup
    {78, drawHound},        // Rumbleback, Scar Hound
    {79, drawHound},        // Rumblejaw, War Hound
    {80, drawBrassCrab},    // Tam O'Brass, Brass Crab
    {81, drawGaleBat},      // Skirlet, Gale Bat
    {82, drawHowlBat},      // Skirlwing, Howl Bat
    {83, drawSlidingChick}, // Shivvet, Floe Chick
    {84, drawCommonBird},   // Shivmarch, Floe Guard
    {85, drawPuffball},     // Fustle, Spore Puff
    {86, drawShade},        // Fustlegaunt, Mold Shade
    {87, drawPebble},       // Mossnub, Moss Stone
    {88, drawPebble},       // Mossclod, Moss Clod
    {89, drawMossTitan},    // Mossmonolith, Moss Titan
    {90, drawCat},          // Ombriel, Shade Cat
    {91, drawYoungRook},    // Charrook, Ash Rook
    {92, drawPyreRaven},    // Charravant, Pyre Raven
    {93, drawStrider},      // Skimmit, Water Bug
    {94, drawDiver},        // Skimmerel, Lake Diver
    {95, drawSheep},        // Dozewool, Doze Lamb
    {96, drawSheep},        // Dozefleece, Dream Ewe
    {97, drawBovine},       // Tumulox, Mound Ox
    {98, drawStormCloud},   // Nimbet, Storm Puff
    {99, drawStormCloud},   // Nimbulus, Cloudbank
    {100, drawAcornImp},    // Acornell, Acorn Imp
    {101, drawOakKnight},   // Acornhelm, Oak Knight
    {102, drawMantisNymph}, // Mantikin, Mantis
    {103, drawZenMantis},   // Mantiprior, Zen Mantis
    {104, drawLoris},       // Lorrel, Dusk Loris
    {105, drawLoris},       // Lorrelune, Moon Loris
    {106, drawBiped},       // Lorrevant, Oracle
    {107, drawFrostKit},    // Brumette, Frost Kit
    {108, drawMistLynx},    // LaBrume, Mist Lynx
    {109, drawPorcupine},   // Sgt. Bristle, Porcupine
    {110, drawPondFry},     // Finlet, Pond Fry
    {111, drawPike},        // Finlance, Spear Pike
    {112, drawFawn},        // Lumfawn, Halo Fawn
    {113, drawStag},        // Lumstag, Halo Stag
    {114, drawFieldHog},    // Ironsnout, Root Hog
    {115, drawFieldHog},    // Ironrooter, Furrow Hog
    {116, drawSlagImp},     // Slagling, Slag Imp
    {117, drawSlagBrute},   // Slagbrute, Slag Brute
    {118, drawTitan},       // Slagcolossus, Slag Titan
    {119, drawVultureOnBranch},// Vultch, Vulture
    {120, drawRotCondor},   // Vultchmaw, Rot Condor
    {121, drawTortoise},    // Old Man Marrowby, Tortoise
    {122, drawSingingLark}, // Dawnlark, Sun Lark
    {123, drawBee},         // Thrumble, Drone Bee
    {124, drawHare},        // Polarune, Snow Hare
    {125, drawGoose},       // Stormgander, Arc Goose
    {126, drawSquid},       // Embertangle, Lava Squid
    {127, drawStickBug},    // Twiglimb, Stick Bug
    {128, drawGoat},        // Boulderbuck, Crag Goat
    {129, drawKrill},       // Krillet, Shrimp
    {130, drawPrawnLord},   // Krillarch, Prawn Lord
    {131, drawEel},         // Sizzeel, Spark Eel
    {132, drawEel},         // Sizzerpent, Storm Eel
    {133, drawHaunt},       // Clankshade, Rust Haunt
    {134, drawGeode},       // Druselet, Geode
    {135, drawGeodeHulk},   // Drusarch, Geode Hulk
    {136, drawAmberMite},   // Ambrite, Amber Mite
    {137, drawWasp},        // Ambrisk, Amber Wasp
    {138, drawCommonBird},  // Brawlbeak, Gamecock
    {139, drawLampFish},    // Deepwick, Lamp Fish
    {140, drawFrostWard},   // Hoarwarden, Rime Ward
    {141, drawStormWard},   // Voltwarden, Storm Ward
    {142, drawLavaWard},    // Pyrewarden, Lava Ward
    {143, drawAsp},         // Rillasp, Brook Asp
    {144, drawWyrm},        // Rillsirra, River Wyrm
    {145, drawWyrm},        // Rillvasta, Sea Wyrm
    {146, drawElf},         // Mnemora, Memory Elf
    {147, drawToyKite},     // Pewkite, Tin Kite
    {148, drawTinFalcon},   // Pewkestrel, Tin Falcon
    {149, drawBud},         // Glowbud, Lamp Bud
    {150, drawStarBloom},   // Glowbloom, Star Bloom
    {151, drawBiped},       // Aurethis, Dawn Myth
}};

// Only the numbers are checked here: a function's address is not a constant
// under the sanitizers, so the drawings are checked where the table is read.
constexpr bool numberedInOrder() {
  for (std::size_t i = 0; i < kRows.size(); ++i)
    if (kRows[i].number != static_cast<int>(i) + 1) return false;
  return true;
}
static_assert(numberedInOrder(), "one row per entry, in catalogue order");

}  // namespace

std::span<const CreatureRow> creatureTable() { return kRows; }

DrawCreature drawingOf(int number) {
  if (number < 1 || number > static_cast<int>(kRows.size()))
    throw std::out_of_range("no drawing for entry " + std::to_string(number));
  const DrawCreature draw = kRows[static_cast<std::size_t>(number - 1)].draw;
  if (draw == nullptr) throw std::logic_error("the row of entry " + std::to_string(number) + " names no drawing");
  return draw;
}

}  // namespace artgen
