// Birds, each with the beak, legs and wings of its kind, and a kite of tin.

#include <QRadialGradient>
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


// A raptor's bill, hooked down at the tip, from where it leaves the face;
// k is about the head's radius.
QPainterPath hookedBill(QPointF base, double k) {
  QPainterPath bill;
  bill.moveTo(base + QPointF(0.15 * k, -k * 0.34));
  bill.cubicTo(base + QPointF(-k * 0.45, -k * 0.46), base + QPointF(-k * 0.92, -k * 0.12), base + QPointF(-k * 0.7, k * 0.46));
  bill.quadTo(base + QPointF(-k * 0.55, k * 0.14), base + QPointF(-k * 0.28, k * 0.2));
  bill.lineTo(base + QPointF(0.15 * k, k * 0.24));
  bill.closeSubpath();
  return bill;
}

void drawBill(QPainter& p, QPointF base, double k, const QColor& bill, const QColor& cere) {
  shaded(p, hookedBill(base, k), bill, Outline::Thin);
  // The bare wax at the root of a raptor's bill.
  shaded(p, ellipsePath(base + QPointF(k * 0.02, -k * 0.06), k * 0.2, k * 0.32), cere, Outline::Thin);
}

// A spread wing from the shoulder along `ang` degrees: broad with splayed
// finger feathers at its end for a soaring bird, or, with no fingers, narrow
// and pointed.
void spreadWing(QPainter& p, QPointF sh, double ang, double len, double chord, int fingers, const QColor& c,
                const QColor& tip) {
  auto w = [&](double x, double y) { return sh + rotated(QPointF(x * len, y * chord), ang); };
  for (int i = 0; i < fingers; ++i) {
    double t = fingers > 1 ? static_cast<double>(i) / (fingers - 1) : 0.5;
    QPointF root = w(0.7, -0.38 + 0.78 * t);
    QPointF end = root + rotated(QPointF(len * (0.38 - 0.12 * t), 0), ang - 12 + 34 * t);
    shaded(p, leafPath(root, end, chord * 0.1), i % 2 ? tip : shade(tip, -0.15), Outline::Thin);
  }
  QPainterPath wing = fingers > 0
                          ? smoothClosed({w(-0.05, -0.4), w(0.3, -0.56), w(0.62, -0.52), w(0.8, -0.4), w(0.84, 0.3),
                                          w(0.62, 0.56), w(0.42, 0.48), w(0.22, 0.6), w(0.02, 0.45)})
                          : smoothClosed({w(-0.05, -0.4), w(0.35, -0.5), w(0.72, -0.3), w(1.0, -0.04), w(0.62, 0.22),
                                          w(0.3, 0.46), w(0.02, 0.45)});
  shaded(p, wing, c);
  // A paler band of coverts along the leading edge, and the flight feathers behind it.
  p.save();
  p.setClipPath(wing, Qt::IntersectClip);
  flat(p, tube({w(-0.05, -0.4), w(0.35, -0.48), w(0.75, -0.36)}, {chord * 0.3, chord * 0.28, chord * 0.16}), shade(c, 0.22),
       Outline::None);
  for (double x = 0.12; x < (fingers > 0 ? 0.8 : 0.72); x += 0.11)
    stroke(p, smoothOpen({w(x, -0.12), w(x + 0.05, 0.6)}), withAlpha(inkFor(c), 120), 0.9);
  p.restore();
}

// Three toes gripping or spread, each with a dark hooked claw.
void talons(QPainter& p, QPointF foot, double s, const QColor& skin, double turnDeg) {
  for (double a : {150.0, 115.0, 60.0, -20.0}) {
    QPointF toe = foot + rotated(QPointF(s, 0), a + turnDeg);
    inkedStroke(p, smoothOpen({foot, toe}), skin, s * 0.28, s * 0.28 + 1.3);
    shaded(p, hornPath(toe, toe + rotated(QPointF(s * 0.55, 0), a + turnDeg + 70), s * 0.14, s * 0.12), QColor(40, 36, 44),
           Outline::None);
  }
}

// Chevron bars across a breast, one V at each of `at`, clipped to the torso.
void breastChevrons(QPainter& p, const QPainterPath& torso, const std::vector<QPointF>& at, QPointF arm,
                    const QColor& c) {
  QPainterPath marks;
  for (QPointF m : at) {
    marks.moveTo(m + QPointF(-arm.x(), -arm.y()));
    marks.lineTo(m);
    marks.lineTo(m + QPointF(arm.x(), -arm.y()));
  }
  p.save();
  p.setClipPath(torso, Qt::IntersectClip);
  stroke(p, marks, c, 1.3);
  p.restore();
}

