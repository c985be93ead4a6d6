#include <QRadialGradient>
#include <cmath>
#include <vector>

#include "creature_parts.h"
#include "creature_plans.h"
#include "rng.h"

namespace artgen {

void drawBird(QPainter& p, const Design& d) {
  const double g = d.growth;
  // Waders stand tall on long legs; the others are plump or upright.
  const double legLen = (d.variant == 2 ? 30 + 18 * d.legLength : 8 + 14 * d.legLength) * (0.75 + 0.4 * g);
  const double W = 40 + 34 * d.bulk + 12 * g;
  const double H = 38 + 26 * d.stretch + 10 * g;
  const QPointF bc(4, -(legLen + H * 0.48));
  const double R = (14 + 10 * d.headSize) * (1.3 - 0.35 * g);
  const QPointF head = bc + QPointF(-W * 0.36, -H * 0.5 - R * 0.3);
  auto at = [&](double x, double y) { return bc + QPointF(x * W, y * H); };
  const bool spread = d.wings || g > 0.99;
  QColor wingColor = mix(d.pal.body, d.pal.second, 0.5);

  if (spread) drawWing(p, d, at(0.05, -0.35), 60 + 30 * g, -30 - 25 * g, Side::Far, WingKind::Feathered);
  int feathers = 3 + static_cast<int>(std::lround(2 * g));
  const double streamer = d.variant == 3 ? 0.25 + 0.3 * g : 0.0;  // long-tailed birds
  for (int i = 0; i < feathers; ++i) {
    double a = -35 + 50.0 * i / std::max(1, feathers - 1) + streamer * 25;
    QPointF root = at(0.42, 0.0);
    QPointF tip = root + rotated(QPointF(W * (0.55 + 0.2 * g + streamer * (i % 2 ? 0.6 : 1.0)), 0), a);
    shaded(p, leafPath(root, tip, W * 0.07), i % 2 ? d.pal.second : shade(d.pal.second, -0.15));
  }
  QColor legColor = mix(d.pal.accent, QColor(230, 160, 60), 0.5);
  for (double x : {0.12, -0.12}) {
    QPointF hip = at(x, 0.35), foot(bc.x() + x * W - 2, -2);
    stroke(p, smoothOpen({hip, QPointF(hip.x() + 2, (hip.y() + foot.y()) / 2), foot}), inkFor(legColor), 3.6);
    stroke(p, smoothOpen({hip, QPointF(hip.x() + 2, (hip.y() + foot.y()) / 2), foot}), legColor, 2.2);
    for (double toe : {-7.0, -3.0, 4.0}) {
      stroke(p, smoothOpen({foot, foot + QPointF(toe, 1.5)}), inkFor(legColor), 2.6);
      stroke(p, smoothOpen({foot, foot + QPointF(toe, 1.5)}), legColor, 1.4);
    }
  }
  QPainterPath body = smoothClosed({at(-0.5, -0.2), at(-0.3, -0.5), at(0.1, -0.48), at(0.5, -0.1), at(0.4, 0.3),
                                    at(0.0, 0.5), at(-0.38, 0.34)});
  shaded(p, body, d.pal.body);
  clippedFill(p, body, ellipsePath(at(-0.3, 0.25), W * 0.3, H * 0.34), d.pal.belly);
  if (d.marking == Marking::Spots || d.marking == Marking::Stripes) drawMarkings(p, d, body);
  // The folded near wing, feather rows marked.
  QPainterPath wing = smoothClosed({at(-0.18, -0.3), at(0.2, -0.38), at(0.62, -0.05), at(0.75, 0.22),
                                    at(0.3, 0.18), at(-0.1, 0.05)});
  if (spread) {
    drawWing(p, d, at(0.0, -0.3), 64 + 34 * g, -10 - 22 * g, Side::Near, WingKind::Feathered);
  } else {
    shaded(p, wing, wingColor);
    for (double t : {0.35, 0.6})
      stroke(p, smoothOpen({at(-0.1 + t * 0.3, -0.28 + t * 0.1), at(0.1 + t * 0.5, 0.12)}),
             withAlpha(inkFor(wingColor), 140), 0.9);
    clippedFill(p, wing, ellipsePath(at(0.7, 0.15), W * 0.22, H * 0.22), d.pal.second);
  }
  // Crest feathers grow with the stages.
  int crest = 1 + static_cast<int>(std::lround(2 * g)) + (d.back != Back::None ? 1 : 0);
  for (int i = 0; i < crest; ++i) {
    QPointF root = head + QPointF(R * 0.1, -R * 0.75);
    QPointF tip = root + rotated(QPointF(0, -R * (0.9 + 0.25 * i)), 35 + i * 22);
    shaded(p, leafPath(root, tip, R * 0.16), d.pal.second);
  }
  QPainterPath skull = ellipsePath(head, R, R * 0.95);
  shaded(p, skull, d.pal.body);
  if (d.marking == Marking::Patch)
    clippedFill(p, skull, ellipsePath(head + QPointF(-R * 0.35, -R * 0.2), R * 0.55, R * 0.35), d.pal.second);
  QPointF beakBase = head + QPointF(-R * 0.82, R * 0.15);
  QColor beak = d.pal.accent.lightness() < 120 ? QColor(240, 180, 60) : d.pal.accent;
  QPainterPath bill;
  switch (d.variant) {
    case 1:  // hooked
      bill.moveTo(beakBase + QPointF(0, -R * 0.3));
      bill.cubicTo(beakBase + QPointF(-R * 0.5, -R * 0.35), beakBase + QPointF(-R * 0.75, -R * 0.05),
                   beakBase + QPointF(-R * 0.6, R * 0.3));
      bill.quadTo(beakBase + QPointF(-R * 0.4, R * 0.1), beakBase + QPointF(0, R * 0.25));
      break;
    case 2:  // long
      bill.moveTo(beakBase + QPointF(0, -R * 0.2));
      bill.lineTo(beakBase + QPointF(-R * 1.2, R * 0.1));
      bill.lineTo(beakBase + QPointF(0, R * 0.22));
      break;
    default:  // short
      bill.moveTo(beakBase + QPointF(0.1 * R, -R * 0.28));
      bill.quadTo(beakBase + QPointF(-R * 0.4, -R * 0.1), beakBase + QPointF(-R * 0.55, R * 0.08));
      bill.quadTo(beakBase + QPointF(-R * 0.3, R * 0.3), beakBase + QPointF(0.1 * R, R * 0.28));
      break;
  }
  bill.closeSubpath();
  shaded(p, bill, beak);
  double er = R * 0.27 * eyeScale(d);
  eye(p, head + QPointF(-R * 0.25, -R * 0.12), er, d.eyes, d.pal.iris, {-0.2, 0.0});
  flat(p, ellipsePath(head + QPointF(-R * 0.05, R * 0.42), R * 0.17, R * 0.1), QColor(240, 110, 120, 70), Outline::None);
}

void drawFish(QPainter& p, const Design& d) {
  const double g = d.growth;
  // Disc-bodied fish (variant 3) are short and deep; the rest long.
  const bool disc = d.variant == 3;
  const double W = (72 + 34 * d.stretch) * (0.82 + 0.4 * g) * (disc ? 0.78 : 1.0);
  const double H = (34 + 40 * d.bulk) * (0.85 + 0.4 * g) * (disc ? 1.35 : 1.0);
  const double finK = 0.6 + 0.4 * d.headSize + 0.25 * g;  // fin size
  const double tailK = 0.75 + 0.5 * d.legLength + 0.25 * g + (g > 0.99 ? 0.35 : 0.0);  // the last stage flaunts its tail
  const QPointF bc(0, -(14 + H * (0.72 + 0.25 * finK)));
  auto at = [&](double x, double y) { return bc + QPointF(x * W, y * H); };
  QColor fin = mix(d.pal.second, d.pal.belly, 0.2);

  // Tail fin: forked, a round fan, or a flowing veil.
  if (d.variant == 0 || d.variant == 3) {
    shaded(p, leafPath(at(0.42, -0.02), at(0.42 + 0.3 * tailK, -0.5 * tailK), H * 0.17), fin);
    shaded(p, leafPath(at(0.42, 0.02), at(0.42 + 0.3 * tailK, 0.45 * tailK), H * 0.17), fin);
  } else if (d.variant == 1) {
    shaded(p, smoothClosed({at(0.4, 0), at(0.4 + 0.28 * tailK, -0.45 * tailK), at(0.4 + 0.38 * tailK, 0),
                            at(0.4 + 0.28 * tailK, 0.45 * tailK)}), fin);
  } else {
    shaded(p, smoothClosed({at(0.4, 0), at(0.55 + 0.3 * tailK, -0.6 * tailK), at(0.5 + 0.5 * tailK, -0.1),
                            at(0.6 + 0.4 * tailK, 0.5 * tailK), at(0.45, 0.25)}), fin);
  }
  // Dorsal and belly fins, swept back, taller on disc fish.
  const double tall = finK * (disc ? 1.4 : 1.0);
  QPainterPath dorsal = smoothClosed({at(-0.22, -0.42), at(0.14, -0.5 - 0.26 * tall), at(0.32, -0.5 - 0.14 * tall),
                                      at(0.32, -0.3), at(0.0, -0.4)});
  shaded(p, dorsal, fin);
  QPainterPath ventral = smoothClosed({at(0.05, 0.4), at(0.32, 0.42 + 0.2 * tall), at(0.32, 0.28)});
  shaded(p, ventral, sided(fin, Side::Far));

  QPainterPath body = smoothClosed({at(-0.5, 0.05), at(-0.3, -0.42), at(0.05, -0.5), at(0.32, -0.3),
                                    at(0.48, -0.04), at(0.3, 0.3), at(0.0, 0.5), at(-0.32, 0.4)});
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
  if (d.back != Back::None) {
    std::vector<QPointF> ridge{at(-0.1, -0.5), at(0.05, -0.5), at(0.2, -0.38)};
    std::vector<QPointF> out{QPointF(0.2, -1), QPointF(0.4, -1), QPointF(0.7, -1)};
    drawRidge(p, d, ridge, out, H * 0.3);
  }
  stroke(p, smoothOpen({at(-0.2, -0.28), at(-0.14, 0.0), at(-0.2, 0.26)}), withAlpha(inkFor(d.pal.body), 150), 1.1);
  shaded(p, leafPath(at(-0.1, 0.08), at(0.14 + 0.25 * g, 0.3 + 0.35 * g), H * (0.1 + 0.04 * g)), fin);
  if (d.horns != Horns::None) {
    // A lure on a stalk over the brow, lit at the tip.
    QPointF root = at(-0.3, -0.4), tip = at(-0.52, -0.82);
    stroke(p, smoothOpen({root, at(-0.36, -0.9), tip}), inkFor(d.pal.body), 2.2);
    stroke(p, smoothOpen({root, at(-0.36, -0.9), tip}), d.pal.body, 1.2);
    QRadialGradient glow(tip, H * 0.16);
    glow.setColorAt(0, QColor(255, 250, 200));
    glow.setColorAt(1, QColor(250, 210, 80));
    p.setPen(QPen(QColor(150, 110, 30), 1.0));
    p.setBrush(glow);
    p.drawEllipse(tip, H * 0.08, H * 0.08);
  }
  double er = H * 0.14 * eyeScale(d);
  eye(p, at(-0.33, -0.08), er, d.eyes, d.pal.iris, {-0.25, 0.0});
  drawMouth(p, at(-0.45, 0.15), H * 0.16, false, d.variant == 1);
  if (d.variant == 3 || d.ears == Ears::Long) {
    stroke(p, smoothOpen({at(-0.47, 0.18), at(-0.58, 0.35), at(-0.55, 0.55)}), inkFor(d.pal.body), 1.3);
  }
  // A few bubbles rising from the mouth.
  Rng rng(d.seed + 21);
  for (int i = 0; i < 3; ++i) {
    QPointF c = at(-0.62 - 0.04 * i, -0.3 - 0.35 * i) + QPointF(rng.range(-3, 3), 0);
    double r = 2.5 + i * 1.2;
    p.setPen(QPen(QColor(110, 160, 210, 180), 1.0));
    p.setBrush(QColor(210, 235, 255, 90));
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.35), r * 0.3, r * 0.3);
  }
}

