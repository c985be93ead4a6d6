// Bodies of their own: the squat toad, the domed tortoise, the finned seal
// and the bat on membrane wings.

#include <cmath>
#include <vector>

#include "creature_parts.h"
#include "creature_plans.h"
#include "rng.h"

namespace artgen {

void drawToad(QPainter& p, const Design& d) {
  const double g = d.growth;
  const double W = 80 + 20 * d.bulk + 16 * g;
  const double H = 46 + 10 * d.stretch + 14 * g;  // it swells as it grows
  const QPointF bc(4, -H * 0.5 - 4);
  auto at = [&](double x, double y) { return bc + QPointF(x * W, y * H); };
  const QColor body = d.pal.body;
  // Folded hind legs at the sides, splayed front feet.
  for (Side side : {Side::Far, Side::Near}) {
    double off = side == Side::Far ? -6 : 0;
    shaded(p, ellipsePath(at(0.32, 0.2) + QPointF(off, 0), W * 0.22, H * 0.32), sided(body, side));
    shaded(p, ellipsePath(QPointF(at(0.38, 0).x() + off, -4), W * 0.16, 5), sided(shade(body, -0.1), side));
    QPointF shoulder = at(-0.3, 0.2) + QPointF(off, 0);
    shaded(p, capsule(shoulder, QPointF(shoulder.x() - 6, -4), 6, 5), sided(body, side));
    for (int t = -1; t <= 1; ++t)
      shaded(p, ellipsePath(QPointF(shoulder.x() - 8 + t * 5, -2.5), 3.2, 2.4), sided(d.pal.belly, side), Outline::Thin);
  }
  // A wide, flat body and the head sunk into it.
  QPainterPath torso = smoothClosed({at(-0.55, 0.1), at(-0.45, -0.45), at(-0.1, -0.62), at(0.35, -0.5), at(0.55, 0.0), at(0.35, 0.45),
                                     at(-0.3, 0.48)});
  shaded(p, torso, body);
  clippedFill(p, torso, ellipsePath(at(-0.3, 0.45), W * 0.35, H * 0.3), d.pal.belly);
  // Warts.
  Rng rng(d.seed + 81);
  for (int i = 0; i < 7; ++i)
    shaded(p, ellipsePath(at(rng.range(-0.1, 0.45), rng.range(-0.45, 0.1)), W * 0.025, W * 0.022), shade(d.pal.second, 0.1), Outline::Thin);
  // The throat sac it puffs up.
  QPainterPath sac = ellipsePath(at(-0.42 - 0.1 * g, 0.28 - 0.1 * g), W * (0.14 + 0.14 * g), H * (0.2 + 0.16 * g));
  shaded(p, sac, mix(d.pal.belly, d.pal.second, 0.3), Outline::Thin);
  // Eyes on top of the head, bulging.
  for (int s : {0, 1}) {
    QPointF c = at(-0.34 + s * 0.2, -0.62 - 0.02 * s);
    shaded(p, ellipsePath(c, W * 0.1, W * 0.09), body);
    eye(p, c + QPointF(0, -1), W * 0.065, d.eyes, d.pal.iris, {-0.2, 0});
  }
  stroke(p, smoothOpen({at(-0.56, 0.02), at(-0.35, 0.1), at(-0.1, 0.05)}), inkFor(body), 1.4);
  drawTypeMotifs(p, d, at(0.15, -0.95), at(0.55, -0.7), 12 + 5 * g);
}

void drawTortoise(QPainter& p, const Design& d) {
  const double g = d.growth;
  const double W = 88 + 20 * d.bulk;
  const double H = 52 + 10 * d.stretch;
  const QPointF bc(8, -(10 + H * 0.5));
  auto at = [&](double x, double y) { return bc + QPointF(x * W, y * H); };
  const QColor skin = mix(d.pal.body, QColor(150, 140, 110), 0.4);
  // Stumpy, scaly legs under the rim of the shell.
  for (double x : {-0.32, 0.3}) {
    for (Side side : {Side::Far, Side::Near}) {
      double off = side == Side::Far ? 7 : 0;
      QPainterPath leg = roundedPolygon({at(x, 0.2) + QPointF(off - 8, 0), at(x, 0.2) + QPointF(off + 8, 0), QPointF(at(x, 0).x() + off + 9, 0),
                                         QPointF(at(x, 0).x() + off - 9, 0)}, 0.3);
      shaded(p, leg, sided(skin, side));
    }
  }
  // Head on a wrinkled neck, stretched forward.
  QPointF head = at(-0.66, -0.15);
  shaded(p, capsule(at(-0.4, 0.15), head, H * 0.18, H * 0.16), skin);
  for (int i = 0; i < 3; ++i) stroke(p, smoothOpen({at(-0.45 - 0.05 * i, 0.0), at(-0.47 - 0.05 * i, 0.2)}), withAlpha(inkFor(skin), 120), 1.0);
  QPainterPath skull = ellipsePath(head, H * 0.24, H * 0.2);
  shaded(p, skull, skin);
  eye(p, head + QPointF(-H * 0.05, -H * 0.06), H * 0.07, EyeLook::Sleepy, d.pal.iris, {-0.2, 0});
  stroke(p, smoothOpen({head + QPointF(-H * 0.22, H * 0.06), head + QPointF(-H * 0.08, H * 0.1)}), inkFor(skin), 1.2);
  // The high dome and its plates.
  QPainterPath dome = smoothClosed({at(-0.5, 0.25), at(-0.42, -0.45), at(0, -0.72), at(0.42, -0.5), at(0.52, 0.25)});
  shaded(p, dome, d.pal.second);
  QPainterPath plates;
  for (int i = -1; i <= 1; ++i) plates.addPath(roundedPolygon({at(i * 0.28 - 0.1, -0.05 - (i == 0 ? 0.3 : 0.1)), at(i * 0.28 + 0.1, -0.05 - (i == 0 ? 0.3 : 0.1)),
                                                                at(i * 0.28 + 0.12, 0.12), at(i * 0.28 - 0.12, 0.12)}, 0.3));
  clippedFill(p, dome, plates, shade(d.pal.second, 0.2));
  stroke(p, smoothOpen({at(-0.52, 0.25), at(0, 0.32), at(0.54, 0.25)}), shade(d.pal.second, -0.35), 3.0);
  if (d.feature == Feature::Barnacles) {
    Rng rng(d.seed + 83);
    for (int i = 0; i < 6; ++i) {
      QPointF c = at(rng.range(-0.3, 0.35), rng.range(-0.55, -0.2));
      shaded(p, ellipsePath(c, 3.6, 3.0), QColor(226, 220, 200), Outline::Thin);
      flat(p, ellipsePath(c, 1.2, 1.0), QColor(90, 80, 70), Outline::None);
    }
  }
  drawTypeMotifs(p, d, at(0.05, -1.0), at(0.6, -0.5), 12 + 5 * g);
}

void drawSeal(QPainter& p, const Design& d) {
  const double g = d.growth;
  const double W = 100 + 20 * d.bulk + 16 * g;
  const double H = 44 + 10 * d.stretch + 8 * g;
  const QPointF bc(8, -H * 0.45);
  auto at = [&](double x, double y) { return bc + QPointF(x * W, y * H); };
  const QColor body = d.pal.body;
  // The tail flippers fan out behind.
  for (int s : {-1, 1})
    shaded(p, leafPath(at(0.45, 0.25), at(0.68, 0.32 + 0.25 * s), H * 0.14), shade(body, s > 0 ? 0 : -0.15));
  // The body rises from the tail to a raised chest and head.
  QPainterPath torso = smoothClosed({at(0.5, 0.3), at(0.2, -0.1), at(-0.2, -0.55), at(-0.42, -0.95), at(-0.55, -0.65), at(-0.45, 0.05),
                                     at(-0.2, 0.45), at(0.2, 0.48)});
  shaded(p, torso, body);
  clippedFill(p, torso, ellipsePath(at(-0.3, 0.2), W * 0.2, H * 0.55), d.pal.belly);
  drawMarkings(p, d, torso);
  // A front flipper planted on the ground.
  shaded(p, leafPath(at(-0.25, -0.1), at(-0.35, 0.48), H * 0.14), shade(body, -0.1));
  QPointF head = at(-0.5, -1.05);
  const double R = H * 0.42;
  shaded(p, ellipsePath(head, R, R * 0.88), body);
  shaded(p, ellipsePath(head + QPointF(-R * 0.55, R * 0.3), R * 0.5, R * 0.38), mix(d.pal.belly, body, 0.2), Outline::Thin);
  if (g > 0.9) {
    // The twin tusks of the last stage.
    for (int s : {0, 1})
      shaded(p, hornPath(head + QPointF(-R * (0.7 - 0.25 * s), R * 0.55), head + QPointF(-R * (0.75 - 0.25 * s), R * 1.6), R * 0.1, R * 0.06),
             QColor(246, 240, 222), Outline::Thin);
  }
  for (int s : {0, 1})
    for (int i = -1; i <= 1; ++i)
      stroke(p, smoothOpen({head + QPointF(-R * 0.7, R * 0.3), head + QPointF(-R * 1.3, R * (0.2 + 0.18 * i) + s)}), withAlpha(inkFor(body), 140), 0.9);
  flat(p, ellipsePath(head + QPointF(-R * 0.95, R * 0.12), R * 0.13, R * 0.09), QColor(40, 30, 40), Outline::None);
  for (int s : {0, 1}) eye(p, head + QPointF(-R * (0.45 - 0.5 * s), -R * 0.2), R * 0.2 * eyeScale(d), d.eyes, d.pal.iris, {-0.2, 0});
  if (d.feature == Feature::CarriedStone) shaded(p, ellipsePath(at(-0.38, 0.3), W * 0.07, H * 0.13), QColor(150, 150, 160));
  drawTypeMotifs(p, d, at(0.2, -0.75), head + QPointF(R * 0.6, -R * 1.5), 12 + 5 * g);
}

void drawBat(QPainter& p, const Design& d) {
  const double g = d.growth;
  const double R = 20 + 6 * d.headSize;
  const QPointF body(0, -(60 + 20 * g));
  const double span = 70 + 24 * d.bulk + 30 * g;
  // Two membrane wings spread wide, fingers showing.
  for (int s : {-1, 1}) {
    p.save();
    p.translate(body + QPointF(0, -R * 0.2));
    p.scale(s, 1);
    drawWing(p, d, QPointF(R * 0.3, 0), span, -10, s > 0 ? Side::Near : Side::Far, WingKind::Membrane);
    p.restore();
  }
  QPainterPath torso = ellipsePath(body + QPointF(0, R * 0.6), R * 0.7, R * 1.0);
  shaded(p, torso, d.pal.body);
  clippedFill(p, torso, ellipsePath(body + QPointF(0, R * 1.0), R * 0.45, R * 0.6), d.pal.belly);
  for (int s : {-1, 1}) stroke(p, smoothOpen({body + QPointF(s * R * 0.3, R * 1.5), body + QPointF(s * R * 0.4, R * 2.0)}), inkFor(d.pal.body), 2.0);
  const QPointF head = body + QPointF(0, -R * 0.55);
  // Great ears, for hearing the echo.
  for (int s : {-1, 1})
    shaded(p, hornPath(head + QPointF(s * R * 0.45, -R * 0.4), head + QPointF(s * R * 1.0, -R * 1.7), R * 0.35, s * R * 0.1), d.pal.body);
  shaded(p, ellipsePath(head, R * 0.85, R * 0.75), d.pal.body);
  drawFace(p, d, head + QPointF(0, R * 0.05), R * 0.8);
  for (int s : {-1, 1})
    flat(p, hornPath(head + QPointF(s * R * 0.15, R * 0.35), head + QPointF(s * R * 0.16, R * 0.6), R * 0.07, 0), QColor(255, 255, 255),
         Outline::Thin);
  drawTypeMotifs(p, d, body + QPointF(-span * 0.6, -span * 0.55), body + QPointF(span * 0.6, -span * 0.5), 12 + 5 * g);
}

}  // namespace artgen
