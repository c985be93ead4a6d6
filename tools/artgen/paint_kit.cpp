#include "paint_kit.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace artgen {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kLineWidth = 1.5;

QPointF normal(QPointF d) {
  double len = std::hypot(d.x(), d.y());
  if (len < 1e-9) return {0, -1};
  return {-d.y() / len, d.x() / len};
}
}  // namespace

QColor mix(const QColor& a, const QColor& b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  auto ch = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
  return QColor(ch(a.red(), b.red()), ch(a.green(), b.green()), ch(a.blue(), b.blue()), ch(a.alpha(), b.alpha()));
}

QColor shade(const QColor& c, double f) {
  if (f >= 0) return mix(c, QColor(255, 255, 250), f);
  // Darken towards a deeper, cooler tone rather than grey: shadows keep colour.
  QColor deep =
      QColor::fromHsvF(c.hsvHueF() < 0 ? 0.62 : c.hsvHueF(), std::min(1.0, c.hsvSaturationF() * 1.1 + 0.1), 0.18);
  return mix(c, deep, -f);
}

QColor withAlpha(const QColor& c, int alpha) {
  QColor r = c;
  r.setAlpha(alpha);
  return r;
}

QColor inkFor(const QColor& fill) { return mix(shade(fill, -0.75), QColor(20, 16, 24), 0.35); }

QPainterPath ellipsePath(QPointF c, double rx, double ry) {
  QPainterPath p;
  p.addEllipse(c, rx, ry);
  return p;
}

QPainterPath smoothClosed(const std::vector<QPointF>& pts) {
  QPainterPath path;
  const std::size_t n = pts.size();
  if (n < 3) return path;
  path.moveTo(pts[0]);
  for (std::size_t i = 0; i < n; ++i) {
    QPointF p0 = pts[(i + n - 1) % n], p1 = pts[i], p2 = pts[(i + 1) % n], p3 = pts[(i + 2) % n];
    path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
  }
  path.closeSubpath();
  return path;
}

QPainterPath roundedPolygon(const std::vector<QPointF>& pts, double corner) {
  QPainterPath path;
  const std::size_t n = pts.size();
  if (n < 3) return path;
  auto lerp = [](QPointF a, QPointF b, double t) { return a + (b - a) * t; };
  path.moveTo(lerp(pts[0], pts[1], corner));
  for (std::size_t i = 1; i <= n; ++i) {
    QPointF prev = pts[i - 1], cur = pts[i % n], next = pts[(i + 1) % n];
    path.lineTo(lerp(cur, prev, corner));
    path.quadTo(cur, lerp(cur, next, corner));
  }
  path.closeSubpath();
  return path;
}

QPainterPath arcPath(QPointF c, double r, double startDeg, double spanDeg) {
  const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
  QPainterPath arc;
  arc.arcMoveTo(box, startDeg);
  arc.arcTo(box, startDeg, spanDeg);
  return arc;
}

QPainterPath smoothOpen(const std::vector<QPointF>& pts) {
  QPainterPath path;
  const std::size_t n = pts.size();
  if (n < 2) return path;
  path.moveTo(pts[0]);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    QPointF p0 = pts[i == 0 ? 0 : i - 1], p1 = pts[i], p2 = pts[i + 1], p3 = pts[std::min(n - 1, i + 2)];
    path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
  }
  return path;
}

QPainterPath capsule(QPointF a, QPointF b, double ra, double rb) {
  // Built from a tangent outline rather than overlapping shapes, so one
  // clean contour comes out whatever the shapes' winding.
  QPointF d = b - a;
  double len = std::hypot(d.x(), d.y());
  if (len < 1e-6 || len <= std::abs(ra - rb)) return ellipsePath(ra > rb ? a : b, std::max(ra, rb), std::max(ra, rb));
  double base = std::atan2(d.y(), d.x());
  double spread = std::acos(std::clamp((ra - rb) / len, -1.0, 1.0));
  QPainterPath path;
  const int steps = 16;
  // Around the far side of a, then around the far side of b.
  for (int i = 0; i <= steps; ++i) {
    double ang = base + spread + (2 * kPi - 2 * spread) * i / steps;
    QPointF pt = a + QPointF(std::cos(ang), std::sin(ang)) * ra;
    if (i == 0)
      path.moveTo(pt);
    else
      path.lineTo(pt);
  }
  for (int i = 0; i <= steps; ++i) {
    double ang = base - spread + 2 * spread * i / steps;
    path.lineTo(b + QPointF(std::cos(ang), std::sin(ang)) * rb);
  }
  path.closeSubpath();
  return path;
}

