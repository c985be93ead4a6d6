#include "catalogue/entry_blocks.h"

namespace catalogue::detail {
namespace {

constexpr std::string_view kAttacks123[] = {"Grub Swarm",      "Breeze Cut",        "LVL17 Barb Prick",
                                            "LVL28 Buzz Dive", "LVL39 Pollen Haze", "LVL51 Hive Drone"};
constexpr std::string_view kAttacks124[] = {"Frost Bite", "Glass Glint", "LVL18 Snow Veil", "LVL29 Prism Ray",
                                            "LVL41 Aurora Veil"};
constexpr std::string_view kAttacks125[] = {"Beak Tap", "Static Nip", "LVL20 Arc Jolt", "LVL32 Spark Coil",
                                            "LVL44 Thunder Maul"};
constexpr std::string_view kAttacks126[] = {"Ember Nip", "Flare Lash", "LVL22 Ash Cloud", "LVL34 Magma Fist",
                                            "LVL46 Blaze Ring"};
constexpr std::string_view kAttacks127[] = {"Leaf Nibble", "Silk Toss", "LVL21 Twig Snare", "LVL33 Still Mind",
                                            "LVL45 Mandible Snap"};
constexpr std::string_view kAttacks128[] = {"Skull Knock", "Pebble Toss", "LVL19 Hoof Pound", "LVL31 Scree Fall",
                                            "LVL43 Horn Rush"};
constexpr std::string_view kAttacks129[] = {"Splash Jab", "LVL10 Fin Flick"};
constexpr std::string_view kAttacks130[] = {"Splash Jab", "Fin Flick", "LVL24 Claw Hammer", "LVL32 Rip Current",
                                            "LVL40 Surf Slam"};
constexpr std::string_view kAttacks131[] = {"Static Nip", "Splash Jab", "LVL12 Arc Jolt", "LVL20 Static Build"};
constexpr std::string_view kAttacks132[] = {"Static Nip",       "Splash Jab",        "Arc Jolt",
                                            "Static Build",     "LVL35 Crackle Net", "LVL44 Storm Lance",
                                            "LVL53 Tidal Crash"};
constexpr std::string_view kAttacks133[] = {"Iron Ram",        "Shade Step",        "LVL16 Rust Bite",
                                            "LVL27 Fade Claw", "LVL38 Gloom Pulse", "LVL50 Dead Bolt"};
constexpr std::string_view kAttacks134[] = {"Pebble Toss", "Glass Glint", "LVL14 Stone Hide", "LVL22 Prism Ray"};
constexpr std::string_view kAttacks135[] = {"Pebble Toss", "Glass Glint",         "Stone Hide",
                                            "Prism Ray",   "LVL44 Crystal Burst", "LVL52 Slab Slam"};
constexpr std::string_view kAttacks136[] = {"Leaf Nibble", "Pebble Toss", "LVL16 Resin Spit", "LVL25 Stone Hide"};
constexpr std::string_view kAttacks137[] = {"Leaf Nibble", "Pebble Toss",      "Resin Spit",
                                            "Stone Hide",  "LVL42 Barb Prick", "LVL50 Amber Tomb"};
constexpr std::string_view kAttacks138[] = {"Beak Tap", "Knuckle Tap", "LVL15 Spur Kick", "LVL26 Rally Howl",
                                            "LVL38 Brawl Flurry"};
constexpr std::string_view kAttacks139[] = {"Splash Jab", "Lamp Glow", "LVL22 Star Dazzle", "LVL34 Lure Flash",
                                            "LVL46 Undertow"};
constexpr std::string_view kAttacks140[] = {"Chill Breath",       "Stone Hide",     "LVL50 Glacier Drop",
                                            "LVL60 Floe Breaker", "LVL70 Ice Lock", "LVL80 Deep Winter"};
constexpr std::string_view kAttacks141[] = {"Static Build",      "Iron Ram",           "LVL50 Storm Lance",
                                            "LVL60 Magnet Pull", "LVL70 Thunder Maul", "LVL80 Sky Forge"};
constexpr std::string_view kAttacks142[] = {"Hot Coals",         "Mud Sling",        "LVL50 Magma Fist",
                                            "LVL60 Quake Stomp", "LVL70 Blaze Ring", "LVL80 Core Fire"};
constexpr std::string_view kAttacks143[] = {"Splash Jab", "Hush Song", "LVL12 Coil Bind", "LVL20 Idle Dream"};
constexpr std::string_view kAttacks144[] = {"Splash Jab", "Hush Song",         "Coil Bind",
                                            "Idle Dream", "LVL35 Bubble Wall", "LVL45 Sleepspell"};
constexpr std::string_view kAttacks145[] = {"Splash Jab",          "Coil Bind",          "Sleepspell",
                                            " LVL58 Reverie Wave", " LVL64 Tidal Crash", " LVL72 Dream Tide"};
constexpr std::string_view kAttacks146[] = {"Hush Song", "Mind Tickle", "LVL20 Memory Lapse", "LVL35 Trance Gaze",
                                            "LVL50 Recall"};
constexpr std::string_view kAttacks147[] = {"Breeze Cut", "Iron Ram", "LVL14 Wing Clip", "LVL24 Gear Grind"};
constexpr std::string_view kAttacks148[] = {"Breeze Cut", "Iron Ram",         "Wing Clip",
                                            "Gear Grind", "LVL40 Steel Spin", "LVL48 Talon Dive"};
constexpr std::string_view kAttacks149[] = {"Leaf Flick", "Glass Glint", "LVL13 Lamp Glow", "LVL22 Pollen Haze"};
constexpr std::string_view kAttacks150[] = {"Leaf Flick",  "Glass Glint",     "Lamp Glow",
                                            "Pollen Haze", "LVL35 Halo Beam", "LVL45 Old Growth"};
constexpr std::string_view kAttacks151[] = {"Glass Glint",        " Hush Song",       " LVL05 Lamp Glow",
                                            " LVL20 Mind Tickle", " LVL40 Halo Beam", " LVL60 Reverie Wave",
                                            " LVL81 Dawn of All"};

constexpr CatalogueEntry kEntries[] = {
    {123, "Thrumble", "Drone Bee", "2'04''", "21.6 lb",
     "Its wings beat so fast that the air around it hums a low note.  Whole "
     "meadows bloom where it has been.",
     "Chitin/Zephyr", kAttacks123, "None"},
    {124, "Polarune", "Snow Hare", "2'01''", "14.4 lb",
     "On the longest nights its white fur shimmers green and violet, and the "
     "sky above it does the same.",
     "Rime/Lumen", kAttacks124, "None"},
    {125, "Stormgander", "Arc Goose", "3'09''", "66.0 lb",
     "It flies straight into thunderheads and honks back at the thunder.  Its "
     "down crackles when ruffled.",
     "Galvan", kAttacks125, "None"},
    {126, "Embertangle", "Lava Squid", "4'11''", "126.4 lb",
     "It lives in the lava pools of young volcanoes.  Its ten arms glow orange "
     "and drip sparks as it swims.",
     "Cinder", kAttacks126, "None"},
    {127, "Twiglimb", "Stick Bug", "4'06''", "9.7 lb",
     "It stands so still among the branches that birds build their nests on "
     "it.  It is careful not to mind.",
     "Chitin", kAttacks127, "None"},
    {128, "Boulderbuck", "Crag Goat", "3'04''", "205.8 lb",
     "It leaps between cliff ledges that no climber could reach, and it butts "
     "loose stones down at intruders.",
     "Sinew/Shale", kAttacks128, "None"},
    {129, "Krillet", "Shrimp", "0'05''", "0.3 lb",
     "It travels in pink clouds so thick that the sea turns rosy.  Whales "
     "follow those clouds for miles.",
     "Tide", kAttacks129, "LVL20-KRILLARCH"},
    {130, "Krillarch", "Prawn Lord", "3'02''", "85.4 lb",
     "Its club-like claws strike so fast they boil the water.  The flash can "
     "be seen from the shore.",
     "Tide", kAttacks130, "None"},
    {131, "Sizzeel", "Spark Eel", "2'06''", "13.2 lb",
     "It hides in the mud of shallow rivers.  Waders who step on it feel their "
     "hair stand up on end.",
     "Galvan/Tide", kAttacks131, "LVL31-SIZZERPENT"},
    {132, "Sizzerpent", "Storm Eel", "13'01''", "395.0 lb",
     "It coils around sunken wrecks and lights them up from within.  Divers "
     "see the glow from far above.",
     "Galvan/Tide", kAttacks132, "None"},
    {133, "Clankshade", "Rust Haunt", "1'10''", "36.1 lb",
     "It lives inside old locks and rattles them at night.  No key in the "
     "world will open a door it guards.",
     "Ferric/Gloam", kAttacks133, "None"},
    {134, "Druselet", "Geode", "1'00''", "26.9 lb",
     "Its plain grey shell hides a hollow full of purple crystals.  It hums "
     "when a miner's lamp draws near.",
     "Shale/Lumen", kAttacks134, "LVL40-DRUSARCH"},
    {135, "Drusarch", "Geode Hulk", "5'05''", "735.3 lb",
     "Its cracked hide shows crystals that throw rainbows in the sun.  It "
     "wanders deep caves to feed on ore.",
     "Shale/Lumen", kAttacks135, "None"},
    {136, "Ambrite", "Amber Mite", "1'01''", "12.4 lb",
     "It was sealed in amber for ages.  When the amber cracked in a warm "
     "spring, it simply crawled away.",
     "Shale/Chitin", kAttacks136, "LVL38-AMBRISK"},
    {137, "Ambrisk", "Amber Wasp", "3'08''", "64.8 lb",
     "Its stinger drips golden resin that hardens in a breath.  It seals its "
     "enemies into the rock.",
     "Shale/Chitin", kAttacks137, "None"},
    {138, "Brawlbeak", "Gamecock", "2'07''", "17.9 lb",
     "It crows a challenge at dawn and fights anything that answers, including "
     "its own reflection.",
     "Sinew", kAttacks138, "None"},
    {139, "Deepwick", "Lamp Fish", "1'09''", "19.3 lb",
     "It dangles a glowing lure in the deep sea.  Whatever swims up to admire "
     "the light never swims away.",
     "Tide/Lumen", kAttacks139, "None"},
    {140, "Hoarwarden", "Rime Ward", "9'02''", "842.0 lb",
     "It is said to have carved the glaciers with its own breath.  Its "
     "footfalls freeze rivers in summer.",
     "Rime/Shale", kAttacks140, "None"},
    {141, "Voltwarden", "Storm Ward", "8'06''", "611.5 lb",
     "It sleeps inside a thundercloud that follows it across the plains.  Iron "
     "fences sing as it passes.",
     "Galvan/Ferric", kAttacks141, "None"},
    {142, "Pyrewarden", "Lava Ward", "8'10''", "930.8 lb",
     "It wades through rivers of lava as if they were streams.  New islands "
     "rise where it lies down.",
     "Cinder/Loam", kAttacks142, "None"},
    {143, "Rillasp", "Brook Asp", "5'11''", "11.9 lb",
     "It basks on flat stones and dreams so deeply that ripples spread from it "
     "even when it is still.",
     "Tide/Reverie", kAttacks143, "LVL30-RILLSIRRA"},
    {144, "Rillsirra", "River Wyrm", "13'00''", "118.0 lb",
     "It swims in slow loops below waterfalls.  Those who bathe there wake "
     "from long sleeps healed.",
     "Tide/Reverie", kAttacks144, "LVL55-RILLVASTA"},
    {145, "Rillvasta", "Sea Wyrm", "28'04''", "760.0 lb",
     "It sleeps at the bottom of the ocean, and its dreams become the tides.  "
     "Storms end when it wakes.",
     "Tide/Reverie", kAttacks145, "None"},
    {146, "Mnemora", "Memory Elf", "1'04''", "8.4 lb",
     "It collects forgotten memories like shells on a beach.  It returns them "
     "to their owners in dreams.",
     "Reverie", kAttacks146, "None"},
    {147, "Pewkite", "Tin Kite", "1'08''", "5.5 lb",
     "A kite of hammered tin that flies without any string.  It follows "
     "children home from the fair.",
     "Ferric/Zephyr", kAttacks147, "LVL36-PEWKESTREL"},
    {148, "Pewkestrel", "Tin Falcon", "3'04''", "58.1 lb",
     "Its tin feathers ring as it dives at speed.  Bell ringers say it once "
     "kept time for the old chapel.",
     "Ferric/Zephyr", kAttacks148, "None"},
    {149, "Glowbud", "Lamp Bud", "0'08''", "1.2 lb",
     "It closes up tight at sunrise and opens at dusk, shining soft gold.  "
     "Moths come from far to sit on it.",
     "Bramble/Lumen", kAttacks149, "Sunseed-GLOWBLOOM"},
    {150, "Glowbloom", "Star Bloom", "3'07''", "42.0 lb",
     "Its petals are so bright that night gardens planted around it never see "
     "a true dark.",
     "Bramble/Lumen", kAttacks150, "None"},
    {151, "Aurethis", "Dawn Myth", "2'00''", "4.0 lb",
     "Some say it lit the first morning.  It shows itself only to those who "
     "have given up looking for it.",
     "Lumen/Reverie", kAttacks151, "None"},
};

}  // namespace

std::span<const CatalogueEntry> entries123To151() { return kEntries; }

}  // namespace catalogue::detail
