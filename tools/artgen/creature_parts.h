#pragma once

// Features that several body plans share: ears, horns, tails, back ridges,
// wings, markings, flames and mouths. Coordinates are the creature's own,
// with the ground at y = 0 and the head towards negative x.

#include <QPainter>
#include <vector>

#include "creature_design.h"
// Nearly every drawing also shows its types' motifs.
#include "motifs.h"

namespace artgen {

enum class Side { Far, Near };

// A far-side part is drawn a little darker, as if turned from the light.
QColor sided(const QColor& c, Side side);

void drawEar(QPainter& p, const Design& d, QPointF base, double size, double tiltDeg, Side side);
void drawHorns(QPainter& p, const Design& d, QPointF top, double size);
void drawTail(QPainter& p, const Design& d, QPointF anchor, double size, double dirDeg);
// Spikes standing on a ridge line, each pointing along its normal.
void drawRidge(QPainter& p, const Design& d, const std::vector<QPointF>& at, const std::vector<QPointF>& outward,
               double size);
// A mane: a scalloped collar behind the head.
void drawMane(QPainter& p, const Design& d, QPointF centre, double radius);
enum class WingKind { Membrane, Feathered };
void drawWing(QPainter& p, const Design& d, QPointF shoulder, double span, double liftDeg, Side side, WingKind kind);
void drawMarkings(QPainter& p, const Design& d, const QPainterPath& body);
void drawFlame(QPainter& p, QPointF base, double size, double dirDeg, std::uint64_t seed);
// A mouth seen from the front: a smile, or open with a tongue; a fang at
// one corner for the sharp-eyed.
enum class Fang { None, Shown };
enum class MouthShape { Closed, Open };
void drawMouth(QPainter& p, QPointF c, double width, Fang fang, MouthShape shape);

}  // namespace artgen
