// Fish: the common fish of the shoals, the pike, the ray and the lamp fish of the deep.

#include "fish.h"

#include <QRadialGradient>
#include <cmath>
#include <vector>

#include "creature_parts.h"
#include "creature_plans.h"

namespace artgen {

// A ray: a broad diamond of fins with a whip of a tail, gliding.
void drawRay(QPainter& p, const Design& d) {
  const double g = d.growth;
  const double W = 100 + 24 * d.bulk + 20 * g;
  const double H = 56 + 14 * d.stretch;
  const QPointF c(0, -(H * 1.6));
  auto at = [&](double x, double y) { return c + QPointF(x * W, y * H); };
  inkedStroke(p, smoothOpen({at(0.3, 0.1), at(0.5, 0.5), at(0.7, 0.6), at(0.75, 1.0)}), d.pal.body, 1.5, 2.6);
  QPainterPath wings = smoothClosed({at(-0.42, 0.0), at(-0.15, -0.3), at(0.05, -0.95), at(0.12, -0.3), at(0.38, 0.05),
                                     at(0.12, 0.4), at(0.05, 0.95), at(-0.15, 0.35)});
  shaded(p, wings, d.pal.body);
  clippedFill(p, wings, ellipsePath(at(-0.05, 0.3), W * 0.35, H * 0.45), d.pal.belly);
  drawMarkings(p, d, wings);
  for (int s : {-1, 1})
    shaded(p, leafPath(at(-0.38, s * 0.05), at(-0.55, s * 0.25), H * 0.08), shade(d.pal.body, -0.1), Outline::Thin);
  for (int s : {-1, 1}) eye(p, at(-0.22, s * 0.17 - 0.1), H * 0.12 * eyeScale(d), d.eyes, d.pal.iris, {-0.2, 0});
  drawMouth(p, at(-0.3, 0.2), H * 0.2, Fang::None, MouthShape::Closed);
  drawTypeMotifs(p, d, at(0.25, -0.85), at(-0.3, -0.7), 12 + 5 * g);
}

// A pike: a long torpedo of a body, the flat duckbill jaws of a hunter, the
// eye high on the head, and the back and belly fins set far back by the
// tail, for the dash; pale bean spots in rows along the flank.
void drawPike(QPainter& p, const Design& d) {
  const double g = d.growth;
  const double W = 160 + 30 * d.stretch, H = 40 + 8 * d.bulk;
  const QPointF bc(0, -(H * 1.4));
  auto at = [&](double x, double y) { return bc + QPointF(x * W, y * H); };
  const QColor fin = mix(d.pal.second, d.pal.belly, 0.15);
  const QColor back = shade(d.pal.body, -0.2);
  // The tail, forked, and the fins far back.
  shaded(p, roundedPolygon({at(0.44, -0.12), at(0.7, -0.75), at(0.63, 0.0), at(0.7, 0.75), at(0.44, 0.12)}, 0.12), fin);
  shaded(p, smoothClosed({at(0.14, -0.42), at(0.24, -1.0), at(0.36, -0.95), at(0.38, -0.26)}), fin);
  shaded(p, smoothClosed({at(0.16, 0.42), at(0.27, 0.95), at(0.38, 0.9), at(0.38, 0.25)}), sided(fin, Side::Far));
  QPainterPath body = smoothClosed({at(-0.62, -0.02), at(-0.5, -0.2), at(-0.32, -0.44), at(-0.05, -0.5), at(0.25, -0.4),
                                    at(0.42, -0.16), at(0.48, 0.0), at(0.42, 0.16), at(0.2, 0.42), at(-0.1, 0.5),
                                    at(-0.36, 0.42), at(-0.56, 0.2), at(-0.66, 0.1)});
  shaded(p, body, d.pal.body);
  clippedFill(p, body, ellipsePath(at(-0.1, 0.55), W * 0.55, H * 0.32), d.pal.belly);
  clippedFill(p, body, ellipsePath(at(-0.05, -0.6), W * 0.5, H * 0.28), back);
  // Rows of pale bean spots.
  QPainterPath beans;
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 6; ++col) {
      QPointF c = at(-0.22 + col * 0.1 + (row % 2) * 0.05, -0.2 + row * 0.24);
      beans.addEllipse(c, W * 0.022, H * 0.07);
    }
  clippedFill(p, body, beans, shade(d.pal.body, 0.45));
  // Pelvic and breast fins.
  shaded(p, leafPath(at(-0.02, 0.42), at(0.1, 0.72), H * 0.1), fin, Outline::Thin);
  shaded(p, leafPath(at(-0.34, 0.16), at(-0.2, 0.45), H * 0.1), fin, Outline::Thin);
  // The gill cover and the long flat jaws, lined with teeth.
  stroke(p, smoothOpen({at(-0.38, -0.3), at(-0.33, 0.0), at(-0.38, 0.3)}), withAlpha(inkFor(d.pal.body), 150), 1.2);
  const QPointF tip = at(-0.66, 0.08), corner = at(-0.42, 0.14);
  QPainterPath teeth;
  for (int i = 1; i < 6; ++i) {
    QPointF t = tip + (corner - tip) * (i / 6.0);
    teeth.moveTo(t + QPointF(-1.6, 0));
    teeth.lineTo(t + QPointF(0, 2.6));
    teeth.lineTo(t + QPointF(1.6, 0));
    teeth.closeSubpath();
  }
  flat(p, teeth, QColor(250, 250, 244), Outline::Thin);
  stroke(p, smoothOpen({tip, (tip + corner) / 2 + QPointF(0, 0.8), corner}), inkFor(d.pal.body), 1.4);
  eye(p, at(-0.48, -0.16), H * 0.15 * eyeScale(d), EyeLook::Sharp, d.pal.iris, {-0.25, 0.0});
  drawTypeMotifs(p, d, at(-0.5, -0.85), at(0.05, -1.0), 12 + 5 * g);
}

