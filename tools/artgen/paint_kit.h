#pragma once

// Drawing helpers shared by the creature body plans: colour arithmetic,
// smooth outlines, shaded fills, eyes and shadows.

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <vector>

namespace artgen {

QColor mix(const QColor& a, const QColor& b, double t);
// f > 0 moves towards white, f < 0 towards a deep shade of the same hue.
QColor shade(const QColor& c, double f);
QColor withAlpha(const QColor& c, int alpha);
// The outline colour for a fill: a dark, slightly saturated tone of it.
QColor inkFor(const QColor& fill);

QPainterPath ellipsePath(QPointF c, double rx, double ry);
// A closed Catmull-Rom spline through the points.
QPainterPath smoothClosed(const std::vector<QPointF>& pts);
// A polygon with softened corners; `corner` is how far (0..0.5) each corner's curve reaches.
QPainterPath roundedPolygon(const std::vector<QPointF>& pts, double corner);
// An open spline through the points (for strokes such as whiskers).
QPainterPath smoothOpen(const std::vector<QPointF>& pts);
// An arc of the circle of radius r about c, from startDeg through spanDeg
// (counter-clockwise, as QPainterPath::arcTo counts).
QPainterPath arcPath(QPointF c, double r, double startDeg, double spanDeg);
// A limb: two circles joined by their tangents.
QPainterPath capsule(QPointF a, QPointF b, double ra, double rb);
// A tapering tube along a centre line, with rounded ends.
QPainterPath tube(const std::vector<QPointF>& centre, const std::vector<double>& radius);
// A pointed shape (horn, spike, claw) from base centre to tip, curved sideways.
QPainterPath hornPath(QPointF base, QPointF tip, double baseHalfWidth, double bend);
// A leaf or feather: pointed at both ends, widest in the middle.
QPainterPath leafPath(QPointF from, QPointF to, double halfWidth);
QPointF rotated(QPointF v, double degrees);

enum class Outline { Normal, Thin, None };

// Fill with light falling from the upper left, then outline.
void shaded(QPainter& p, const QPainterPath& path, const QColor& base, Outline outline = Outline::Normal);
void flat(QPainter& p, const QPainterPath& path, const QColor& fill, Outline outline = Outline::Normal);
// Fill clipped to a region (markings that must not leave the body).
void clippedFill(QPainter& p, const QPainterPath& clip, const QPainterPath& shape, const QColor& fill);
// A soft gloss spot near the upper left of a shape.
void gloss(QPainter& p, const QRectF& box, double strength = 1.0);
void stroke(QPainter& p, const QPainterPath& path, const QColor& color, double width);
// A stroke with a dark edge: the colour's ink at inkWidth, then the colour at width over it.
void inkedStroke(QPainter& p, const QPainterPath& path, const QColor& color, double width, double inkWidth);

enum class EyeLook { Round, Sharp, Sleepy };
// An eye centred at c with radius r; `iris` is the iris colour; `gaze` shifts
// the iris in eye radii (negative x looks left).
void eye(QPainter& p, QPointF c, double r, EyeLook look, const QColor& iris, QPointF gaze = {-0.15, 0.05});
void groundShadow(QPainter& p, QPointF c, double rx, double ry, double opacity = 1.0);

}  // namespace artgen
