// Slugs: the slime slug at the farmers' line of ash, the ooze slug pouring
// itself through a keyhole.

#include "creature_parts.h"
#include "creature_plans.h"
#include "plans_snails.h"
#include "rng.h"
#include "scenery.h"

namespace artgen {

namespace {

// A slug's mantle: a smooth saddle over the shoulders, rx by ry, finely
// ringed, with its breathing pore.
void slugMantle(QPainter& p, const QColor& body, QPointF mc, double rx, double ry, double L, double H, double S) {
  QPainterPath mantle = ellipsePath(mc, rx, ry);
  shaded(p, mantle, shade(body, 0.1), Outline::Thin);
  p.save();
  p.setClipPath(mantle, Qt::IntersectClip);
  for (double k : {0.55, 0.8})
    stroke(p, ellipsePath(mc + QPointF(0, H * 0.05), L * 0.2 * k, H * 0.36 * k), withAlpha(inkFor(body), 70), 0.9);
  p.restore();
  flat(p, ellipsePath(mc + QPointF(L * 0.13, H * 0.18), 2.2 * S, 1.8 * S), shade(body, -0.5), Outline::None);
}

// Drips of ooze hanging from an ooze slug's sack, and the puddle it leaves.
void oozeDrips(QPainter& p, const QPainterPath& torso, const QColor& body, double L, double H, double S) {
  auto at = [&](double x, double y) { return QPointF(x * L, y * H); };
  p.save();
  p.setClipPath(torso, Qt::IntersectClip);
  for (double x : {-0.12, 0.06, 0.22}) {
    QPointF top = at(x, -0.62 + x * 0.6);
    flat(p,
         smoothClosed({top + QPointF(-2 * S, 0), top + QPointF(2 * S, 0), top + QPointF(3.5 * S, 16 * S),
                       top + QPointF(0, 20 * S), top + QPointF(-3.5 * S, 16 * S)}),
         withAlpha(shade(body, 0.35), 200), Outline::None);
  }
  p.restore();
  flat(p,
       smoothClosed({at(-0.56, 0.01), at(-0.3, -0.04), at(0.2, -0.03), at(0.66, 0.0), at(0.4, 0.06), at(-0.3, 0.06)}),
       withAlpha(shade(body, 0.25), 190), Outline::Thin);
}

// The edge of a door with its brass keyhole plate, that an ooze slug pours
// itself through; L by H is the slug's size.
void keyholeDoor(QPainter& p, double L, double H) {
  QPainterPath door;
  door.addRect(QRectF(L * 0.74, -H * 2.4, L * 0.3, H * 2.4));
  shaded(p, door, QColor(140, 100, 66));
  for (int i = 1; i < 3; ++i)
    stroke(p, smoothOpen({QPointF(L * (0.74 + 0.1 * i), -H * 2.4), QPointF(L * (0.74 + 0.1 * i), 0)}),
           QColor(100, 70, 46), 1.0);
  const QPointF hole(L * 0.78, -H * 0.9);
  shaded(p,
         roundedPolygon(
             {hole + QPointF(-6, -14), hole + QPointF(8, -14), hole + QPointF(8, 16), hole + QPointF(-6, 16)}, 0.3),
         QColor(214, 170, 70), Outline::Thin);
  QPainterPath key = ellipsePath(hole + QPointF(1, -3), 3, 3);
  key.addPath(hornPath(hole + QPointF(1, 6), hole + QPointF(1, -2), 2.4, 0));
  flat(p, key, QColor(30, 24, 20), Outline::None);
}

}  // namespace

void drawSlug(QPainter& p, const Design& d) {
  const double g = d.growth;
  // An ooze slug is a sagging sack dripping as it goes, its lazy eyes on top.
  const bool ooze = g > 0.5;
  const double S = 1.0 + 0.2 * d.bulk + 0.25 * g;
  const double L = (ooze ? 140 : 104) * S, H = (ooze ? 56 : 38) * S;
  auto at = [&](double x, double y) { return QPointF(x * L, y * H); };
  const QColor body = d.pal.body;
  if (ooze) {
    const SceneryLayer scenery(p, d);
    keyholeDoor(p, L, H);
  } else {
    const SceneryLayer scenery(p, d);
    // The line of ash the farmers laid out to keep it from the barn, which it
    // has come up against.
    Rng rng(d.seed + 46);
    for (int k = 0; k < 14; ++k) {
      const QPointF at(-L * 0.78 + rng.range(-6, 6), -rng.range(0, 16));
      flat(p, ellipsePath(at, rng.range(3, 6), rng.range(2, 4)), k % 2 ? QColor(150, 146, 142) : QColor(186, 182, 176),
           Outline::Thin);
    }
  }
  // The glistening trail behind it.
  stroke(p, smoothOpen({at(0.4, 0.02), at(0.56, 0.02), at(0.68, 0.0)}), QColor(200, 226, 210, 200), 4.5);
  const QPointF headTop = ooze ? at(-0.32, -1.0) : at(-0.42, -0.85);
  // Eye stalks and feelers, far ones first.
  const double stalk = (ooze ? 26 : 48 + 12 * d.legLength) * S;
  for (int s : {0, 1}) {
    QPointF root = headTop + QPointF(s * 7 * S, 2 * S);
    QPointF tip = root + QPointF((-10 + s * 6) * S, -stalk - s * 4 * S);
    shaded(p, tube({root, (root + tip) / 2 + QPointF(-2, 0), tip}, {3.8 * S, 2.8 * S, 2.3 * S}),
           s == 0 ? shade(body, -0.2) : body, Outline::Thin);
    eye(p, tip, 5.2 * S * eyeScale(d), ooze ? EyeLook::Sleepy : d.eyes, d.pal.iris, {-0.2, 0});
  }
  QPainterPath torso =
      ooze ? smoothClosed({at(-0.5, -0.05), at(-0.5, -0.55), at(-0.38, -1.0), at(-0.2, -1.02), at(-0.08, -0.6),
                           at(0.05, -0.46), at(0.16, -0.6), at(0.28, -0.4), at(0.4, -0.48), at(0.52, -0.26),
                           at(0.66, -0.08), at(0.72, 0.02), at(0.2, 0.06), at(-0.2, 0.04)})
           : smoothClosed({at(-0.5, -0.05), at(-0.5, -0.6), at(-0.36, -0.98), at(-0.1, -1.0), at(0.2, -0.7),
                           at(0.45, -0.22), at(0.58, -0.02), at(0.1, 0.02)});
  if (ooze) {
    // Grown soft, it has slumped: its back sags into lobes and spreads out in a puddle round its foot.
    for (int i = 0; i < 6; ++i)
      shaded(p, ellipsePath(at(-0.52 + 0.24 * i, 0.0), L * 0.11, H * 0.11), shade(body, -0.08), Outline::Thin);
  }
  shaded(p, torso, body);
  // The pale frill of the foot along the ground.
  clippedFill(p, torso, ellipsePath(at(0.0, 0.02), L * 0.6, H * 0.18), d.pal.belly);
  const QPointF mc = ooze ? at(-0.3, -0.72) : at(-0.26, -0.62);
  slugMantle(p, body, mc, L * (ooze ? 0.17 : 0.2), H * (ooze ? 0.28 : 0.36), L, H, S);
  // Wrinkled grooves down the back behind the mantle.
  p.save();
  p.setClipPath(torso, Qt::IntersectClip);
  for (int i = 0; i < 5; ++i) {
    QPointF a = at(-0.04 + i * 0.1, -0.78 + i * 0.14), b = a + QPointF(L * 0.05, H * 0.35);
    stroke(p, smoothOpen({a, b}), withAlpha(inkFor(body), 90), 1.0);
  }
  p.restore();
  gloss(p, torso.boundingRect(), ooze ? 1.4 : 1.0);
  // The short lower feelers at the front.
  for (double y : {-0.3, -0.18})
    inkedStroke(p, smoothOpen({at(-0.49, y), at(-0.55, y + 0.08)}), body, 2.6 * S, 3.8 * S);
  if (ooze) {
    oozeDrips(p, torso, body, L, H, S);
    // It pours itself through the keyhole, its tail end a stream of ooze.
    const QPointF hole(L * 0.78, -H * 0.9);
    QPainterPath stream =
        tube({at(0.42, -0.3), at(0.6, -0.5), at(0.7, -0.8), hole}, {H * 0.22, H * 0.15, H * 0.1, 3.0});
    shaded(p, stream, body);
    gloss(p, stream.boundingRect(), 0.8);
  }
  drawMouth(p, at(-0.5, -0.3), 6 * S, Fang::None, MouthShape::Closed);
  drawTypeMotifs(p, d, ooze ? at(0.3, -1.35) : at(0.1, -2.0), at(0.55, -0.9), 12 + 5 * g);
}

}  // namespace artgen