// Storm Kite: soaring, both broad fingered wings raised, the forked tail
// spread and the talons hanging ready to drop.
void drawStormKite(QPainter& p, const Design& d) {
  const double W = 70 + 14 * d.bulk, H = 26 + 6 * d.stretch;
  const QPointF bc(0, -80);
  auto at = [&](double x, double y) { return bc + QPointF(x * W, y * H); };
  const QColor body = d.pal.body;
  const QColor wingC = shade(mix(body, d.pal.second, 0.55), -0.18);
  const QColor tipC = shade(wingC, -0.4);
  const double span = 96 + 20 * d.legLength;
  spreadWing(p, at(0.1, -0.3), -60, span * 0.82, 34, 5, sided(wingC, Side::Far), sided(tipC, Side::Far));
  // The deep fork of the tail.
  const QPointF tr = at(0.38, -0.02);
  const double L = W * 0.78;
  QPainterPath tail = roundedPolygon({tr + QPointF(0, -H * 0.25), tr + QPointF(L, -H * 0.62), tr + QPointF(L * 0.58, H * 0.1),
                                      tr + QPointF(L * 1.02, H * 0.85), tr + QPointF(0, H * 0.28)}, 0.1);
  const QColor tailC = shade(d.pal.second, -0.05);
  shaded(p, tail, tailC);
  for (double t : {0.35, 0.65})
    stroke(p, smoothOpen({tr, tr + QPointF(L * 0.8, H * (-0.5 + 1.2 * t))}), withAlpha(inkFor(tailC), 110), 0.9);
  // Legs hang forward beneath the body, feathered to the ankle.
  const QColor skin(240, 196, 60);
  for (int s : {0, 1}) {
    QPointF hip = at(-0.08 + 0.16 * s, 0.3), ankle = hip + QPointF(-10 - 4 * s, 18), foot = ankle + QPointF(-4, 8);
    shaded(p, capsule(hip, ankle, 7.5, 4.5), s == 0 ? sided(body, Side::Far) : body, Outline::Thin);
    inkedStroke(p, smoothOpen({ankle, foot}), skin, 3.4, 4.8);
    talons(p, foot, 6.5, skin, 10);
  }
  QPainterPath torso = smoothClosed({at(-0.56, -0.08), at(-0.35, -0.48), at(0.08, -0.5), at(0.45, -0.18), at(0.5, 0.12),
                                     at(0.1, 0.46), at(-0.36, 0.42)});
  shaded(p, torso, body);
  clippedFill(p, torso, ellipsePath(at(-0.25, 0.4), W * 0.42, H * 0.5), d.pal.belly);
  // Streaks down the breast.
  QPainterPath streaks;
  for (int i = 0; i < 6; ++i) {
    QPointF c = at(-0.42 + i * 0.1, 0.12 + 0.12 * (i % 2));
    streaks.addPath(leafPath(c, c + QPointF(2, 6), 1.2));
  }
  clippedFill(p, torso, streaks, shade(body, -0.35));
  spreadWing(p, at(-0.12, -0.35), -108, span, 38, 5, wingC, tipC);
  const double R = 13 + 3 * d.headSize;
  const QPointF head = at(-0.66, -0.5);
  QPainterPath skull = ellipsePath(head, R * 1.05, R * 0.9);
  shaded(p, skull, mix(body, d.pal.belly, 0.45));
  drawBill(p, head + QPointF(-R * 0.88, R * 0.08), R * 1.05, QColor(66, 66, 80), skin);
  eye(p, head + QPointF(-R * 0.3, -R * 0.1), R * 0.3, EyeLook::Sharp, QColor(236, 176, 40), {-0.25, 0.0});
  // The overhanging brow that gives a hawk its glare.
  shaded(p, leafPath(head + QPointF(-R * 0.75, -R * 0.42), head + QPointF(R * 0.2, -R * 0.5), R * 0.14), shade(body, -0.2),
         Outline::Thin);
  drawTypeMotifs(p, d, at(-1.0, -1.7), at(0.95, 1.25), 14);
}

// Tin Falcon: upright on the chapel bell it kept time for, long pointed
// wings folded past the tail, a dark hood and the moustache under its eye.
void drawTinFalcon(QPainter& p, const Design& d) {
  const QColor tin = d.pal.body;
  const QColor dark = shade(mix(tin, QColor(40, 44, 56), 0.55), -0.2);
  const double BW = 30, BH = 44;
  const QPointF bt(4, -BH);
  const double H = 62 + 10 * d.stretch, W = 34 + 8 * d.bulk;
  const QPointF bc(8, -BH - 4 - H * 0.5);
  auto at = [&](double x, double y) { return bc + QPointF(x * W, y * H); };
  // Tail and far wing tip hang behind the bell.
  QPainterPath tail = roundedPolygon({at(0.2, 0.3), at(0.5, 0.25), at(0.95, 1.05), at(0.78, 1.12)}, 0.15);
  shaded(p, tail, shade(tin, -0.1));
  for (int i = 1; i < 4; ++i) {
    QPointF u = at(0.27 + 0.05 * i, 0.36 + 0.18 * i), v = u + (at(0.5, 0.25) - at(0.2, 0.3)) * 0.85;
    stroke(p, smoothOpen({u, v}), shade(tin, -0.45), 1.6);  // tail bars
  }
  // The far wing raised high, long and pointed, as it rings out its balance.
  spreadWing(p, at(0.2, -0.32), -58, H * 1.05, W * 0.55, 0, sided(shade(tin, -0.15), Side::Far), shade(tin, -0.4));
  // The bell: bronze, flared at the lip, its clapper showing.
  const QColor bronze(200, 150, 66);
  QPainterPath bell = smoothClosed({bt + QPointF(-BW * 0.38, 2), bt + QPointF(-BW * 0.48, BH * 0.42), bt + QPointF(-BW * 0.66, BH * 0.8),
                                    bt + QPointF(-BW * 0.98, BH * 0.96), bt + QPointF(0, BH * 1.0), bt + QPointF(BW * 0.98, BH * 0.96),
                                    bt + QPointF(BW * 0.66, BH * 0.8), bt + QPointF(BW * 0.48, BH * 0.42),
                                    bt + QPointF(BW * 0.38, 2), bt + QPointF(0, -3)});
  shaded(p, ellipsePath(bt + QPointF(0, BH - 1), 6, 4), shade(bronze, -0.3), Outline::Thin);
  shaded(p, bell, bronze);
  stroke(p, smoothOpen({bt + QPointF(-BW * 0.8, BH * 0.84), bt + QPointF(0, BH * 0.9), bt + QPointF(BW * 0.8, BH * 0.84)}),
         shade(bronze, -0.4), 1.5);
  gloss(p, bell.boundingRect(), 0.8);
  // Yellow feet gripping the crown of the bell.
  const QColor skin(240, 196, 60);
  for (double x : {-6.0, 6.0}) {
    QPointF ankle(bc.x() + x * 0.8 - 2, bt.y() - 9), foot(bc.x() + x - 2, bt.y() - 1);
    inkedStroke(p, smoothOpen({ankle, foot}), skin, 3.4, 4.8);
    talons(p, foot, 5.0, skin, 0);
  }
  QPainterPath torso = smoothClosed({at(-0.48, -0.3), at(-0.18, -0.5), at(0.3, -0.42), at(0.5, 0.0), at(0.34, 0.42), at(0.0, 0.54),
                                     at(-0.42, 0.3)});
  shaded(p, torso, tin);
  clippedFill(p, torso, ellipsePath(at(-0.28, 0.1), W * 0.4, H * 0.46), d.pal.belly);
  // Bars across the breast.
  std::vector<QPointF> bars;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 3; ++col) bars.push_back(at(-0.5 + col * 0.2 + (row % 2) * 0.1, -0.1 + row * 0.14));
  breastChevrons(p, torso, bars, QPointF(3, 1.5), shade(tin, -0.4));
  // The near wing, folded: long and pointed, its tip crossing the tail, riveted along the edge.
  QPainterPath wing = smoothClosed({at(-0.12, -0.42), at(0.32, -0.36), at(0.55, 0.15), at(0.7, 1.02), at(0.22, 0.42),
                                    at(-0.06, 0.02)});
  const QColor wingC = shade(tin, -0.12);
  shaded(p, wing, wingC);
  p.save();
  p.setClipPath(wing, Qt::IntersectClip);
  for (double t : {0.0, 0.18, 0.36})
    stroke(p, smoothOpen({at(0.02 + t * 0.4, -0.1 + t), at(0.6, 0.6 + t * 0.5)}), shade(wingC, -0.4), 0.9);
  stroke(p, smoothOpen({at(0.0, -0.3), at(0.3, 0.0), at(0.5, 0.55)}), QColor(255, 255, 255, 150), 2.2);  // the tin's shine
  p.restore();
  for (double t : {0.15, 0.35, 0.55, 0.75})
    flat(p, ellipsePath(wing.pointAtPercent(t * 0.5), 1.5, 1.5), shade(tin, 0.45), Outline::Thin);
  const double R = 12 + 3 * d.headSize;
  const QPointF head = at(-0.12, -0.52) + QPointF(0, -R * 0.55);
  QPainterPath skull = ellipsePath(head, R, R * 0.92);
  shaded(p, skull, mix(d.pal.belly, tin, 0.3));
  // The hood over crown and nape, and the moustache dropping from the eye.
  clippedFill(p, skull, ellipsePath(head + QPointF(R * 0.25, -R * 0.55), R * 1.15, R * 0.72), dark);
  clippedFill(p, skull, ellipsePath(head + QPointF(R * 0.95, R * 0.1), R * 0.45, R * 0.9), dark);
  QPainterPath moustache = leafPath(head + QPointF(-R * 0.28, -R * 0.1), head + QPointF(-R * 0.12, R * 1.12), R * 0.24);
  flat(p, moustache, dark, Outline::Thin);
  drawBill(p, head + QPointF(-R * 0.85, R * 0.12), R, QColor(70, 76, 96), skin);
  flat(p, ellipsePath(head + QPointF(-R * 0.3, -R * 0.12), R * 0.36, R * 0.38), skin, Outline::Thin);
  eye(p, head + QPointF(-R * 0.3, -R * 0.12), R * 0.28, EyeLook::Sharp, QColor(60, 36, 24), {-0.2, 0.0});
  drawTypeMotifs(p, d, at(-0.9, -0.2), at(1.2, -0.6), 14);
}

