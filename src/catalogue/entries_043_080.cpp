#include "catalogue/entry_blocks.h"

namespace catalogue::detail {
namespace {

constexpr std::string_view kAttacks043[] = {"Leaf Flick", "Fume Cloud", "LVL09 Sap Spit", "LVL15 Rot Breath"};
constexpr std::string_view kAttacks044[] = {"Leaf Flick", "Fume Cloud", "Sap Spit", "LVL24 Rot Breath",
                                            "LVL32 Pollen Haze"};
constexpr std::string_view kAttacks045[] = {"Fume Cloud",  "Sap Spit",          "Rot Breath",
                                            "Pollen Haze", "LVL44 Leaf Blight", "LVL52 Creeper Snare"};
constexpr std::string_view kAttacks046[] = {"Bile Spit", "LVL08 Toxic Drip", "LVL16 Slime Coat"};
constexpr std::string_view kAttacks047[] = {"Bile Spit", "Toxic Drip", "Slime Coat", "LVL33 Smog Shroud",
                                            "LVL41 Leaf Blight"};
constexpr std::string_view kAttacks048[] = {"Pebble Toss", "Claw Swipe", "LVL11 Grit Blast", "LVL19 Shard Spin"};
constexpr std::string_view kAttacks049[] = {"Pebble Toss",      "Claw Swipe",       "Grit Blast",
                                            "LVL31 Shard Spin", "LVL39 Scree Fall", "LVL46 Slab Slam"};
constexpr std::string_view kAttacks050[] = {"Skull Knock", "Ember Nip", "LVL12 Hot Coals", "LVL18 Body Check"};
constexpr std::string_view kAttacks051[] = {"Skull Knock", "Ember Nip",        "Hot Coals",
                                            "Body Check",  "LVL35 Flare Lash", "LVL43 Kiln Stampede"};
constexpr std::string_view kAttacks052[] = {"Knuckle Tap", "Arm Lock", "LVL10 Body Check", "LVL17 Rally Howl"};
constexpr std::string_view kAttacks053[] = {"Knuckle Tap",      "Arm Lock",           "Body Check",        "Rally Howl",
                                            "LVL34 Wild Swing", "LVL42 Crushing Hug", "LVL51 Brawl Flurry"};
constexpr std::string_view kAttacks054[] = {"Splash Jab", "LVL07 Barb Prick", "LVL14 Bubble Wall"};
constexpr std::string_view kAttacks055[] = {"Splash Jab", "Barb Prick", "Bubble Wall", "LVL29 Lamp Glow",
                                            "LVL37 Current Pull"};
constexpr std::string_view kAttacks056[] = {"Skull Knock", "LVL09 Hoof Pound", "LVL16 Body Check"};
constexpr std::string_view kAttacks057[] = {"Skull Knock",       "Hoof Pound",      "Body Check",
                                            "LVL36 Quake Stomp", "LVL44 Horn Rush", "LVL53 Wall Breaker"};
constexpr std::string_view kAttacks058[] = {"Beak Tap", "Ember Nip", "LVL13 Flare Lash"};
constexpr std::string_view kAttacks059[] = {"Beak Tap",      "Ember Nip",         "Flare Lash",
                                            "LVL30 Updraft", "LVL38 Scorch Dive", "LVL47 Blaze Ring"};
constexpr std::string_view kAttacks060[] = {"Static Nip", "LVL06 Static Build", "LVL12 Arc Jolt"};
constexpr std::string_view kAttacks061[] = {"Static Nip", "Static Build", "Arc Jolt", "LVL22 Spark Coil",
                                            "LVL29 Crackle Net"};
constexpr std::string_view kAttacks062[] = {"Static Build",       "Arc Jolt",           "Spark Coil",
                                            " LVL40 Crackle Net", " LVL48 Storm Lance", " LVL57 Thunder Maul"};
constexpr std::string_view kAttacks063[] = {"Beak Tap", "Shade Step", "LVL10 Night Bite", "LVL18 Dusk Veil"};
constexpr std::string_view kAttacks064[] = {"Beak Tap",  "Shade Step",      "Night Bite",
                                            "Dusk Veil", "LVL32 Wing Clip", "LVL40 Gloom Pulse"};
constexpr std::string_view kAttacks065[] = {"Iron Ram", "Leaf Nibble", "LVL11 Gear Grind"};
constexpr std::string_view kAttacks066[] = {"Iron Ram", "Leaf Nibble", "Gear Grind", "LVL34 Plate Guard",
                                            "LVL42 Steel Spin"};
constexpr std::string_view kAttacks067[] = {"Hush Song", "Breeze Cut", "LVL12 Idle Dream", "LVL20 False Vista"};
constexpr std::string_view kAttacks068[] = {"Hush Song",       "Breeze Cut",       "Idle Dream",        "False Vista",
                                            "LVL30 Sky Drift", "LVL38 Sleepspell", "LVL45 Reverie Wave"};
constexpr std::string_view kAttacks069[] = {"Leaf Flick", "LVL08 Seed Burst", "LVL15 Root Grip"};
constexpr std::string_view kAttacks070[] = {"Leaf Flick", "Seed Burst", "Root Grip", "LVL26 Vine Whip",
                                            "LVL33 Bark Skin"};
constexpr std::string_view kAttacks071[] = {"Seed Burst",      "Root Grip",         "Vine Whip",
                                            "LVL38 Bark Skin", "LVL46 Gloom Pulse", "LVL55 Harvest Dirge"};
constexpr std::string_view kAttacks072[] = {"Barb Prick", "LVL08 Splash Jab", "LVL14 Toxic Drip"};
constexpr std::string_view kAttacks073[] = {"Barb Prick", "Splash Jab", "Toxic Drip", "LVL24 Bubble Wall",
                                            "LVL31 Bile Spit"};
constexpr std::string_view kAttacks074[] = {"Barb Prick",     "Toxic Drip",        "Bile Spit",
                                            "LVL42 Undertow", "LVL49 Rip Current", "LVL58 Tidal Crash"};
constexpr std::string_view kAttacks075[] = {"Pebble Toss", "Static Nip", "LVL10 Magnet Pull", "LVL19 Scree Fall"};
constexpr std::string_view kAttacks076[] = {"Pebble Toss", "Static Nip",      "Magnet Pull",
                                            "Scree Fall",  "LVL34 Slab Slam", "LVL43 Storm Lance"};
constexpr std::string_view kAttacks077[] = {"Knuckle Tap", "Bared Teeth", "LVL08 Leap Pin", "LVL15 Body Check"};
constexpr std::string_view kAttacks078[] = {"Knuckle Tap", "Bared Teeth",      "Leap Pin",
                                            "Body Check",  "LVL29 Sweep Kick", "LVL37 Wild Swing"};
constexpr std::string_view kAttacks079[] = {"Bared Teeth",      "Leap Pin",        "Body Check",         "Sweep Kick",
                                            " LVL49 Rust Bite", " LVL56 Iron Jaw", " LVL64 Brawl Flurry"};
constexpr std::string_view kAttacks080[] = {"Iron Ram", "Brine Jet", "LVL20 Plate Guard", "LVL30 Anvil Drop",
                                            "LVL40 Claw Hammer"};

constexpr CatalogueEntry kEntries[] = {
    {43, "Mulchkin", "Rot Sprout", "1'00''", "8.1 lb",
     "It grows on fallen logs and feeds on their slow rot.  Its leaves smell "
     "sweet to beetles, foul to us.",
     "Bramble/Miasma", kAttacks043, "LVL21-MULCHMIRE"},
    {44, "Mulchmire", "Fen Bloom", "2'03''", "19.6 lb",
     "Its petals drip a nectar so thick that bees stick fast in it and slowly "
     "become part of the bloom.",
     "Bramble/Miasma", kAttacks044, "Rot Bulb-MULCHMONARCH"},
    {45, "Mulchmonarch", "Rot Lily", "3'11''", "48.2 lb",
     "Its one huge flower opens once a year, and the stench draws every fly in "
     "the valley for a week.",
     "Bramble/Miasma", kAttacks045, "None"},
    {46, "Slurrip", "Slime Slug", "1'04''", "22.0 lb",
     "It leaves a glistening trail that eats through paint.  Farmers lay out "
     "ash to keep it from the barn.",
     "Miasma", kAttacks046, "LVL28-SLURRIGAN"},
    {47, "Slurrigan", "Ooze Slug", "3'06''", "96.8 lb",
     "Its body is a sack of green ooze with two lazy eyes on top.  It can pour "
     "itself through a keyhole.",
     "Miasma", kAttacks047, "None"},
    {48, "Knappet", "Flint Crab", "1'02''", "17.5 lb",
     "It chips its own claws to a razor edge on river stones.\r The flakes it "
     "sheds are used as arrowheads.",
     "Shale", kAttacks048, "LVL27-KNAPPERCLAW"},
    {49, "Knapperclaw", "Chert Crab", "3'09''", "187.3 lb",
     "Its shell is layered like a cliff face.  One snap of its great claw can "
     "split a paving stone in two.",
     "Shale/Tide", kAttacks049, "None"},
    {50, "Brazenkid", "Ember Kid", "2'01''", "28.7 lb",
     "It butts heads with anything that moves, and its little horns leave "
     "scorch marks on the fence posts.",
     "Cinder/Sinew", kAttacks050, "Kiln Ash-BRAZENRAM"},
    {51, "Brazenram", "Forge Ram", "4'08''", "305.5 lb",
     "Its curled horns glow like iron fresh from the forge.  Smiths once kept "
     "them to heat their anvils.",
     "Cinder/Sinew", kAttacks051, "None"},
    {52, "Grizzlet", "Brawl Cub", "2'00''", "54.0 lb",
     "It wrestles its siblings from dawn until dusk.  The loser has to fetch "
     "honey for the whole litter.",
     "Sinew", kAttacks052, "LVL30-MCGRIZZLE"},
    {53, "McGrizzle", "Brawl Bear", "7'01''", "802.4 lb",
     "It wears a sash of woven grass to mark its many victories.  It bows "
     "politely before every bout.",
     "Sinew", kAttacks053, "None"},
    {54, "Pealet", "Bell Jelly", "1'03''", "1.8 lb",
     "A jelly no bigger than a teacup that rings softly when waves knock it "
     "against others of its kind.",
     "Tide", kAttacks054, "LVL25-PEALMANTLE"},
    {55, "Pealmantle", "Veil Jelly", "5'02''", "66.1 lb",
     "Its trailing veil glows blue in deep water.  Sailors steer by the lit "
     "paths that its swarms make.",
     "Tide/Lumen", kAttacks055, "None"},
    {56, "Brawnet", "Bull Calf", "2'11''", "132.0 lb",
     "It practises its charge on haystacks, and it always wins.  It sulks when "
     "the farmer rebuilds them.",
     "Sinew", kAttacks056, "LVL32-BRAWNHORN"},
    {57, "Brawnhorn", "War Bull", "5'09''", "948.6 lb",
     "The ground shakes under its hooves, and its horns have toppled old stone "
     "walls that stood for centuries.",
     "Sinew/Loam", kAttacks057, "None"},
    {58, "Singewren", "Spark Wren", "0'09''", "1.6 lb",
     "It lines its nest with embers it carries in its beak.  Its eggs hatch "
     "only when the nest catches fire.",
     "Cinder", kAttacks058, "LVL26-SINGEHERON"},
    {59, "Singeheron", "Fire Heron", "4'05''", "38.4 lb",
     "It stands in hot springs on one leg and spears fish with a beak that "
     "glows red hot, cooking them.",
     "Cinder/Zephyr", kAttacks059, "None"},
    {60, "Cracklet", "Jolt Gecko", "0'10''", "3.0 lb",
     "Its toes crackle with static, letting it stick to glass.  It naps on "
     "windows during thunderstorms.",
     "Galvan", kAttacks060, "LVL18-CRACKLIN"},
    {61, "Cracklin", "Zap Lizard", "2'07''", "34.5 lb",
     "Blue sparks dance along its frill when it is cross.  It only drinks from "
     "puddles struck by lightning.",
     "Galvan", kAttacks061, "LVL36-CRACKALON"},
    {62, "Crackalon", "Arc Iguana", "6'00''", "287.9 lb",
     "It basks on hilltops in storms and draws the lightning down its spine.  "
     "Its roar rattles windows.",
     "Galvan/Sinew", kAttacks062, "None"},
    {63, "Hushet", "Owlet", "0'11''", "4.0 lb",
     "It never blinks, so it never misses a thing.  Its feathers are so soft "
     "that even mice cannot hear it.",
     "Gloam", kAttacks063, "LVL28-HUSHMOOR"},
    {64, "Hushmoor", "Moor Owl", "3'08''", "41.0 lb",
     "It glides over the moors on moonless nights.  A traveller who hears it "
     "hoot will find the path home.",
     "Gloam/Zephyr", kAttacks064, "None"},
    {65, "Cogwhit", "Cog Beetle", "0'08''", "6.8 lb",
     "Tiny gears tick inside its shell.  Clockmakers borrow the ones it sheds "
     "to fix very old watches.",
     "Ferric/Chitin", kAttacks065, "LVL30-COGWARDEN"},
    {66, "Cogwarden", "Cog Scarab", "3'05''", "222.4 lb",
     "It guards the old mill wheels and keeps them turning, and it grows cross "
     "when the river runs low.",
     "Ferric/Chitin", kAttacks066, "None"},
    {67, "Lullwisp", "Dream Wisp", "1'00''", "0.4 lb",
     "A wisp of cloud with two sleepy eyes.  It drifts in through open windows "
     "on summer nights to nap.",
     "Reverie/Zephyr", kAttacks067, "Trade-LULLABORNE"},
    {68, "Lullaborne", "Sky Ray", "9'04''", "176.0 lb",
     "It sails through the clouds while fast asleep.\r Those below dream of "
     "flying whenever it passes over.",
     "Reverie/Zephyr", kAttacks068, "None"},
    {69, "Gourdlet", "Seed Gourd", "0'09''", "5.4 lb",
     "It rolls down hills in autumn to scatter its seeds.  It giggles each "
     "time it bumps into a stone.",
     "Bramble", kAttacks069, "LVL22-GOURDGRIN"},
    {70, "Gourdgrin", "Vine Gourd", "2'06''", "26.0 lb",
     "It carves a new grin into its own rind each night.  Children leave "
     "candles by the gate to calm it.",
     "Bramble", kAttacks070, "Hollow Candle-GOURDHALLOW"},
    {71, "Gourdhallow", "Lamp Gourd", "5'03''", "129.8 lb",
     "A lantern of living vine with a candle glow in its hollow head.  It "
     "guards orchards at harvest time.",
     "Bramble/Gloam", kAttacks071, "None"},
    {72, "Bleb", "Polyp", "0'06''", "2.5 lb",
     "It clings to rocks in tide pools and waves a crown of stinging threads "
     "at anything that swims past.",
     "Tide/Miasma", kAttacks072, "LVL20-BLEBANEM"},
    {73, "Blebanem", "Anemone", "2'02''", "24.4 lb",
     "It looks like a flower of soft red tentacles, but a single brush of them "
     "can numb a diver's leg.",
     "Tide/Miasma", kAttacks073, "LVL38-BLEBHYDRA"},
    {74, "Blebhydra", "Reef Hydra", "7'07''", "310.2 lb",
     "It has nine stinging heads.  Cut one off and two grow in its place, so "
     "fishers leave it well alone.",
     "Tide/Miasma", kAttacks074, "None"},
    {75, "Lodestub", "Lodestone", "1'01''", "44.1 lb",
     "It clings to anything made of iron.  Miners follow a crowd of them to "
     "find the richest veins of ore.",
     "Shale/Galvan", kAttacks075, "Trade-LODESTACK"},
    {76, "Lodestack", "Lode Cairn", "4'10''", "668.0 lb",
     "A tower of magnet stones that hums in storms.  Compasses spin wildly "
     "anywhere within a mile of it.",
     "Shale/Galvan", kAttacks076, "None"},
    {77, "Rumblet", "Scrap Pup", "1'05''", "15.2 lb",
     "It picks fights with dogs three times its size.  It always loses, and it "
     "always comes back for more.",
     "Sinew", kAttacks077, "LVL25-RUMBLEBACK"},
    {78, "Rumbleback", "Scar Hound", "3'03''", "88.0 lb",
     "Its back is covered in scars from a hundred scraps.  It guards the weak "
     "pups of its pack fiercely.",
     "Sinew", kAttacks078, "LVL45-RUMBLEJAW"},
    {79, "Rumblejaw", "War Hound", "5'00''", "320.6 lb",
     "Its jaw is plated with iron scales.  Once it bites down, nothing on "
     "earth will make it let go.",
     "Sinew/Ferric", kAttacks079, "None"},
    {80, "Tam O'Brass", "Brass Crab", "3'02''", "241.7 lb",
     "It wears a dented helmet that it found on a wreck, and it salutes every "
     "ship that passes its rock.",
     "Ferric/Tide", kAttacks080, "None"},
};

}  // namespace

std::span<const CatalogueEntry> entries043To080() { return kEntries; }

}  // namespace catalogue::detail