// A lamp fish of the deep: a dark round body behind a huge head, the jaw
// hanging open on needle teeth, a small high eye, ragged little fins and,
// arching over the mouth, the lit lure.
void drawLampFish(QPainter& p, const Design& d) {
  const double g = d.growth;
  const double W = 96 + 20 * d.stretch, H = 70 + 14 * d.bulk;
  const QPointF bc(0, -(H * 1.0));
  auto at = [&](double x, double y) { return bc + QPointF(x * W, y * H); };
  const QColor body = shade(d.pal.body, -0.35);
  const QColor fin = shade(mix(d.pal.second, body, 0.4), -0.1);
  // A small fan of a tail and ragged back fins.
  shaded(p, smoothClosed({at(0.36, 0.0), at(0.62, -0.32), at(0.58, -0.05), at(0.66, 0.1), at(0.58, 0.3)}), fin);
  shaded(p, smoothClosed({at(0.0, -0.42), at(0.12, -0.62), at(0.2, -0.5), at(0.3, -0.58), at(0.34, -0.3)}), fin);
  shaded(p, smoothClosed({at(0.1, 0.4), at(0.2, 0.58), at(0.34, 0.3)}), sided(fin, Side::Far));
  QPainterPath torso = smoothClosed({at(-0.5, -0.1), at(-0.35, -0.46), at(0.05, -0.5), at(0.32, -0.28), at(0.4, 0.0),
                                     at(0.3, 0.3), at(0.0, 0.46), at(-0.3, 0.42), at(-0.5, 0.3)});
  shaded(p, torso, body);
  clippedFill(p, torso, ellipsePath(at(-0.05, 0.55), W * 0.42, H * 0.25), shade(body, 0.25));
  // Luminous specks along the flank.
  for (int i = 0; i < 6; ++i)
    flat(p, ellipsePath(at(-0.15 + 0.09 * i, 0.1 + 0.08 * (i % 2)), 1.6, 1.6), QColor(180, 240, 255), Outline::None);
  // The open mouth: dark inside, needle teeth on both jaws, the lower jaw thrust forward.
  const QPointF corner = at(-0.25, 0.08);
  QPainterPath mouth = smoothClosed({corner, at(-0.5, -0.12), at(-0.62, -0.06), at(-0.62, 0.3), at(-0.5, 0.36)});
  flat(p, mouth, QColor(80, 24, 40), Outline::Normal);
  QPainterPath teeth;
  for (int i = 0; i < 5; ++i) {
    double t = (i + 0.5) / 5.0;
    QPointF up = at(-0.3 - 0.3 * t, -0.02 - 0.08 * t), down = at(-0.3 - 0.3 * t, 0.2 + 0.12 * t);
    teeth.moveTo(up + QPointF(-2, 0));
    teeth.lineTo(up + QPointF(0, H * 0.1));
    teeth.lineTo(up + QPointF(2, 0));
    teeth.closeSubpath();
    teeth.moveTo(down + QPointF(-2, 0));
    teeth.lineTo(down + QPointF(0, -H * 0.1));
    teeth.lineTo(down + QPointF(2, 0));
    teeth.closeSubpath();
  }
  flat(p, teeth, QColor(250, 250, 240), Outline::Thin);
  shaded(p, leafPath(at(-0.12, 0.12), at(0.08, 0.35), H * 0.08), fin, Outline::Thin);
  eye(p, at(-0.3, -0.28), H * 0.08 * eyeScale(d), d.eyes, d.pal.iris, {-0.25, 0.0});
  // The lure on its rod, lit at the tip.
  const QPointF root = at(-0.25, -0.46), tip = at(-0.72, -0.45);
  inkedStroke(p, smoothOpen({root, at(-0.4, -0.95), at(-0.66, -0.82), tip}), body, 1.6, 2.8);
  QRadialGradient glow(tip, H * 0.2);
  glow.setColorAt(0, QColor(255, 255, 230));
  glow.setColorAt(0.4, QColor(250, 220, 100));
  glow.setColorAt(1, QColor(250, 220, 100, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(tip, H * 0.2, H * 0.2);
  p.setPen(QPen(QColor(150, 110, 30), 1.0));
  p.setBrush(QColor(255, 246, 190));
  p.drawEllipse(tip, H * 0.07, H * 0.07);
  drawTypeMotifs(p, d, at(0.2, -0.95), at(0.55, -0.75), 12 + 5 * g);
}

// The weed a fry hides in, rising behind it from the pond bed, and two of
// its shoal, smaller and paler, behind it.
void weedAndShoal(QPainter& p, const Design& d, QPointF bc, double W, double H, const QColor& fin) {
  auto at = [&](double x, double y) { return bc + QPointF(x * W, y * H); };
  for (int i = 0; i < 3; ++i) {
    const double x = -W * 0.62 + i * W * 0.6, top = bc.y() - H * (1.0 + 0.35 * (i % 2));
    std::vector<QPointF> blade;
    std::vector<double> widths;
    for (int k = 0; k <= 8; ++k) {
      blade.push_back(QPointF(x + 7 * std::sin(k * 0.8 + i), top * k / 8.0));
      widths.push_back(3.6 - 0.3 * k);
    }
    shaded(p, tube(blade, widths), i == 1 ? QColor(96, 150, 84) : QColor(118, 170, 96), Outline::Thin);
  }
  for (int i = 0; i < 2; ++i) {
    const QPointF c = at(0.5 + 0.12 * i, -1.25 + 2.4 * i);
    const double k = 0.5 - 0.06 * i;
    const QColor tone = mix(d.pal.body, QColor(255, 255, 255), 0.3 + 0.15 * i);
    shaded(p,
           smoothClosed({c + QPointF(W * 0.2 * k, 0), c + QPointF(W * 0.42 * k, -H * 0.3 * k),
                         c + QPointF(W * 0.38 * k, 0), c + QPointF(W * 0.42 * k, H * 0.3 * k)}),
           mix(fin, QColor(255, 255, 255), 0.3), Outline::Thin);
    shaded(p, ellipsePath(c, W * 0.3 * k, H * 0.42 * k), tone, Outline::Thin);
    flat(p, ellipsePath(c + QPointF(-W * 0.16 * k, -H * 0.06 * k), 1.6, 1.6), QColor(30, 24, 34), Outline::None);
  }
}

void drawPondFry(QPainter& p, const Design& d) {
  const double g = d.growth;
  // A pike's fry is slim already, and swims with its shoal.
  const bool fry = d.feature == Feature::Lance;
  // Deep-bodied fish (variant 3) are short and tall.
  const bool disc = d.variant == 3 && !fry;
  const double W = (72 + 34 * d.stretch) * (0.82 + 0.4 * g) * (disc ? 0.78 : 1.0) * (fry ? 1.1 : 1.0);
  const double H = (34 + 40 * d.bulk) * (0.85 + 0.4 * g) * (disc ? 1.35 : 1.0) * (fry ? 0.9 : 1.0);
  const double finK = 0.6 + 0.4 * d.headSize + 0.25 * g;  // fin size
  const double tailK =
      0.75 + 0.5 * d.legLength + 0.25 * g + (g > 0.99 ? 0.35 : 0.0);  // the last stage flaunts its tail
  const QPointF bc(0, -(14 + H * (0.72 + 0.25 * finK)));
  auto at = [&](double x, double y) { return bc + QPointF(x * W, y * H); };
  QColor fin = mix(d.pal.second, d.pal.belly, 0.2);
  if (fry) weedAndShoal(p, d, bc, W, H, fin);

  // Tail fin: forked, a round fan, or a flowing veil.
  if (d.variant == 0 || d.variant == 3) {
    shaded(p, leafPath(at(0.42, -0.02), at(0.42 + 0.3 * tailK, -0.5 * tailK), H * 0.17), fin);
    shaded(p, leafPath(at(0.42, 0.02), at(0.42 + 0.3 * tailK, 0.45 * tailK), H * 0.17), fin);
  } else if (d.variant == 1) {
    shaded(p,
           smoothClosed({at(0.4, 0), at(0.4 + 0.28 * tailK, -0.45 * tailK), at(0.4 + 0.38 * tailK, 0),
                         at(0.4 + 0.28 * tailK, 0.45 * tailK)}),
           fin);
  } else {
    shaded(p,
           smoothClosed({at(0.4, 0), at(0.55 + 0.3 * tailK, -0.6 * tailK), at(0.5 + 0.5 * tailK, -0.1),
                         at(0.6 + 0.4 * tailK, 0.5 * tailK), at(0.45, 0.25)}),
           fin);
  }
  // Dorsal and belly fins, swept back, taller on disc fish.
  const double tall = finK * (disc ? 1.4 : 1.0);
  QPainterPath dorsal = smoothClosed(
      {at(-0.22, -0.42), at(0.14, -0.5 - 0.26 * tall), at(0.32, -0.5 - 0.14 * tall), at(0.32, -0.3), at(0.0, -0.4)});
  shaded(p, dorsal, fin);
  QPainterPath ventral = smoothClosed({at(0.05, 0.4), at(0.32, 0.42 + 0.2 * tall), at(0.32, 0.28)});
  shaded(p, ventral, sided(fin, Side::Far));

  QPainterPath body = smoothClosed({at(-0.5, 0.05), at(-0.3, -0.42), at(0.05, -0.5), at(0.32, -0.3), at(0.48, -0.04),
                                    at(0.3, 0.3), at(0.0, 0.5), at(-0.32, 0.4)});
  shaded(p, body, d.pal.body);
  clippedFill(p, body, ellipsePath(at(-0.05, 0.5), W * 0.45, H * 0.3), d.pal.belly);
  if (d.variant == 2 || d.marking == Marking::Patch) {
    // Rows of scales.
    QPainterPath scales;
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 5; ++col) {
        QPointF c = at(-0.05 + col * 0.1 + (row % 2) * 0.05, -0.25 + row * 0.2);
        scales.moveTo(c + QPointF(-W * 0.04, 0));
        scales.quadTo(c + QPointF(0, H * 0.14), c + QPointF(W * 0.04, 0));
      }
    p.save();
    p.setClipPath(body, Qt::IntersectClip);
    stroke(p, scales, withAlpha(inkFor(d.pal.body), 90), 0.9);
    p.restore();
  } else {
    drawMarkings(p, d, body);
  }
  if (fry) {
    // The lance: a long, sharp snout.
    QPainterPath lance = hornPath(at(-0.42, 0.02), at(-0.42 - 0.35 * (0.4 + g), 0.08), H * 0.16, 0);
    shaded(p, lance, d.pal.body);
  }
  stroke(p, smoothOpen({at(-0.2, -0.28), at(-0.14, 0.0), at(-0.2, 0.26)}), withAlpha(inkFor(d.pal.body), 150), 1.1);
  shaded(p, leafPath(at(-0.1, 0.08), at(0.14 + 0.25 * g, 0.3 + 0.35 * g), H * (0.1 + 0.04 * g)), fin);
  double er = H * 0.14 * eyeScale(d);
  eye(p, at(-0.33, -0.08), er, d.eyes, d.pal.iris, {-0.25, 0.0});
  drawMouth(p, at(-0.45, 0.15), H * 0.16, Fang::None, d.variant == 1 ? MouthShape::Open : MouthShape::Closed);
  if (disc) {
    stroke(p, smoothOpen({at(-0.47, 0.18), at(-0.58, 0.35), at(-0.55, 0.55)}), inkFor(d.pal.body), 1.3);
  }
  drawTypeMotifs(p, d, at(-0.55, -0.55), at(0.3, -0.75 - 0.3 * finK), 12 + 5 * g);
}

}  // namespace artgen