// Rooks and ravens: black all over, long legs, a heavy bill; the type shows
// in the glow along the feather edges. A rook carries a stolen coal in its
// bare-faced bill; a raven stands on a charred stump, wings half raised,
// its shaggy throat towards the smoke.
void drawCorvid(QPainter& p, const Design& d) {
  const bool raven = d.growth > 0.5;
  const QColor black = mix(QColor(34, 30, 42), d.pal.body, 0.1);
  const QColor glow = shade(d.pal.body, 0.3);
  const double W = (raven ? 84 : 60) + 10 * d.bulk, H = (raven ? 46 : 40) + 6 * d.stretch;
  const double legLen = raven ? 18 : 22;
  const double perch = raven ? 30 : 0;
  const QPointF bc(4, -(perch + legLen + H * 0.46));
  auto at = [&](double x, double y) { return bc + QPointF(x * W, y * H); };
  if (raven) {
    // The charred stump, embers glowing in its cracks.
    QPainterPath stump = roundedPolygon({QPointF(-26, 0), QPointF(-20, -perch), QPointF(-4, -perch - 4), QPointF(14, -perch + 1),
                                         QPointF(30, -perch - 3), QPointF(34, 0)}, 0.15);
    shaded(p, stump, QColor(72, 58, 52));
    for (double x : {-12.0, 6.0, 22.0})
      stroke(p, smoothOpen({QPointF(x, -perch + 4), QPointF(x + 3, -perch * 0.55), QPointF(x - 1, -6)}), glow, 1.6);
    spreadWing(p, at(0.1, -0.35), -58, W * 0.95, 30, 4, sided(shade(black, 0.08), Side::Far), sided(black, Side::Far));
  }
  // A wedge tail on a raven, a rounded one on a rook.
  QPainterPath tail = raven ? roundedPolygon({at(0.38, -0.22), at(0.88, -0.18), at(1.12, 0.12), at(0.88, 0.38), at(0.38, 0.18)}, 0.1)
                            : roundedPolygon({at(0.36, -0.2), at(0.78, -0.02), at(0.8, 0.26), at(0.36, 0.2)}, 0.3);
  shaded(p, tail, shade(black, 0.05));
  stroke(p, smoothOpen({at(0.45, 0.0), at(raven ? 1.05 : 0.76, raven ? 0.06 : 0.12)}), withAlpha(glow, 150), 1.0);
  const QColor legC(48, 44, 52);
  for (double x : {0.12, -0.1}) {
    // A rook strides, one foot ahead of the other.
    QPointF hip = at(x, 0.3), foot(bc.x() + x * W * (raven ? 1.0 : 1.8), -perch - 1);
    if (!raven) {
      // A rook's feathered thighs.
      shaded(p, ellipsePath(hip + QPointF(0, 5), 7, 9), x > 0 ? sided(black, Side::Far) : black, Outline::Thin);
    }
    inkedStroke(p, smoothOpen({hip + QPointF(0, 8), foot}), legC, 2.8, 4.0);
    for (double toe : {-8.0, -4.0, 5.0}) inkedStroke(p, smoothOpen({foot, foot + QPointF(toe, 1.5)}), legC, 1.4, 2.4);
  }
  QPainterPath torso = smoothClosed({at(-0.5, -0.15), at(-0.3, -0.5), at(0.1, -0.48), at(0.46, -0.18), at(0.42, 0.26), at(0.0, 0.5),
                                     at(-0.38, 0.36)});
  shaded(p, torso, black);
  // A sheen over the back.
  clippedFill(p, torso, ellipsePath(at(-0.05, -0.5), W * 0.4, H * 0.2), withAlpha(mix(QColor(120, 110, 170), glow, 0.3), 90));
  // The folded wing, each flight feather edged with the glow.
  const double reach = raven ? 0.9 : 0.72;
  QPainterPath wing = smoothClosed({at(-0.22, -0.32), at(0.2, -0.4), at(0.55, -0.12), at(reach, 0.12), at(0.35, 0.3), at(-0.12, 0.12)});
  shaded(p, wing, shade(black, 0.06));
  p.save();
  p.setClipPath(wing, Qt::IntersectClip);
  for (int i = 0; i < 4; ++i) {
    double t = i / 3.0;
    stroke(p, smoothOpen({at(-0.05 + 0.12 * t, 0.0 + 0.08 * t), at(0.3 + 0.1 * t, 0.06 + 0.06 * t), at(reach + 0.05, 0.0 + 0.1 * t)}),
           glow, 1.3);
  }
  p.restore();
  const double R = (raven ? 17 : 14) + 3 * d.headSize;
  const QPointF head = at(-0.56, -0.56);
  if (raven) {
    // The shaggy hackles of the throat.
    for (int i = 0; i < 5; ++i) {
      QPointF root = head + QPointF(-R * 0.5 + i * R * 0.28, R * 0.55);
      shaded(p, leafPath(root, root + QPointF(-R * 0.12, R * (0.7 - 0.06 * i)), R * 0.16), black, Outline::Thin);
    }
  }
  QPainterPath skull = raven ? smoothClosed({head + QPointF(-R * 0.95, 0), head + QPointF(-R * 0.6, -R * 0.8), head + QPointF(R * 0.4, -R * 0.85),
                                             head + QPointF(R * 1.0, -R * 0.1), head + QPointF(R * 0.6, R * 0.75), head + QPointF(-R * 0.6, R * 0.7)})
                             : smoothClosed({head + QPointF(-R * 0.95, 0), head + QPointF(-R * 0.4, -R * 0.95), head + QPointF(R * 0.1, -R * 1.05),
                                             head + QPointF(R * 0.9, -R * 0.2), head + QPointF(R * 0.6, R * 0.75), head + QPointF(-R * 0.6, R * 0.75)});
  shaded(p, skull, black);
  const QPointF base = head + QPointF(-R * 0.8, R * 0.05);
  if (!raven)  // the bare grey face of a rook
    clippedFill(p, skull, ellipsePath(base + QPointF(R * 0.1, R * 0.15), R * 0.45, R * 0.55), QColor(196, 190, 196));
  const double bl = raven ? R * 1.55 : R * 1.3, bd = raven ? R * 0.42 : R * 0.32;
  QPainterPath bill;
  bill.moveTo(base + QPointF(R * 0.1, -bd));
  bill.quadTo(base + QPointF(-bl * 0.55, -bd * 1.1), base + QPointF(-bl, bd * 0.35));
  bill.quadTo(base + QPointF(-bl * 0.5, bd * 0.75), base + QPointF(R * 0.1, bd * 0.9));
  bill.closeSubpath();
  shaded(p, bill, raven ? QColor(52, 48, 58) : QColor(78, 74, 84), Outline::Thin);
  stroke(p, smoothOpen({base + QPointF(0, bd * 0.2), base + QPointF(-bl * 0.85, bd * 0.3)}), QColor(20, 18, 24), 0.9);
  eye(p, head + QPointF(-R * 0.2, -R * 0.2), R * 0.22, raven ? EyeLook::Sharp : EyeLook::Round, QColor(60, 40, 30), {-0.2, 0.0});
  const QPointF tip = base + QPointF(-bl, bd * 0.4);
  if (!raven) {
    // The coal it stole, glowing.
    QRadialGradient g(tip + QPointF(-2, 0), R * 0.6);
    g.setColorAt(0, QColor(255, 236, 150));
    g.setColorAt(0.5, QColor(250, 130, 40));
    g.setColorAt(1, QColor(160, 40, 20));
    p.setPen(QPen(QColor(90, 30, 20), 1.0));
    p.setBrush(g);
    p.drawEllipse(tip + QPointF(-R * 0.15, R * 0.25), R * 0.42, R * 0.34);
  } else {
    // Puffs of the smoke it eats, drifting to its bill.
    for (int i = 0; i < 3; ++i)
      flat(p, ellipsePath(tip + QPointF(-R * (0.5 + 0.55 * i), R * (0.5 + 0.45 * i)), R * (0.28 + 0.1 * i), R * (0.24 + 0.08 * i)),
           QColor(170, 166, 172, 190), Outline::Thin);
  }
  drawTypeMotifs(p, d, raven ? at(-0.95, -1.55) : at(-0.2, -1.45), at(0.9, -0.9), 13 + 4 * d.growth);
}

