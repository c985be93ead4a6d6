#include "creature_table.h"

#include <array>
#include <stdexcept>
#include <string>

#include "creature_plans.h"
#include "plans_plants.h"
#include "plans_serpents.h"
#include "plans_snails.h"
#include "plans_stone.h"
#include "plans_tentacled.h"
#include "plans_wisps.h"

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
    {10, drawInsect},       // Nibbet, Leaf Grub
    {11, drawInsect},       // Nibwing, Lace Moth
    {12, drawBird},         // Swiffet, Reed Finch
    {13, drawBird},         // Swiffard, Gale Lark
    {14, drawBird},         // Swifftalon, Storm Kite
    {15, drawQuadruped},    // Hobbin, Brawl Hare
    {16, drawQuadruped},    // Hobrawl, Boxer Hare
    {17, drawMote},         // Moteling, Lamp Mote
    {18, drawInsect},       // Gloomite, Dusk Mite
    {19, drawInsect},       // Gloomweft, Web Weaver
    {20, drawInsect},       // Gloomshroud, Night Loom
    {21, drawCopperSnail},  // Fizzwick, Fizz Snail
    {22, drawCopperSnail},  // Fizzcoil, Arc Snail
    {23, drawToad},         // Smogget, Fume Toad
    {24, drawToad},         // Smogbellow, Bog Toad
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
    {39, drawGlassSnail},   // Glintle, Lamp Snail
    {40, drawGlassSnail},   // Glintember, Kiln Snail
    {41, drawGlassSnail},   // Glintmere, Mere Snail
    {42, drawGlassSnail},   // Glintshade, Dusk Snail
    {43, drawSprout},       // Mulchkin, Rot Sprout
    {44, drawFenBloom},     // Mulchmire, Fen Bloom
    {45, drawLily},         // Mulchmonarch, Rot Lily
    {46, drawSlug},         // Slurrip, Slime Slug
    {47, drawSlug},         // Slurrigan, Ooze Slug
    {48, drawCrustacean},   // Knappet, Flint Crab
    {49, drawCrustacean},   // Knapperclaw, Chert Crab
    {50, drawQuadruped},    // Brazenkid, Ember Kid
    {51, drawQuadruped},    // Brazenram, Forge Ram
    {52, drawQuadruped},    // Grizzlet, Brawl Cub
    {53, drawQuadruped},    // McGrizzle, Brawl Bear
    {54, drawJelly},        // Pealet, Bell Jelly
    {55, drawJelly},        // Pealmantle, Veil Jelly
    {56, drawQuadruped},    // Brawnet, Bull Calf
    {57, drawQuadruped},    // Brawnhorn, War Bull
    {58, drawBird},         // Singewren, Spark Wren
    {59, drawBird},         // Singeheron, Fire Heron
    {60, drawQuadruped},    // Cracklet, Jolt Gecko
    {61, drawQuadruped},    // Cracklin, Zap Lizard
    {62, drawQuadruped},    // Crackalon, Arc Iguana
    {63, drawBird},         // Hushet, Owlet
    {64, drawBird},         // Hushmoor, Moor Owl
    {65, drawInsect},       // Cogwhit, Cog Beetle
    {66, drawInsect},       // Cogwarden, Cog Scarab
    {67, drawWispCloud},    // Lullwisp, Dream Wisp
    {68, drawFish},         // Lullaborne, Sky Ray
    {69, drawGourd},        // Gourdlet, Seed Gourd
    {70, drawGourd},        // Gourdgrin, Vine Gourd
    {71, drawGourd},        // Gourdhallow, Lamp Gourd
    {72, drawPolypStalk},   // Bleb, Polyp
    {73, drawAnemone},      // Blebanem, Anemone
    {74, drawHydra},        // Blebhydra, Reef Hydra
    {75, drawPebble},       // Lodestub, Lodestone
    {76, drawCairn},        // Lodestack, Lode Cairn
    {77, drawQuadruped},    // Rumblet, Scrap Pup
    {78, drawQuadruped},    // Rumbleback, Scar Hound
    {79, drawQuadruped},    // Rumblejaw, War Hound
    {80, drawCrustacean},   // Tam O'Brass, Brass Crab
    {81, drawBat},          // Skirlet, Gale Bat
    {82, drawBat},          // Skirlwing, Howl Bat
    {83, drawBird},         // Shivvet, Floe Chick
    {84, drawBird},         // Shivmarch, Floe Guard
    {85, drawPuffball},     // Fustle, Spore Puff
    {86, drawShade},        // Fustlegaunt, Mold Shade
    {87, drawPebble},       // Mossnub, Moss Stone
    {88, drawPebble},       // Mossclod, Moss Clod
    {89, drawMossTitan},    // Mossmonolith, Moss Titan
    {90, drawQuadruped},    // Ombriel, Shade Cat
    {91, drawBird},         // Charrook, Ash Rook
    {92, drawBird},         // Charravant, Pyre Raven
    {93, drawInsect},       // Skimmit, Water Bug
    {94, drawInsect},       // Skimmerel, Lake Diver
    {95, drawQuadruped},    // Dozewool, Doze Lamb
    {96, drawQuadruped},    // Dozefleece, Dream Ewe
    {97, drawQuadruped},    // Tumulox, Mound Ox
    {98, drawStormCloud},   // Nimbet, Storm Puff
    {99, drawStormCloud},   // Nimbulus, Cloudbank
    {100, drawBiped},       // Acornell, Acorn Imp
    {101, drawBiped},       // Acornhelm, Oak Knight
    {102, drawInsect},      // Mantikin, Mantis
    {103, drawInsect},      // Mantiprior, Zen Mantis
    {104, drawBiped},       // Lorrel, Dusk Loris
    {105, drawBiped},       // Lorrelune, Moon Loris
    {106, drawBiped},       // Lorrevant, Oracle
    {107, drawQuadruped},   // Brumette, Frost Kit
    {108, drawQuadruped},   // LaBrume, Mist Lynx
    {109, drawQuadruped},   // Sgt. Bristle, Porcupine
    {110, drawFish},        // Finlet, Pond Fry
    {111, drawFish},        // Finlance, Spear Pike
    {112, drawQuadruped},   // Lumfawn, Halo Fawn
    {113, drawQuadruped},   // Lumstag, Halo Stag
    {114, drawQuadruped},   // Ironsnout, Root Hog
    {115, drawQuadruped},   // Ironrooter, Furrow Hog
    {116, drawSlagImp},     // Slagling, Slag Imp
    {117, drawTitan},       // Slagbrute, Slag Brute
    {118, drawTitan},       // Slagcolossus, Slag Titan
    {119, drawBird},        // Vultch, Vulture
    {120, drawBird},        // Vultchmaw, Rot Condor
    {121, drawTortoise},    // Old Man Marrowby, Tortoise
    {122, drawBird},        // Dawnlark, Sun Lark
    {123, drawInsect},      // Thrumble, Drone Bee
    {124, drawQuadruped},   // Polarune, Snow Hare
    {125, drawBird},        // Stormgander, Arc Goose
    {126, drawSquid},       // Embertangle, Lava Squid
    {127, drawInsect},      // Twiglimb, Stick Bug
    {128, drawQuadruped},   // Boulderbuck, Crag Goat
    {129, drawCrustacean},  // Krillet, Shrimp
    {130, drawCrustacean},  // Krillarch, Prawn Lord
    {131, drawEel},         // Sizzeel, Spark Eel
    {132, drawEel},         // Sizzerpent, Storm Eel
    {133, drawHaunt},       // Clankshade, Rust Haunt
    {134, drawGeode},       // Druselet, Geode
    {135, drawGeodeHulk},   // Drusarch, Geode Hulk
    {136, drawInsect},      // Ambrite, Amber Mite
    {137, drawInsect},      // Ambrisk, Amber Wasp
    {138, drawBird},        // Brawlbeak, Gamecock
    {139, drawFish},        // Deepwick, Lamp Fish
    {140, drawQuadruped},   // Hoarwarden, Rime Ward
    {141, drawQuadruped},   // Voltwarden, Storm Ward
    {142, drawQuadruped},   // Pyrewarden, Lava Ward
    {143, drawAsp},         // Rillasp, Brook Asp
    {144, drawWyrm},        // Rillsirra, River Wyrm
    {145, drawWyrm},        // Rillvasta, Sea Wyrm
    {146, drawBiped},       // Mnemora, Memory Elf
    {147, drawBird},        // Pewkite, Tin Kite
    {148, drawBird},        // Pewkestrel, Tin Falcon
    {149, drawBud},         // Glowbud, Lamp Bud
    {150, drawStarBloom},   // Glowbloom, Star Bloom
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
