#include "catalogue/entry_blocks.h"

namespace catalogue::detail {
namespace {

constexpr std::string_view kAttacks001[] = {
    "Leaf Flick", "Root Grip", "LVL07 Sap Spit", "LVL13 Thorn Volley"};
constexpr std::string_view kAttacks002[] = {
    "Leaf Flick", "Root Grip", "Sap Spit", "LVL20 Thorn Volley",
    "LVL28 Creeper Snare"};
constexpr std::string_view kAttacks003[] = {
    "Leaf Flick", "Root Grip", "Sap Spit", "Thorn Volley",
    "LVL40 Creeper Snare", "LVL48 Old Growth"};

constexpr std::string_view kAttacks004[] = {
    "Scratch", "Soot Puff", "LVL09 Ember Nip", "LVL15 Hot Coals"};
constexpr std::string_view kAttacks005[] = {
    "Scratch", "Soot Puff", "Ember Nip", "LVL22 Hot Coals",
    "LVL29 Bellows Roar"};
constexpr std::string_view kAttacks006[] = {
    "Soot Puff", "Ember Nip", "Hot Coals", "LVL38 Bellows Roar",
    "LVL44 Tusk Charge", "LVL52 Kiln Stampede"};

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
};

}  // namespace

std::span<const CatalogueEntry> entries001To042() { return kEntries; }

}  // namespace catalogue::detail
