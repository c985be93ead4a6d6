// Birds of prey drawn their own way: the soaring storm kite and the tin falcon on its bell.

#include <vector>

#include "birds.h"
#include "creature_parts.h"
#include "creature_plans.h"

namespace artgen {

namespace {

// The bare yellow skin of a raptor's feet and the wax at its bill.
constexpr QColor kRaptorSkin(240, 196, 60);

}  // namespace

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
  QPainterPath tail =
      roundedPolygon({tr + QPointF(0, -H * 0.25), tr + QPointF(L, -H * 0.62), tr + QPointF(L * 0.58, H * 0.1),
                      tr + QPointF(L * 1.02, H * 0.85), tr + QPointF(0, H * 0.28)},
                     0.1);
  const QColor tailC = shade(d.pal.second, -0.05);
  shaded(p, tail, tailC);
  for (double t : {0.35, 0.65})
    stroke(p, smoothOpen({tr, tr + QPointF(L * 0.8, H * (-0.5 + 1.2 * t))}), withAlpha(inkFor(tailC), 110), 0.9);
  // Legs hang forward beneath the body, feathered to the ankle.
  const QColor skin = kRaptorSkin;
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
  shaded(p, leafPath(head + QPointF(-R * 0.75, -R * 0.42), head + QPointF(R * 0.2, -R * 0.5), R * 0.14),
         shade(body, -0.2), Outline::Thin);
  drawTypeMotifs(p, d, at(-1.0, -1.7), at(0.95, 1.25), 14);
}

