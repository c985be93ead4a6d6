// The lark that sings the sun up.

#include "birds.h"

#include <QRadialGradient>
#include <cmath>
#include <vector>

#include "creature_parts.h"
#include "creature_plans.h"
#include "scenery.h"

namespace artgen {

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
    shaded(p, leafPath(QPointF(x, 0), QPointF(x + (i - 3) * 3.0, -tuft - 6 * ((i * 5) % 3)), 2.6), QColor(110, 160, 80),
           Outline::Thin);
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
  QPainterPath torso = smoothClosed({at(-0.5, -0.1), at(-0.3, -0.48), at(0.15, -0.46), at(0.46, -0.1), at(0.36, 0.3),
                                     at(-0.05, 0.5), at(-0.42, 0.32)});
  shaded(p, torso, body);
  clippedFill(p, torso, ellipsePath(at(-0.35, 0.25), W * 0.34, H * 0.42), d.pal.belly);
  // A lark's streaked back and breast.
  QPainterPath streaks;
  for (int i = 0; i < 7; ++i) {
    QPointF c = at(-0.35 + 0.1 * i, -0.28 + 0.18 * (i % 3));
    streaks.addPath(leafPath(c, c + QPointF(4, 3), 1.1));
  }
  clippedFill(p, torso, streaks, shade(body, -0.35));
  QPainterPath wing =
      smoothClosed({at(-0.15, -0.3), at(0.25, -0.36), at(0.62, -0.05), at(0.7, 0.15), at(0.2, 0.18), at(-0.1, 0.05)});
  const QColor wingC = mix(body, d.pal.second, 0.5);
  shaded(p, wing, wingC);
  for (double t : {0.0, 0.12, 0.24})
    stroke(p, smoothOpen({at(0.0 + t, -0.15 + t * 0.5), at(0.55, 0.05 + t * 0.3)}), withAlpha(inkFor(wingC), 130), 0.9);
  const double R = 13 + 5 * d.headSize;
  const QPointF head = at(-0.55, -0.42) + QPointF(0, -R * 0.55);
  // The crest of rays, fanned back from the crown.
  for (int i = 0; i < 5; ++i) {
    QPointF root = head + QPointF(R * 0.1, -R * 0.7);
    shaded(p, leafPath(root, root + rotated(QPointF(0, -R * 1.05), 10 + i * 18), R * 0.13), d.pal.second,
           Outline::Thin);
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
    const QPainterPath arc = arcPath(c, R * k, 100, 60);
    stroke(p, arc, withAlpha(shade(d.pal.second, -0.2), 200), 1.6);
  }
  drawTypeMotifs(p, d, bc + QPointF(W * 0.75, -H * 0.9), head + QPointF(R * 1.8, -R * 1.9), 14);
}