// A goose: a heavy boat of a body low on webbed feet, a short cocked tail,
// and the long neck stretched up to honk.
void drawGoose(QPainter& p, const Design& d) {
  const QColor body = d.pal.body;
  const QColor neckC = shade(mix(body, QColor(60, 56, 60), 0.55), -0.1);
  const double W = 82 + 14 * d.bulk, H = 40 + 8 * d.stretch, legLen = 16;
  const QPointF bc(14, -(legLen + H * 0.48));
  auto at = [&](double x, double y) { return bc + QPointF(x * W, y * H); };
  const QColor orange(240, 146, 48);
  shaded(p, roundedPolygon({at(0.38, -0.2), at(0.68, -0.5), at(0.62, 0.0), at(0.4, 0.12)}, 0.2), shade(body, -0.25));
  for (double x : {0.12, -0.1}) {
    QPointF hip = at(x, 0.3), foot(bc.x() + x * W - 2, -2);
    inkedStroke(p, smoothOpen({hip, foot}), orange, 3.6, 5.0);
    shaded(p, smoothClosed({foot + QPointF(2, -1), foot + QPointF(-11, -1), foot + QPointF(-12, 2), foot + QPointF(2, 2)}), orange,
           Outline::Thin);
  }
  QPainterPath torso = smoothClosed({at(-0.46, -0.02), at(-0.3, -0.4), at(0.1, -0.48), at(0.5, -0.36), at(0.62, -0.16), at(0.44, 0.22),
                                     at(0.0, 0.5), at(-0.36, 0.38)});
  shaded(p, torso, body);
  clippedFill(p, torso, ellipsePath(at(-0.1, 0.55), W * 0.5, H * 0.3), d.pal.belly);
  // The folded wing in rows of scalloped feathers.
  QPainterPath wing = smoothClosed({at(-0.25, -0.3), at(0.2, -0.42), at(0.58, -0.26), at(0.66, -0.08), at(0.25, 0.16), at(-0.15, 0.06)});
  const QColor wingC = shade(mix(body, d.pal.second, 0.35), -0.15);
  shaded(p, wing, wingC);
  p.save();
  p.setClipPath(wing, Qt::IntersectClip);
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 4; ++col) {
      QPointF c = at(-0.1 + col * 0.18 + row * 0.06, -0.25 + row * 0.13);
      stroke(p, smoothOpen({c + QPointF(-6, -2), c + QPointF(0, 3), c + QPointF(7, -1)}), withAlpha(inkFor(wingC), 130), 0.9);
    }
  p.restore();
  const double R = 12 + 3 * d.headSize;
  const QPointF head = bc + QPointF(-W * 0.62, -H * 1.7 - R);
  std::vector<QPointF> neck{at(-0.32, -0.15), at(-0.5, -0.6), head + QPointF(R * 0.9, R * 2.0), head + QPointF(R * 0.3, R * 0.4)};
  shaded(p, tube(neck, {R * 0.95, R * 0.62, R * 0.5, R * 0.55}), neckC);
  // Its down crackles: small sparks off the breast.
  for (int i = 0; i < 3; ++i) {
    QPointF s = at(-0.62 - 0.06 * i, -0.1 + 0.28 * i);
    stroke(p, smoothOpen({s, s + QPointF(-4, -2), s + QPointF(-3, 2), s + QPointF(-8, 1)}), QColor(250, 236, 120), 1.4);
  }
  shaded(p, ellipsePath(head, R * 1.05, R * 0.85), neckC);
  // A pale cheek strap.
  clippedFill(p, ellipsePath(head, R * 1.05, R * 0.85), ellipsePath(head + QPointF(R * 0.2, R * 0.45), R * 0.5, R * 0.35),
              QColor(246, 242, 230));
  // The bill, open in a honk, with its dark nail.
  const QPointF base = head + QPointF(-R * 0.85, R * 0.05);
  QPainterPath upper = roundedPolygon({base + QPointF(R * 0.1, -R * 0.35), base + QPointF(-R * 1.05, -R * 0.3), base + QPointF(-R * 1.1, -R * 0.1),
                                       base + QPointF(R * 0.1, R * 0.05)}, 0.3);
  QPainterPath lower = roundedPolygon({base + QPointF(R * 0.1, R * 0.1), base + QPointF(-R * 0.9, R * 0.3), base + QPointF(-R * 0.9, R * 0.45),
                                       base + QPointF(R * 0.1, R * 0.35)}, 0.3);
  shaded(p, lower, shade(orange, -0.1), Outline::Thin);
  shaded(p, upper, orange, Outline::Thin);
  flat(p, ellipsePath(base + QPointF(-R * 1.02, -R * 0.2), R * 0.12, R * 0.1), QColor(50, 40, 40), Outline::None);
  eye(p, head + QPointF(-R * 0.3, -R * 0.22), R * 0.26 * eyeScale(d), d.eyes, d.pal.iris, {-0.2, 0.0});
  drawTypeMotifs(p, d, at(0.05, -1.25), head + QPointF(R * 2.4, -R * 0.5), 14);
}

