// Snails: the body on its foot under its shell, and the copper coil grazing
// or up its iron tower.

#include "plans_snails.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <vector>

#include "creature_parts.h"
#include "creature_plans.h"
#include "drawing_constants.h"
#include "rng.h"
#include "scenery.h"
#include "snail_parts.h"

namespace artgen {

namespace {

// The copper coil: a whelk's shell of green copper, a broad round body
// whorl and a pointed spire leaning back over the tail, raw copper along
// every seam of the coil.
void coilShell(QPainter& p, const Design& d, QPointF base, double SR) {
  const QColor copper = mix(QColor(70, 170, 130), d.pal.second, 0.3);
  const QColor raw(222, 140, 72);
  const int spire = 3 + (d.growth > 0.5 ? 1 : 0);
  // The spire's whorls, smallest at the top: drawn first, the body whorl over them.
  for (int k = spire; k >= 1; --k) {
    const double t = static_cast<double>(k) / (spire + 1);
    const QPointF c = base + QPointF(SR * (0.25 + 0.45 * t), -SR * (0.95 + 1.1 * t));
    const double w = SR * (0.72 - 0.5 * t), h = SR * (0.36 - 0.18 * t);
    QPainterPath whorl = smoothClosed({c + QPointF(-w, h * 0.3), c + QPointF(-w * 0.6, -h),
                                       c + QPointF(w * 0.7, -h * 0.9), c + QPointF(w, h * 0.2), c + QPointF(0, h)});
    shaded(p, whorl, k % 2 ? copper : shade(copper, -0.08));
    stroke(p, smoothOpen({c + QPointF(-w * 0.9, h * 0.35), c + QPointF(0, h * 0.95), c + QPointF(w * 0.95, h * 0.25)}),
           withAlpha(raw, 230), 1.5);
  }
  const QPointF tip = base + QPointF(SR * (0.25 + 0.45 * spire / (spire + 1.0)) + SR * 0.05,
                                     -SR * (0.95 + 1.1 * spire / (spire + 1.0)) - SR * 0.2);
  shaded(p, hornPath(tip + QPointF(-SR * 0.02, SR * 0.14), tip + QPointF(SR * 0.14, -SR * 0.2), SR * 0.1, 0), copper,
         Outline::Thin);
  // The body whorl, with the coil's seam winding round it.
  const QPointF bw = base + QPointF(0, -SR * 0.5);
  QPainterPath body = smoothClosed({bw + QPointF(-SR * 1.0, SR * 0.3), bw + QPointF(-SR * 0.85, -SR * 0.4),
                                    bw + QPointF(-SR * 0.1, -SR * 0.68), bw + QPointF(SR * 0.8, -SR * 0.45),
                                    bw + QPointF(SR * 1.0, SR * 0.15), bw + QPointF(SR * 0.3, SR * 0.5)});
  shaded(p, body, copper);
  p.save();
  p.setClipPath(body, Qt::IntersectClip);
  for (int k = 0; k < 3; ++k) {
    const double y = -SR * 0.4 + k * SR * 0.32;
    QPainterPath seam = smoothOpen(
        {bw + QPointF(-SR * 1.1, y + SR * 0.25), bw + QPointF(0, y - SR * 0.02), bw + QPointF(SR * 1.1, y - SR * 0.2)});
    stroke(p, seam, shade(copper, -0.4), 1.6);
    stroke(p, seam.translated(0, -2.0), withAlpha(raw, 230), 1.5);
  }
  p.restore();
  gloss(p, body.boundingRect(), 0.9);
}

void coiledCopper(QPainter& p, const Design& d, QPointF base, double SR) {
  coilShell(p, d, base, SR * 0.95);
  // It crackles: sparks off the coil.
  for (int i = 0; i < 2; ++i) {
    QPointF s = base + QPointF(SR * (1.0 - 0.3 * i), -SR * (0.6 + 0.7 * i));
    stroke(p, smoothOpen({s, s + QPointF(5, -3), s + QPointF(3, 2), s + QPointF(9, 0)}), QColor(250, 236, 120), 1.5);
  }
}

// A shell of clear glass with a light burning at the core of its whorl, in
// the colour of what the snail drank; a kiln snail's light shows through a
// furnace grate.
void glassShell(QPainter& p, const Design& d, QPointF c, double SR) {
  const QColor light = d.type2 ? shade(d.pal.second, 0.15) : QColor(255, 236, 150);
  // Each branch of the family blows its glass its own way: round, a tall bell, a low wide dome or an onion.
  const double tallK = std::array<double, 4>{1.0, 1.4, 0.72, 1.25}[static_cast<std::size_t>(d.variant)];
  const double wideK = std::array<double, 4>{1.0, 0.82, 1.25, 0.9}[static_cast<std::size_t>(d.variant)];
  auto q = [&](double x, double y) { return c + QPointF(x * SR * wideK, y < 0 ? y * SR * tallK : y * SR); };
  QPainterPath dome =
      d.variant == 3
          ? smoothClosed({q(-1.1, 0.6), q(-1.0, -0.25), q(-0.5, -0.7), q(-0.05, -1.15), q(0.5, -0.7), q(1.0, -0.25),
                          q(1.1, 0.6)})
          : smoothClosed({q(-1.1, 0.6), q(-0.95, -0.35), q(-0.3, -0.92), q(0.5, -0.82), q(1.05, -0.15), q(1.1, 0.6)});
  const QPointF core = c + QPointF(SR * 0.05, 0);
  QRadialGradient glow(core, SR * 1.1);
  glow.setColorAt(0, QColor(255, 255, 236));
  glow.setColorAt(0.3, light);
  glow.setColorAt(1, withAlpha(mix(light, QColor(210, 230, 240), 0.6), 150));
  p.setPen(QPen(withAlpha(inkFor(light), 220), 1.4));
  p.setBrush(glow);
  p.drawPath(dome);
  // The whorl, faint in the glass.
  QPainterPath spiral;
  for (int i = 0; i <= 60; ++i) {
    double t = i / 60.0, a = t * kPi * 4.2, rad = SR * 0.8 * (1 - t);
    QPointF pt = core + QPointF(std::cos(a) * rad, std::sin(a) * rad * 0.7);
    if (i == 0)
      spiral.moveTo(pt);
    else
      spiral.lineTo(pt);
  }
  p.save();
  p.setClipPath(dome, Qt::IntersectClip);
  stroke(p, spiral, QColor(255, 255, 255, 170), 1.6);
  if (d.hasType(typeOf(Motif::Flame))) {
    QPainterPath grate;
    for (int i = -1; i <= 1; ++i)
      grate.addPath(capsule(core + QPointF(i * SR * 0.3, -SR * 0.45), core + QPointF(i * SR * 0.3, SR * 0.45), 2, 2));
    flat(p, grate, QColor(60, 40, 40), Outline::None);
  }
  p.restore();
  // The bright rim where the glass meets the foot.
  stroke(p,
         smoothOpen({c + QPointF(-SR * 1.05, SR * 0.55), c + QPointF(0, SR * 0.7), c + QPointF(SR * 1.05, SR * 0.55)}),
         withAlpha(inkFor(light), 200), 2.0);
  gloss(p, dome.boundingRect(), 1.3);
}

// A plain snail's shell: one curve winding inwards.
void spiralShell(QPainter& p, const Design& d, QPointF shell, double SR) {
  QPainterPath shellPath = ellipsePath(shell, SR, SR * 0.95);
  shaded(p, shellPath, d.pal.second);
  QPainterPath spiral;
  const int steps = 80;
  for (int i = 0; i <= steps; ++i) {
    double t = static_cast<double>(i) / steps;
    double a = t * kPi * 5.2;
    double rad = SR * 0.86 * (1 - t);
    QPointF pt = shell + QPointF(std::cos(a) * rad, std::sin(a) * rad * 0.95) + QPointF(-SR * 0.05 * t, 0);
    if (i == 0)
      spiral.moveTo(pt);
    else
      spiral.lineTo(pt);
  }
  stroke(p, spiral, shade(d.pal.second, -0.45), 1.6);
  gloss(p, shellPath.boundingRect(), 0.9);
}

}  // namespace

// A snail on its foot along the ground, head to the left, under its shell:
// a copper coil, blown glass or a plain spiral. `len` stretches the foot
// behind the shell.
Anchors snailOnFoot(QPainter& p, const Design& d, double len, double coilScale, const SnailForm& form) {
  const double g = d.growth;
  const bool copper = d.feature == Feature::CopperShell;
  const bool glass = d.feature == Feature::GlassShell;
  const double S = 1.0 + 0.25 * d.bulk + 0.2 * g;
  const double stalk = (0.7 + 0.6 * d.legLength + 0.3 * g) * (glass ? 1.25 : copper ? 0.75 : 1.0);
  auto at = [&](double x, double y) { return QPointF(x * S * (x > 0 ? len : 1.0), y * S); };
  p.save();
  const double ft = form.footThick;
  QPainterPath foot = smoothClosed({at(-54, -2), at(-60, -20 * ft), at(-54, -38 * ft), at(-40, -36 * ft),
                                    at(-32, -16 * ft), at(20, -13 * ft), at(50, -6 * ft), at(60, -1), at(0, 0)});
  for (int s : {0, 1}) {
    QPointF root = at(-48 + s * 6, -34 * ft);
    QPointF tip = at(-56 + s * 12, -34 * ft - (26 + s * 4) * stalk);
    shaded(p, tube({root, (root + tip) / 2 + QPointF(-2, 0), tip}, {3.6 * S, 3.0 * S, 2.6 * S}),
           s == 0 ? shade(d.pal.body, -0.2) : d.pal.body, Outline::Thin);
    eye(p, tip, 5.5 * S * eyeScale(d) * form.eyeSize, d.eyes, d.pal.iris, {-0.2, 0});
  }
  shaded(p, foot, d.pal.body);
  clippedFill(p, foot, ellipsePath(at(0, 0), 60 * S * len, 6 * S), d.pal.belly);
  const double SR = (30 + 12 * d.headSize + 8 * g) * S * form.shellSize;
  const QPointF shell = at(8 - 6 * d.stretch, -10 * ft) + QPointF(0, -SR * (0.95 + 0.2 * d.stretch));
  Anchors m{shell + QPointF(0, -SR), shell + QPointF(SR * 0.9, -SR * 0.6)};
  if (copper) {
    const QPointF coilBase = at(6, -14);
    m = {coilBase + QPointF(-SR * 0.9, -SR * 1.5), coilBase + QPointF(SR * 1.2, -SR * 1.6)};
    coiledCopper(p, d, coilBase, SR * coilScale);
  } else if (glass) {
    glassShell(p, d, shell + QPointF(0, SR * 0.25), SR * 0.95);
    m = {shell + QPointF(-SR * 0.2, -SR * 1.05), shell + QPointF(SR * 1.15, -SR * 0.85)};
  } else {
    spiralShell(p, d, shell, SR);
  }
  drawMouth(p, at(-58, -16 * ft), 7 * S, Fang::None, MouthShape::Closed);
  flat(p, ellipsePath(at(-50, -18 * ft), 3.5 * S, 2.2 * S), QColor(240, 110, 120, 70), Outline::None);
  p.restore();
  return m;
}

namespace {

// A tuft of moss a young fizz snail grazes on, struck by lightning and
// still smoking a little.
void grazedMoss(QPainter& p, QPointF at) {
  for (int i = 0; i < 7; ++i) {
    const QPointF base = at + QPointF(-14 + 4.5 * i, 0);
    shaded(p, leafPath(base, base + QPointF(-3 + (i % 3) * 3, -9 - 4 * (i % 2)), 2.6),
           i % 2 ? QColor(96, 150, 70) : QColor(120, 170, 80), Outline::Thin);
  }
  stroke(p, smoothOpen({at + QPointF(4, -14), at + QPointF(0, -20), at + QPointF(5, -27)}), QColor(160, 160, 170, 150),
         1.6);
}

// The iron tower an arc snail climbs in a thunderstorm: a lattice of girders
// from the ground to a spike at its top, `w` wide at the foot.
void ironTower(QPainter& p, double x, double top, double w) {
  const QColor iron(104, 104, 116);
  const QPointF l0(x - w / 2, 0), r0(x + w / 2, 0), l1(x - w * 0.22, top), r1(x + w * 0.22, top);
  QPainterPath frame;
  frame.moveTo(l0);
  frame.lineTo(l1);
  frame.moveTo(r0);
  frame.lineTo(r1);
  const int bays = 7;
  for (int i = 0; i <= bays; ++i) {
    const double t = static_cast<double>(i) / bays;
    const QPointF a = l0 + (l1 - l0) * t, b = r0 + (r1 - r0) * t;
    frame.moveTo(a);
    frame.lineTo(b);
    if (i < bays) {
      const double u = static_cast<double>(i + 1) / bays;
      frame.moveTo(a);
      frame.lineTo(r0 + (r1 - r0) * u);
      frame.moveTo(b);
      frame.lineTo(l0 + (l1 - l0) * u);
    }
  }
  inkedStroke(p, frame, iron, 2.4, 3.8);
  shaded(p, hornPath(QPointF(x, top + 2), QPointF(x, top - 22), 3, 0), iron, Outline::Thin);
}

// A bolt of lightning from `from` down to `to`, zigzagging.
void lightning(QPainter& p, QPointF from, QPointF to) {
  std::vector<QPointF> pts{from};
  const int n = 5;
  for (int i = 1; i < n; ++i) {
    const QPointF at = from + (to - from) * (static_cast<double>(i) / n);
    pts.push_back(at + QPointF(i % 2 ? 9 : -9, 0));
  }
  pts.push_back(to);
  QPainterPath bolt;
  bolt.moveTo(pts[0]);
  for (std::size_t i = 1; i < pts.size(); ++i) bolt.lineTo(pts[i]);
  stroke(p, bolt, QColor(255, 240, 150, 140), 7.0);
  stroke(p, bolt, QColor(252, 222, 70), 3.0);
}

// A grown arc snail as it climbs, drawn along its foot with its head to the
// left: a long, thick foot, the head raised with its eye stalks reaching
// ahead and the feelers below them, and on its back a round coil of green
// copper whose spiral winds in to the middle, raw copper along its groove.
void climbingSnail(QPainter& p, const Design& d, double S) {
  auto at = [&](double x, double y) { return QPointF(x * S, y * S); };
  const QColor skin = d.pal.body;
  QPainterPath foot = smoothClosed({at(-60, -2), at(-70, -20), at(-64, -40), at(-48, -44), at(-36, -22), at(30, -16),
                                    at(68, -7), at(80, -1), at(0, 0)});
  for (int s : {0, 1}) {
    const QPointF root = at(-56 + s * 7, -40);
    const QPointF tip = at(-88 + s * 10, -62 - s * 8);
    shaded(p, tube({root, (root + tip) / 2 + at(0, -2), tip}, {3.8 * S, 3.2 * S, 2.6 * S}),
           s == 0 ? shade(skin, -0.2) : skin, Outline::Thin);
    eye(p, tip, 7.5 * S * eyeScale(d), d.eyes, d.pal.iris, {-0.3, 0});
  }
  // The short lower feelers, feeling the iron ahead.
  shaded(p, tube({at(-66, -14), at(-80, -10)}, {2.6 * S, 1.8 * S}), shade(skin, -0.1), Outline::Thin);
  shaded(p, foot, skin);
  clippedFill(p, foot, ellipsePath(at(0, 0), 80 * S, 6 * S), d.pal.belly);
  // The frilled edge of the foot gripping the girder.
  for (int i = 0; i < 9; ++i)
    stroke(p, smoothOpen({at(-30 + 11 * i, -2), at(-27 + 11 * i, -6)}), withAlpha(inkFor(skin), 110), 0.9);
  drawMouth(p, at(-66, -16), 7 * S, Fang::None, MouthShape::Closed);
  flat(p, ellipsePath(at(-56, -24), 3.5 * S, 2.2 * S), QColor(240, 110, 120, 70), Outline::None);
  // The coil, round and flat-sided, its mouth over the foot.
  const QColor copper = mix(QColor(70, 170, 130), d.pal.second, 0.3);
  const QColor raw(222, 140, 72);
  const double SR = 40 * S;
  const QPointF c = at(10, -14) + QPointF(0, -SR * 0.95);
  QPainterPath shell = ellipsePath(c, SR, SR * 0.95);
  shaded(p, shell, copper);
  QPainterPath spiral;
  const int steps = 90;
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    const double a = kPi * 0.75 + t * kPi * 5.0;
    const double rad = SR * 0.9 * (1 - t * 0.92);
    const QPointF pt = c + QPointF(std::cos(a) * rad, std::sin(a) * rad * 0.95) + QPointF(SR * 0.12 * t, 0);
    if (i == 0)
      spiral.moveTo(pt);
    else
      spiral.lineTo(pt);
  }
  p.save();
  p.setClipPath(shell, Qt::IntersectClip);
  stroke(p, spiral, shade(copper, -0.45), 2.2);
  stroke(p, spiral.translated(1.5, -1.5), withAlpha(raw, 230), 1.4);
  p.restore();
  gloss(p, shell.boundingRect(), 0.9);
  // The lip of its mouth, where the coil meets the body.
  stroke(p,
         smoothOpen({c + QPointF(-SR * 0.95, SR * 0.3), c + QPointF(-SR * 0.6, SR * 0.85), c + QPointF(0, SR * 0.98)}),
         shade(copper, 0.25), 2.4);
  for (int i = 0; i < 2; ++i) {
    const QPointF sp = c + QPointF(SR * (0.8 - 0.4 * i), -SR * (0.75 + 0.2 * i));
    stroke(p, smoothOpen({sp, sp + QPointF(5, -3), sp + QPointF(3, 2), sp + QPointF(9, 0)}), QColor(250, 236, 120),
           1.5);
  }
}

}  // namespace