namespace {

// A nest of twigs, lined with embers that glow in its cup, w wide.
void emberNest(QPainter& p, double w, double h) {
  const QColor twig(120, 84, 56);
  QPainterPath cup = smoothClosed({QPointF(-w * 0.5, -h), QPointF(-w * 0.42, -h * 0.3), QPointF(0, 0),
                                   QPointF(w * 0.42, -h * 0.3), QPointF(w * 0.5, -h)});
  shaded(p, cup, twig);
  // The embers in the lining, glowing over the rim.
  for (int i = 0; i < 5; ++i) {
    const QPointF at(-w * 0.32 + i * w * 0.16, -h * (0.98 + 0.06 * (i % 2)));
    QRadialGradient glow(at, h * 0.32);
    glow.setColorAt(0, QColor(255, 220, 120));
    glow.setColorAt(0.5, QColor(245, 110, 40, 200));
    glow.setColorAt(1, QColor(200, 60, 30, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(at, h * 0.32, h * 0.26);
  }
  // Twigs woven round the cup.
  for (int i = 0; i < 6; ++i) {
    const double y = -h * (0.25 + 0.13 * i);
    stroke(
        p,
        smoothOpen({QPointF(-w * (0.3 + 0.03 * i), y - 2), QPointF(0, y + 3), QPointF(w * (0.34 + 0.025 * i), y - 1)}),
        shade(twig, i % 2 ? -0.3 : 0.15), 1.4);
  }
  stroke(p, smoothOpen({QPointF(-w * 0.52, -h), QPointF(0, -h * 1.06), QPointF(w * 0.52, -h)}), shade(twig, -0.25),
         3.0);
}

}  // namespace

void drawWren(QPainter& p, const Design& d) {
  // A wren: small and round, barred brown, its tail cocked straight up, a
  // pale stripe over the eye and a thin bill, perched on the rim of its
  // nest with an ember for the lining.
  const double g = d.growth;
  const QColor body = mix(QColor(150, 94, 56), d.pal.body, 0.3);
  const QColor bars = shade(body, -0.45);
  const double nestW = 92, nestH = 34;
  const double W = 50 + 8 * d.bulk, H = 40 + 6 * d.stretch, legLen = 12;
  const QPointF bc(8, -(nestH + legLen + H * 0.42));
  auto at = [&](double x, double y) { return bc + QPointF(x * W, y * H); };
  // The tail, cocked up over the back, barred across.
  const QPointF tailRoot = at(0.36, -0.12);
  const QPointF tailTip = tailRoot + rotated(QPointF(W * 0.85, 0), -78);
  QPainterPath tail = leafPath(tailRoot, tailTip, W * 0.11);
  shaded(p, tail, shade(body, -0.08));
  p.save();
  p.setClipPath(tail, Qt::IntersectClip);
  for (int i = 1; i < 7; ++i) {
    const QPointF m = tailRoot + (tailTip - tailRoot) * (i / 7.0);
    stroke(p, smoothOpen({m + QPointF(-W * 0.15, -W * 0.02), m + QPointF(W * 0.15, W * 0.02)}), bars, 1.5);
  }
  p.restore();
  emberNest(p, nestW, nestH);
  const QColor legC(196, 150, 120);
  for (double x : {0.08, -0.1}) {
    const QPointF hip = at(x, 0.36), foot(bc.x() + x * W - 2, -nestH - 2);
    inkedStroke(p, smoothOpen({hip, foot}), legC, 2.0, 3.2);
    for (double toe : {-5.0, -2.0, 4.0}) inkedStroke(p, smoothOpen({foot, foot + QPointF(toe, 2.5)}), legC, 1.1, 2.1);
  }
  QPainterPath torso = smoothClosed(
      {at(-0.5, -0.1), at(-0.3, -0.5), at(0.15, -0.52), at(0.46, -0.18), at(0.4, 0.28), at(0.0, 0.48), at(-0.4, 0.32)});
  shaded(p, torso, body);
  clippedFill(p, torso, ellipsePath(at(-0.3, 0.28), W * 0.3, H * 0.36), mix(body, QColor(240, 222, 190), 0.55));
  // Fine bars across the flanks.
  QPainterPath flankBars;
  for (int i = 0; i < 5; ++i) {
    const QPointF m = at(0.05 + 0.08 * i, 0.12 + 0.04 * (i % 2));
    flankBars.moveTo(m + QPointF(-2, -4));
    flankBars.lineTo(m + QPointF(2, 4));
  }
  p.save();
  p.setClipPath(torso, Qt::IntersectClip);
  stroke(p, flankBars, withAlpha(bars, 170), 1.2);
  p.restore();
  // A short round wing, barred.
  QPainterPath wing =
      smoothClosed({at(-0.15, -0.32), at(0.2, -0.38), at(0.48, -0.12), at(0.45, 0.14), at(0.12, 0.18), at(-0.1, 0.04)});
  shaded(p, wing, shade(body, -0.05));
  p.save();
  p.setClipPath(wing, Qt::IntersectClip);
  for (int i = 0; i < 6; ++i) {
    const QPointF m = at(-0.05 + 0.09 * i, -0.1 + 0.02 * i);
    stroke(p, smoothOpen({m + QPointF(-1, -H * 0.28), m + QPointF(2, H * 0.28)}), bars, 1.4);
  }
  p.restore();
  const double R = (14 + 3 * d.headSize) * (1.1 - 0.1 * g);
  const QPointF head = at(-0.42, -0.52) + QPointF(0, -R * 0.2);
  QPainterPath skull = ellipsePath(head, R, R * 0.92);
  shaded(p, skull, body);
  // The pale stripe over the eye, running back to the nape.
  clippedFill(p, skull, leafPath(head + QPointF(-R * 0.7, -R * 0.32), head + QPointF(R * 0.95, -R * 0.12), R * 0.13),
              QColor(240, 226, 196));
  clippedFill(p, skull, ellipsePath(head + QPointF(-R * 0.2, R * 0.55), R * 0.55, R * 0.4),
              mix(body, QColor(240, 222, 190), 0.5));
  // A thin bill, curved a little down, carrying a glowing ember.
  const QPointF base = head + QPointF(-R * 0.85, R * 0.05);
  QPainterPath bill;
  bill.moveTo(base + QPointF(R * 0.1, -R * 0.14));
  bill.quadTo(base + QPointF(-R * 0.45, -R * 0.14), base + QPointF(-R * 0.78, R * 0.12));
  bill.quadTo(base + QPointF(-R * 0.4, R * 0.08), base + QPointF(R * 0.1, R * 0.14));
  bill.closeSubpath();
  shaded(p, bill, QColor(70, 56, 50), Outline::Thin);
  if (d.feature == Feature::Embers) {
    const QPointF ember = base + QPointF(-R * 0.5, R * 0.22);
    QRadialGradient glow(ember, R * 0.3);
    glow.setColorAt(0, QColor(255, 236, 150));
    glow.setColorAt(0.55, QColor(250, 120, 40));
    glow.setColorAt(1, QColor(170, 40, 20));
    p.setPen(QPen(QColor(100, 30, 20), 1.0));
    p.setBrush(glow);
    p.drawEllipse(ember, R * 0.24, R * 0.19);
  }
  eye(p, head + QPointF(-R * 0.28, -R * 0.04), R * 0.22 * eyeScale(d), d.eyes, d.pal.iris, {-0.2, 0.0});
  drawTypeMotifs(p, d, tailTip + QPointF(W * 0.45, W * 0.1), head + QPointF(R * 0.4, -R * 2.0), 12 + 6 * g);
}

void drawReedFinch(QPainter& p, const Design& d) {
  // A young finch clinging to a reed stem: round, big-headed, with a short
  // thick cone of a bill, a pale bar on its folded wing and a short notched
  // tail, the reed's plume nodding over it.
  const double g = d.growth;
  const QColor body = d.pal.body;
  const QColor reed(150, 160, 92);
  // The reed, bending up from the ground to its plume.
  const std::vector<QPointF> stem{QPointF(34, 0), QPointF(30, -60), QPointF(20, -118), QPointF(2, -160)};
  shaded(p, tube(stem, {3.2, 2.8, 2.2, 1.6}), reed, Outline::Thin);
  for (int i = 0; i < 7; ++i) {
    const QPointF root = QPointF(2, -160) + QPointF(-i * 2.0, -i * 1.5);
    shaded(p, leafPath(root, root + rotated(QPointF(-16 - 2 * i, 0), 200 + 14 * i), 2.6), QColor(196, 170, 120),
           Outline::Thin);
  }
  shaded(p, leafPath(QPointF(32, -40), QPointF(62, -96), 4), shade(reed, -0.1), Outline::Thin);
  shaded(p, leafPath(QPointF(31, -30), QPointF(-10, -70), 3.5), shade(reed, 0.1), Outline::Thin);
  const double W = 44 + 8 * d.bulk, H = 40 + 6 * d.stretch;
  const QPointF bc(2, -86);
  auto at = [&](double x, double y) { return bc + rotated(QPointF(x * W, y * H), -12); };
  // A short notched tail pointing down the stem.
  for (int s : {-1, 1})
    shaded(p, leafPath(at(0.36, 0.1), at(0.88, 0.5 + 0.12 * s), W * 0.08),
           s > 0 ? d.pal.second : shade(d.pal.second, -0.15));
  // Feet gripping the reed.
  const QColor legC(210, 160, 130);
  for (int i = 0; i < 2; ++i) {
    const QPointF hip = at(0.0 + 0.12 * i, 0.38), grip(25 - 2 * i, -64 + 10 * i);
    inkedStroke(p, smoothOpen({hip, grip}), legC, 2.2, 3.4);
    for (double toe : {-1.0, 1.0}) inkedStroke(p, smoothOpen({grip, grip + QPointF(4, toe * 3)}), legC, 1.2, 2.2);
  }
  QPainterPath torso = smoothClosed(
      {at(-0.5, -0.1), at(-0.28, -0.5), at(0.15, -0.5), at(0.46, -0.12), at(0.4, 0.3), at(0.0, 0.5), at(-0.4, 0.34)});
  shaded(p, torso, body);
  clippedFill(p, torso, ellipsePath(at(-0.25, 0.28), W * 0.34, H * 0.38), d.pal.belly);
  QPainterPath wing =
      smoothClosed({at(-0.12, -0.3), at(0.22, -0.36), at(0.55, -0.05), at(0.6, 0.2), at(0.2, 0.22), at(-0.05, 0.08)});
  const QColor wingC = mix(body, d.pal.second, 0.5);
  shaded(p, wing, wingC);
  // The pale bar across the folded wing.
  clippedFill(p, wing, leafPath(at(0.02, -0.12), at(0.5, 0.0), H * 0.07), mix(d.pal.belly, QColor(255, 255, 255), 0.4));
  const double R = (16 + 4 * d.headSize) * (1.15 - 0.15 * g);
  const QPointF head = at(-0.45, -0.55) + QPointF(0, -R * 0.35);
  shaded(p, ellipsePath(head, R, R * 0.95), body);
  // A finch's bill: a short, deep cone for cracking seeds.
  const QPointF base = head + QPointF(-R * 0.82, R * 0.18);
  const QColor beakC = d.pal.accent.lightness() < 120 ? QColor(240, 180, 60) : d.pal.accent;
  QPainterPath bill;
  bill.moveTo(base + QPointF(R * 0.12, -R * 0.36));
  bill.lineTo(base + QPointF(-R * 0.52, R * 0.04));
  bill.lineTo(base + QPointF(R * 0.12, R * 0.36));
  bill.closeSubpath();
  shaded(p, bill, beakC, Outline::Thin);
  stroke(p, smoothOpen({base + QPointF(R * 0.1, R * 0.04), base + QPointF(-R * 0.45, R * 0.04)}), inkFor(beakC), 0.9);
  eye(p, head + QPointF(-R * 0.22, -R * 0.1), R * 0.28 * eyeScale(d), d.eyes, d.pal.iris, {-0.2, 0.0});
  drawTypeMotifs(p, d, head + QPointF(R * 1.4, -R * 1.3), at(0.2, 1.6), 12 + 6 * g);
}

// A lark's wing: broad, with a rounded tip and a short scalloped trailing
// edge, its coverts dark-centred with pale edges, as a lark's streaked back.
static void larkWing(QPainter& p, QPointF sh, double ang, double len, double chord, const QColor& c) {
  auto w = [&](double x, double y) { return sh + rotated(QPointF(x * len, y * chord), ang); };
  QPainterPath wing = smoothClosed({w(-0.05, -0.42), w(0.4, -0.55), w(0.78, -0.45), w(0.98, -0.12), w(0.96, 0.2),
                                    w(0.8, 0.42), w(0.6, 0.52), w(0.38, 0.55), w(0.16, 0.56), w(0.0, 0.4)});
  shaded(p, wing, c);
  p.save();
  p.setClipPath(wing, Qt::IntersectClip);
  // Rounded primaries fanned along the trailing edge.
  for (int i = 0; i < 6; ++i) {
    const QPointF f = w(0.22 + 0.13 * i, 0.42 - 0.08 * i * (i > 3 ? 1.6 : 0.4));
    stroke(p, ellipsePath(f, chord * 0.2, chord * 0.12), withAlpha(inkFor(c), 130), 0.9);
  }
  // Dark-centred coverts with pale rims: the streaks of a lark's back.
  for (int i = 0; i < 8; ++i) {
    const QPointF m = w(0.08 + 0.1 * i, -0.22 + 0.2 * (i % 2));
    flat(p, leafPath(m, m + rotated(QPointF(chord * 0.36, 0), ang + 8), chord * 0.07), shade(c, -0.45), Outline::None);
    flat(
        p,
        leafPath(m + QPointF(0, chord * 0.08), m + rotated(QPointF(chord * 0.34, chord * 0.08), ang + 8), chord * 0.03),
        shade(c, 0.35), Outline::None);
  }
  p.restore();
}

void drawGaleLark(QPainter& p, const Design& d) {
  // A lark riding the first gust of a storm: stocky and streaked brown on
  // the back, broad rounded wings beating, a short square tail, the crest
  // blown back and its slim bill open on a warning; the rain cloud it
  // outruns far behind.
  const double g = d.growth;
  const QColor body = d.pal.body;
  // The earthy brown of a lark's back, over the colour of its kind.
  const QColor backC = mix(body, QColor(140, 108, 72), 0.6);
  const QColor wingC = mix(mix(body, d.pal.second, 0.5), QColor(130, 100, 70), 0.55);
  {
    // The storm cloud behind it, trailing rain.
    const SceneryLayer scenery(p, d);
    const QColor cloud(150, 154, 170);
    QPainterPath cl;
    for (int i = 0; i < 5; ++i)
      cl = cl.united(ellipsePath(QPointF(36 + 13 * i, -150 + 6 * (i % 2)), 16 - i, 12 - i * 0.6));
    flat(p, cl, withAlpha(cloud, 200), Outline::Thin);
    for (int i = 0; i < 5; ++i)
      stroke(p, smoothOpen({QPointF(30 + 13 * i, -136), QPointF(22 + 13 * i, -112)}), QColor(120, 150, 190, 160), 1.4);
  }
  const double W = 64 + 10 * d.bulk, H = 36 + 5 * d.stretch;
  const QPointF bc(-4, -86);
  auto at = [&](double x, double y) { return bc + rotated(QPointF(x * W, y * H), -6); };
  // The far wing raised on the upstroke.
  larkWing(p, at(0.0, -0.3), -78, W * 0.86, W * 0.5, sided(wingC, Side::Far));
  // A short, square-ended tail, barely notched, its outer feathers pale.
  for (int i = 0; i < 5; ++i) {
    const double t = (i - 2) / 2.0;
    const QPointF root = at(0.38, 0.04 + 0.05 * t);
    const QPointF tip = at(0.86 - 0.04 * (1 - std::abs(t)), 0.06 + 0.2 * t);
    shaded(p, leafPath(root, tip, H * 0.13),
           std::abs(t) > 0.9 ? mix(d.pal.belly, QColor(255, 255, 255), 0.3) : shade(backC, -0.12 * (i % 2)),
           Outline::Thin);
  }
  // Feet tucked up under the body.
  for (int i = 0; i < 2; ++i)
    inkedStroke(p, smoothOpen({at(0.05 + 0.08 * i, 0.35), at(0.26 + 0.08 * i, 0.55)}), QColor(200, 150, 110), 1.6, 2.8);
  QPainterPath torso = smoothClosed({at(-0.55, -0.05), at(-0.3, -0.48), at(0.15, -0.45), at(0.46, -0.08),
                                     at(0.35, 0.32), at(-0.05, 0.48), at(-0.42, 0.32)});
  shaded(p, torso, body);
  clippedFill(p, torso, ellipsePath(at(-0.5, -0.55), W * 0.75, H * 0.5), backC);
  clippedFill(p, torso, ellipsePath(at(-0.2, 0.42), W * 0.38, H * 0.34), d.pal.belly);
  // A lark's streaked breast and back.
  QPainterPath streaks;
  for (int i = 0; i < 10; ++i) {
    const QPointF c = at(-0.45 + 0.09 * i, -0.24 + 0.4 * (i % 2));
    streaks.addPath(leafPath(c, c + QPointF(6, 2.5), 1.4));
  }
  clippedFill(p, torso, streaks, shade(backC, -0.5));
  // The near wing swept down on the downstroke.
  larkWing(p, at(-0.08, -0.2), 58, W * 0.72, W * 0.46, wingC);
  const double R = 14 + 3 * d.headSize;
  const QPointF head = at(-0.66, -0.45);
  // A small crest, blown back by the wind.
  for (int i = 0; i < 4; ++i) {
    const QPointF root = head + QPointF(R * (0.1 - 0.12 * i), -R * 0.75);
    shaded(p, leafPath(root, root + rotated(QPointF(R * (1.5 - 0.15 * i), 0), -22 + 9 * i), R * 0.16),
           shade(body, -0.25), Outline::Thin);
  }
  shaded(p, ellipsePath(head, R * 1.05, R * 0.88), body);
  // A pale stripe over the eye.
  clippedFill(p, ellipsePath(head, R * 1.05, R * 0.88),
              leafPath(head + QPointF(-R * 0.8, -R * 0.3), head + QPointF(R * 0.9, -R * 0.2), R * 0.12),
              mix(d.pal.belly, QColor(255, 255, 255), 0.4));
  // The slim pointed bill of a lark, open on a call.
  const QPointF base = head + QPointF(-R * 0.9, R * 0.08);
  const QColor beakC(206, 170, 110);
  QPainterPath upper, lower;
  upper.moveTo(base + QPointF(R * 0.1, -R * 0.2));
  upper.lineTo(base + QPointF(-R * 0.95, -R * 0.1));
  upper.lineTo(base + QPointF(R * 0.1, R * 0.02));
  upper.closeSubpath();
  lower.moveTo(base + QPointF(R * 0.1, R * 0.06));
  lower.lineTo(base + QPointF(-R * 0.8, R * 0.22));
  lower.lineTo(base + QPointF(R * 0.1, R * 0.22));
  lower.closeSubpath();
  shaded(p, lower, shade(beakC, -0.1), Outline::Thin);
  shaded(p, upper, beakC, Outline::Thin);
  eye(p, head + QPointF(-R * 0.25, -R * 0.08), R * 0.26 * eyeScale(d), d.eyes, d.pal.iris, {-0.3, 0.0});
  // The gust it rides.
  for (int i = 0; i < 3; ++i) {
    const double y = -44 - 18 * i;
    stroke(p,
           smoothOpen(
               {QPointF(-62 + 10 * i, y), QPointF(-24 + 6 * i, y - 8), QPointF(22, y + 4 - 4 * i), QPointF(54, y - 6)}),
           QColor(170, 196, 220, 170), 1.6);
  }
  drawTypeMotifs(p, d, head + QPointF(-R * 0.4, -R * 2.6), at(0.6, 1.4), 12 + 6 * g);
}

}  // namespace artgen