// A lark that sings the sun up: perched on a tuft, breast thrown out, head
// back and bill open to the sky, a crest of rays raised.
void drawSingingLark(QPainter& p, const Design& d) {
  const double W = 52 + 14 * d.bulk, H = 36 + 8 * d.stretch;
  const double tuft = 14;
  const QPointF bc(6, -(tuft + 10 + H * 0.5));
  // The body is drawn tilted back, breast up.
  auto at = [&](double x, double y) { return bc + rotated(QPointF(x * W, y * H), 32); };
  const QColor body = d.pal.body;
  // The tuft of grass it perches on.
  for (int i = 0; i < 7; ++i) {
    double x = -22 + i * 7.5;
    shaded(p, leafPath(QPointF(x, 0), QPointF(x + (i - 3) * 3.0, -tuft - 6 * ((i * 5) % 3)), 2.6), QColor(110, 160, 80), Outline::Thin);
  }
  // A long tail pointing down and back.
  for (int i = 0; i < 3; ++i)
    shaded(p, leafPath(at(0.36, 0.0), at(0.36, 0.0) + QPointF(W * (0.5 + 0.05 * i), H * (0.05 + 0.12 * i)), W * 0.06),
           i % 2 ? d.pal.second : shade(d.pal.second, -0.15));
  const QColor legC(200, 150, 90);
  for (double x : {-0.06, 0.06}) {
    QPointF hip = at(x, 0.42), foot(bc.x() + x * W - 4, -tuft + 2);
    inkedStroke(p, smoothOpen({hip, foot}), legC, 2.6, 3.8);
    for (double toe : {-6.0, -2.0, 5.0}) inkedStroke(p, smoothOpen({foot, foot + QPointF(toe, 2)}), legC, 1.2, 2.2);
  }
  QPainterPath torso = smoothClosed({at(-0.5, -0.1), at(-0.3, -0.48), at(0.15, -0.46), at(0.46, -0.1), at(0.36, 0.3), at(-0.05, 0.5),
                                     at(-0.42, 0.32)});
  shaded(p, torso, body);
  clippedFill(p, torso, ellipsePath(at(-0.35, 0.25), W * 0.34, H * 0.42), d.pal.belly);
  // A lark's streaked back and breast.
  QPainterPath streaks;
  for (int i = 0; i < 7; ++i) {
    QPointF c = at(-0.35 + 0.1 * i, -0.28 + 0.18 * (i % 3));
    streaks.addPath(leafPath(c, c + QPointF(4, 3), 1.1));
  }
  clippedFill(p, torso, streaks, shade(body, -0.35));
  QPainterPath wing = smoothClosed({at(-0.15, -0.3), at(0.25, -0.36), at(0.62, -0.05), at(0.7, 0.15), at(0.2, 0.18), at(-0.1, 0.05)});
  const QColor wingC = mix(body, d.pal.second, 0.5);
  shaded(p, wing, wingC);
  for (double t : {0.0, 0.12, 0.24})
    stroke(p, smoothOpen({at(0.0 + t, -0.15 + t * 0.5), at(0.55, 0.05 + t * 0.3)}), withAlpha(inkFor(wingC), 130), 0.9);
  const double R = 13 + 5 * d.headSize;
  const QPointF head = at(-0.55, -0.42) + QPointF(0, -R * 0.55);
  // The crest of rays, fanned back from the crown.
  for (int i = 0; i < 5; ++i) {
    QPointF root = head + QPointF(R * 0.1, -R * 0.7);
    shaded(p, leafPath(root, root + rotated(QPointF(0, -R * 1.05), 10 + i * 18), R * 0.13), d.pal.second, Outline::Thin);
  }
  shaded(p, ellipsePath(head, R, R * 0.95), body);
  // The bill, open to the sky.
  const QPointF base = head + QPointF(-R * 0.7, -R * 0.3);
  const QColor beakC(230, 170, 70);
  QPainterPath upper, lower;
  upper.moveTo(base + QPointF(R * 0.1, -R * 0.25));
  upper.lineTo(base + QPointF(-R * 0.55, -R * 0.75));
  upper.lineTo(base + QPointF(R * 0.05, R * 0.05));
  upper.closeSubpath();
  lower.moveTo(base + QPointF(R * 0.05, R * 0.05));
  lower.lineTo(base + QPointF(-R * 0.8, -R * 0.15));
  lower.lineTo(base + QPointF(R * 0.15, R * 0.3));
  lower.closeSubpath();
  shaded(p, lower, shade(beakC, -0.1), Outline::Thin);
  shaded(p, upper, beakC, Outline::Thin);
  eye(p, head + QPointF(-R * 0.1, -R * 0.15), R * 0.27 * eyeScale(d), EyeLook::Round, d.pal.iris, {-0.25, -0.2});
  // Its song, rising.
  for (int i = 0; i < 3; ++i) {
    double k = 1.0 + 0.45 * i;
    QPointF c = base + QPointF(-R * 0.6, -R * 0.6);
    QPainterPath arc;
    arc.arcMoveTo(QRectF(c.x() - R * k, c.y() - R * k, 2 * R * k, 2 * R * k), 100);
    arc.arcTo(QRectF(c.x() - R * k, c.y() - R * k, 2 * R * k, 2 * R * k), 100, 60);
    stroke(p, arc, withAlpha(shade(d.pal.second, -0.2), 200), 1.6);
  }
  drawTypeMotifs(p, d, bc + QPointF(W * 0.75, -H * 0.9), head + QPointF(R * 1.8, -R * 1.9), 14);
}

