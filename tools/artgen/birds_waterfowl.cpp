// Birds of water and ice: the honking goose and the floe chick sliding on its belly.

#include <cmath>
#include <vector>

#include "birds.h"
#include "creature_parts.h"
#include "creature_plans.h"
#include "drawing_constants.h"

namespace artgen {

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
    shaded(p,
           smoothClosed({foot + QPointF(2, -1), foot + QPointF(-11, -1), foot + QPointF(-12, 2), foot + QPointF(2, 2)}),
           orange, Outline::Thin);
  }
  QPainterPath torso = smoothClosed({at(-0.46, -0.02), at(-0.3, -0.4), at(0.1, -0.48), at(0.5, -0.36), at(0.62, -0.16),
                                     at(0.44, 0.22), at(0.0, 0.5), at(-0.36, 0.38)});
  shaded(p, torso, body);
  clippedFill(p, torso, ellipsePath(at(-0.1, 0.55), W * 0.5, H * 0.3), d.pal.belly);
  // The folded wing in rows of scalloped feathers.
  QPainterPath wing = smoothClosed(
      {at(-0.25, -0.3), at(0.2, -0.42), at(0.58, -0.26), at(0.66, -0.08), at(0.25, 0.16), at(-0.15, 0.06)});
  const QColor wingC = shade(mix(body, d.pal.second, 0.35), -0.15);
  shaded(p, wing, wingC);
  p.save();
  p.setClipPath(wing, Qt::IntersectClip);
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 4; ++col) {
      QPointF c = at(-0.1 + col * 0.18 + row * 0.06, -0.25 + row * 0.13);
      stroke(p, smoothOpen({c + QPointF(-6, -2), c + QPointF(0, 3), c + QPointF(7, -1)}), withAlpha(inkFor(wingC), 130),
             0.9);
    }
  p.restore();
  const double R = 12 + 3 * d.headSize;
  const QPointF head = bc + QPointF(-W * 0.62, -H * 1.7 - R);
  std::vector<QPointF> neck{at(-0.32, -0.15), at(-0.5, -0.6), head + QPointF(R * 0.9, R * 2.0),
                            head + QPointF(R * 0.3, R * 0.4)};
  shaded(p, tube(neck, {R * 0.95, R * 0.62, R * 0.5, R * 0.55}), neckC);
  // Its down crackles: small sparks off the breast.
  for (int i = 0; i < 3; ++i) {
    QPointF s = at(-0.62 - 0.06 * i, -0.1 + 0.28 * i);
    stroke(p, smoothOpen({s, s + QPointF(-4, -2), s + QPointF(-3, 2), s + QPointF(-8, 1)}), QColor(250, 236, 120), 1.4);
  }
  shaded(p, ellipsePath(head, R * 1.05, R * 0.85), neckC);
  // A pale cheek strap.
  clippedFill(p, ellipsePath(head, R * 1.05, R * 0.85),
              ellipsePath(head + QPointF(R * 0.2, R * 0.45), R * 0.5, R * 0.35), QColor(246, 242, 230));
  // The bill, open in a honk, with its dark nail.
  const QPointF base = head + QPointF(-R * 0.85, R * 0.05);
  QPainterPath upper = roundedPolygon({base + QPointF(R * 0.1, -R * 0.35), base + QPointF(-R * 1.05, -R * 0.3),
                                       base + QPointF(-R * 1.1, -R * 0.1), base + QPointF(R * 0.1, R * 0.05)},
                                      0.3);
  QPainterPath lower = roundedPolygon({base + QPointF(R * 0.1, R * 0.1), base + QPointF(-R * 0.9, R * 0.3),
                                       base + QPointF(-R * 0.9, R * 0.45), base + QPointF(R * 0.1, R * 0.35)},
                                      0.3);
  shaded(p, lower, shade(orange, -0.1), Outline::Thin);
  shaded(p, upper, orange, Outline::Thin);
  flat(p, ellipsePath(base + QPointF(-R * 1.02, -R * 0.2), R * 0.12, R * 0.1), QColor(50, 40, 40), Outline::None);
  eye(p, head + QPointF(-R * 0.3, -R * 0.22), R * 0.26 * eyeScale(d), d.eyes, d.pal.iris, {-0.2, 0.0});
  drawTypeMotifs(p, d, at(0.05, -1.25), head + QPointF(R * 2.4, -R * 0.5), 14);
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
    stroke(p, smoothOpen({QPointF(x, -2), QPointF(x + 8, -12), QPointF(x + 4, -8 - 54 * (x + 86) / 176 + 6)}),
           QColor(160, 196, 222), 1.2);
  shaded(p, roundedPolygon({QPointF(70, -58), QPointF(98, -64), QPointF(100, -56), QPointF(72, -52)}, 0.3),
         QColor(250, 252, 255), Outline::Thin);
  for (int i = 0; i < 3; ++i)
    shaded(p, hornPath(QPointF(92 + i * 3.5, -56), QPointF(93 + i * 3.5, -44 + 5 * (i % 2)), 1.8, 0),
           QColor(206, 230, 246), Outline::Thin);
  const double slope = -degrees(std::atan2(54.0, 176.0));  // the surface's angle
  const QPointF bc(4, -54);
  auto at = [&](double x, double y) { return bc + rotated(QPointF(x, y), slope); };
  // Speed lines behind it.
  for (int i = 0; i < 3; ++i)
    stroke(p, smoothOpen({at(58, -14 + i * 10), at(86 + i * 6, -14 + i * 10)}), QColor(150, 190, 220), 1.4);
  const QColor orange = kPenguinFoot;
  for (int s : {0, 1})
    shaded(p, smoothClosed({at(40, 10 + s * 5), at(58, 4 + s * 6), at(60, 12 + s * 6), at(44, 16 + s * 5)}), orange,
           Outline::Thin);
  QPainterPath torso =
      smoothClosed({at(-46, 0), at(-30, -18), at(10, -22), at(44, -10), at(50, 6), at(20, 20), at(-30, 18)});
  shaded(p, torso, body);
  clippedFill(p, torso, ellipsePath(at(-2, 22), 52, 14), kPenguinWhite);
  // A flipper swept back along its side.
  shaded(p, leafPath(at(-14, -6), at(34, 4), 6), shade(body, -0.15));
  const double R = 17 + 3 * d.headSize;
  const QPointF head = at(-48, -14);
  shaded(p, ellipsePath(head, R, R * 0.92), body);
  clippedFill(p, ellipsePath(head, R, R * 0.92), ellipsePath(head + QPointF(-R * 0.2, R * 0.6), R * 0.8, R * 0.5),
              kPenguinWhite);
  QPainterPath beak;
  beak.moveTo(head + QPointF(-R * 0.8, -R * 0.1));
  beak.lineTo(head + QPointF(-R * 1.45, R * 0.12));
  beak.lineTo(head + QPointF(-R * 0.8, R * 0.3));
  beak.closeSubpath();
  shaded(p, beak, QColor(90, 84, 96), Outline::Thin);
  eye(p, head + QPointF(-R * 0.3, -R * 0.15), R * 0.3 * eyeScale(d), EyeLook::Round, d.pal.iris, {-0.3, 0.0});
  // The snow it throws up in front.
  for (int i = 0; i < 4; ++i)
    flat(p, ellipsePath(QPointF(-80 + i * 7, -14 - (i % 2) * 7 - i * 3), 3.5 - 0.4 * i, 3.0 - 0.3 * i),
         QColor(250, 252, 255), Outline::Thin);
  drawTypeMotifs(p, d, head + QPointF(R * 0.4, -R * 2.0), at(30, -40), 13);
}

}  // namespace artgen
