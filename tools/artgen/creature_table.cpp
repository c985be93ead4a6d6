#include "creature_table.h"

#include <array>
#include <stdexcept>
#include <string>

#include "creature_plans.h"
#include "plans_walkers.h"

namespace artgen {

namespace {

// Every entry and the function that draws it. To change how one creature
// looks, start at its row; a drawing that serves several entries branches
// on the design (anatomy, stage, feature) inside.
constexpr std::array<CreatureRow, 151> kRows{{
    {1, drawNewt},           // Tendrel, Seed Newt
    {2, drawNewt},           // Tendrask, Vine Newt
    {3, drawNewt},           // Tendragor, Grove Newt
    {4, drawShrew},          // Ashwhisk, Coal Shrew
    {5, drawBadger},         // Ashbrock, Ash Badger
    {6, drawBoar},           // Ashtusk, Kiln Boar
    {7, drawOtter},          // Brinnet, Rill Otter
    {8, drawFloatingOtter},  // Brinnow, Reef Otter
    {9, drawSeal},           // Brinmaw, Tusk Seal
    {10, drawInsect},        // Nibbet, Leaf Grub
    {11, drawInsect},        // Nibwing, Lace Moth
    {12, drawBird},          // Swiffet, Reed Finch
    {13, drawBird},          // Swiffard, Gale Lark
    {14, drawBird},          // Swifftalon, Storm Kite
    {15, drawHare},          // Hobbin, Brawl Hare
    {16, drawHare},          // Hobrawl, Boxer Hare
    {17, drawWisp},          // Moteling, Lamp Mote
    {18, drawInsect},        // Gloomite, Dusk Mite
    {19, drawInsect},        // Gloomweft, Web Weaver
    {20, drawInsect},        // Gloomshroud, Night Loom
    {21, drawSnail},         // Fizzwick, Fizz Snail
    {22, drawSnail},         // Fizzcoil, Arc Snail
    {23, drawToad},          // Smogget, Fume Toad
    {24, drawToad},          // Smogbellow, Bog Toad
    {25, drawStoat},         // Frissel, Rime Stoat
    {26, drawWolverine},     // Frisskane, Wolverine
    {27, drawMole},          // Tunnick, Mud Mole
    {28, drawMole},          // Tunnimaul, Delve Mole
    {29, drawLizard},        // Pellick (Dune), Dune Gecko
    {30, drawLizard},        // Pellisand, Sand Skink
    {31, drawLizard},        // Pellick (Marsh), Bog Gecko
    {32, drawLizard},        // Pellimire, Mire Skink
    {33, drawFox},           // Somnet, Dream Kit
    {34, drawFox},           // Somnolan, Dream Fox
    {35, drawFox},           // Somnivar, Trance Fox
    {36, drawDeer},          // Cairnhorn, Cairn Elk
    {37, drawBiped},         // Chimlet, Soot Imp
    {38, drawBiped},         // Chimrevel, Hearth Imp
    {39, drawSnail},         // Glintle, Lamp Snail
    {40, drawSnail},         // Glintember, Kiln Snail
    {41, drawSnail},         // Glintmere, Mere Snail
    {42, drawSnail},         // Glintshade, Dusk Snail
    {43, drawPlant},         // Mulchkin, Rot Sprout
    {44, drawPlant},         // Mulchmire, Fen Bloom
    {45, drawPlant},         // Mulchmonarch, Rot Lily
    {46, drawSnail},         // Slurrip, Slime Slug
    {47, drawSnail},         // Slurrigan, Ooze Slug
    {48, drawCrustacean},    // Knappet, Flint Crab
    {49, drawCrustacean},    // Knapperclaw, Chert Crab
    {50, drawGoat},          // Brazenkid, Ember Kid
    {51, drawRam},           // Brazenram, Forge Ram
    {52, drawBear},          // Grizzlet, Brawl Cub
    {53, drawBear},          // McGrizzle, Brawl Bear
    {54, drawTentacled},     // Pealet, Bell Jelly
    {55, drawTentacled},     // Pealmantle, Veil Jelly
    {56, drawBovine},        // Brawnet, Bull Calf
    {57, drawBovine},        // Brawnhorn, War Bull
    {58, drawBird},          // Singewren, Spark Wren
    {59, drawBird},          // Singeheron, Fire Heron
    {60, drawLizard},        // Cracklet, Jolt Gecko
    {61, drawLizard},        // Cracklin, Zap Lizard
    {62, drawLizard},        // Crackalon, Arc Iguana
    {63, drawBird},          // Hushet, Owlet
    {64, drawBird},          // Hushmoor, Moor Owl
    {65, drawInsect},        // Cogwhit, Cog Beetle
    {66, drawInsect},        // Cogwarden, Cog Scarab
    {67, drawWisp},          // Lullwisp, Dream Wisp
    {68, drawFish},          // Lullaborne, Sky Ray
    {69, drawPlant},         // Gourdlet, Seed Gourd
    {70, drawPlant},         // Gourdgrin, Vine Gourd
    {71, drawPlant},         // Gourdhallow, Lamp Gourd
    {72, drawTentacled},     // Bleb, Polyp
    {73, drawTentacled},     // Blebanem, Anemone
    {74, drawTentacled},     // Blebhydra, Reef Hydra
    {75, drawGolem},         // Lodestub, Lodestone
    {76, drawGolem},         // Lodestack, Lode Cairn
    {77, drawHound},         // Rumblet, Scrap Pup
    {78, drawHound},         // Rumbleback, Scar Hound
    {79, drawHound},         // Rumblejaw, War Hound
    {80, drawCrustacean},    // Tam O'Brass, Brass Crab
    {81, drawBat},           // Skirlet, Gale Bat
    {82, drawBat},           // Skirlwing, Howl Bat
    {83, drawBird},          // Shivvet, Floe Chick
    {84, drawBird},          // Shivmarch, Floe Guard
    {85, drawPlant},         // Fustle, Spore Puff
    {86, drawWisp},          // Fustlegaunt, Mold Shade
    {87, drawGolem},         // Mossnub, Moss Stone
    {88, drawGolem},         // Mossclod, Moss Clod
    {89, drawGolem},         // Mossmonolith, Moss Titan
    {90, drawSittingCat},    // Ombriel, Shade Cat
    {91, drawBird},          // Charrook, Ash Rook
    {92, drawBird},          // Charravant, Pyre Raven
    {93, drawInsect},        // Skimmit, Water Bug
    {94, drawInsect},        // Skimmerel, Lake Diver
    {95, drawSheep},         // Dozewool, Doze Lamb
    {96, drawSheep},         // Dozefleece, Dream Ewe
    {97, drawBovine},        // Tumulox, Mound Ox
    {98, drawWisp},          // Nimbet, Storm Puff
    {99, drawWisp},          // Nimbulus, Cloudbank
    {100, drawBiped},        // Acornell, Acorn Imp
    {101, drawBiped},        // Acornhelm, Oak Knight
    {102, drawInsect},       // Mantikin, Mantis
    {103, drawInsect},       // Mantiprior, Zen Mantis
    {104, drawBiped},        // Lorrel, Dusk Loris
    {105, drawBiped},        // Lorrelune, Moon Loris
    {106, drawBiped},        // Lorrevant, Oracle
    {107, drawLynx},         // Brumette, Frost Kit
    {108, drawLynx},         // LaBrume, Mist Lynx
    {109, drawPorcupine},    // Sgt. Bristle, Porcupine
    {110, drawFish},         // Finlet, Pond Fry
    {111, drawFish},         // Finlance, Spear Pike
    {112, drawDeer},         // Lumfawn, Halo Fawn
    {113, drawDeer},         // Lumstag, Halo Stag
    {114, drawHog},          // Ironsnout, Root Hog
    {115, drawHog},          // Ironrooter, Furrow Hog
    {116, drawBiped},        // Slagling, Slag Imp
    {117, drawGolem},        // Slagbrute, Slag Brute
    {118, drawGolem},        // Slagcolossus, Slag Titan
    {119, drawBird},         // Vultch, Vulture
    {120, drawBird},         // Vultchmaw, Rot Condor
    {121, drawTortoise},     // Old Man Marrowby, Tortoise
    {122, drawBird},         // Dawnlark, Sun Lark
    {123, drawInsect},       // Thrumble, Drone Bee
    {124, drawHare},         // Polarune, Snow Hare
    {125, drawBird},         // Stormgander, Arc Goose
    {126, drawTentacled},    // Embertangle, Lava Squid
    {127, drawInsect},       // Twiglimb, Stick Bug
    {128, drawGoat},         // Boulderbuck, Crag Goat
    {129, drawCrustacean},   // Krillet, Shrimp
    {130, drawCrustacean},   // Krillarch, Prawn Lord
    {131, drawSerpent},      // Sizzeel, Spark Eel
    {132, drawSerpent},      // Sizzerpent, Storm Eel
    {133, drawWisp},         // Clankshade, Rust Haunt
    {134, drawGolem},        // Druselet, Geode
    {135, drawGolem},        // Drusarch, Geode Hulk
    {136, drawInsect},       // Ambrite, Amber Mite
    {137, drawInsect},       // Ambrisk, Amber Wasp
    {138, drawBird},         // Brawlbeak, Gamecock
    {139, drawFish},         // Deepwick, Lamp Fish
    {140, drawFrostWard},    // Hoarwarden, Rime Ward
    {141, drawStormWard},    // Voltwarden, Storm Ward
    {142, drawLavaWard},     // Pyrewarden, Lava Ward
    {143, drawSerpent},      // Rillasp, Brook Asp
    {144, drawSerpent},      // Rillsirra, River Wyrm
    {145, drawSerpent},      // Rillvasta, Sea Wyrm
    {146, drawBiped},        // Mnemora, Memory Elf
    {147, drawBird},         // Pewkite, Tin Kite
    {148, drawBird},         // Pewkestrel, Tin Falcon
    {149, drawPlant},        // Glowbud, Lamp Bud
    {150, drawPlant},        // Glowbloom, Star Bloom
    {151, drawBiped},        // Aurethis, Dawn Myth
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
