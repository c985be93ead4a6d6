#pragma once

// The birds, one function per kind, and the parts several of them share.
// Each entry's row in creature_table.cpp names its bird's function.

#include <QPainter>
#include <vector>

#include "creature_design.h"

namespace artgen {

// Kinds drawn their own way.
void drawToyKite(QPainter& p, const Design& d);
void drawStormKite(QPainter& p, const Design& d);
void drawTinFalcon(QPainter& p, const Design& d);
// A fluffy young rook with a stolen coal.
void drawYoungRook(QPainter& p, const Design& d);
// A pyre raven circling over a forest fire.
void drawPyreRaven(QPainter& p, const Design& d);
void drawGoose(QPainter& p, const Design& d);
void drawSingingLark(QPainter& p, const Design& d);
void drawWren(QPainter& p, const Design& d);
void drawReedFinch(QPainter& p, const Design& d);
void drawGaleLark(QPainter& p, const Design& d);
void drawHeron(QPainter& p, const Design& d);
void drawGlidingOwl(QPainter& p, const Design& d);
void drawSlidingChick(QPainter& p, const Design& d);
// An owlet looking out of its hollow in a broken trunk.
void drawOwletInHollow(QPainter& p, const Design& d);
// A young vulture waiting on a dead branch.
void drawVultureOnBranch(QPainter& p, const Design& d);
// A rot condor mantling over a battlefield, wings spread in their fog.
void drawRotCondor(QPainter& p, const Design& d);
// Songbirds, owlets, the floe guard, vultures and gamecocks: one
// body with the beak, legs, wings, tail and crest of each.
void drawCommonBird(QPainter& p, const Design& d);

// Colours the bird files share.
// The eyes and beak of an owl's flat face.
inline constexpr QColor kOwlIris(240, 180, 40);
inline constexpr QColor kOwlBeak(230, 170, 60);
// A penguin's white front and orange feet.
inline constexpr QColor kPenguinWhite(248, 248, 244);
inline constexpr QColor kPenguinFoot(240, 150, 50);

// An owl's short hooked beak, below the eyes of a head of radius R at `head`.
void drawOwlBeak(QPainter& p, QPointF head, double R);
// A raptor's bill, hooked down at the tip, from where it leaves the face;
// k is about the head's radius.
QPainterPath hookedBill(QPointF base, double k);
// The hooked bill with the bare wax at its root.
void drawBill(QPainter& p, QPointF base, double k, const QColor& bill, const QColor& cere);
// A spread wing from the shoulder along `ang` degrees: broad with splayed
// finger feathers at its end for a soaring bird, or, with no fingers, narrow
// and pointed.
void spreadWing(QPainter& p, QPointF sh, double ang, double len, double chord, int fingers, const QColor& c,
                const QColor& tip);
// Three toes gripping or spread, each with a dark hooked claw.
void talons(QPainter& p, QPointF foot, double s, const QColor& skin, double turnDeg);
// Chevron bars across a breast, one V at each of `at`, clipped to the torso.
void breastChevrons(QPainter& p, const QPainterPath& torso, const std::vector<QPointF>& at, QPointF arm,
                    const QColor& c);

}  // namespace artgen