void drawCopperSnail(QPainter& p, const Design& d) {
  const double g = d.growth;
  if (d.stage == 1) {
    // A young fizz snail, short and stout, grazing on lightning-struck moss.
    {
      const SceneryLayer scenery(p, d);
      grazedMoss(p, QPointF(-70, 0));
    }
    const Anchors m = snailOnFoot(p, d, 0.7, 1.15);
    drawTypeMotifs(p, d, m.primary, m.secondary, 12 + 5 * g);
    return;
  }
  // An arc snail climbs to the top of an iron tower in a thunderstorm and
  // hums there until the lightning finds it.
  const double top = -240;
  {
    const SceneryLayer scenery(p, d);
    ironTower(p, -8, top, 44);
  }
  // It climbs head up, its foot flat to the girders.
  p.save();
  p.translate(12, -162);
  p.rotate(76);
  climbingSnail(p, d, 1.1 * (1.0 + 0.25 * d.bulk + 0.2 * g));
  p.restore();
  {
    const SceneryLayer scenery(p, d);
    lightning(p, QPointF(40, -320), QPointF(-6, top - 24));
    for (int i = 0; i < 3; ++i) {
      // The hum, in rings off its shell.
      const double r = 10 + 8 * i;
      const QPainterPath arc = arcPath(QPointF(48, -170), r, -40, 80);
      stroke(p, arc, QColor(140, 150, 200, 200 - 40 * i), 1.6);
    }
  }
  drawTypeMotifs(p, d, QPointF(-60, -280), QPointF(60, -70), 12 + 5 * g);
}

}  // namespace artgen