QPainterPath tube(const std::vector<QPointF>& centre, const std::vector<double>& radius) {
  const std::size_t n = centre.size();
  if (n < 2 || radius.size() != n) return {};
  std::vector<QPointF> left, right;
  for (std::size_t i = 0; i < n; ++i) {
    QPointF d = centre[std::min(n - 1, i + 1)] - centre[i == 0 ? 0 : i - 1];
    QPointF nrm = normal(d);
    left.push_back(centre[i] + nrm * radius[i]);
    right.push_back(centre[i] - nrm * radius[i]);
  }
  std::vector<QPointF> loop;
  // Round cap at the end, then back along the other side, round cap at the start.
  QPointF endDir = centre[n - 1] - centre[n - 2];
  double endLen = std::max(1e-9, std::hypot(endDir.x(), endDir.y()));
  QPointF startDir = centre[0] - centre[1];
  double startLen = std::max(1e-9, std::hypot(startDir.x(), startDir.y()));
  loop.insert(loop.end(), left.begin(), left.end());
  loop.push_back(centre[n - 1] + endDir / endLen * radius[n - 1] * 0.9);
  loop.insert(loop.end(), right.rbegin(), right.rend());
  loop.push_back(centre[0] + startDir / startLen * radius[0] * 0.9);
  return smoothClosed(loop);
}

QPainterPath hornPath(QPointF base, QPointF tip, double baseHalfWidth, double bend) {
  QPointF d = tip - base;
  QPointF nrm = normal(d);
  QPointF mid = base + d * 0.5 + nrm * bend;
  QPainterPath path;
  path.moveTo(base + nrm * baseHalfWidth);
  path.quadTo(mid + nrm * baseHalfWidth * 0.5, tip);
  path.quadTo(mid - nrm * baseHalfWidth * 0.5, base - nrm * baseHalfWidth);
  path.closeSubpath();
  return path;
}

QPainterPath leafPath(QPointF from, QPointF to, double halfWidth) {
  QPointF d = to - from;
  QPointF nrm = normal(d);
  QPainterPath path;
  path.moveTo(from);
  path.cubicTo(from + d * 0.25 + nrm * halfWidth * 1.3, from + d * 0.7 + nrm * halfWidth * 1.1, to);
  path.cubicTo(from + d * 0.7 - nrm * halfWidth * 1.1, from + d * 0.25 - nrm * halfWidth * 1.3, from);
  path.closeSubpath();
  return path;
}

QPointF rotated(QPointF v, double degrees) {
  double a = degrees * kPi / 180.0;
  return {v.x() * std::cos(a) - v.y() * std::sin(a), v.x() * std::sin(a) + v.y() * std::cos(a)};
}

// The outline keeps its width in the picture's pixels however far the
// creature is scaled; a picture drawn at twice the density gets it twice as wide.
static QPen outlinePen(const QPainter& p, const QColor& fill, Outline outline) {
  const double density = p.device() ? p.device()->devicePixelRatio() : 1.0;
  QPen pen(inkFor(fill), (outline == Outline::Thin ? kLineWidth * 0.7 : kLineWidth) * density);
  pen.setCosmetic(true);
  pen.setJoinStyle(Qt::RoundJoin);
  pen.setCapStyle(Qt::RoundCap);
  return pen;
}

void shaded(QPainter& p, const QPainterPath& path, const QColor& base, Outline outline) {
  QRectF box = path.boundingRect();
  double radius = std::max(box.width(), box.height()) * 0.9;
  QPointF light(box.left() + box.width() * 0.36, box.top() + box.height() * 0.3);
  QRadialGradient g(light, radius, light);
  g.setColorAt(0.0, shade(base, 0.38));
  g.setColorAt(0.45, base);
  g.setColorAt(1.0, shade(base, -0.42));
  p.setPen(outline == Outline::None ? QPen(Qt::NoPen) : outlinePen(p, base, outline));
  p.setBrush(g);
  p.drawPath(path);
}

void flat(QPainter& p, const QPainterPath& path, const QColor& fill, Outline outline) {
  p.setPen(outline == Outline::None ? QPen(Qt::NoPen) : outlinePen(p, fill, outline));
  p.setBrush(fill);
  p.drawPath(path);
}