// A moor owl gliding towards the watcher: the round face with both eyes
// forward, ear tufts, and the broad soft wings spread flat to either side.
void drawGlidingOwl(QPainter& p, const Design& d) {
  const QColor body = d.pal.body;
  const QColor wingC = mix(body, d.pal.second, 0.4);
  const QPointF c(0, -80);
  const double span = 104 + 16 * d.legLength;
  // The wings: the right one drawn, then the same mirrored for the left.
  for (int s : {1, -1}) {
    p.save();
    p.translate(c);
    p.scale(s, 1);
    p.translate(-c);
    spreadWing(p, c + QPointF(14, -14), -10, span, 40, 5, s > 0 ? wingC : sided(wingC, Side::Far), shade(wingC, -0.3));
    // Bars across the flight feathers.
    for (double t : {0.3, 0.5, 0.7}) {
      QPointF a = c + QPointF(14, -14) + rotated(QPointF(span * t, -6), -10);
      stroke(p, smoothOpen({a, a + rotated(QPointF(0, 22), -10)}), withAlpha(shade(wingC, -0.45), 150), 2.0);
    }
    p.restore();
  }
  // A short fan of a tail below, and the talons tucked under the body.
  shaded(p, smoothClosed({c + QPointF(-12, 24), c + QPointF(-18, 50), c + QPointF(0, 56), c + QPointF(18, 50), c + QPointF(12, 24)}),
         shade(wingC, -0.1));
  const QColor skin(230, 190, 70);
  for (int s : {-1, 1}) talons(p, c + QPointF(s * 9, 38), 5, skin, 90 + s * 10);
  QPainterPath torso = ellipsePath(c + QPointF(0, 6), 27, 36);
  shaded(p, torso, body);
  clippedFill(p, torso, ellipsePath(c + QPointF(0, 18), 18, 26), d.pal.belly);
  std::vector<QPointF> chevrons;
  for (int row = 0; row < 3; ++row)
    for (int col = -1; col <= 1; ++col) chevrons.push_back(c + QPointF(col * 9 + (row % 2) * 4.5, 8 + row * 9));
  breastChevrons(p, torso, chevrons, QPointF(3, 2), shade(body, -0.35));
  const double R = 25 + 3 * d.headSize;
  const QPointF head = c + QPointF(0, -R * 1.0);
  for (int s : {-1, 1})
    shaded(p, hornPath(head + QPointF(s * R * 0.55, -R * 0.65), head + QPointF(s * R * 0.95, -R * 1.3), R * 0.2, 0), body);
  shaded(p, ellipsePath(head, R * 1.05, R * 0.92), body);
  for (int s : {-1, 1})
    flat(p, ellipsePath(head + QPointF(s * R * 0.42, R * 0.05), R * 0.46, R * 0.5), mix(d.pal.belly, body, 0.2), Outline::Thin);
  for (int s : {-1, 1}) eye(p, head + QPointF(s * R * 0.42, 0), R * 0.3, d.eyes, QColor(240, 180, 40), {0, 0.05});
  QPainterPath beak;
  beak.moveTo(head + QPointF(-R * 0.12, R * 0.3));
  beak.lineTo(head + QPointF(R * 0.12, R * 0.3));
  beak.lineTo(head + QPointF(0, R * 0.62));
  beak.closeSubpath();
  shaded(p, beak, QColor(230, 170, 60), Outline::Thin);
  drawTypeMotifs(p, d, c + QPointF(-span * 0.55, -span * 0.55), c + QPointF(span * 0.6, -span * 0.55), 16);
}

