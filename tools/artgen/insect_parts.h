#pragma once

// What the insects, mites and spiders share: jointed legs, feelers, clear
// wings, and the frame of a six-legged body (head, thorax, abdomen) that
// each insect kind lays out its own way.

#include <QPainter>

#include "creature_design.h"
#include "creature_parts.h"

namespace artgen {

// A jointed leg from the body to the ground, knee raised.
void jointedLeg(QPainter& p, QPointF root, QPointF knee, QPointF foot, double w, const QColor& c);

enum class Feelers { Clubbed, Feathered };
void antennae(QPainter& p, const Design& d, QPointF head, double R, double len, Feelers kind);
void clearWing(QPainter& p, QPointF root, QPointF tip, double w, Side side);
// A toothed cog with a hole in its hub.
void gear(QPainter& p, QPointF c, double r, const QColor& col);

// Where a six-legged body's parts go.
struct Hexapod {
  double g = 0;
  double legLen = 0;
  // The abdomen's half length and half height.
  double ax = 0, ay = 0;
  // The head's radius.
  double R = 0;
  QPointF abdomen, thorax, head;
  QColor body, legC;
};

// A six-legged body before its kind's proportions: legs `legBase` long for
// the smallest of the family, growing with the stage.
Hexapod hexapodOf(const Design& d, double legBase);
// Sets the abdomen and thorax over legs that lift them by `lift`, the thorax
// `raise` higher still, and the head's radius at `headK` of a common one.
void placeTrunk(Hexapod& h, const Design& d, double lift, double raise, double headK);
// Legs in three pairs under the thorax, fanned `spreadK` wide with the knee
// raised `kneeRise` of the leg's length.
void plainLegs(QPainter& p, const Hexapod& h, Side side, double spreadK, double kneeRise, double w);
// The far pair of legs sits a little behind the near one.
double legOffset(Side side);
// An egg-shaped abdomen.
QPainterPath plainAbdomen(const Hexapod& h);
// Wing cases: a glossy dome split down the middle, over thorax and abdomen.
QPainterPath wingCases(const Hexapod& h);
// The seam between the wing cases, their gloss, and a cog beetle's gears.
void caseSeam(QPainter& p, const Design& d, const Hexapod& h, const QPainterPath& abd);
// Three rings of the second colour across the abdomen.
void abdomenRings(QPainter& p, const Design& d, const Hexapod& h, const QPainterPath& abd);
// An oval thorax, a shade paler than the body.
void plainChest(QPainter& p, const Hexapod& h);
// Feelers and a round head in `skull`'s colour.
void roundHead(QPainter& p, const Design& d, const Hexapod& h, double feelerK, Feelers kind, const QColor& skull);
// A pair of pincer jaws at the front of the head.
void mandibles(QPainter& p, const Design& d, const Hexapod& h);
// The face on a round head.
void insectFace(QPainter& p, const Design& d, const Hexapod& h);
// The type motifs over the abdomen and above the head.
void hexapodMotifs(QPainter& p, const Design& d, const Hexapod& h);

}  // namespace artgen
