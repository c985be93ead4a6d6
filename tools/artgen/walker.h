#pragma once

// The four-legged walkers, drawn part by part. drawQuadruped (plans_walkers.cpp)
// works out a walker's proportions once and then calls each part's file in
// the order the parts overlap: scenery behind, tail, far legs, body, back,
// near legs, scenery in front, head. A kind with a shape of its own has its
// own branch in the part's file, or a file of its own (walker_cat.cpp,
// walker_wards.cpp).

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

// Ground and props, in the order they overlap the walker.
void drawSceneryBehind(QPainter& p, const Walker& w);
void drawSceneryUnderfoot(QPainter& p, const Walker& w);
void drawSceneryInFront(QPainter& p, const Walker& w);

void drawWalkerTail(QPainter& p, const Walker& w);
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

void drawWalkerHead(QPainter& p, const Walker& w);
// Heads that the round skull cannot make. Each draws its ears, skull,
// snout and eyes about the head's centre `h`, facing left, `R` its radius.
void drawBoarHead(QPainter& p, const Design& d, QPointF h, double R);
void drawHogHead(QPainter& p, const Design& d, QPointF h, double R);
void drawBadgerHead(QPainter& p, const Design& d, QPointF h, double R);
void drawMoleHead(QPainter& p, const Design& d, QPointF h, double R);
void drawFoxHead(QPainter& p, const Design& d, QPointF h, double R);
void drawDeerHead(QPainter& p, const Design& d, QPointF h, double R);

// A cat sitting up, and the frost ward that sits so on its plinth.
void drawSittingCat(QPainter& p, const Design& d);

// The wards' own parts: what they stand on, what grows on their backs and
// what follows them.
bool isLavaWard(const Design& d);
bool isStormWard(const Design& d);
void drawWardPlinth(QPainter& p, const Walker& w);
void drawWardBackPlates(QPainter& p, const Walker& w);
void drawStormCloud(QPainter& p, const Walker& w);

}  // namespace artgen
