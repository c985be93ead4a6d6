#include "catalogue/entry_blocks.h"

namespace catalogue::detail {
namespace {

constexpr std::string_view kAttacks081[] = {"Claw Swipe", "LVL07 Breeze Cut", "LVL14 Wing Clip", "LVL20 Shriek Wave"};
constexpr std::string_view kAttacks082[] = {"Claw Swipe",  "Breeze Cut",       "Wing Clip",
                                            "Shriek Wave", "LVL30 Night Bite", "LVL38 Cyclone Dive"};
constexpr std::string_view kAttacks083[] = {"Beak Tap", "Splash Jab", "LVL10 Chill Breath", "LVL18 Belly Slide"};
constexpr std::string_view kAttacks084[] = {"Beak Tap",    "Splash Jab",       "Chill Breath",
                                            "Belly Slide", "LVL37 Hail Spray", "LVL45 Floe Breaker"};
constexpr std::string_view kAttacks085[] = {"Fume Cloud", "LVL09 Spore Haze", "LVL17 Shade Step"};
constexpr std::string_view kAttacks086[] = {"Fume Cloud",       "Spore Haze",        "Shade Step",
                                            "LVL34 Rot Breath", "LVL42 Gloom Pulse", "LVL50 Leaf Blight"};
constexpr std::string_view kAttacks087[] = {"Pebble Toss", "Leaf Flick", "LVL12 Root Grip", "LVL19 Stone Hide"};
constexpr std::string_view kAttacks088[] = {"Pebble Toss", "Leaf Flick",       "Root Grip",
                                            "Stone Hide",  "LVL31 Scree Fall", "LVL39 Bark Skin"};
constexpr std::string_view kAttacks089[] = {"Leaf Flick",       "Root Grip",       "Stone Hide",      "Scree Fall",
                                            "LVL44 Old Growth", "LVL52 Slab Slam", "LVL61 Hill Slide"};
constexpr std::string_view kAttacks090[] = {"Fade Claw", "Shade Step", "LVL14 Night Bite", "LVL25 Dusk Veil",
                                            "LVL37 Umbral Hush"};
constexpr std::string_view kAttacks091[] = {"Beak Tap", "Ember Nip", "LVL11 Soot Puff", "LVL18 Scorch Bite"};
constexpr std::string_view kAttacks092[] = {"Beak Tap",    "Ember Nip",       "Soot Puff",
                                            "Scorch Bite", "LVL38 Ash Cloud", "LVL46 Blaze Ring"};
constexpr std::string_view kAttacks093[] = {"Splash Jab", "LVL09 Skim Dash", "LVL16 Bubble Wall"};
constexpr std::string_view kAttacks094[] = {"Splash Jab", "Skim Dash", "Bubble Wall", "LVL26 Buzz Dive",
                                            "LVL33 Current Pull"};
constexpr std::string_view kAttacks095[] = {"Hush Song", "LVL10 Idle Dream", "LVL18 Wool Wrap"};
constexpr std::string_view kAttacks096[] = {"Hush Song", "Idle Dream", "Wool Wrap", "LVL33 Sleepspell",
                                            "LVL41 Reverie Wave"};
constexpr std::string_view kAttacks097[] = {"Mud Sling",       "Dig Under",        "LVL20 Quake Stomp",
                                            "LVL34 Silt Trap", "LVL48 Hill Slide", "LVL62 Deep Tremor"};
constexpr std::string_view kAttacks098[] = {"Static Nip", "Breeze Cut", "LVL15 Arc Jolt", "LVL23 Spite Rain"};
constexpr std::string_view kAttacks099[] = {"Static Nip", "Breeze Cut",        "Arc Jolt",
                                            "Spite Rain", "LVL38 Storm Lance", "LVL46 Thunder Maul"};
constexpr std::string_view kAttacks100[] = {"Leaf Flick", "Skull Knock", "LVL13 Seed Burst", "LVL21 Root Grip"};
constexpr std::string_view kAttacks101[] = {"Leaf Flick", "Skull Knock",     "Seed Burst",
                                            "Root Grip",  "LVL34 Bark Skin", "LVL43 Oak Cleave"};
constexpr std::string_view kAttacks102[] = {"Leaf Nibble", "LVL08 Foreleg Jab", "LVL15 Silk Toss"};
constexpr std::string_view kAttacks103[] = {"Leaf Nibble",       "Foreleg Jab",         "Silk Toss",
                                            "LVL31 Trance Gaze", "LVL39 Mandible Snap", "LVL47 Still Mind"};
constexpr std::string_view kAttacks104[] = {"Shade Step", "Hush Song", "LVL12 Trance Gaze", "LVL19 Night Bite"};
constexpr std::string_view kAttacks105[] = {"Shade Step", "Hush Song",       "Trance Gaze",
                                            "Night Bite", "LVL28 Dusk Veil", "LVL35 Memory Lapse"};
constexpr std::string_view kAttacks106[] = {"Shade Step",         "Trance Gaze",       "Night Bite",     "Dusk Veil",
                                            "LVL42 Memory Lapse", "LVL50 Gloom Pulse", "LVL58 Far Sight"};
constexpr std::string_view kAttacks107[] = {"Frost Bite", "Leap Pin", "LVL11 Chill Breath", "LVL19 Snow Veil"};
constexpr std::string_view kAttacks108[] = {"Frost Bite", "Leap Pin",         "Chill Breath",
                                            "Snow Veil",  "LVL35 Sleet Whip", "LVL43 Ice Lock"};
constexpr std::string_view kAttacks109[] = {"Knuckle Tap", "Quill Volley", "LVL15 Body Check", "LVL24 Stone Hide",
                                            "LVL36 Drill March"};
constexpr std::string_view kAttacks110[] = {"Splash Jab", "LVL05 Fin Flick", "LVL12 Bubble Wall"};
constexpr std::string_view kAttacks111[] = {"Splash Jab",       "Fin Flick",         "Bubble Wall",
                                            "LVL27 Lance Dart", "LVL35 Rip Current", "LVL44 Tidal Crash"};
constexpr std::string_view kAttacks112[] = {"Glass Glint", "LVL12 Lamp Glow", "LVL20 Star Dazzle"};
constexpr std::string_view kAttacks113[] = {"Glass Glint",     "Lamp Glow",          "Star Dazzle",
                                            "LVL33 Halo Beam", "LVL41 Antler Crash", "LVL50 Lamp Blaze"};
constexpr std::string_view kAttacks114[] = {"Mud Sling", "Iron Ram", "LVL14 Dig Under", "LVL22 Rust Bite"};
constexpr std::string_view kAttacks115[] = {"Mud Sling", "Iron Ram",         "Dig Under",
                                            "Rust Bite", "LVL39 Anvil Drop", "LVL47 Quake Stomp"};
constexpr std::string_view kAttacks116[] = {"Ember Nip", "Pebble Toss", "LVL16 Hot Coals", "LVL24 Grit Blast"};
constexpr std::string_view kAttacks117[] = {"Ember Nip",  "Pebble Toss",     "Hot Coals",
                                            "Grit Blast", "LVL34 Slab Slam", "LVL42 Magma Fist"};
constexpr std::string_view kAttacks118[] = {"Hot Coals",  "Grit Blast",          "Slab Slam",
                                            "Magma Fist", "LVL55 Kiln Stampede", "LVL63 Volcano Breath"};
constexpr std::string_view kAttacks119[] = {"Beak Tap", "Fume Cloud", "LVL13 Wing Clip", "LVL21 Rot Breath"};
constexpr std::string_view kAttacks120[] = {"Beak Tap",   "Fume Cloud",        "Wing Clip",
                                            "Rot Breath", "LVL37 Smog Shroud", "LVL45 Cyclone Dive"};
constexpr std::string_view kAttacks121[] = {"Stone Hide",       "Splash Jab",      "LVL30 Shell Slam",
                                            "LVL45 Scree Fall", "LVL60 Slow Tide", "LVL75 Great Age"};
constexpr std::string_view kAttacks122[] = {"Beak Tap", "Breeze Cut", "LVL18 Star Dazzle", "LVL30 Halo Beam",
                                            "LVL42 Sunrise Song"};

constexpr CatalogueEntry kEntries[] = {
    {81, "Skirlet", "Gale Bat", "1'03''", "5.1 lb",
     "It roosts under bridges and shrieks into the wind.  It can tell the "
     "shape of a valley by the echo.",
     "Zephyr", kAttacks081, "LVL24-SKIRLWING"},
    {82, "Skirlwing", "Howl Bat", "4'02''", "61.8 lb",
     "Its wings are as wide as a cart.  When a flock of them takes off at "
     "dusk, chimneys howl all night.",
     "Zephyr/Gloam", kAttacks082, "None"},
    {83, "Shivvet", "Floe Chick", "1'04''", "11.9 lb",
     "It slides down ice banks on its belly for fun.  It shivers even in "
     "summer, which keeps it cool.",
     "Rime/Tide", kAttacks083, "LVL33-SHIVMARCH"},
    {84, "Shivmarch", "Floe Guard", "4'04''", "192.5 lb",
     "Colonies of them march in rows across the pack ice, each guarding the "
     "chick in front of it.",
     "Rime/Tide", kAttacks084, "None"},
    {85, "Fustle", "Spore Puff", "1'00''", "0.9 lb",
     "It drifts through damp cellars, shedding grey spores.  Bread left out "
     "near it grows fur overnight.",
     "Miasma/Gloam", kAttacks085, "LVL30-FUSTLEGAUNT"},
    {86, "Fustlegaunt", "Mold Shade", "5'07''", "12.3 lb",
     "It wears a cloak of mold that stirs with no wind.  Old houses it haunts "
     "smell of wet leaves.",
     "Miasma/Gloam", kAttacks086, "None"},
    {87, "Mossnub", "Moss Stone", "0'10''", "33.3 lb",
     "A pebble wrapped in a jacket of moss.  It lies still in streams for "
     "years, growing slowly greener.",
     "Bramble/Shale", kAttacks087, "LVL25-MOSSCLOD"},
    {88, "Mossclod", "Moss Clod", "3'05''", "390.0 lb",
     "It rolls down slopes after heavy rain and gathers ferns as it goes.  "
     "Hikers mistake it for a hillock.",
     "Bramble/Shale", kAttacks088, "Trade-MOSSMONOLITH"},
    {89, "Mossmonolith", "Moss Titan", "9'11''", "870.4 lb",
     "It stands in one field for a hundred years.  Villages grow up around it "
     "and hold their fairs there.",
     "Bramble/Shale", kAttacks089, "None"},
    {90, "Ombriel", "Shade Cat", "2'09''", "28.0 lb",
     "It walks along the edges of shadows and never steps into light.  Its "
     "purr sounds like distant rain.",
     "Gloam", kAttacks090, "None"},
    {91, "Charrook", "Ash Rook", "1'07''", "7.3 lb",
     "It steals hot coals from campfires and hides them in its nest.  Its caw "
     "sounds like a crackling log.",
     "Cinder", kAttacks091, "LVL34-CHARRAVANT"},
    {92, "Charravant", "Pyre Raven", "4'06''", "44.9 lb",
     "It circles over forest fires and is blamed for starting them.  In truth "
     "it comes to eat the smoke.",
     "Cinder", kAttacks092, "None"},
    {93, "Skimmit", "Water Bug", "0'08''", "1.1 lb",
     "It skates across ponds on the tips of six hairy legs.  Raindrops look to "
     "it like falling boulders.",
     "Tide/Chitin", kAttacks093, "LVL22-SKIMMEREL"},
    {94, "Skimmerel", "Lake Diver", "2'00''", "16.7 lb",
     "It carries a silver bubble of air under its wings and can stay "
     "underwater from dusk until dawn.",
     "Tide/Chitin", kAttacks094, "None"},
    {95, "Dozewool", "Doze Lamb", "1'09''", "24.0 lb",
     "Its fleece is softer than anything known.  Anyone who rests their head "
     "against it is asleep at once.",
     "Reverie", kAttacks095, "LVL29-DOZEFLEECE"},
    {96, "Dozefleece", "Dream Ewe", "4'00''", "176.4 lb",
     "It grazes in its sleep, drifting from field to field.  Shepherds simply "
     "follow it to find sweet grass.",
     "Reverie", kAttacks096, "None"},
    {97, "Tumulox", "Mound Ox", "8'09''", "990.5 lb",
     "It sleeps under a grassy hill of its own making, and earthquakes are "
     "said to be it rolling over.",
     "Loam", kAttacks097, "None"},
    {98, "Nimbet", "Storm Puff", "1'05''", "0.5 lb",
     "A small grey cloud with a temper.  It rains on anyone who laughs at it, "
     "then crackles at them.",
     "Galvan/Zephyr", kAttacks098, "Rain Bell-NIMBULUS"},
    {99, "Nimbulus", "Cloudbank", "6'02''", "3.4 lb",
     "It rolls in from the sea and sits over a town for days.  Its thunder has "
     "the rhythm of a heartbeat.",
     "Galvan/Zephyr", kAttacks099, "None"},
    {100, "Acornell", "Acorn Imp", "0'11''", "4.8 lb",
     "It wears its acorn cap like a helmet and buries its friends' names under "
     "oak trees so they last.",
     "Bramble", kAttacks100, "LVL30-ACORNHELM"},
    {101, "Acornhelm", "Oak Knight", "4'07''", "216.0 lb",
     "Its armour is living bark that it polishes with beeswax.  It has sworn "
     "an oath to every old wood.",
     "Bramble/Sinew", kAttacks101, "None"},
    {102, "Mantikin", "Mantis", "1'02''", "3.8 lb",
     "It sways on twigs, pretending to be one.  If you sway with it, it will "
     "sometimes sway back at you.",
     "Chitin", kAttacks102, "LVL27-MANTIPRIOR"},
    {103, "Mantiprior", "Zen Mantis", "4'10''", "58.3 lb",
     "It meditates on mountain ledges for days without moving.  Birds land on "
     "it, thinking it a shrub.",
     "Chitin/Reverie", kAttacks103, "None"},
    {104, "Lorrel", "Dusk Loris", "0'11''", "2.9 lb",
     "Its huge round eyes catch the faintest light.  It moves so slowly that "
     "moss grows on its fingers.",
     "Gloam/Reverie", kAttacks104, "LVL24-LORRELUNE"},
    {105, "Lorrelune", "Moon Loris", "2'08''", "18.9 lb",
     "When the moon is full, its eyes reflect it so well that owls mistake it "
     "for a second moon.",
     "Gloam/Reverie", kAttacks105, "Trade-LORREVANT"},
    {106, "Lorrevant", "Oracle", "4'03''", "55.0 lb",
     "It sees dreams that others have not yet dreamt.  Seers in the hills sit "
     "with it through the night.",
     "Gloam/Reverie", kAttacks106, "None"},
    {107, "Brumette", "Frost Kit", "1'00''", "6.6 lb",
     "It chases snowflakes and never catches one.  Its paws leave prints of "
     "frost even on warm stones.",
     "Rime", kAttacks107, "LVL31-LABRUME"},
    {108, "LaBrume", "Mist Lynx", "3'06''", "72.2 lb",
     "It walks out of morning fog as if it were made of it.  Hunters who "
     "follow its prints find only mist.",
     "Rime", kAttacks108, "None"},
    {109, "Sgt. Bristle", "Porcupine", "2'05''", "40.0 lb",
     "It drills its quills into neat rows at dawn.  The stone tips are sharp "
     "enough to pierce a door.",
     "Sinew/Shale", kAttacks109, "None"},
    {110, "Finlet", "Pond Fry", "0'07''", "0.6 lb",
     "It swims in shoals of hundreds that turn all at once.  A single one is "
     "shy and hides in weed.",
     "Tide", kAttacks110, "LVL23-FINLANCE"},
    {111, "Finlance", "Spear Pike", "5'04''", "99.9 lb",
     "Its snout is long and sharp as a lance.  It leaps from the water to "
     "skewer insects in flight.",
     "Tide", kAttacks111, "None"},
    {112, "Lumfawn", "Halo Fawn", "2'03''", "30.8 lb",
     "A pale ring of light floats above its head, dimming when it is "
     "frightened and glowing when fed.",
     "Lumen", kAttacks112, "Dawn Dew-LUMSTAG"},
    {113, "Lumstag", "Halo Stag", "5'08''", "268.1 lb",
     "Its antlers shine like lanterns in the deep forest.  Lost herds gather "
     "in the light it casts.",
     "Lumen", kAttacks113, "None"},
    {114, "Ironsnout", "Root Hog", "1'11''", "77.0 lb",
     "Its iron snout ploughs through frozen soil.  Farmers let it loose in "
     "spring to turn their fields.",
     "Loam/Ferric", kAttacks114, "LVL35-IRONROOTER"},
    {115, "Ironrooter", "Furrow Hog", "4'01''", "560.3 lb",
     "It digs trenches so straight that surveyors use them.  Its tusks ring "
     "like bells when struck.",
     "Loam/Ferric", kAttacks115, "None"},
    {116, "Slagling", "Slag Imp", "1'08''", "62.6 lb",
     "It crawls out of old furnaces and nibbles on slag.  Its skin cracks and "
     "glows whenever it laughs.",
     "Cinder/Shale", kAttacks116, "LVL30-SLAGBRUTE"},
    {117, "Slagbrute", "Slag Brute", "4'03''", "456.0 lb",
     "It bathes in lava to keep its hide soft.  It leaves cooling black "
     "footprints wherever it goes.",
     "Cinder/Shale", kAttacks117, "Trade-SLAGCOLOSSUS"},
    {118, "Slagcolossus", "Slag Titan", "11'02''", "999.9 lb",
     "Volcanoes rumble when it sleeps.  Rivers of molten rock run in channels "
     "along its vast shoulders.",
     "Cinder/Shale", kAttacks118, "None"},
    {119, "Vultch", "Vulture", "2'02''", "12.0 lb",
     "It waits on dead branches for something to stop moving.  Its bald head "
     "is pink with its own fumes.",
     "Miasma/Zephyr", kAttacks119, "LVL33-VULTCHMAW"},
    {120, "Vultchmaw", "Rot Condor", "5'01''", "48.7 lb",
     "It cleans whole battlefields in a day.  Its wings spread a fog that "
     "keeps other scavengers away.",
     "Miasma/Zephyr", kAttacks120, "None"},
    {121, "Old Man Marrowby", "Tortoise", "6'08''", "1014.0 lb",
     "It has slept on the same beach for three hundred years.\r Barnacles on "
     "its shell spell out old names.",
     "Shale/Tide", kAttacks121, "None"},
    {122, "Dawnlark", "Sun Lark", "1'02''", "2.7 lb",
     "It sings the sun up every morning.  On days when it oversleeps, the dawn "
     "comes in grey and late.",
     "Zephyr/Lumen", kAttacks122, "None"},
};

}  // namespace

std::span<const CatalogueEntry> entries081To122() { return kEntries; }

}  // namespace catalogue::detail
