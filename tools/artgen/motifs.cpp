// The small decorations that say an entry's types: a flame for Cinder, a
// sprig for Bramble, drops for Tide and so on. A creature shows only the
// motifs of its own types.

#include "motifs.h"

#include <cmath>

#include "creature_parts.h"
#include "paint_kit.h"

namespace artgen {

namespace {

void drop(QPainter& p, QPointF tip, double h) {
  QPainterPath d;
  d.moveTo(tip);
  d.cubicTo(tip + QPointF(h * 0.45, h * 0.55), tip + QPointF(h * 0.45, h), tip + QPointF(0, h));
  d.cubicTo(tip + QPointF(-h * 0.45, h), tip + QPointF(-h * 0.45, h * 0.55), tip);
  shaded(p, d, QColor(96, 170, 232), Outline::Thin);
}

void star(QPainter& p, QPointF c, double r, const QColor& fill) {
  QPainterPath s;
  for (int i = 0; i < 8; ++i) {
    double a = 3.14159265 * i / 4, rr = i % 2 == 0 ? r : r * 0.32;
    QPointF pt = c + QPointF(std::sin(a) * rr, -std::cos(a) * rr);
    if (i == 0) s.moveTo(pt); else s.lineTo(pt);
  }
  s.closeSubpath();
  flat(p, s, fill, Outline::Thin);
}

}  // namespace

void drawMotif(QPainter& p, const Design& d, Motif m, QPointF at, double size) {
  if (!d.hasType(typeOf(m))) return;
  if (d.motifsDrawn) d.motifsDrawn->insert(m);
  const double s = size;
  switch (m) {
    case Motif::Flame:
      drawFlame(p, at, s * 0.6, 0, d.seed + 5);
      break;
    case Motif::Water:
      drop(p, at + QPointF(-s * 0.3, -s * 0.7), s * 0.5);
      drop(p, at + QPointF(s * 0.25, -s * 0.95), s * 0.38);
      stroke(p, smoothOpen({at + QPointF(-s * 0.6, 0), at + QPointF(-s * 0.2, -s * 0.12), at + QPointF(s * 0.2, 0),
                            at + QPointF(s * 0.6, -s * 0.12)}),
             QColor(70, 140, 210), 1.6);
      break;
    case Motif::Leaf: {
      QColor leaf(88, 168, 64);
      stroke(p, smoothOpen({at, at + QPointF(-s * 0.05, -s * 0.5), at + QPointF(s * 0.1, -s * 0.9)}), shade(leaf, -0.4), 1.6);
      shaded(p, leafPath(at + QPointF(-s * 0.03, -s * 0.45), at + QPointF(-s * 0.6, -s * 0.8), s * 0.17), leaf, Outline::Thin);
      shaded(p, leafPath(at + QPointF(s * 0.05, -s * 0.7), at + QPointF(s * 0.55, -s * 1.05), s * 0.16),
             shade(leaf, 0.1), Outline::Thin);
      break;
    }
    case Motif::Spark: {
      QPainterPath bolt;
      bolt.moveTo(at + QPointF(s * 0.1, -s));
      bolt.lineTo(at + QPointF(-s * 0.3, -s * 0.4));
      bolt.lineTo(at + QPointF(0, -s * 0.42));
      bolt.lineTo(at + QPointF(-s * 0.2, 0));
      bolt.lineTo(at + QPointF(s * 0.32, -s * 0.58));
      bolt.lineTo(at + QPointF(s * 0.02, -s * 0.56));
      bolt.closeSubpath();
      shaded(p, bolt, QColor(250, 212, 50), Outline::Thin);
      break;
    }
    case Motif::Frost: {
      const QPointF c = at + QPointF(0, -s * 0.5);
      const QColor ice(120, 190, 230);
      for (int i = 0; i < 3; ++i) {
        QPointF v = rotated(QPointF(0, -s * 0.45), i * 60.0);
        stroke(p, smoothOpen({c - v, c + v}), ice, 1.6);
        for (int e : {1, -1})
          for (int b : {1, -1})
            stroke(p, smoothOpen({c + v * 0.6 * e, c + v * 0.6 * e + rotated(v * 0.35 * e, 45.0 * b)}), ice, 1.1);
      }
      break;
    }
    case Motif::Pebbles:
      for (int i = 0; i < 3; ++i)
        shaded(p, ellipsePath(at + QPointF((i - 1) * s * 0.34, -s * (0.12 + 0.05 * (i % 2))), s * (0.18 - 0.02 * i),
                              s * 0.12),
               QColor(150, 118, 78), Outline::Thin);
      break;
    case Motif::Gust:
      for (int i = 0; i < 3; ++i) {
        double y = -s * (0.2 + 0.3 * i), w = s * (0.9 - 0.15 * i);
        QPointF a = at + QPointF(-w * 0.5, y), b = at + QPointF(w * 0.5, y);
        stroke(p, smoothOpen({a, b, b + QPointF(s * 0.1, -s * 0.15), b + QPointF(-s * 0.05, -s * 0.2)}),
               QColor(140, 168, 220), 1.5);
      }
      break;
    case Motif::Shard:
      for (int i = 0; i < 3; ++i) {
        QPointF base = at + QPointF((i - 1) * s * 0.3, 0);
        shaded(p, hornPath(base, base + QPointF((i - 1) * s * 0.15, -s * (0.6 + 0.25 * (i == 1))), s * 0.12, 0),
               QColor(150, 146, 160), Outline::Thin);
      }
      break;
    case Motif::Fume:
      for (int i = 0; i < 3; ++i) {
        QPointF c = at + QPointF((i % 2 ? 0.2 : -0.15) * s, -s * (0.2 + 0.32 * i));
        double r = s * (0.12 + 0.05 * i);
        p.setPen(QPen(QColor(120, 70, 140), 1.1));
        p.setBrush(QColor(190, 140, 210, 150));
        p.drawEllipse(c, r, r);
      }
      break;
    case Motif::Dusk: {
      QPointF c = at + QPointF(0, -s * 0.5);
      QPainterPath moon = ellipsePath(c, s * 0.4, s * 0.4).subtracted(ellipsePath(c + QPointF(s * 0.18, -s * 0.1), s * 0.34, s * 0.34));
      shaded(p, moon, QColor(92, 78, 140), Outline::Thin);
      break;
    }
    case Motif::Halo: {
      QPointF c = at + QPointF(0, -s * 0.35);
      stroke(p, ellipsePath(c, s * 0.5, s * 0.16), QColor(200, 160, 40), 3.2);
      stroke(p, ellipsePath(c, s * 0.5, s * 0.16), QColor(255, 232, 120), 1.8);
      break;
    }
    case Motif::Rivets: {
      QPointF c = at + QPointF(0, -s * 0.4);
      QPainterPath nut;
      for (int i = 0; i < 6; ++i) {
        QPointF pt = c + rotated(QPointF(s * 0.36, 0), 60.0 * i + 30);
        if (i == 0) nut.moveTo(pt); else nut.lineTo(pt);
      }
      nut.closeSubpath();
      shaded(p, nut.subtracted(ellipsePath(c, s * 0.14, s * 0.14)), QColor(160, 170, 182), Outline::Thin);
      break;
    }
    case Motif::Dream:
      star(p, at + QPointF(0, -s * 0.55), s * 0.42, QColor(250, 190, 230));
      star(p, at + QPointF(s * 0.45, -s * 0.15), s * 0.2, QColor(255, 236, 170));
      break;
    case Motif::Wraps: {
      // A fighter's knotted band with its two loose ends.
      QColor band(200, 64, 56);
      shaded(p, ellipsePath(at, s * 0.16, s * 0.14), band, Outline::Thin);
      for (int e : {-1, 1})
        shaded(p, leafPath(at, at + QPointF(s * 0.25 * e + s * 0.35, s * 0.5), s * 0.1), shade(band, e * 0.1),
               Outline::Thin);
      break;
    }
    case Motif::Feelers:
      for (int e : {-1, 1}) {
        QPointF tip = at + QPointF(e * s * 0.35, -s * 0.85);
        stroke(p, smoothOpen({at, at + QPointF(e * s * 0.05, -s * 0.5), tip}), QColor(70, 80, 30), 1.4);
        flat(p, ellipsePath(tip, s * 0.08, s * 0.08), QColor(150, 170, 50), Outline::Thin);
      }
      break;
  }
}

void drawTypeMotifs(QPainter& p, const Design& d, QPointF primary, QPointF secondary, double size) {
  if (d.type1) drawMotif(p, d, motifOf(d.type1), primary, size);
  if (d.type2) drawMotif(p, d, motifOf(d.type2), secondary, size);
}

}  // namespace artgen
