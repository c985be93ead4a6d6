// The glass snails, each stage in a place of its own: a hatchling at a
// moonlit puddle, gliding on baked ground, climbing a reed in a lake,
// rearing in a pool of shadow.

#include <QLinearGradient>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <vector>

#include "creature_parts.h"
#include "creature_plans.h"
#include "drawing_constants.h"
#include "plans_snails.h"
#include "rng.h"
#include "scenery.h"
#include "snail_parts.h"

namespace artgen {

namespace {

// Ground baked dry and cracked under a kiln snail, heat rising off its shell.
void bakedGround(QPainter& p, double w) {
  QPainterPath patch = ellipsePath(QPointF(4, -2), w, 8);
  flat(p, patch, QColor(196, 150, 104), Outline::Thin);
  QPainterPath cracks;
  for (int i = 0; i < 6; ++i) {
    const double x = -w * 0.8 + w * 0.32 * i;
    cracks.moveTo(x, -5);
    cracks.lineTo(x + 5, -1);
    cracks.lineTo(x + 2, 3);
  }
  p.save();
  p.setClipPath(patch);
  stroke(p, cracks, QColor(120, 80, 50), 1.2);
  p.restore();
}

void heatShimmer(QPainter& p, QPointF at, double h) {
  for (int i = 0; i < 3; ++i) {
    const QPointF b = at + QPointF(-14 + 14 * i, 0);
    stroke(p, smoothOpen({b, b + QPointF(4, -h * 0.3), b + QPointF(-3, -h * 0.6), b + QPointF(3, -h)}),
           QColor(250, 160, 80, 150), 1.6);
  }
}

// The bed of a clear lake: water over it, pebbles and weed on the bottom.
void lakeBed(QPainter& p, double left, double right, double surface) {
  // Clear water, deepening in colour towards the bed, its edges fading out.
  QLinearGradient depth(QPointF(0, surface), QPointF(0, 0));
  depth.setColorAt(0, QColor(196, 224, 240, 150));
  depth.setColorAt(1, QColor(128, 178, 216, 235));
  p.setPen(Qt::NoPen);
  p.setBrush(depth);
  p.drawPath(smoothClosed({QPointF(left, 0), QPointF(left + 6, surface * 0.6), QPointF(left + 14, surface),
                           QPointF(right - 14, surface), QPointF(right - 6, surface * 0.6), QPointF(right, 0)}));
  stroke(
      p,
      smoothOpen({QPointF(left + 14, surface), QPointF((left + right) / 2, surface - 2), QPointF(right - 14, surface)}),
      QColor(140, 190, 220), 2.0);
  for (int s : {-1, 1})
    for (int k = 0; k < 7; ++k) {
      const QPointF root(s > 0 ? right - 10 - 9 * k : left + 10 + 9 * k, 0);
      stroke(p, smoothOpen({root, root + QPointF(5, -22 - 8 * k), root + QPointF(-3, -44 - 12 * k)}),
             QColor(90, 150, 100), 2.4);
    }
  for (int i = 0; i < 6; ++i)
    shaded(p, ellipsePath(QPointF(left + 20 + (right - left - 40) * i / 5.0, -2), 5 + i % 3, 3), QColor(170, 166, 160),
           Outline::Thin);
}

void bubbles(QPainter& p, QPointF from) {
  for (int i = 0; i < 4; ++i)
    stroke(p, ellipsePath(from + QPointF(3 * (i % 2), -14 * i), 2.2 + i * 0.6, 2.2 + i * 0.6), QColor(130, 180, 210),
           1.1);
}

// The pool of deeper shadow a dusk snail's violet light casts about it.
void shadowPool(QPainter& p, double w) {
  QRadialGradient dark(QPointF(0, -4), w);
  dark.setColorAt(0, QColor(40, 24, 64, 200));
  dark.setColorAt(0.7, QColor(60, 40, 90, 120));
  dark.setColorAt(1, QColor(60, 40, 90, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(dark);
  p.drawEllipse(QPointF(0, -4), w, w * 0.22);
}

// Blown glass lit from within: white at the core, the snail's light about
// it, clear and pale at the edge.
QRadialGradient glassGlow(QPointF core, double radius, const QColor& light, int edgeAlpha) {
  QRadialGradient glow(core, radius);
  glow.setColorAt(0, QColor(255, 255, 236));
  glow.setColorAt(0.3, light);
  glow.setColorAt(1, withAlpha(mix(light, QColor(210, 230, 240), 0.6), edgeAlpha));
  return glow;
}

// A whorl drawn faint in the glass: `turns` turns about c, flattened by `flat`.
QPainterPath whorlLine(QPointF c, double radius, double turns, double flatK) {
  QPainterPath spiral;
  for (int i = 0; i <= 60; ++i) {
    const double t = i / 60.0, a = t * kPi * 2 * turns, rad = radius * (1 - t);
    const QPointF pt = c + QPointF(std::cos(a) * rad * flatK, std::sin(a) * rad);
    if (i == 0)
      spiral.moveTo(pt);
    else
      spiral.lineTo(pt);
  }
  return spiral;
}

// A hatchling lamp snail, seen from the front at the rim of a puddle of
// moonlight: a soft short foot, eye stalks longer than it is tall, and a
// shell still only a thin bubble of glass with a small light in it.
void hatchlingLampSnail(QPainter& p, const Design& d) {
  const QColor light(255, 236, 150);
  {
    const SceneryLayer scenery(p, d);
    // The puddle spreads wide before it, the moon lying in it.
    flat(p, ellipsePath(QPointF(-4, 3), 96, 10), QColor(200, 214, 236), Outline::Thin);
    flat(p, ellipsePath(QPointF(-58, 3), 11, 3.6), QColor(255, 252, 226), Outline::None);
    for (int i = 0; i < 5; ++i) {
      const QPointF base(72 + 5 * i, 0);
      shaded(p, leafPath(base, base + QPointF(-2 + 2 * (i % 3), -12 - 5 * (i % 2)), 2.2),
             i % 2 ? QColor(110, 160, 90) : QColor(130, 176, 100), Outline::Thin);
    }
  }
  // The bubble rides high on its back, behind the head.
  const QPointF sc(24, -40);
  const double SR = 31;
  const QPainterPath bubble = ellipsePath(sc, SR, SR * 0.97);
  QRadialGradient thin(sc + QPointF(-2, 4), SR);
  thin.setColorAt(0, QColor(255, 255, 236));
  thin.setColorAt(0.22, light);
  thin.setColorAt(0.5, QColor(236, 242, 236, 120));
  thin.setColorAt(1, QColor(180, 210, 230, 170));
  p.setPen(QPen(withAlpha(inkFor(QColor(180, 200, 220)), 230), 1.4));
  p.setBrush(thin);
  p.drawPath(bubble);
  p.save();
  p.setClipPath(bubble, Qt::IntersectClip);
  stroke(p, whorlLine(sc + QPointF(3, 3), SR * 0.6, 1.6, 1.0), withAlpha(inkFor(light), 90), 1.1);
  p.restore();
  gloss(p, bubble.boundingRect(), 1.6);
  // A second small highlight: the glass is so thin it shines twice.
  flat(p, ellipsePath(sc + QPointF(SR * 0.5, SR * 0.45), SR * 0.12, SR * 0.07), QColor(255, 255, 255, 170),
       Outline::None);
  // The foot seen head on: a low soft skirt on the ground, the head rising from it.
  const QPainterPath foot = smoothClosed({QPointF(-34, 0), QPointF(-31, -8), QPointF(-17, -13), QPointF(-14, -32),
                                          QPointF(-8, -45), QPointF(0, -48), QPointF(8, -45), QPointF(14, -32),
                                          QPointF(17, -13), QPointF(31, -8), QPointF(34, 0), QPointF(0, 2)});
  // Long stalks, spread wide, each with an eye bigger than its head is wide.
  for (int s : {-1, 1}) {
    const QPointF root(s * 6, -44), tip(s * 25, -98);
    shaded(p, tube({root, root + QPointF(s * 5, -26), tip}, {3.6, 2.8, 2.4}),
           s < 0 ? shade(d.pal.body, -0.15) : d.pal.body, Outline::Thin);
  }
  shaded(p, foot, d.pal.body);
  clippedFill(p, foot, ellipsePath(QPointF(0, 0), 34, 5), d.pal.belly);
  clippedFill(p, foot, ellipsePath(QPointF(-3, -30), 6, 12), withAlpha(d.pal.belly, 150));
  for (int s : {-1, 1}) eye(p, QPointF(s * 25, -98), 9.5 * eyeScale(d), EyeLook::Round, d.pal.iris, {0, 0.1});
  // Two short feelers below the eyes, and the small mouth that sips the light.
  for (int s : {-1, 1})
    shaded(p, tube({QPointF(s * 11, -24), QPointF(s * 17, -20), QPointF(s * 20, -14)}, {2.4, 2.0, 1.6}), d.pal.body,
           Outline::Thin);
  drawMouth(p, QPointF(0, -20), 7, Fang::None, MouthShape::Closed);
  for (int s : {-1, 1}) flat(p, ellipsePath(QPointF(s * 9, -26), 3.2, 2.0), QColor(240, 110, 120, 80), Outline::None);
  drawTypeMotifs(p, d, QPointF(-44, -70), QPointF(52, -86), 12);
}

// A grown kiln snail gliding past, seen three-quarter from the front: the
// head broad and near, the foot running back behind it, and a heavy shell
// banded like a furnace window, the fire showing between thick dark bands.
Anchors kilnSnailGliding(QPainter& p, const Design& d) {
  const double S = 1.0 + 0.25 * d.bulk + 0.2 * d.growth;
  auto at = [&](double x, double y) { return QPointF(x * S, y * S); };
  const QColor fire = shade(d.pal.second, 0.15);
  // The far eye stalk, behind the head.
  shaded(p, tube({at(-56, -46), at(-58, -76), at(-54, -104)}, {3.8 * S, 3.2 * S, 2.8 * S}), shade(d.pal.body, -0.22),
         Outline::Thin);
  eye(p, at(-54, -104), 5.2 * S * eyeScale(d), d.eyes, d.pal.iris, {-0.25, 0.05});
  // The foot: its near edge on the ground from the head to the tail tip, the tail
  // narrowing as it runs back.
  const QPainterPath foot = smoothClosed({at(-84, -4), at(-90, -24), at(-78, -46), at(-58, -52), at(-40, -40),
                                          at(10, -42), at(52, -42), at(82, -40), at(70, -30), at(20, -12), at(-50, 1)});
  shaded(p, foot, d.pal.body);
  clippedFill(p, foot, smoothClosed({at(-86, -2), at(0, -14), at(80, -36), at(60, -20), at(-40, 4)}), d.pal.belly);
  // Wrinkles down the foot's side, the way a gliding foot ripples.
  for (int k = 0; k < 4; ++k)
    stroke(p, smoothOpen({at(-24 + 20 * k, -32 - 2 * k), at(-27 + 20 * k, -22 - 4 * k), at(-24 + 20 * k, -9 - 6 * k)}),
           withAlpha(shade(d.pal.body, -0.3), 150), 1.1);
  // The heavy shell, its mouth resting on the foot, its whorl turned to the viewer.
  const QPointF sc = at(14, -78);
  const double SR = 50 * S;
  const QPainterPath shell = smoothClosed({sc + QPointF(-SR * 1.0, SR * 0.8), sc + QPointF(-SR * 1.08, -SR * 0.1),
                                           sc + QPointF(-SR * 0.62, -SR * 0.82), sc + QPointF(SR * 0.1, -SR * 1.02),
                                           sc + QPointF(SR * 0.82, -SR * 0.62), sc + QPointF(SR * 1.06, SR * 0.1),
                                           sc + QPointF(SR * 0.8, SR * 0.72), sc + QPointF(0, SR * 0.92)});
  const QPointF core = sc + QPointF(SR * 0.08, SR * 0.02);
  p.setPen(Qt::NoPen);
  p.setBrush(glassGlow(core, SR * 1.1, mix(fire, QColor(255, 150, 50), 0.5), 235));
  p.drawPath(shell);
  p.save();
  p.setClipPath(shell, Qt::IntersectClip);
  // The bands: thick smoky glass winding with the whorl, the fire between them.
  const QPainterPath bands = whorlLine(core, SR * 1.15, 2.6, 0.86);
  stroke(p, bands, withAlpha(QColor(110, 44, 30), 150), SR * 0.11);
  stroke(p, bands.translated(-SR * 0.02, -SR * 0.03), withAlpha(QColor(190, 90, 50), 130), SR * 0.04);
  // The glass is thick: a dark band of it all round the rim.
  stroke(p, shell, withAlpha(QColor(120, 50, 34), 140), SR * 0.14);
  p.restore();
  p.setPen(QPen(inkFor(fire), 1.6));
  p.setBrush(Qt::NoBrush);
  p.drawPath(shell);
  // The lip of the shell where it sits on the foot.
  stroke(
      p,
      smoothOpen({sc + QPointF(-SR * 0.98, SR * 0.74), sc + QPointF(0, SR * 0.96), sc + QPointF(SR * 0.8, SR * 0.7)}),
      QColor(255, 200, 120), 2.4);
  gloss(p, shell.boundingRect(), 1.2);
  // Glints on the thick glass, as on a furnace's window.
  for (int k = 0; k < 2; ++k)
    stroke(p,
           smoothOpen({sc + QPointF(SR * (0.45 + 0.14 * k), -SR * (0.62 - 0.1 * k)),
                       sc + QPointF(SR * (0.66 + 0.12 * k), -SR * (0.36 - 0.12 * k))}),
           QColor(255, 255, 255, 200 - 60 * k), 2.2 - 0.6 * k);
  // The near eye stalk and the head's short feelers, in front of all.
  shaded(p, tube({at(-72, -44), at(-82, -76), at(-92, -100)}, {4.0 * S, 3.3 * S, 2.9 * S}), d.pal.body, Outline::Thin);
  eye(p, at(-92, -100), 5.8 * S * eyeScale(d), d.eyes, d.pal.iris, {-0.3, 0.05});
  for (int s : {0, 1})
    shaded(p,
           tube({at(-86 + 6 * s, -20), at(-94 + 4 * s, -17 + 2 * s), at(-99 + 4 * s, -12 + 3 * s)},
                {2.4 * S, 2.0 * S, 1.6 * S}),
           s ? d.pal.body : shade(d.pal.body, -0.15), Outline::Thin);
  drawMouth(p, at(-84, -18), 7 * S, Fang::None, MouthShape::Closed);
  flat(p, ellipsePath(at(-74, -26), 3.8 * S, 2.3 * S), QColor(240, 110, 120, 70), Outline::None);
  return {sc + QPointF(-SR * 0.4, -SR * 1.2), sc + QPointF(SR * 1.2, -SR * 0.9)};
}

// A tall spire of glass whorls from the shell's mouth at the origin up the
// -y axis, `len` long and `w` wide at the mouth, its pale light low in the
// widest whorl.
void spiredGlass(QPainter& p, const QColor& light, double len, double w) {
  constexpr int kWhorls = 6;
  QPainterPath spire;
  std::vector<QPainterPath> whorls;
  for (int k = 0; k < kWhorls; ++k) {
    const double t = static_cast<double>(k) / kWhorls, y = -len * (0.12 + 0.78 * t) * (1 - 0.15 * t);
    const double hw = w * (1.0 - 0.8 * t), hh = len * 0.12 * (1.0 - 0.55 * t);
    const QPainterPath whorl =
        smoothClosed({QPointF(-hw, y + hh * 0.4), QPointF(-hw * 0.8, y - hh * 0.8), QPointF(hw * 0.5, y - hh),
                      QPointF(hw, y - hh * 0.1), QPointF(hw * 0.7, y + hh), QPointF(-hw * 0.4, y + hh * 1.05)});
    whorls.push_back(whorl);
    spire = spire.united(whorl);
  }
  spire = spire.united(hornPath(QPointF(0, -len * 0.82), QPointF(w * 0.08, -len), w * 0.2, 0));
  p.setPen(QPen(withAlpha(inkFor(light), 220), 1.4));
  p.setBrush(glassGlow(QPointF(0, -len * 0.16), len * 0.7, light, 150));
  p.drawPath(spire);
  // The seams between the whorls, slanting as they wind.
  p.save();
  p.setClipPath(spire, Qt::IntersectClip);
  for (int k = 1; k < kWhorls; ++k) {
    const QRectF b = whorls[static_cast<std::size_t>(k)].boundingRect();
    stroke(p,
           smoothOpen({QPointF(b.left() - 2, b.bottom() - b.height() * 0.45), QPointF(b.center().x(), b.bottom() - 1),
                       QPointF(b.right() + 2, b.bottom() - b.height() * 0.7)}),
           withAlpha(inkFor(light), 170), 1.3);
    stroke(p,
           smoothOpen({QPointF(b.left(), b.bottom() - b.height() * 0.6), QPointF(b.center().x(), b.bottom() - 4),
                       QPointF(b.right(), b.bottom() - b.height() * 0.85)}),
           QColor(255, 255, 255, 150), 1.2);
  }
  p.restore();
  gloss(p, spire.boundingRect(), 1.2);
}

// A reed standing up from the lake bed to near the surface, leaning a little.
void lakeReed(QPainter& p, double x, double top) {
  const QColor reed(110, 150, 80);
  shaded(p, tube({QPointF(x, 0), QPointF(x + 4, top * 0.5), QPointF(x + 12, top)}, {5.0, 4.2, 2.4}), reed,
         Outline::Thin);
  shaded(p, leafPath(QPointF(x + 2, top * 0.28), QPointF(x + 34, top * 0.62), 5), shade(reed, 0.1), Outline::Thin);
}

// A grown mere snail climbing a reed on the lake bed, its foot pressed
// upright along the stem, its head up, and a tall spire of pale glass
// hanging back from it.
Anchors mereSnailClimbing(QPainter& p, const Design& d) {
  const double S = 1.0 + 0.25 * d.bulk + 0.2 * d.growth;
  const QColor light = d.type2 ? shade(d.pal.second, 0.15) : QColor(255, 236, 150);
  const double reedX = 16 * S;
  {
    const SceneryLayer scenery(p, d);
    lakeBed(p, -112 * S, 80 * S, -218 * S);
    lakeReed(p, reedX, -206 * S);
    // Its pale glow lights the water round it.
    const QPointF lamp(-40 * S, -92 * S);
    QRadialGradient glow(lamp, 70 * S);
    glow.setColorAt(0, QColor(255, 255, 246, 240));
    glow.setColorAt(0.45, QColor(246, 252, 255, 170));
    glow.setColorAt(1, QColor(240, 250, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(lamp, 70 * S, 70 * S);
  }
  auto at = [&](double x, double y) { return QPointF(x * S, y * S); };
  // The foot along the stem: its sole flat on the reed, tail below, head
  // lifting off the stem at the top.
  const QPainterPath foot =
      smoothClosed({at(8, -30), at(12, -70), at(13, -120), at(10, -146), at(2, -160), at(-12, -166), at(-18, -156),
                    at(-10, -140), at(-6, -110), at(-4, -60), at(2, -32)});
  for (int s : {0, 1}) {
    const QPointF root = at(-12 + 6 * s, -160), tip = at(-34 + 14 * s, -200 - 4 * s);
    shaded(p, tube({root, (root + tip) / 2 + QPointF(-3, 0), tip}, {3.4 * S, 2.9 * S, 2.5 * S}),
           s == 0 ? shade(d.pal.body, -0.2) : d.pal.body, Outline::Thin);
    eye(p, tip, 5.0 * S * eyeScale(d), d.eyes, d.pal.iris, {-0.2, -0.2});
  }
  shaded(p, foot, d.pal.body);
  clippedFill(p, foot, ellipsePath(at(12, -95), 4 * S, 70 * S), d.pal.belly);
  drawMouth(p, at(-16, -160), 6 * S, Fang::None, MouthShape::Closed);
  // The spire hangs back and down from the middle of its back.
  p.save();
  p.translate(at(-4, -124));
  p.rotate(-150);
  spiredGlass(p, light, 108 * S, 30 * S);
  p.restore();
  return {at(-50, -190), at(40, -170)};
}

}  // namespace

void drawGlassSnail(QPainter& p, const Design& d) {
  const double g = d.growth;
  const double S = 1.0 + 0.25 * d.bulk + 0.2 * g;
  if (d.hasType(typeOf(Motif::Flame))) {
    // A kiln snail bakes the ground dry wherever it rests.
    {
      const SceneryLayer scenery(p, d);
      bakedGround(p, 80 * S);
    }
    const Anchors m = kilnSnailGliding(p, d);
    {
      const SceneryLayer scenery(p, d);
      heatShimmer(p, m.primary + QPointF(10, -6), 26);
    }
    drawTypeMotifs(p, d, m.primary + QPointF(-30, -6), m.secondary, 12 + 5 * g);
  } else if (d.hasType(typeOf(Motif::Water))) {
    // A mere snail climbs a reed on the bed of a clear lake.
    const Anchors m = mereSnailClimbing(p, d);
    bubbles(p, m.primary + QPointF(20, -2));
    drawTypeMotifs(p, d, m.primary, m.secondary, 12 + 5 * g);
  } else if (d.hasType(typeOf(Motif::Dusk))) {
    // A dusk snail rears up in a pool of the shadow its light deepens.
    {
      const SceneryLayer scenery(p, d);
      shadowPool(p, 78 * S);
    }
    p.save();
    p.translate(50 * S, 0);
    p.rotate(26);
    p.translate(-50 * S, 0);
    snailOnFoot(p, d, 1.0, 1.0, {1.55, 0.8, 1.2});
    p.restore();
    drawTypeMotifs(p, d, QPointF(-40 * S, -140 * S), QPointF(60 * S, -100 * S), 12 + 5 * g);
  } else {
    hatchlingLampSnail(p, d);
  }
}

}  // namespace artgen