// Tin Falcon: upright on the chapel bell it kept time for, long pointed
// wings folded past the tail, a dark hood and the moustache under its eye.
// A diamond panel of hammered tin, crossed by its spars and riveted at its
// corners, long along `ang` degrees.
static void kitePanel(QPainter& p, QPointF c, double s, double ang, const QColor& tin) {
  auto k = [&](double x, double y) { return c + rotated(QPointF(x * s, y * s), ang); };
  const std::vector<QPointF> corner{k(-1.0, 0), k(-0.15, -0.55), k(1.0, 0), k(-0.15, 0.55)};
  shaded(p, roundedPolygon(corner, 0.06), shade(tin, 0.12), Outline::Thin);
  stroke(p, smoothOpen({corner[0], corner[2]}), shade(tin, -0.4), 1.0);
  stroke(p, smoothOpen({corner[1], corner[3]}), shade(tin, -0.4), 1.0);
  for (QPointF q : corner) flat(p, ellipsePath(q, 1.5, 1.5), shade(tin, 0.45), Outline::Thin);
}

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
  // The kite's ribbon tail it never shed, hung with bows, streaming from its own.
  const std::vector<QPointF> ribbon{at(0.86, 1.08), at(1.2, 1.0), at(1.3, 0.72), at(1.6, 0.62)};
  stroke(p, smoothOpen(ribbon), QColor(90, 80, 90), 1.4);
  for (std::size_t i = 1; i < ribbon.size(); ++i)
    for (int s : {-1, 1})
      shaded(p, leafPath(ribbon[i], ribbon[i] + QPointF(s * W * 0.2, -W * 0.06 * s), W * 0.07), d.pal.second,
             Outline::Thin);
  // The far wing raised high, long and pointed, as it rings out its balance.
  spreadWing(p, at(0.2, -0.32), -58, H * 1.05, W * 0.55, 0, sided(shade(tin, -0.15), Side::Far), shade(tin, -0.4));
  kitePanel(p, at(0.2, -0.32) + rotated(QPointF(H * 0.5, 0), -58), H * 0.22, -58, sided(shade(tin, -0.15), Side::Far));
  // The bell: bronze, flared at the lip, its clapper showing.
  const QColor bronze(200, 150, 66);
  QPainterPath bell =
      smoothClosed({bt + QPointF(-BW * 0.38, 2), bt + QPointF(-BW * 0.48, BH * 0.42),
                    bt + QPointF(-BW * 0.66, BH * 0.8), bt + QPointF(-BW * 0.98, BH * 0.96), bt + QPointF(0, BH * 1.0),
                    bt + QPointF(BW * 0.98, BH * 0.96), bt + QPointF(BW * 0.66, BH * 0.8),
                    bt + QPointF(BW * 0.48, BH * 0.42), bt + QPointF(BW * 0.38, 2), bt + QPointF(0, -3)});
  shaded(p, ellipsePath(bt + QPointF(0, BH - 1), 6, 4), shade(bronze, -0.3), Outline::Thin);
  shaded(p, bell, bronze);
  stroke(p,
         smoothOpen({bt + QPointF(-BW * 0.8, BH * 0.84), bt + QPointF(0, BH * 0.9), bt + QPointF(BW * 0.8, BH * 0.84)}),
         shade(bronze, -0.4), 1.5);
  gloss(p, bell.boundingRect(), 0.8);
  // Yellow feet gripping the crown of the bell.
  const QColor skin = kRaptorSkin;
  for (double x : {-6.0, 6.0}) {
    QPointF ankle(bc.x() + x * 0.8 - 2, bt.y() - 9), foot(bc.x() + x - 2, bt.y() - 1);
    inkedStroke(p, smoothOpen({ankle, foot}), skin, 3.4, 4.8);
    talons(p, foot, 5.0, skin, 0);
  }
  QPainterPath torso = smoothClosed(
      {at(-0.48, -0.3), at(-0.18, -0.5), at(0.3, -0.42), at(0.5, 0.0), at(0.34, 0.42), at(0.0, 0.54), at(-0.42, 0.3)});
  shaded(p, torso, tin);
  clippedFill(p, torso, ellipsePath(at(-0.28, 0.1), W * 0.4, H * 0.46), d.pal.belly);
  // Bars across the breast.
  std::vector<QPointF> bars;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 3; ++col) bars.push_back(at(-0.5 + col * 0.2 + (row % 2) * 0.1, -0.1 + row * 0.14));
  breastChevrons(p, torso, bars, QPointF(3, 1.5), shade(tin, -0.4));
  // The near wing, folded: long and pointed, its tip crossing the tail, riveted along the edge.
  QPainterPath wing =
      smoothClosed({at(-0.12, -0.42), at(0.32, -0.36), at(0.55, 0.15), at(0.7, 1.02), at(0.22, 0.42), at(-0.06, 0.02)});
  const QColor wingC = shade(tin, -0.12);
  shaded(p, wing, wingC);
  p.save();
  p.setClipPath(wing, Qt::IntersectClip);
  for (double t : {0.0, 0.18, 0.36})
    stroke(p, smoothOpen({at(0.02 + t * 0.4, -0.1 + t), at(0.6, 0.6 + t * 0.5)}), shade(wingC, -0.4), 0.9);
  stroke(p, smoothOpen({at(0.0, -0.3), at(0.3, 0.0), at(0.5, 0.55)}), QColor(255, 255, 255, 150),
         2.2);  // the tin's shine
  p.restore();
  for (double t : {0.15, 0.35, 0.55, 0.75})
    flat(p, ellipsePath(wing.pointAtPercent(t * 0.5), 1.5, 1.5), shade(tin, 0.45), Outline::Thin);
  // Riveted diamond panels down the folded wing: the kite it was.
  for (int i = 0; i < 3; ++i) kitePanel(p, at(0.14 + 0.13 * i, -0.05 + 0.36 * i), H * 0.15, 74, wingC);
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
  // The kite's own wide eye, still bright in the falcon's hood.
  eye(p, head + QPointF(-R * 0.28, -R * 0.12), R * 0.4 * eyeScale(d), d.eyes, d.pal.iris, {-0.2, 0.0});
  // And the kite's rosy cheek under it.
  flat(p, ellipsePath(head + QPointF(-R * 0.2, R * 0.42), R * 0.24, R * 0.14), QColor(240, 150, 150, 150),
       Outline::None);
  drawTypeMotifs(p, d, at(-0.9, -0.2), at(1.2, -0.6), 14);
}

}  // namespace artgen