// A floe chick sliding head first down an ice bank on its belly, flippers
// swept back and feet trailing.
void drawSlidingChick(QPainter& p, const Design& d) {
  const QColor body = d.pal.body;
  const QColor ice(226, 240, 250);
  // The ice bank, sloping down the way it slides.
  QPainterPath bank = roundedPolygon({QPointF(-86, 0), QPointF(90, 0), QPointF(90, -62), QPointF(-86, -8)}, 0.04);
  shaded(p, bank, ice);
  // Cracks in the ice, and a lip of snow overhanging the top with icicles under it.
  for (double x : {-50.0, -10.0, 36.0})
    stroke(p, smoothOpen({QPointF(x, -2), QPointF(x + 8, -12), QPointF(x + 4, -8 - 54 * (x + 86) / 176 + 6)}), QColor(160, 196, 222), 1.2);
  shaded(p, roundedPolygon({QPointF(70, -58), QPointF(98, -64), QPointF(100, -56), QPointF(72, -52)}, 0.3), QColor(250, 252, 255), Outline::Thin);
  for (int i = 0; i < 3; ++i)
    shaded(p, hornPath(QPointF(92 + i * 3.5, -56), QPointF(93 + i * 3.5, -44 + 5 * (i % 2)), 1.8, 0), QColor(206, 230, 246), Outline::Thin);
  const double slope = -std::atan2(54.0, 176.0) * 180 / 3.14159;  // the surface's angle
  const QPointF bc(4, -54);
  auto at = [&](double x, double y) { return bc + rotated(QPointF(x, y), slope); };
  // Speed lines behind it.
  for (int i = 0; i < 3; ++i)
    stroke(p, smoothOpen({at(58, -14 + i * 10), at(86 + i * 6, -14 + i * 10)}), QColor(150, 190, 220), 1.4);
  const QColor orange(240, 150, 50);
  for (int s : {0, 1})
    shaded(p, smoothClosed({at(40, 10 + s * 5), at(58, 4 + s * 6), at(60, 12 + s * 6), at(44, 16 + s * 5)}), orange, Outline::Thin);
  QPainterPath torso = smoothClosed({at(-46, 0), at(-30, -18), at(10, -22), at(44, -10), at(50, 6), at(20, 20), at(-30, 18)});
  shaded(p, torso, body);
  clippedFill(p, torso, ellipsePath(at(-2, 22), 52, 14), QColor(248, 248, 244));
  // A flipper swept back along its side.
  shaded(p, leafPath(at(-14, -6), at(34, 4), 6), shade(body, -0.15));
  const double R = 17 + 3 * d.headSize;
  const QPointF head = at(-48, -14);
  shaded(p, ellipsePath(head, R, R * 0.92), body);
  clippedFill(p, ellipsePath(head, R, R * 0.92), ellipsePath(head + QPointF(-R * 0.2, R * 0.6), R * 0.8, R * 0.5), QColor(248, 248, 244));
  QPainterPath beak;
  beak.moveTo(head + QPointF(-R * 0.8, -R * 0.1));
  beak.lineTo(head + QPointF(-R * 1.45, R * 0.12));
  beak.lineTo(head + QPointF(-R * 0.8, R * 0.3));
  beak.closeSubpath();
  shaded(p, beak, QColor(90, 84, 96), Outline::Thin);
  eye(p, head + QPointF(-R * 0.3, -R * 0.15), R * 0.3 * eyeScale(d), EyeLook::Round, d.pal.iris, {-0.3, 0.0});
  // The snow it throws up in front.
  for (int i = 0; i < 4; ++i)
    flat(p, ellipsePath(QPointF(-80 + i * 7, -14 - (i % 2) * 7 - i * 3), 3.5 - 0.4 * i, 3.0 - 0.3 * i), QColor(250, 252, 255), Outline::Thin);
  drawTypeMotifs(p, d, head + QPointF(R * 0.4, -R * 2.0), at(30, -40), 13);
}

// The dead branch a young vulture waits on.
void drawDeadBranch(QPainter& p, double y) {
  const QColor wood(128, 110, 96);
  QPainterPath branch = tube({QPointF(-76, y + 34), QPointF(-20, y + 4), QPointF(30, y - 2), QPointF(80, y - 30)}, {6, 5.5, 5, 3});
  shaded(p, branch, wood);
  shaded(p, tube({QPointF(48, y - 14), QPointF(62, y - 44), QPointF(58, y - 60)}, {3, 2.2, 1.2}), wood, Outline::Thin);
  shaded(p, tube({QPointF(-46, y + 20), QPointF(-62, y + 10)}, {2.6, 1.4}), wood, Outline::Thin);
}

void drawCommonBird(QPainter& p, const Design& d);

}  // namespace

void drawBird(QPainter& p, const Design& d) {
  using A = Anatomy;
  const A a = d.anatomy;
  if (a == A::ToyKite) return drawToyKite(p, d);
  if (a == A::Raptor) return drawStormKite(p, d);
  if (a == A::Falcon) return drawTinFalcon(p, d);
  if (a == A::Corvid) return drawCorvid(p, d);
  if (a == A::Goose) return drawGoose(p, d);
  if (a == A::Songbird && d.feature == Feature::Song) return drawSingingLark(p, d);
  if (a == A::Owl && d.growth > 0.5) return drawGlidingOwl(p, d);
  if (a == A::Penguin && d.growth < 0.5) return drawSlidingChick(p, d);
  if (a == A::Owl) {
    // An owlet looks out from its hollow in a trunk.
    const QColor bark(132, 100, 76);
    const double sill = 26;
    // A broken stump: the top jagged where the trunk snapped.
    QPainterPath trunk = roundedPolygon({QPointF(-96, 0), QPointF(-72, -30), QPointF(-64, -140), QPointF(-44, -166), QPointF(-26, -152),
                                         QPointF(-6, -172), QPointF(18, -154), QPointF(40, -170), QPointF(70, -140), QPointF(78, -30),
                                         QPointF(104, 0)}, 0.08);
    shaded(p, trunk, bark);
    for (double x : {-50.0, 56.0})
      stroke(p, smoothOpen({QPointF(x, -8), QPointF(x + 4, -80), QPointF(x - 2, -150)}), shade(bark, -0.3), 1.4);
    QPainterPath hollow = ellipsePath(QPointF(4, -sill - 60), 46, 64);
    flat(p, hollow, QColor(50, 34, 30), Outline::Normal);
    p.save();
    p.setClipPath(hollow, Qt::IntersectClip);
    p.translate(0, -sill);
    drawCommonBird(p, d);
    p.restore();
    // The lip of bark in front of its feet.
    shaded(p, smoothClosed({QPointF(-40, -sill - 4), QPointF(4, -sill + 4), QPointF(48, -sill - 4), QPointF(46, -sill + 10), QPointF(4, -sill + 16),
                            QPointF(-38, -sill + 10)}), shade(bark, 0.1), Outline::Thin);
    return;
  }
  if (a == A::Vulture && d.growth < 0.5) {
    // It waits on a dead branch.
    const double perch = 44;
    drawDeadBranch(p, -perch + 6);
    p.save();
    p.translate(0, -perch);
    drawCommonBird(p, d);
    p.restore();
    return;
  }
  drawCommonBird(p, d);
}

