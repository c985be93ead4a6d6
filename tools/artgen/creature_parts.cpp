#include "creature_parts.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

#include "creature_plans.h"
#include "drawing_constants.h"
#include "rng.h"

namespace artgen {

QColor sided(const QColor& c, Side side) { return side == Side::Far ? shade(c, -0.22) : c; }

void drawEar(QPainter& p, const Design& d, QPointF base, double size, double tiltDeg, Side side) {
  QColor fill = sided(d.pal.body, side);
  QColor inner = sided(mix(d.pal.belly, d.pal.accent, 0.25), side);
  auto tip = [&](double len, double deg) { return base + rotated(QPointF(0, -len), deg); };
  switch (d.ears) {
    case Ears::None:
      return;
    case Ears::Pointed: {
      QPointF t = tip(size * 1.25, tiltDeg);
      shaded(p, hornPath(base, t, size * 0.5, size * 0.1), fill);
      flat(p, hornPath(base + (t - base) * 0.12, base + (t - base) * 0.78, size * 0.25, size * 0.05), inner,
           Outline::None);
      break;
    }
    case Ears::Round: {
      QPointF c = tip(size * 0.55, tiltDeg);
      shaded(p, ellipsePath(c, size * 0.55, size * 0.55), fill);
      flat(p, ellipsePath(c + QPointF(0, size * 0.05), size * 0.3, size * 0.3), inner, Outline::None);
      break;
    }
    case Ears::Long: {
      QPointF t = tip(size * 2.1, tiltDeg);
      shaded(p, leafPath(base, t, size * 0.38), fill);
      flat(p, leafPath(base + (t - base) * 0.15, base + (t - base) * 0.85, size * 0.17), inner, Outline::None);
      if (d.marking != Marking::None)
        clippedFill(p, leafPath(base, t, size * 0.38), ellipsePath(t, size * 0.45, size * 0.45), d.pal.second);
      break;
    }
    case Ears::Floppy: {
      QPointF t = tip(size * 1.5, tiltDeg + (tiltDeg < 0 ? -95 : 95));
      shaded(p, leafPath(base, t, size * 0.5), sided(d.pal.second, side));
      break;
    }
    case Ears::Tufted: {
      QPointF t = tip(size * 1.3, tiltDeg);
      shaded(p, hornPath(base, t, size * 0.48, size * 0.08), fill);
      flat(p, hornPath(base + (t - base) * 0.15, base + (t - base) * 0.75, size * 0.22, 0), inner, Outline::None);
      // The black tuft that stands from the tip.
      stroke(p, smoothOpen({t, t + rotated(QPointF(0, -size * 0.55), tiltDeg - 8)}), QColor(36, 30, 40), 2.0);
      break;
    }
  }
}

void drawHorns(QPainter& p, const Design& d, QPointF top, double size) {
  const QColor horn = d.pal.horn;
  auto ridges = [&](QPointF base, QPointF tip, double w) {
    for (int i = 1; i <= 2; ++i) {
      QPointF at = base + (tip - base) * (0.22 * i);
      QPointF nrm = rotated(tip - base, 90);
      double len = std::hypot(nrm.x(), nrm.y());
      nrm = nrm / len * w * (1.0 - 0.25 * i);
      stroke(p, smoothOpen({at - nrm, at + nrm}), withAlpha(inkFor(horn), 110), 0.7);
    }
  };
  switch (d.horns) {
    case Horns::None:
      return;
    case Horns::Pair:
      for (int s : {1, -1}) {
        QPointF base = top + QPointF(s * size * 0.45, size * 0.05);
        QPointF tip = base + QPointF(s * size * 0.45, -size * 1.05);
        shaded(p, hornPath(base, tip, size * 0.2, s * size * 0.12), s > 0 ? shade(horn, -0.15) : horn);
      }
      break;
    case Horns::Swept:
      for (int s : {1, -1}) {
        QPointF base = top + QPointF(s * size * 0.35, 0);
        QPointF tip = base + QPointF(size * (0.95 + 0.2 * s), -size * 0.85);
        shaded(p, hornPath(base, tip, size * 0.22, -size * 0.35), s > 0 ? shade(horn, -0.18) : horn);
        ridges(base, tip, size * 0.18);
      }
      break;
    case Horns::Stubs:
      for (int s : {1, -1}) {
        QPointF base = top + QPointF(s * size * 0.4, size * 0.05);
        shaded(p, hornPath(base, base + QPointF(s * size * 0.12 + size * 0.1, -size * 0.5), size * 0.18, 0),
               s > 0 ? shade(horn, -0.15) : horn, Outline::Thin);
      }
      break;
    case Horns::Curled:
      // A ram's horn: a thick band that spirals down beside the head.
      for (int s : {1, -1}) {
        QPointF c = top + QPointF(s * size * 0.55 + size * 0.25, size * 0.55);
        std::vector<QPointF> spiral;
        std::vector<double> widths;
        for (int i = 0; i <= 10; ++i) {
          double t = i / 10.0, a = -1.9 + t * 5.0, r = size * (0.62 - 0.36 * t);
          spiral.push_back(c + QPointF(std::cos(a) * r * (s > 0 ? 1 : -1) * -1, std::sin(a) * r));
          widths.push_back(size * (0.24 - 0.14 * t));
        }
        shaded(p, tube(spiral, widths), s > 0 ? shade(horn, -0.18) : horn);
        for (int i = 2; i < 9; i += 2)
          stroke(p, smoothOpen({spiral[i] + QPointF(0, -widths[i] * 0.8), spiral[i] + QPointF(0, widths[i] * 0.8)}),
                 withAlpha(inkFor(horn), 110), 0.7);
      }
      break;
    case Horns::Antlers:
      // Branched antlers, more tines as the family grows.
      for (int s : {1, -1}) {
        QColor c = s > 0 ? shade(horn, -0.18) : horn;
        QPointF base = top + QPointF(s * size * 0.35, 0);
        QPointF mid = base + QPointF(s * size * 0.35 + size * 0.25, -size * 0.8);
        QPointF tip = mid + QPointF(s * size * 0.2 + size * 0.35, -size * 0.75);
        inkedStroke(p, smoothOpen({base, mid, tip}), c, size * 0.2, size * 0.2 + 1.6);
        const int tines = 2 + static_cast<int>(std::lround(2 * d.growth));
        for (int i = 0; i < tines; ++i) {
          double t = 0.3 + 0.65 * i / std::max(1, tines - 1);
          QPointF at = t < 0.5 ? base + (mid - base) * (t * 2) : mid + (tip - mid) * (t * 2 - 1);
          QPointF out = at + QPointF(-size * 0.35 + s * size * 0.05, -size * 0.4);
          inkedStroke(p, smoothOpen({at, out}), c, size * 0.14, size * 0.14 + 1.4);
        }
      }
      break;
  }
}

void drawFlame(QPainter& p, QPointF base, double size, double dirDeg, std::uint64_t seed) {
  Rng rng(seed);
  const QColor outer(236, 84, 40), mid(252, 156, 44), core(255, 236, 120);
  for (int layer = 0; layer < 3; ++layer) {
    double s = size * (1.0 - layer * 0.28);
    QPointF dir = rotated(QPointF(0, -1), dirDeg);
    QPointF side = rotated(dir, 90);
    std::vector<QPointF> pts;
    pts.push_back(base + side * s * 0.42);
    pts.push_back(base + dir * s * 0.55 + side * s * 0.5);
    pts.push_back(base + dir * s * 0.95 + side * s * 0.22);
    pts.push_back(base + dir * s * (1.45 + rng.range(-0.1, 0.1)) + side * s * 0.1);
    pts.push_back(base + dir * s * 0.9 - side * s * 0.12);
    pts.push_back(base + dir * s * 1.15 - side * s * 0.38);
    pts.push_back(base + dir * s * 0.45 - side * s * 0.5);
    pts.push_back(base - side * s * 0.42);
    pts.push_back(base - dir * s * 0.3);
    QColor c = layer == 0 ? outer : layer == 1 ? mid : core;
    QPainterPath path = smoothClosed(pts);
    QLinearGradient g(base, base + dir * s * 1.4);
    g.setColorAt(0, shade(c, 0.2));
    g.setColorAt(1, c);
    p.setPen(layer == 0 ? QPen(shade(outer, -0.45), 1.2) : QPen(Qt::NoPen));
    p.setBrush(g);
    p.drawPath(path);
  }
}

void drawTail(QPainter& p, const Design& d, QPointF anchor, double size, double dirDeg) {
  QPointF dir = rotated(QPointF(1, 0), dirDeg);
  QPointF up = rotated(dir, -90);
  auto along = [&](double a, double b) { return anchor + dir * size * a + up * size * b; };
  switch (d.tail) {
    case Tail::None:
      return;
    case Tail::Stub:
      shaded(p, ellipsePath(along(0.12, 0.08), size * 0.16, size * 0.13), d.pal.body);
      break;
    case Tail::Thin: {
      std::vector<QPointF> c{anchor, along(0.45, 0.1), along(0.8, 0.45), along(0.9, 0.95), along(0.72, 1.25)};
      shaded(p, tube(c, {size * 0.1, size * 0.08, size * 0.07, size * 0.055, size * 0.045}), d.pal.body);
      break;
    }
    case Tail::Long: {
      std::vector<QPointF> c{anchor, along(0.5, -0.05), along(0.95, 0.1), along(1.25, 0.45), along(1.3, 0.8)};
      shaded(p, tube(c, {size * 0.2, size * 0.15, size * 0.1, size * 0.06, size * 0.03}), d.pal.body);
      break;
    }
    case Tail::Curly: {
      std::vector<QPointF> c{anchor, along(0.25, 0.1), along(0.3, 0.35), along(0.15, 0.38), along(0.18, 0.22)};
      inkedStroke(p, smoothOpen(c), d.pal.body, size * 0.09, size * 0.09 + 1.5);
      break;
    }
    case Tail::Bushy: {
      std::vector<QPointF> pts{anchor + up * size * 0.14, along(0.5, 0.4),          along(0.85, 1.0),
                               along(0.7, 1.55),          along(0.3, 1.5),          along(0.45, 0.95),
                               along(0.2, 0.35),          anchor - up * size * 0.12};
      QPainterPath tail = smoothClosed(pts);
      shaded(p, tail, d.pal.body);
      clippedFill(p, tail, ellipsePath(along(0.55, 1.45), size * 0.42, size * 0.3), d.pal.belly);
      if (d.feature == Feature::RingedTail) {
        QPainterPath rings;
        for (double t : {0.45, 0.8, 1.15}) rings.addEllipse(along(0.6, t), size * 0.5, size * 0.08);
        clippedFill(p, tail, rings, shade(d.pal.second, -0.1));
      }
      break;
    }
    case Tail::Club: {
      std::vector<QPointF> c{anchor, along(0.4, 0.05), along(0.75, 0.2), along(0.95, 0.5)};
      shaded(p, tube(c, {size * 0.16, size * 0.13, size * 0.11, size * 0.1}), d.pal.body);
      QPointF ball = along(1.02, 0.62);
      shaded(p, ellipsePath(ball, size * 0.24, size * 0.22), d.pal.second);
      break;
    }
  }
}

void drawRidge(QPainter& p, const Design& d, const std::vector<QPointF>& at, const std::vector<QPointF>& outward,
               double size) {
  for (std::size_t i = 0; i < at.size() && i < outward.size(); ++i) {
    double t = at.size() > 1 ? static_cast<double>(i) / static_cast<double>(at.size() - 1) : 0.5;
    double s = size * (0.65 + 0.35 * std::sin(t * kPi));
    QPointF o = outward[i];
    double len = std::max(1e-6, std::hypot(o.x(), o.y()));
    o = o / len;
    shaded(p, hornPath(at[i], at[i] + o * s, s * 0.32, s * 0.12), d.pal.second);
  }
}

void drawMane(QPainter& p, const Design& d, QPointF centre, double radius) {
  std::vector<QPointF> pts;
  const int tufts = 11;
  for (int i = 0; i < tufts * 2; ++i) {
    double a = kPi * 2 * i / (tufts * 2);
    double r = radius * (i % 2 == 0 ? 1.0 : 0.78);
    pts.emplace_back(centre.x() + std::cos(a) * r, centre.y() + std::sin(a) * r * 0.95);
  }
  shaded(p, smoothClosed(pts), d.pal.second);
}

void drawWing(QPainter& p, const Design& d, QPointF shoulder, double span, double liftDeg, Side side, WingKind kind) {
  QColor membrane = sided(mix(d.pal.second, d.pal.belly, 0.25), side);
  auto pt = [&](double x, double y) { return shoulder + rotated(QPointF(x * span, y * span), liftDeg); };
  if (kind == WingKind::Membrane) {
    // Leathery: bony fingers with a scalloped membrane between them.
    std::vector<QPointF> pts{shoulder,        pt(0.35, -0.55), pt(0.95, -0.75), pt(0.85, -0.35),
                             pt(0.95, -0.05), pt(0.62, -0.02), pt(0.55, 0.22),  pt(0.25, 0.08)};
    shaded(p, smoothClosed(pts), membrane);
    QColor bone = sided(d.pal.body, side);
    for (QPointF to : {pt(0.95, -0.75), pt(0.85, -0.35), pt(0.95, -0.05)})
      stroke(p, smoothOpen({pt(0.35, -0.5), to}), inkFor(bone), 1.3);
    stroke(p, smoothOpen({shoulder, pt(0.35, -0.55)}), inkFor(bone), 2.0);
  } else {
    // Feathered: overlapping feathers, longest at the tip.
    for (int i = 4; i >= 0; --i) {
      double t = i / 4.0;
      QPointF root = pt(0.1 + 0.3 * t, -0.2 - 0.25 * t);
      QPointF tip = pt(0.45 + 0.55 * t, 0.1 - 0.75 * t + 0.2 * t * t);
      shaded(p, leafPath(root, tip, span * (0.1 + 0.03 * t)), i % 2 ? membrane : shade(membrane, 0.15));
    }
    shaded(p, smoothClosed({shoulder, pt(0.3, -0.5), pt(0.55, -0.45), pt(0.35, -0.1)}), sided(d.pal.body, side));
  }
}

void drawMarkings(QPainter& p, const Design& d, const QPainterPath& body) {
  QRectF box = body.boundingRect();
  Rng rng(d.seed + 11);
  QColor c = mix(d.pal.second, d.pal.body, 0.2);
  switch (d.marking) {
    case Marking::None:
    case Marking::Patch:
      return;
    case Marking::Spots: {
      QPainterPath spots;
      int n = 4 + rng.below(3);
      for (int i = 0; i < n; ++i) {
        QPointF at(box.left() + box.width() * rng.range(0.3, 0.9), box.top() + box.height() * rng.range(0.15, 0.55));
        double r = box.width() * rng.range(0.05, 0.09);
        spots.addEllipse(at, r, r * 0.85);
      }
      clippedFill(p, body, spots, c);
      break;
    }
    case Marking::Stripes: {
      QPainterPath stripes;
      int n = 3 + rng.below(2);
      for (int i = 0; i < n; ++i) {
        double x = box.left() + box.width() * (0.45 + 0.5 * i / n);
        stripes.addPath(leafPath(QPointF(x, box.top() - 2),
                                 QPointF(x - box.width() * 0.05, box.top() + box.height() * 0.6), box.width() * 0.04));
      }
      clippedFill(p, body, stripes, c);
      break;
    }
  }
}

void drawMouth(QPainter& p, QPointF c, double width, Fang fang, MouthShape shape) {
  const QColor ink(40, 26, 34);
  if (shape == MouthShape::Open) {
    QPainterPath m;
    m.moveTo(c + QPointF(-width / 2, 0));
    m.quadTo(c + QPointF(0, width * 0.2), c + QPointF(width / 2, 0));
    m.quadTo(c + QPointF(0, width * 0.95), c + QPointF(-width / 2, 0));
    flat(p, m, QColor(150, 50, 64), Outline::None);
    flat(p, ellipsePath(c + QPointF(0, width * 0.45), width * 0.22, width * 0.12), QColor(232, 120, 130),
         Outline::None);
    stroke(p, m, ink, 1.1);
  } else {
    QPainterPath m;
    m.moveTo(c + QPointF(-width / 2, -width * 0.05));
    m.quadTo(c + QPointF(0, width * 0.35), c + QPointF(width / 2, -width * 0.05));
    stroke(p, m, ink, 1.2);
  }
  if (fang == Fang::Shown) {
    QPainterPath f;
    f.moveTo(c + QPointF(-width * 0.3, width * 0.08));
    f.lineTo(c + QPointF(-width * 0.18, width * 0.42));
    f.lineTo(c + QPointF(-width * 0.08, width * 0.12));
    f.closeSubpath();
    flat(p, f, QColor(255, 255, 255), Outline::Thin);
  }
}

// Eyes shared by every plan, and the front-facing face of figures and soft things.
double eyeScale(const Design& d) { return 1.3 - 0.3 * d.growth; }

void drawFace(QPainter& p, const Design& d, QPointF c, double radius) {
  double er = radius * 0.22 * eyeScale(d);
  double shift = -radius * 0.08;
  for (int s : {-1, 1}) eye(p, c + QPointF(shift + s * radius * 0.4, -radius * 0.02), er, d.eyes, d.pal.iris);
  QColor blush(240, 110, 120, 70);
  if (d.variant != 3)
    for (int s : {-1, 1})
      flat(p, ellipsePath(c + QPointF(shift + s * radius * 0.62, radius * 0.32), radius * 0.15, radius * 0.09), blush,
           Outline::None);
  drawMouth(p, c + QPointF(shift, radius * 0.4), radius * 0.34, d.eyes == EyeLook::Sharp ? Fang::Shown : Fang::None,
            d.variant == 2 ? MouthShape::Open : MouthShape::Closed);
}

}  // namespace artgen
