#include "catalogue/entry_blocks.h"

namespace catalogue::detail {
namespace {

constexpr std::string_view kAttacks001[] = {"Leaf Flick", "Root Grip", "LVL07 Sap Spit", "LVL13 Thorn Volley"};
constexpr std::string_view kAttacks002[] = {"Leaf Flick", "Root Grip", "Sap Spit", "LVL20 Thorn Volley",
                                            "LVL28 Creeper Snare"};
constexpr std::string_view kAttacks003[] = {"Leaf Flick",   "Root Grip",           "Sap Spit",
                                            "Thorn Volley", "LVL40 Creeper Snare", "LVL48 Old Growth"};

constexpr std::string_view kAttacks004[] = {"Claw Swipe", "Soot Puff", "LVL09 Ember Nip", "LVL15 Hot Coals"};
constexpr std::string_view kAttacks005[] = {"Claw Swipe", "Soot Puff", "Ember Nip", "LVL22 Hot Coals",
                                            "LVL29 Bellows Roar"};
constexpr std::string_view kAttacks006[] = {"Soot Puff",          "Ember Nip",         "Hot Coals",
                                            "LVL38 Bellows Roar", "LVL44 Tusk Charge", "LVL52 Kiln Stampede"};

constexpr std::string_view kAttacks007[] = {"Splash Jab", "Claw Swipe", "LVL08 Brine Jet", "LVL15 Undertow"};
constexpr std::string_view kAttacks008[] = {"Splash Jab", "Brine Jet", "LVL22 Undertow", "LVL30 Surf Slam"};
constexpr std::string_view kAttacks009[] = {"Brine Jet",          "Undertow",           "Surf Slam",
                                            "LVL38 Floe Breaker", "LVL46 Glacier Drop", "LVL55 Tidal Crash"};

constexpr std::string_view kAttacks010[] = {"Leaf Nibble", "Silk Toss", "LVL09 Grub Swarm"};
constexpr std::string_view kAttacks011[] = {"Leaf Nibble",     "Silk Toss",       "Grub Swarm",
                                            "LVL14 Wing Dust", "LVL19 Buzz Dive", "LVL25 Pollen Haze"};

constexpr std::string_view kAttacks012[] = {"Beak Tap", "LVL05 Breeze Cut", "LVL11 Wing Clip"};
constexpr std::string_view kAttacks013[] = {"Beak Tap", "Breeze Cut", "Wing Clip", "LVL23 Updraft", "LVL30 Sky Drift"};
constexpr std::string_view kAttacks014[] = {"Breeze Cut", "Wing Clip", "Updraft", " LVL40 Talon Dive",
                                            " LVL47 Cyclone Dive"};

constexpr std::string_view kAttacks015[] = {"Knuckle Tap", "Leap Pin", "LVL07 Foot Drum", "LVL14 Sweep Kick"};
constexpr std::string_view kAttacks016[] = {"Knuckle Tap",      "Leap Pin",         "Foot Drum",
                                            "LVL24 Sweep Kick", "LVL31 Wild Swing", "LVL39 Brawl Flurry"};

constexpr std::string_view kAttacks017[] = {"Glass Glint", "LVL12 Star Dazzle", "LVL24 Halo Beam"};

constexpr std::string_view kAttacks018[] = {"Leaf Nibble", "Shade Step", "LVL10 Silk Toss"};
constexpr std::string_view kAttacks019[] = {"Leaf Nibble", "Shade Step", "Silk Toss", "LVL18 Night Bite",
                                            "LVL24 Dusk Veil"};
constexpr std::string_view kAttacks020[] = {"Shade Step",      "Silk Toss",           "Night Bite",
                                            "LVL36 Dusk Veil", "LVL42 Mandible Snap", "LVL50 Gloom Pulse"};

constexpr std::string_view kAttacks021[] = {"Static Nip", "LVL06 Static Build", "LVL13 Arc Jolt"};
constexpr std::string_view kAttacks022[] = {"Static Nip", "Static Build", "Arc Jolt", "LVL27 Spark Coil",
                                            "LVL35 Storm Lance"};

constexpr std::string_view kAttacks023[] = {"Bog Croak", "Fume Cloud", "LVL10 Toxic Drip", "LVL17 Bile Spit"};
constexpr std::string_view kAttacks024[] = {"Bog Croak",       "Fume Cloud",        "Toxic Drip",
                                            "LVL30 Bile Spit", "LVL38 Smog Shroud", "LVL44 Bog Surge"};

constexpr std::string_view kAttacks025[] = {"Frost Bite", "Chill Breath", "LVL12 Sleet Whip"};
constexpr std::string_view kAttacks026[] = {"Frost Bite", "Chill Breath", "Sleet Whip", "LVL30 Hail Spray",
                                            "LVL38 Ice Lock"};

constexpr std::string_view kAttacks027[] = {"Claw Swipe", "Mud Sling", "LVL08 Dig Under", "LVL16 Sand Toss"};
constexpr std::string_view kAttacks028[] = {"Claw Swipe", "Mud Sling", "Dig Under", "LVL28 Tunnel Strike",
                                            "LVL36 Quake Stomp"};

constexpr std::string_view kAttacks029[] = {"Sand Toss", "Tail Flick", "LVL09 Dust Veil"};
constexpr std::string_view kAttacks030[] = {"Sand Toss", "Tail Flick", "Dust Veil", "LVL25 Silt Trap",
                                            "LVL33 Grit Blast"};
constexpr std::string_view kAttacks031[] = {"Splash Jab", "Tail Flick", "LVL09 Bubble Wall"};
constexpr std::string_view kAttacks032[] = {"Splash Jab", "Tail Flick", "Bubble Wall", "LVL25 Silt Trap",
                                            "LVL33 Undertow"};

constexpr std::string_view kAttacks033[] = {"Hush Song", "LVL10 Idle Dream", "LVL17 Mind Tickle"};
constexpr std::string_view kAttacks034[] = {"Hush Song", "Idle Dream", "Mind Tickle", "LVL23 Sleepspell",
                                            "LVL31 False Vista"};
constexpr std::string_view kAttacks035[] = {"Hush Song",   "Idle Dream",        "Sleepspell",
                                            "False Vista", "LVL36 Trance Gaze", "LVL44 Memory Lapse"};

constexpr std::string_view kAttacks036[] = {"Skull Knock", "Pebble Toss", "LVL15 Scree Fall", "LVL27 Slab Slam",
                                            "LVL39 Antler Crash"};

constexpr std::string_view kAttacks037[] = {"Soot Puff", "Ember Nip", "LVL11 Ash Cloud"};
constexpr std::string_view kAttacks038[] = {"Soot Puff", "Ember Nip", "Ash Cloud", "LVL29 Flare Lash",
                                            "LVL37 Smolder Gaze"};

constexpr std::string_view kAttacks039[] = {"Glass Glint", "LVL08 Lamp Glow", "LVL16 Prism Ray"};
constexpr std::string_view kAttacks040[] = {"Glass Glint", "Lamp Glow", "Prism Ray", "LVL30 Flare Lash",
                                            "LVL40 Lamp Blaze"};
constexpr std::string_view kAttacks041[] = {"Glass Glint", "Lamp Glow", "Prism Ray", "LVL30 Brine Jet",
                                            "LVL40 Lamp Blaze"};
constexpr std::string_view kAttacks042[] = {"Glass Glint", "Lamp Glow", "Prism Ray", "LVL30 Gloom Pulse",
                                            "LVL40 Umbral Hush"};

constexpr CatalogueEntry kEntries[] = {
    {1, "Tendrel", "Seed Newt", "1'04''", "11.5 lb",
     "A clover sprouts from its spine and drinks the sun.  It naps in puddles "
     "to keep its roots moist.",
     "Bramble", kAttacks001, "LVL16-TENDRASK"},
    {2, "Tendrask", "Vine Newt", "2'09''", "31.0 lb",
     "Its clover has grown into a coil of vines that lash out on their own.  "
     "It hums when rain comes.",
     "Bramble", kAttacks002, "LVL32-TENDRAGOR"},
    {3, "Tendragor", "Grove Newt", "6'07''", "224.6 lb",
     "Saplings root along its back, so a whole thicket moves when it walks.  "
     "Wrens nest in its crown.",
     "Bramble/Loam", kAttacks003, "None"},
    {4, "Ashwhisk", "Coal Shrew", "1'08''", "9.0 lb",
     "Its whiskers glow orange when it is hungry.  It warms its burrow by "
     "breathing on the walls.",
     "Cinder", kAttacks004, "LVL18-ASHBROCK"},
    {5, "Ashbrock", "Ash Badger", "3'02''", "48.5 lb",
     "It digs through cold embers for the warm stones it loves to chew.  Its "
     "stripes smoke in the rain.",
     "Cinder", kAttacks005, "LVL36-ASHTUSK"},
    {6, "Ashtusk", "Kiln Boar", "5'11''", "412.0 lb",
     "Its tusks glow white hot when it charges.  Herds of them leave trails "
     "of glassy, fused sand behind.",
     "Cinder/Sinew", kAttacks006, "None"},
    {7, "Brinnet", "Rill Otter", "1'07''", "14.3 lb",
     "It cracks river clams on a flat stone that it keeps tucked under one "
     "arm.  It never loses that stone.",
     "Tide", kAttacks007, "LVL17-BRINNOW"},
    {8, "Brinnow", "Reef Otter", "3'05''", "62.0 lb",
     "It floats on its back among the kelp and naps holding paws with its "
     "mate, so neither drifts away.",
     "Tide", kAttacks008, "LVL34-BRINMAW"},
    {9, "Brinmaw", "Tusk Seal", "8'02''", "688.4 lb",
     "Its twin tusks can break pack ice a hand thick.\r It bellows once at "
     "dawn, and the whole coast hears.",
     "Tide/Rime", kAttacks009, "None"},
    {10, "Nibbet", "Leaf Grub", "0'11''", "6.4 lb",
     "It chews perfect round holes in leaves, never the edges, and leaves "
     "the garden hung with green lace.",
     "Chitin", kAttacks010, "LVL10-NIBWING"},
    {11, "Nibwing", "Lace Moth", "3'03''", "27.1 lb",
     "Its wings are patterned like the leaves it once chewed.  In flight it "
     "sheds a dust that makes eyes itch.",
     "Chitin/Zephyr", kAttacks011, "None"},
    {12, "Swiffet", "Reed Finch", "0'10''", "3.9 lb",
     "It sings a different song for every wind.  Farmers listen to it to "
     "know when the weather will turn.",
     "Zephyr", kAttacks012, "LVL18-SWIFFARD"},
    {13, "Swiffard", "Gale Lark", "2'04''", "24.0 lb",
     "It rides the first gust of a storm far ahead of the rain, chirping "
     "warnings to the flocks below.",
     "Zephyr", kAttacks013, "LVL36-SWIFFTALON"},
    {14, "Swifftalon", "Storm Kite", "4'09''", "79.5 lb",
     "It hangs motionless in a gale for hours, then drops like a stone.  Its "
     "talons can lift a grown goat.",
     "Zephyr/Sinew", kAttacks014, "None"},
    {15, "Hobbin", "Brawl Hare", "1'06''", "8.8 lb",
     "It thumps the ground with its hind feet to challenge anything that "
     "wanders too close to its warren.",
     "Sinew", kAttacks015, "LVL20-HOBRAWL"},
    {16, "Hobrawl", "Boxer Hare", "3'10''", "46.2 lb",
     "Its forepaws are wrapped in tough pads of callus.  It spars with its "
     "own shadow every evening at dusk.",
     "Sinew", kAttacks016, "None"},
    {17, "Moteling", "Lamp Mote", "0'03''", "0.2 lb",
     "A speck of light that drifts over marshes.  Lost walkers who follow it "
     "are led, oddly, to the road.",
     "Lumen", kAttacks017, "None"},
    {18, "Gloomite", "Dusk Mite", "0'09''", "2.1 lb",
     "It hides in the seam between light and shadow, moving only when no one "
     "is looking straight at it.",
     "Chitin/Gloam", kAttacks018, "LVL15-GLOOMWEFT"},
    {19, "Gloomweft", "Web Weaver", "2'08''", "36.6 lb",
     "Its webs are spun from threads of dusk and cannot be seen at noon.  By "
     "twilight they glitter.",
     "Chitin/Gloam", kAttacks019, "LVL32-GLOOMSHROUD"},
    {20, "Gloomshroud", "Night Loom", "5'06''", "140.9 lb",
     "It weaves a tent of black silk over a whole glade.\r It waits inside, "
     "perfectly still, for weeks.",
     "Chitin/Gloam", kAttacks020, "None"},
    {21, "Fizzwick", "Fizz Snail", "0'08''", "4.5 lb",
     "Its shell is a coil of green copper that crackles when touched.  It "
     "grazes on moss struck by lightning.",
     "Galvan", kAttacks021, "LVL22-FIZZCOIL"},
    {22, "Fizzcoil", "Arc Snail", "1'11''", "71.3 lb",
     "It climbs to the top of iron towers in thunderstorms and hums there "
     "until the lightning finds it.",
     "Galvan/Ferric", kAttacks022, "None"},
    {23, "Smogget", "Fume Toad", "1'03''", "15.7 lb",
     "It puffs up its throat sac and breathes out a yellow fog.  Even flies "
     "refuse to land on its back.",
     "Miasma", kAttacks023, "LVL26-SMOGBELLOW"},
    {24, "Smogbellow", "Bog Toad", "4'01''", "143.0 lb",
     "A whole marsh goes quiet when it starts to bellow.  The fog it breathes "
     "out lingers there for days.",
     "Miasma/Tide", kAttacks024, "None"},
    {25, "Frissel", "Rime Stoat", "1'02''", "5.9 lb",
     "Its white coat grows thicker every night that it hears wolves.  It "
     "licks frost off windows to drink.",
     "Rime", kAttacks025, "Snowglass-FRISSKANE"},
    {26, "Frisskane", "Wolverine", "3'07''", "88.2 lb",
     "It digs its den deep in a glacier and guards it fiercely.  Its breath "
     "freezes the air into needles.",
     "Rime/Sinew", kAttacks026, "None"},
    {27, "Tunnick", "Mud Mole", "0'10''", "7.7 lb",
     "Its paws are as broad as spades, and it can dig a burrow faster than "
     "the rain is able to flood it.",
     "Loam", kAttacks027, "LVL24-TUNNIMAUL"},
    {28, "Tunnimaul", "Delve Mole", "3'00''", "96.4 lb",
     "It tunnels under villages without a sound, yet one blow of its claws "
     "splits a buried boulder.",
     "Loam/Sinew", kAttacks028, "None"},
    {29, "Pellick (Dune)", "Dune Gecko", "0'11''", "4.2 lb",
     "It licks the dew from its own eyes at dawn.  Its pale scales match the "
     "sand, so only its shadow shows.",
     "Loam", kAttacks029, "LVL21-PELLISAND"},
    {30, "Pellisand", "Sand Skink", "2'10''", "43.0 lb",
     "It swims through dunes as if they were water, surfacing only to bask "
     "on the hot rocks at noon.",
     "Loam/Shale", kAttacks030, "None"},
    {31, "Pellick (Marsh)", "Bog Gecko", "0'11''", "4.6 lb",
     "The same gecko as its desert cousin, but green and sticky.  It clings "
     "upside down under lily pads.",
     "Tide", kAttacks031, "LVL21-PELLIMIRE"},
    {32, "Pellimire", "Mire Skink", "2'09''", "45.5 lb",
     "It lies buried in warm mud with only its eyes showing.  Herons that "
     "land beside it rarely leave.",
     "Tide/Loam", kAttacks032, "None"},
    {33, "Somnet", "Dream Kit", "1'01''", "6.0 lb",
     "It curls up on the pillows of sleeping children and nibbles away their "
     "bad dreams before dawn.",
     "Reverie", kAttacks033, "LVL19-SOMNOLAN"},
    {34, "Somnolan", "Dream Fox", "2'11''", "33.9 lb",
     "It yawns once, and all who see it yawn too.  Those who fall asleep "
     "dream of endless summer meadows.",
     "Reverie", kAttacks034, "Trade-SOMNIVAR"},
    {35, "Somnivar", "Trance Fox", "4'06''", "101.2 lb",
     "Its ringed tail sways like a clock pendulum, and the minutes seem to "
     "slow for anyone who watches.",
     "Reverie/Gloam", kAttacks035, "None"},
    {36, "Cairnhorn", "Cairn Elk", "6'03''", "532.8 lb",
     "Cairns of stacked stones grow on its antlers.  Travellers who find a "
     "fallen one keep it for luck.",
     "Shale/Sinew", kAttacks036, "None"},
    {37, "Chimlet", "Soot Imp", "1'05''", "12.6 lb",
     "It lives in chimneys and sneezes out sparks when the fire dies.  It "
     "leaves tiny black handprints.",
     "Cinder", kAttacks037, "Flue Brick-CHIMREVEL"},
    {38, "Chimrevel", "Hearth Imp", "3'04''", "41.8 lb",
     "It dances in the embers of a dying hearth and steals the warmth of "
     "anyone who dozes off beside it.",
     "Cinder/Gloam", kAttacks038, "None"},
    {39, "Glintle", "Lamp Snail", "0'07''", "3.3 lb",
     "A glass snail that drinks moonlight.  What it swallows next decides "
     "which of three shells it grows.",
     "Lumen", kAttacks039, "Ash-GLINTEMBER / Pearl-GLINTMERE / Orb-GLINTSHADE"},
    {40, "Glintember", "Kiln Snail", "1'09''", "28.4 lb",
     "Its shell glows like the window of a furnace.  It bakes the ground dry "
     "wherever it rests for long.",
     "Lumen/Cinder", kAttacks040, "None"},
    {41, "Glintmere", "Mere Snail", "1'10''", "30.1 lb",
     "It glides along the beds of clear lakes, and its pale glow shows "
     "fishers where deep water starts.",
     "Lumen/Tide", kAttacks041, "None"},
    {42, "Glintshade", "Dusk Snail", "1'09''", "29.7 lb",
     "Its shell holds a dim violet light that makes the shadows around it "
     "grow darker instead of lighter.",
     "Lumen/Gloam", kAttacks042, "None"},
};

}  // namespace

std::span<const CatalogueEntry> entries001To042() { return kEntries; }

}  // namespace catalogue::detail