namespace {

// Songbirds, herons, owlets, penguins, vultures and gamecocks: one body with
// the beak, legs, wings and crest of each.
void drawCommonBird(QPainter& p, const Design& d) {
  using A = Anatomy;
  const A a = d.anatomy;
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

  if (d.wings && a == A::Vulture) {
    // The fog a condor's wings spread, rolling off behind it.
    QPainterPath fog;
    for (int i = 0; i < 6; ++i)
      fog = fog.united(ellipsePath(at(0.3 + 0.15 * i, -0.05 + 0.14 * (i % 2)), W * (0.2 - 0.015 * i), W * (0.14 - 0.01 * i)));
    flat(p, fog, withAlpha(mix(d.pal.second, QColor(206, 206, 212), 0.55), 190), Outline::Thin);
  }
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
    // A grown floe guard stands at its post with an icicle spear planted
    // upright before it, the near flipper gripping the shaft.
    const QColor ice(200, 230, 248);
    const double sx = bc.x() - W * 0.62, top = head.y() - R * 1.9;
    shaded(p, capsule(QPointF(sx, -3), QPointF(sx, top + R * 0.7), 1.8, 1.5), shade(ice, -0.12), Outline::Thin);
    QPainterPath blade;
    blade.moveTo(sx, top - R * 0.3);
    blade.quadTo(QPointF(sx + R * 0.34, top + R * 0.45), QPointF(sx + R * 0.1, top + R * 0.95));
    blade.lineTo(sx - R * 0.1, top + R * 0.95);
    blade.quadTo(QPointF(sx - R * 0.34, top + R * 0.45), QPointF(sx, top - R * 0.3));
    shaded(p, blade, ice, Outline::Thin);
    shaded(p, leafPath(at(0.1, -0.25), QPointF(sx - 1, bc.y() - H * 0.02), W * 0.1), shade(body, -0.15));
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
    if (d.feature == Feature::Embers && a == A::Heron) {
      // The bill glows red hot towards the tip.
      const QPointF tip = base + QPointF(-R * 2.0, R * 0.15);
      QRadialGradient heat(tip, R * 0.9);
      heat.setColorAt(0, QColor(255, 180, 80, 200));
      heat.setColorAt(1, QColor(255, 120, 40, 0));
      p.setPen(Qt::NoPen);
      p.setBrush(heat);
      p.drawEllipse(tip, R * 0.9, R * 0.9);
      clippedFill(p, bill, ellipsePath(tip, R * 1.1, R * 0.6), QColor(226, 44, 30));
      clippedFill(p, bill, ellipsePath(tip, R * 0.45, R * 0.3), QColor(255, 226, 140));
    } else if (d.feature == Feature::Embers) {
      // An ember carried for the nest, glowing in the bill.
      QPointF tip = base + QPointF(-R * 0.52, R * 0.26);
      QRadialGradient glow(tip, R * 0.3);
      glow.setColorAt(0, QColor(255, 236, 150));
      glow.setColorAt(0.55, QColor(250, 120, 40));
      glow.setColorAt(1, QColor(170, 40, 20));
      p.setPen(QPen(QColor(100, 30, 20), 1.0));
      p.setBrush(glow);
      p.drawEllipse(tip, R * 0.22, R * 0.18);
    }
    if (a == A::Gamecock)
      shaded(p, ellipsePath(base + QPointF(R * 0.1, R * 0.55), R * 0.18, R * 0.3), QColor(220, 50, 50), Outline::Thin);
    double er = R * 0.27 * eyeScale(d);
    eye(p, head + QPointF(-R * 0.25, -R * 0.12), er, a == A::Raptor ? EyeLook::Sharp : d.eyes, d.pal.iris, {-0.2, 0.0});
  }
  if (a == A::Penguin) {
    // A helmet of ice with a brim over the eyes and a spike on top.
    const QColor ice(214, 238, 252);
    shaded(p, hornPath(head + QPointF(0, -R * 0.9), head + QPointF(R * 0.1, -R * 1.8), R * 0.2, 0), ice, Outline::Thin);
    shaded(p, smoothClosed({head + QPointF(-R * 1.08, -R * 0.42), head + QPointF(-R * 0.75, -R * 0.9), head + QPointF(0, -R * 1.12),
                            head + QPointF(R * 0.8, -R * 0.88), head + QPointF(R * 1.06, -R * 0.3), head + QPointF(0, -R * 0.5)}),
           ice);
    stroke(p, smoothOpen({head + QPointF(-R * 1.12, -R * 0.4), head + QPointF(0, -R * 0.52), head + QPointF(R * 1.08, -R * 0.3)}),
           shade(ice, -0.35), 1.6);
    gloss(p, QRectF(head.x() - R * 0.8, head.y() - R * 1.1, R * 1.6, R * 0.6), 1.0);
  }
  // An owl's broad head fills the place beside its shoulder: its motif goes beside the head.
  drawTypeMotifs(p, d, a == A::Owl ? head + QPointF(R * 1.5, -R * 0.2) : at(0.55, -0.85), head + QPointF(R * 0.6, -R * 1.6),
                 12 + 6 * g);
}

}  // namespace

}  // namespace artgen
