#pragma once

// The parts of the four-legged walkers. drawWalker (plans_walkers.cpp) works
// out a walker's proportions once and draws the parts in the order they
// overlap: what is behind it, tail, far legs, body, back, near legs, what is
// in front, head, what is above. Each kind's drawing (walker_kinds.cpp) names
// the parts of its own; a kind with a shape of its own has a file of its own
// (walker_frost_ward.cpp, walker_wards.cpp).

#include <QPainter>
#include <QPainterPath>

#include "creature_design.h"
#include "creature_parts.h"
#include "creature_plans.h"

namespace artgen {

// Which pair of legs a leg belongs to.
enum class Limb { Fore, Hind };

// A walker's proportions and bearing, in the creature's own coordinates.
struct Walker {
  Design d;  // with the coats some animals wear whatever their types
  Anatomy a = Anatomy::Fox;
  double g = 1;       // growth
  double legLen = 0;  // hip to ground
  double W = 0;       // body length
  double H = 0;       // body depth
  double limb = 0;    // leg thickness
  double R = 0;       // head radius
  QPointF bc;         // the body's centre
  QPointF head;       // the head's centre
  // How it carries itself.
  bool low = false;       // a lizard's sprawl
  bool grazing = false;   // head down in the grass
  bool charging = false;  // a grown bull, head down
  bool elk = false;       // antlers carried forward
  bool butting = false;   // a kid lowering its head
  bool headDown = false;  // rooters and diggers
  bool neckUp = false;    // deer and goats on a long neck
  bool ram = false;
  bool lavaWard = false;
  QPointF tailRoot;
  double tailSize = 0;
  QColor coat;  // the body's fill: a fleece's white, or the body colour

  QPointF at(double x, double y) const { return bc + QPointF(x * W, y * H); }
};

Walker walkerFor(const Design& design);

using WalkerPart = void (*)(QPainter& p, const Walker& w);
// A head of a kind's own, drawn about the head's centre `h` facing left, `R`
// its radius: ears, skull, snout and eyes.
using OwnHead = void (*)(QPainter& p, const Design& d, QPointF h, double R);

void drawPlainTail(QPainter& p, const Walker& w);

// The parts a kind draws its own way; what is left null is not drawn, or is
// the part every walker shares.
struct WalkerParts {
  WalkerPart behind = nullptr;  // what it stands on or in front of
  WalkerPart tail = drawPlainTail;
  WalkerPart underfoot = nullptr;  // over the tail, under the legs
  OwnHead head = nullptr;          // null: the round skull with the family's ears and snout
  WalkerPart front = nullptr;      // in front of the body, under the head
  WalkerPart above = nullptr;      // over the whole walker
};

void drawWalker(QPainter& p, const Walker& w, const WalkerParts& parts);

// Ground and props.
void drawDune(QPainter& p, const Walker& w);
void drawAnvil(QPainter& p, const Walker& w);
void drawHill(QPainter& p, const Walker& w);
void drawWindowPane(QPainter& p, const Walker& w);
void drawPuddle(QPainter& p, const Walker& w);
void drawDust(QPainter& p, const Walker& w);
// A mole's heap, and the boulder a grown mole has split.
void drawDiggings(QPainter& p, const Walker& w);
void drawCarriedStone(QPainter& p, const Walker& w);
// The haystack a calf practises its charge on.
void drawHaystack(QPainter& p, const Walker& w);
// The thump of a young hare's hind foot.
void drawThump(QPainter& p, const Walker& w);
// The long hair that hangs to the ground round a sleeping ox, and the turf
// growing on its back.
void drawShaggySkirt(QPainter& p, const Walker& w);
void drawMoundHorns(QPainter& p, const Walker& w);
void drawMoundTail(QPainter& p, const Walker& w);
// The edge of a shadow on the ground, the side a shade cat keeps to.
void drawShadowEdge(QPainter& p, const Walker& w);
// The cliff ledge a crag goat stands on.
void drawCrag(QPainter& p, const Walker& w);
// The glacier's snow a wolverine digs its den in, and its freezing breath.
void drawGlacierDen(QPainter& p, const Walker& w);
void drawFrozenBreath(QPainter& p, const Walker& w);

// Tails of their own.
void drawDuneTail(QPainter& p, const Walker& w);
void drawCurledTail(QPainter& p, const Walker& w);
void drawTuftedTail(QPainter& p, const Walker& w);
void drawStoatTail(QPainter& p, const Walker& w);
void drawLevelTail(QPainter& p, const Walker& w);
void drawShaggyTail(QPainter& p, const Walker& w);
void drawRaisedTail(QPainter& p, const Walker& w);
void drawLashingTail(QPainter& p, const Walker& w);
void drawBrushTail(QPainter& p, const Walker& w);
// The scar hound's tail held out level, the war hound's docked one.
void drawHoundLevelTail(QPainter& p, const Walker& w);
void drawHoundDockedTail(QPainter& p, const Walker& w);
// Iron plates over the war hound's shoulders and back.
void drawHoundArmour(QPainter& p, const Walker& w);
// A goat's short tail flicked up over its rump.
void drawGoatTail(QPainter& p, const Walker& w);
// A hare's short fluffy scut, white beneath.
void drawScutTail(QPainter& p, const Walker& w);

void drawWalkerLeg(QPainter& p, const Walker& w, double x, Side side, Limb limb);

// The body's outline, before quills, fleece or markings.
QPainterPath walkerTorso(const Walker& w);
// Quills that stand behind the body's outline.
void drawQuillsBehind(QPainter& p, const Walker& w);
// The porcupine's coat, fleece curls, belly and markings on the torso.
void drawCoat(QPainter& p, const Walker& w, const QPainterPath& torso);
// A porcupine's quilled coat over its back and flanks.
void drawPorcupineCoat(QPainter& p, const Walker& w);
// Ridges, crests and plates along the back.
void drawBackCrest(QPainter& p, const Walker& w);
// Bands, fringes, scars and a sash on the flank.
void drawFlankMarks(QPainter& p, const Walker& w, const QPainterPath& torso);
// The newt family's spine growth: a clover, then vines, then saplings.
void drawBackGrowth(QPainter& p, const Design& d, QPointF at, double size);

void drawWalkerHead(QPainter& p, const Walker& w, OwnHead own);
// The grown boxer hare reared up to spar, drawn on its own.
void drawBoxerHare(QPainter& p, const Design& d);
// The war hound's jaw plated with iron scales, and its studded collar.
void drawIronJaw(QPainter& p, const Walker& w);
// Heads that the round skull cannot make.
void drawBoarHead(QPainter& p, const Design& d, QPointF h, double R);
void drawBadgerHead(QPainter& p, const Design& d, QPointF h, double R);
void drawMoleHead(QPainter& p, const Design& d, QPointF h, double R);
void drawFoxHead(QPainter& p, const Design& d, QPointF h, double R);
void drawDeerHead(QPainter& p, const Design& d, QPointF h, double R);
void drawWolverineHead(QPainter& p, const Design& d, QPointF h, double R);

// The wards' own parts: what they stand on, what grows on their backs and
// what follows them.
bool isLavaWard(const Design& d);
bool isStormWard(const Design& d);
void drawWardBackPlates(QPainter& p, const Walker& w);

}  // namespace artgen
