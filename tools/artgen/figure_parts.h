#pragma once

// The shared build of the upright figures (the soot imps, the oracle,
// the myth) and the things each kind holds or stands among, drawn
// by plans_figures.cpp and figure_props.cpp.

#include <QPainter>

#include "creature_design.h"

namespace artgen {

// Two kinds of imp, each its own build: a slag imp squat and lumpy like
// the brute it becomes, a soot imp spindly, up its chimney when young or
// dancing in the embers.
enum class ImpBuild { NotImp, Slag, Chimney, Dancing };

struct Figure {
  Anatomy kind = Anatomy::Imp;
  ImpBuild imp = ImpBuild::NotImp;
  bool robed = false;  // an oracle or the myth: a robe to the ground, no legs
  bool slim = false;   // the myth
  double legLen = 0, W = 0, H = 0, limb = 0, R = 0;
  QPointF bc;    // the body's centre
  QPointF head;  // the head's centre

  bool soot() const { return imp == ImpBuild::Chimney || imp == ImpBuild::Dancing; }
  // A point on the body, in body widths and heights from its centre.
  QPointF at(double x, double y) const { return bc + QPointF(x * W, y * H); }
};

Figure figureOf(const Design& d);

// A memory elf walking its beach, slender and long of limb.
void drawElf(QPainter& p, const Design& d);

// A dusk loris clinging to a stem, or a moon loris sitting up before the moon
// (plans_lorises.cpp).
void drawLoris(QPainter& p, const Design& d);

// The first morning the myth lit: a sun rising behind it on the horizon.
void drawRisingSun(QPainter& p, const Figure& f);
// Behind the figure: the embers a soot imp dances in.
void drawFigureScenery(QPainter& p, const Design& d, const Figure& f);
// The brick stack a young soot imp is up to its waist in.
void drawChimney(QPainter& p, const Figure& f);
// What the hand on `side` (-1 far, 1 near) holds: a lamp of stolen warmth, a
// seer's staff and its orb.
void drawHeldThing(QPainter& p, const Figure& f, int side, QPointF hand);

}  // namespace artgen