void clippedFill(QPainter& p, const QPainterPath& clip, const QPainterPath& shape, const QColor& fill) {
  p.save();
  p.setClipPath(clip, Qt::IntersectClip);
  QRectF box = shape.boundingRect();
  QLinearGradient g(box.topLeft(), box.bottomRight());
  g.setColorAt(0, shade(fill, 0.15));
  g.setColorAt(1, shade(fill, -0.2));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(shape);
  p.restore();
}

void gloss(QPainter& p, const QRectF& box, double strength) {
  QPointF c(box.left() + box.width() * 0.32, box.top() + box.height() * 0.24);
  double rx = box.width() * 0.16, ry = box.height() * 0.1;
  QRadialGradient g(c, std::max(rx, ry));
  g.setColorAt(0, QColor(255, 255, 255, static_cast<int>(170 * strength)));
  g.setColorAt(1, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(c, rx, ry);
}

void stroke(QPainter& p, const QPainterPath& path, const QColor& color, double width) {
  QPen pen(color, width);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
}

void inkedStroke(QPainter& p, const QPainterPath& path, const QColor& color, double width, double inkWidth) {
  stroke(p, path, inkFor(color), inkWidth);
  stroke(p, path, color, width);
}

void eye(QPainter& p, QPointF c, double r, EyeLook look, const QColor& iris, QPointF gaze) {
  const QColor ink(24, 18, 28);
  QPainterPath white = ellipsePath(c, r * 0.86, r);
  QPainterPath lid;
  if (look == EyeLook::Sharp) {
    // A slanted brow cuts the top of the eye: fierce.
    lid.moveTo(c + QPointF(-r * 1.4, -r * 1.6));
    lid.lineTo(c + QPointF(r * 1.4, -r * 1.6));
    lid.lineTo(c + QPointF(r * 1.4, -r * 0.05));
    lid.lineTo(c + QPointF(-r * 1.4, -r * 0.75));
    lid.closeSubpath();
  } else if (look == EyeLook::Sleepy) {
    lid.addRect(QRectF(c.x() - r * 1.4, c.y() - r * 1.6, r * 2.8, r * 1.45));
  }
  QPainterPath open = lid.isEmpty() ? white : white.subtracted(lid);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(252, 252, 255));
  p.drawPath(open);
  p.save();
  p.setClipPath(open, Qt::IntersectClip);
  QPointF ic = c + QPointF(gaze.x() * r, gaze.y() * r);
  QRadialGradient g(ic + QPointF(0, r * 0.3), r * 0.7);
  g.setColorAt(0, shade(iris, 0.35));
  g.setColorAt(1, shade(iris, -0.35));
  p.setBrush(g);
  p.drawEllipse(ic, r * 0.62, r * 0.72);
  p.setBrush(ink);
  p.drawEllipse(ic, r * 0.33, r * 0.4);
  p.restore();
  p.setBrush(QColor(255, 255, 255));
  p.drawEllipse(ic + QPointF(-r * 0.24, -r * 0.3), r * 0.22, r * 0.22);
  p.drawEllipse(ic + QPointF(r * 0.2, r * 0.25), r * 0.09, r * 0.09);
  QPen pen(ink, std::max(1.0, r * 0.16));
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawPath(open);
  if (!lid.isEmpty()) {
    // The lid line, a little heavier than the outline.
    QPen lidPen(ink, std::max(1.2, r * 0.28));
    lidPen.setCapStyle(Qt::RoundCap);
    p.setPen(lidPen);
    if (look == EyeLook::Sharp)
      p.drawLine(c + QPointF(-r * 1.0, -r * 0.68), c + QPointF(r * 1.0, -r * 0.12));
    else
      p.drawLine(c + QPointF(-r * 0.9, -r * 0.15), c + QPointF(r * 0.9, -r * 0.15));
  }
}

void groundShadow(QPainter& p, QPointF c, double rx, double ry, double opacity) {
  QRadialGradient g(c, rx);
  // Light enough that the shadow never reads as part of the creature's outline.
  g.setColorAt(0, QColor(60, 56, 70, static_cast<int>(64 * opacity)));
  g.setColorAt(0.6, QColor(60, 56, 70, static_cast<int>(36 * opacity)));
  g.setColorAt(1, QColor(60, 56, 70, 0));
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.translate(c);
  p.scale(1.0, ry / rx);
  p.translate(-c);
  p.drawEllipse(c, rx, rx);
  p.restore();
}

}  // namespace artgen