static void drawLarva(QPainter& p, const Design& d) {
  // A caterpillar rearing up: segments climb from the tail to a raised head.
  const int segments = 4 + static_cast<int>(d.stretch * 3.99);
  const double r0 = 11 + 7 * d.bulk;
  const double lift = 0.95 + 0.5 * d.legLength;
  // Segments sit at even steps along the body's curve, so they stay joined however it bends.
  auto curve = [&](double t) {
    double rise = d.variant % 3 == 0 ? 2.6 * t * t : d.variant % 3 == 1 ? 1.8 * std::sin(t * 3.14159) + 0.9 * t : 3.2 * std::pow(t, 3);
    return QPointF(36 - t * r0 * 1.15 * (segments - 1), -r0 - r0 * rise * lift);
  };
  std::vector<QPointF> centres{curve(0)};
  const double step = r0 * 1.1;
  double walked = 0;
  QPointF prev = curve(0);
  for (int k = 1; k <= 400 && static_cast<int>(centres.size()) < segments; ++k) {
    QPointF pt = curve(k / 400.0 * 1.6);
    walked += std::hypot(pt.x() - prev.x(), pt.y() - prev.y());
    prev = pt;
    if (walked >= step) {
      centres.push_back(pt + QPointF(0, -2 * std::sin(static_cast<double>(centres.size()) * 1.3)));
      walked = 0;
    }
  }
  for (int i = 0; i < segments - 1; ++i) {
    QPointF c = centres[static_cast<std::size_t>(i)];
    double r = r0 * (0.78 + 0.22 * std::sin(3.14159 * (i + 1) / segments));
    if (c.y() > -r0 * 1.8)
      for (double leg : {-0.3, 0.3})
        shaded(p, capsule(c + QPointF(leg * r, r * 0.6), QPointF(c.x() + leg * r - 2, -2), 2.5, 2.0),
               shade(d.pal.body, -0.2), Outline::Thin);
    QPainterPath seg = ellipsePath(c, r * 1.05, r);
    shaded(p, seg, i % 2 ? d.pal.body : shade(d.pal.body, 0.08));
    clippedFill(p, seg, ellipsePath(c + QPointF(r * 0.3, r * 0.9), r, r * 0.45), d.pal.belly);
    if (d.variant == 3)
      shaded(p, hornPath(c + QPointF(0, -r * 0.8), c + QPointF(r * 0.2, -r * 1.5), r * 0.18, r * 0.1), d.pal.second, Outline::Thin);
    else if (d.marking != Marking::None)
      flat(p, ellipsePath(c + QPointF(0, -r * 0.45), r * 0.22, r * 0.18), d.pal.second, Outline::Thin);
  }
  QPointF head = centres.back() + QPointF(-r0 * 0.3, -r0 * 0.2);
  double R = r0 * 1.2;
  for (int s : {-1, 1})
    stroke(p, smoothOpen({head + QPointF(s * R * 0.3, -R * 0.8), head + QPointF(s * R * 0.5 - 3, -R * 1.5)}),
           inkFor(d.pal.body), 1.4);
  shaded(p, ellipsePath(head, R, R * 0.95), d.pal.body);
  drawFace(p, d, head + QPointF(-R * 0.1, 0), R);
}

