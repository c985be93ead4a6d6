// Birds, each with the beak, legs and wings of its kind, and a kite of tin.

#include <cmath>
#include <vector>

#include "creature_parts.h"
#include "creature_plans.h"

namespace artgen {

namespace {

void drawToyKite(QPainter& p, const Design& d) {
  const double g = d.growth;
  const double S = 48 + 14 * d.bulk + 10 * g;
  const QPointF c(0, -(S * 2.2));
  QPainterPath kite = roundedPolygon({c + QPointF(0, -S), c + QPointF(S * 0.72, -S * 0.15), c + QPointF(0, S * 1.05),
                                      c + QPointF(-S * 0.72, -S * 0.15)}, 0.06);
  // The tail string with its bows, hanging in a curve to the ground.
  std::vector<QPointF> string{c + QPointF(0, S * 1.05), c + QPointF(S * 0.35, S * 1.5), c + QPointF(S * 0.1, S * 1.9),
                              QPointF(c.x() + S * 0.45, -S * 0.05)};
  stroke(p, smoothOpen(string), QColor(90, 80, 90), 1.4);
  for (int i = 1; i <= 3; ++i) {
    QPointF b = string[static_cast<std::size_t>(i)];
    for (int s : {-1, 1}) shaded(p, leafPath(b, b + QPointF(s * S * 0.2, -S * 0.05), S * 0.07), d.pal.second, Outline::Thin);
  }
  shaded(p, kite, d.pal.body);
  stroke(p, smoothOpen({c + QPointF(0, -S), c + QPointF(0, S * 1.05)}), shade(d.pal.body, -0.4), 1.4);
  stroke(p, smoothOpen({c + QPointF(-S * 0.72, -S * 0.15), c + QPointF(S * 0.72, -S * 0.15)}), shade(d.pal.body, -0.4), 1.4);
  // Rivets along the hammered edges.
  for (double t : {0.25, 0.5, 0.75})
    for (QPointF e : {QPointF(S * 0.72, -S * 0.15), QPointF(-S * 0.72, -S * 0.15)})
      flat(p, ellipsePath(c + QPointF(0, -S) + (c + e - (c + QPointF(0, -S))) * t, 1.6, 1.6), shade(d.pal.body, 0.4), Outline::Thin);
  drawFace(p, d, c + QPointF(0, S * 0.1), S * 0.45);
  drawTypeMotifs(p, d, c + QPointF(S * 0.75, -S * 0.7), c + QPointF(-S * 0.8, -S * 0.6), 13 + 5 * g);
}

}  // namespace

void drawBird(QPainter& p, const Design& d) {
  using A = Anatomy;
  const A a = d.anatomy;
  if (a == A::ToyKite) return drawToyKite(p, d);
  const double g = d.growth;
  const bool upright = a == A::Owl || a == A::Penguin || a == A::Gamecock || a == A::Raptor || a == A::Vulture;
  double legLen = (8 + 10 * d.legLength) * (0.8 + 0.3 * g);
  if (a == A::Heron) legLen = 52 + 16 * d.legLength;
  if (a == A::Gamecock) legLen *= 1.6;
  if (a == A::Penguin || a == A::Owl) legLen = 4;
  double W = (40 + 26 * d.bulk + 12 * g) * (a == A::Goose ? 1.25 : 1.0);
  double H = (36 + 20 * d.stretch + 10 * g) * (upright ? 1.3 : 1.0);
  if (upright) W *= 0.78;
  const QPointF bc(4, -(legLen + H * 0.48));
  double R = (13 + 8 * d.headSize) * (1.3 - 0.35 * g);
  if (a == A::Owl) R *= 1.45;
  if (a == A::Vulture) R *= 0.75;
  auto at = [&](double x, double y) { return bc + QPointF(x * W, y * H); };
  // Long-necked birds hold the head high on a curved neck.
  const bool longNeck = a == A::Heron || a == A::Goose || a == A::Vulture;
  QPointF head = upright ? bc + QPointF(-W * 0.08, -H * 0.5 - R * 0.55) : bc + QPointF(-W * 0.4, -H * 0.42 - R * 0.45);
  if (longNeck) head = bc + QPointF(-W * 0.5, -H * (a == A::Vulture ? 0.55 : 1.05) - R);
  if (a == A::Owl) head = bc + QPointF(0, -H * 0.48 - R * 0.55);
  const QColor body = d.pal.body;
  const QColor wingC = mix(body, d.pal.second, 0.5);

  if (d.wings) drawWing(p, d, at(0.05, -0.35), 60 + 30 * g, -40 - 20 * g, Side::Far, WingKind::Feathered);
  // Tail feathers: forked on kites, fanned on others, sickles on a gamecock.
  const int feathers = 3 + static_cast<int>(std::lround(2 * g));
  for (int i = 0; i < feathers; ++i) {
    double t = static_cast<double>(i) / std::max(1, feathers - 1);
    // An upright bird's tail slants down behind it but stays off the ground.
    QPointF root = upright ? at(0.25, 0.2) : at(0.42, 0.0);
    double ang = upright ? 10 + 30 * t : -30 + 45 * t;
    double len = W * (0.45 + 0.2 * g);
    if (a == A::Raptor) len *= (i == 0 || i == feathers - 1) ? 1.25 : 0.9;
    if (a == A::Corvid) len *= 1.15;
    if (a == A::Penguin || a == A::Owl) len *= 0.45;
    if (a == A::Gamecock) {
      ang = -80 + 50 * t;
      len = W * (0.8 + 0.5 * g) * (1.0 - 0.25 * t);
      root = at(0.35, -0.1);
      QPointF tip = root + rotated(QPointF(len, 0), ang);
      stroke(p, smoothOpen({root, root + rotated(QPointF(len * 0.6, 0), ang - 25), tip + QPointF(len * 0.15, len * 0.3)}),
             inkFor(d.pal.second), 6.5);
      stroke(p, smoothOpen({root, root + rotated(QPointF(len * 0.6, 0), ang - 25), tip + QPointF(len * 0.15, len * 0.3)}),
             i % 2 ? d.pal.second : shade(d.pal.second, -0.2), 4.5);
      continue;
    }
    shaded(p, leafPath(root, root + rotated(QPointF(len, 0), ang), W * 0.07), i % 2 ? d.pal.second : shade(d.pal.second, -0.15));
  }
  // Legs: long stilts on a heron (one tucked up), short and webbed on geese.
  QColor legColor = a == A::Goose || a == A::Penguin ? QColor(240, 150, 50) : mix(d.pal.accent, QColor(230, 160, 60), 0.5);
  for (double x : {0.1, -0.1}) {
    if (a == A::Heron && x < 0) {
      QPointF hip = at(x, 0.35);
      QPainterPath tucked = smoothOpen({hip, hip + QPointF(10, legLen * 0.35), hip + QPointF(-2, legLen * 0.5)});
      inkedStroke(p, tucked, legColor, 2.0, 3.4);
      continue;
    }
    QPointF hip = at(x, 0.38), foot(bc.x() + x * W - 2, -2);
    double w = a == A::Heron ? 2.8 : 3.8;
    inkedStroke(p, smoothOpen({hip, QPointF(hip.x() + 2, (hip.y() + foot.y()) / 2), foot}), legColor, w, w + 1.4);
    if (a == A::Goose || a == A::Penguin) {
      shaded(p, smoothClosed({foot + QPointF(2, -1), foot + QPointF(-9, 0), foot + QPointF(-8, 2), foot + QPointF(2, 2)}), legColor,
             Outline::Thin);
    } else {
      for (double toe : {-7.0, -3.0, 4.0}) {
        inkedStroke(p, smoothOpen({foot, foot + QPointF(toe, 1.5)}), legColor, 1.4, 2.6);
      }
    }
  }
  QPainterPath torso = upright ? smoothClosed({at(-0.45, -0.2), at(-0.25, -0.5), at(0.2, -0.5), at(0.48, -0.05), at(0.4, 0.35),
                                               at(0.0, 0.52), at(-0.4, 0.35)})
                               : smoothClosed({at(-0.5, -0.2), at(-0.3, -0.5), at(0.1, -0.48), at(0.5, -0.1), at(0.4, 0.3),
                                               at(0.0, 0.5), at(-0.38, 0.34)});
  if (longNeck) {
    std::vector<QPointF> neck{at(-0.35, -0.2), at(-0.55, -0.5), head + QPointF(R * 0.4, R * 1.2), head + QPointF(R * 0.2, R * 0.3)};
    QColor neckC = a == A::Vulture ? mix(QColor(236, 160, 160), body, 0.3) : body;
    shaded(p, tube(neck, {R * 0.75, R * 0.5, R * 0.42, R * 0.45}), neckC);
  }
  shaded(p, torso, body);
  QColor bellyC = a == A::Penguin ? QColor(248, 248, 244) : d.pal.belly;
  clippedFill(p, torso, ellipsePath(upright ? at(-0.2, 0.15) : at(-0.3, 0.25), W * (a == A::Penguin ? 0.42 : 0.3), H * 0.38), bellyC);
  if (a == A::Vulture || d.feature == Feature::BaldHead)
    shaded(p, ellipsePath(at(-0.3, -0.45), W * 0.35, H * 0.16), shade(d.pal.second, 0.2), Outline::Thin);
  // The folded near wing, or a flipper.
  if (a == A::Penguin) {
    shaded(p, leafPath(at(0.15, -0.3), at(0.45, 0.35), W * 0.1), shade(body, -0.15));
  } else if (d.wings) {
    drawWing(p, d, at(0.0, -0.3), 64 + 34 * g, -18 - 22 * g, Side::Near, WingKind::Feathered);
  } else {
    QPainterPath wing = upright ? smoothClosed({at(0.0, -0.35), at(0.3, -0.3), at(0.5, 0.1), at(0.45, 0.5), at(0.15, 0.2)})
                                : smoothClosed({at(-0.18, -0.3), at(0.2, -0.38), at(0.62, -0.05), at(0.75, 0.22), at(0.3, 0.18),
                                                at(-0.1, 0.05)});
    shaded(p, wing, wingC);
    for (double t : {0.35, 0.6})
      stroke(p, smoothOpen({wing.pointAtPercent(t * 0.3), wing.pointAtPercent(0.5 + t * 0.2)}), withAlpha(inkFor(wingC), 140), 0.9);
  }
  // Crests and combs; some songbird families wear a crest, on every stage.
  if (a == A::Songbird && d.variant % 2 == 0) {
    for (int i = 0; i < 2 + static_cast<int>(g * 2); ++i) {
      QPointF root = head + QPointF(R * 0.1, -R * 0.75);
      shaded(p, leafPath(root, root + rotated(QPointF(0, -R * (0.8 + 0.2 * i)), 35 + i * 20), R * 0.15), d.pal.second);
    }
  }
  if (a == A::Owl)
    for (int s : {-1, 1})
      shaded(p, hornPath(head + QPointF(s * R * 0.6, -R * 0.6), head + QPointF(s * R * 0.95, -R * 1.35), R * 0.22, 0), body);
  if (a == A::Gamecock || d.feature == Feature::Comb) {
    QPainterPath comb;
    std::vector<QPointF> pts{head + QPointF(-R * 0.7, -R * 0.7)};
    for (int i = 0; i < 4; ++i) {
      pts.push_back(head + QPointF(-R * 0.6 + i * R * 0.4, -R * 1.55 + (i % 2) * R * 0.1));
      pts.push_back(head + QPointF(-R * 0.4 + i * R * 0.4, -R * 0.95));
    }
    pts.push_back(head + QPointF(R * 0.9, -R * 0.6));
    shaded(p, smoothClosed(pts), QColor(220, 50, 50));
  }
  QPainterPath skull = ellipsePath(head, R, R * 0.95);
  QColor headC = a == A::Vulture ? QColor(236, 160, 160) : body;
  shaded(p, skull, headC);
  if (a == A::Owl) {
    // The flat face: a pale disc with both eyes forward.
    for (int s : {-1, 1}) flat(p, ellipsePath(head + QPointF(s * R * 0.4, R * 0.05), R * 0.45, R * 0.5), mix(d.pal.belly, body, 0.2), Outline::Thin);
    for (int s : {-1, 1}) eye(p, head + QPointF(s * R * 0.4, 0), R * 0.3, d.eyes, QColor(240, 180, 40), {0, 0.05});
    QPainterPath beak;
    beak.moveTo(head + QPointF(-R * 0.12, R * 0.3));
    beak.lineTo(head + QPointF(R * 0.12, R * 0.3));
    beak.lineTo(head + QPointF(0, R * 0.62));
    beak.closeSubpath();
    shaded(p, beak, QColor(230, 170, 60), Outline::Thin);
  } else {
    QPointF base = head + QPointF(-R * 0.82, R * 0.15);
    QColor beakC = a == A::Goose ? QColor(240, 150, 50) : (d.pal.accent.lightness() < 120 ? QColor(240, 180, 60) : d.pal.accent);
    QPainterPath bill;
    if (a == A::Raptor || a == A::Vulture) {
      bill.moveTo(base + QPointF(0, -R * 0.3));
      bill.cubicTo(base + QPointF(-R * 0.5, -R * 0.38), base + QPointF(-R * 0.8, -R * 0.05), base + QPointF(-R * 0.6, R * 0.35));
      bill.quadTo(base + QPointF(-R * 0.4, R * 0.1), base + QPointF(0, R * 0.25));
    } else if (a == A::Heron) {
      bill.moveTo(base + QPointF(0, -R * 0.2));
      bill.lineTo(base + QPointF(-R * 2.0, R * 0.15));
      bill.lineTo(base + QPointF(0, R * 0.22));
    } else if (a == A::Goose) {
      bill = roundedPolygon({base + QPointF(0.1 * R, -R * 0.3), base + QPointF(-R * 0.95, -R * 0.05), base + QPointF(-R * 0.95, R * 0.2),
                             base + QPointF(0.1 * R, R * 0.3)}, 0.3);
    } else if (a == A::Corvid) {
      bill.moveTo(base + QPointF(0, -R * 0.3));
      bill.quadTo(base + QPointF(-R * 0.7, -R * 0.25), base + QPointF(-R * 1.15, R * 0.08));
      bill.quadTo(base + QPointF(-R * 0.6, R * 0.3), base + QPointF(0, R * 0.28));
    } else {
      bill.moveTo(base + QPointF(0.1 * R, -R * 0.28));
      bill.quadTo(base + QPointF(-R * 0.4, -R * 0.1), base + QPointF(-R * 0.55, R * 0.08));
      bill.quadTo(base + QPointF(-R * 0.3, R * 0.3), base + QPointF(0.1 * R, R * 0.28));
    }
    bill.closeSubpath();
    shaded(p, bill, a == A::Corvid ? QColor(70, 64, 76) : beakC);
    if (a == A::Gamecock)
      shaded(p, ellipsePath(base + QPointF(R * 0.1, R * 0.55), R * 0.18, R * 0.3), QColor(220, 50, 50), Outline::Thin);
    double er = R * 0.27 * eyeScale(d);
    eye(p, head + QPointF(-R * 0.25, -R * 0.12), er, a == A::Raptor ? EyeLook::Sharp : d.eyes, d.pal.iris, {-0.2, 0.0});
  }
  // An owl's broad head fills the place beside its shoulder: its motif goes beside the head.
  drawTypeMotifs(p, d, a == A::Owl ? head + QPointF(R * 1.5, -R * 0.2) : at(0.55, -0.85), head + QPointF(R * 0.6, -R * 1.6),
                 12 + 6 * g);
}

}  // namespace artgen