void drawInsect(QPainter& p, const Design& d) {
  if (d.stages > 1 && d.growth < 0.3 && d.legPairs == 3) {
    drawLarva(p, d);
    return;
  }
  const double g = d.growth;
  const double legLen = 16 + 10 * d.legLength + 6 * g;
  const double ax = 26 + 10 * d.bulk + 8 * g, ay = 18 + 6 * d.bulk + 4 * g;
  const QPointF abdomen(ax * 0.9, -(legLen + ay * 0.9));
  const QPointF thorax(-4, -(legLen + 12));
  const double R = (14 + 5 * d.headSize) * (1.2 - 0.2 * g);
  const QPointF head = thorax + QPointF(-R * 1.3, -R * 0.45);
  QColor legColor = shade(d.pal.body, -0.35);

  if (d.wings || d.legPairs == 3) {
    // Moth wings are broad and patterned, others long and clear.
    for (Side side : {Side::Far, Side::Near}) {
      double lift = side == Side::Far ? -62 : -38;
      QPointF root = thorax + QPointF(4, -8);
      QPointF tip = root + rotated(QPointF(46 + 22 * g, 0), lift);
      if (d.variant % 2 == 0) {
        QPainterPath wing = smoothClosed({root, root + rotated(QPointF(30 + 10 * g, -18), lift), tip,
                                          root + rotated(QPointF(40 + 14 * g, 16), lift)});
        shaded(p, wing, sided(mix(d.pal.second, d.pal.belly, 0.3), side));
        clippedFill(p, wing, ellipsePath(root + (tip - root) * 0.65, 8 + 3 * g, 8 + 3 * g), d.pal.body);
      } else {
        QPainterPath wing = leafPath(root, tip, 10 + 3 * g);
        p.save();
        p.setOpacity(0.7);
        shaded(p, wing, sided(QColor(200, 225, 245), side), Outline::Thin);
        p.restore();
        stroke(p, smoothOpen({root, root + (tip - root) * 0.9}), withAlpha(inkFor(d.pal.body), 120), 0.8);
      }
    }
  }
  auto legs = [&](Side side) {
    double off = side == Side::Far ? 5 : 0;
    for (int i = 0; i < d.legPairs; ++i) {
      double spread = (i - (d.legPairs - 1) / 2.0) * 11;
      QPointF root = thorax + QPointF(spread * 0.4 + off, 6);
      QPointF knee = root + QPointF(spread * 1.2 - 6, -6 - 2 * std::abs(spread) / 10);
      QPointF foot(root.x() + spread * 1.8 - 2 + off, -1);
      shaded(p, tube({root, knee, foot}, {2.8, 2.4, 1.6}), sided(legColor, side), Outline::Thin);
    }
  };
  legs(Side::Far);
  QPainterPath abd = smoothClosed({abdomen + QPointF(-ax, -ay * 0.2), abdomen + QPointF(-ax * 0.4, -ay),
                                   abdomen + QPointF(ax * 0.6, -ay * 0.85), abdomen + QPointF(ax * 1.05, ay * 0.1),
                                   abdomen + QPointF(ax * 0.3, ay), abdomen + QPointF(-ax * 0.6, ay * 0.8)});
  shaded(p, abd, d.pal.body);
  QPainterPath bands;
  for (int i = 0; i < 3; ++i) {
    double x = abdomen.x() - ax * 0.1 + i * ax * 0.35;
    bands.addPath(leafPath(QPointF(x, abdomen.y() - ay * 1.2), QPointF(x + 3, abdomen.y() + ay * 1.2), ax * 0.08));
  }
  clippedFill(p, abd, bands, d.pal.second);
  if (d.tail == Tail::Club || d.tail == Tail::Bolt)
    shaded(p, hornPath(abdomen + QPointF(ax * 0.95, 0), abdomen + QPointF(ax * 1.5, ay * 0.3), 3.5, 2), d.pal.horn);
  QPainterPath chest = ellipsePath(thorax, 15 + 3 * g, 13 + 2 * g);
  shaded(p, chest, shade(d.pal.body, 0.08));
  if (d.back != Back::None && d.back != Back::Mane) {
    std::vector<QPointF> ridge{thorax + QPointF(-4, -12), thorax + QPointF(6, -11)};
    std::vector<QPointF> out{QPointF(-0.3, -1), QPointF(0.3, -1)};
    drawRidge(p, d, ridge, out, 10 + 6 * g);
  }
  legs(Side::Near);
  // Antennae: feathery on moths, clubbed on beetles.
  for (int s : {0, 1}) {
    QPointF root = head + QPointF(-R * 0.2 + s * R * 0.4, -R * 0.8);
    QPointF tip = root + QPointF(-R * 0.4 + s * R * 0.5, -R * 1.3);
    stroke(p, smoothOpen({root, root + QPointF(-2, -R * 0.7), tip}), inkFor(d.pal.body), 1.6);
    shaded(p, ellipsePath(tip, 2.8, 2.8), d.pal.second, Outline::Thin);
  }
  QPainterPath skull = ellipsePath(head, R, R * 0.92);
  shaded(p, skull, d.pal.body);
  if (d.horns != Horns::None || d.legPairs == 4) {
    for (int s : {-1, 1})
      shaded(p, hornPath(head + QPointF(-R * 0.75, R * 0.35 + s * R * 0.12), head + QPointF(-R * 1.3, R * 0.55 + s * R * 0.28),
                         R * 0.12, s * R * 0.12), d.pal.horn, Outline::Thin);
  }
  drawFace(p, d, head + QPointF(-R * 0.15, 0), R * 0.95);
}

}  // namespace artgen
