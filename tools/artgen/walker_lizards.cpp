// The grown lizards that are not drawn as walkers: a skink, low, smooth and
// short-legged, its head running into its body without a neck; the zap
// lizard running high on its legs with its frill spread; and the arc
// iguana, heavy, with a dewlap under its jaw and a crest of spines down its
// back.

#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "drawing_constants.h"
#include "plans_walkers.h"
#include "scenery.h"
#include "walker.h"

namespace artgen {

namespace {

// A short leg sprawled out from the body, its foot splayed into toes.
void drawSprawledLeg(QPainter& p, QPointF hip, QPointF foot, double r, const QColor& c) {
  shaded(p, capsule(hip, foot, r, r * 0.7), c);
  for (int i = -1; i <= 1; ++i)
    stroke(p, smoothOpen({foot, foot + QPointF(-r * 1.1 + i * r * 0.9, r * 0.2 + std::abs(i) * r * 0.1)}), inkFor(c),
           r * 0.45);
}

// Flat rocks stacked in the noon sun, sand drifted round their foot.
void drawBaskingRock(QPainter& p, double k) {
  auto pt = [&](double x, double y) { return QPointF(x * k, y * k); };
  const QColor stone(176, 140, 104);
  const double slabs[][3] = {{-62, 60, 0}, {-52, 46, -16}, {-36, 40, -32}, {-22, 34, -48}};
  for (int i = 0; i < 4; ++i) {
    const double l = slabs[i][0], r = slabs[i][1], y = slabs[i][2];
    shaded(p, roundedPolygon({pt(l, y), pt(l + 3, y - 16), pt(r - 4, y - 16), pt(r, y)}, 0.12), shade(stone, 0.06 * i),
           Outline::Thin);
    stroke(p, smoothOpen({pt(l + 12, y - 8), pt(l + 24, y - 6)}), shade(stone, -0.2), 1.1);
  }
  shaded(p, ellipsePath(pt(0, 0), 70 * k, 5 * k), QColor(214, 190, 140), Outline::Thin);
}

// The warm mud bank it lies on, sloping down into the mire.
void drawMudBank(QPainter& p, double k) {
  auto pt = [&](double x, double y) { return QPointF(x * k, y * k); };
  shaded(p, smoothClosed({pt(-84, 0), pt(-82, -44), pt(-62, -64), pt(-34, -54), pt(20, -18), pt(60, -2), pt(70, 0)}),
         QColor(110, 92, 64), Outline::Thin);
}

// The mire over its tail, bubbling.
void drawMudOver(QPainter& p, double k) {
  auto pt = [&](double x, double y) { return QPointF(x * k, y * k); };
  const QColor mud(98, 100, 62);
  QPainterPath pool;
  pool.moveTo(pt(10, 2));
  for (int i = 0; i < 5; ++i) pool.quadTo(pt(18 + 20 * i, -9 + 3 * (i % 2)), pt(28 + 20 * i, -6));
  pool.lineTo(pt(110, 2));
  pool.closeSubpath();
  shaded(p, pool, mud, Outline::Thin);
  for (auto [x, r] : {std::pair{40.0, 2.6}, {76.0, 3.0}})
    stroke(p, ellipsePath(pt(x, -7), r * k, r * k * 0.6), shade(mud, 0.3), 1.0);
}

}  // namespace

namespace {

// A skink's body along `line`, snout first: one smooth taper to the tail
// tip, no neck, short legs, smooth glossy scales with a dark band along the
// flank and a pale stripe down the back.
void drawSkinkBody(QPainter& p, const Design& d, double k, const std::vector<QPointF>& line) {
  auto pt = [&](double x, double y) { return QPointF(x * k, y * k); };
  const QColor body = d.pal.body, far = sided(body, Side::Far);
  drawSprawledLeg(p, pt(-30, -6), pt(-38, 2), 3.6 * k, far);
  drawSprawledLeg(p, pt(18, -6), pt(28, 2), 3.8 * k, far);
  const std::vector<double> width{3 * k, 8 * k, 11 * k, 13 * k, 13 * k, 10 * k, 6 * k, 3 * k, 0.8 * k};
  const QPainterPath skin = tube(line, width);
  shaded(p, skin, body);
  clippedFill(p, skin, leafPath(pt(-54, -9), pt(44, -6), 3.6 * k), shade(body, -0.35));
  clippedFill(p, skin, leafPath(pt(-52, -16), pt(40, -12), 1.8 * k), mix(d.pal.belly, body, 0.2));
  clippedFill(p, skin, ellipsePath(pt(-6, 1), 44 * k, 5 * k), d.pal.belly);
  for (int i = 0; i < 7; ++i)
    stroke(p, smoothOpen({pt(-40 + 12 * i, -22), pt(-36 + 12 * i, -14)}), withAlpha(inkFor(body), 60), 0.8);
  gloss(p, QRectF(pt(-46, -24), pt(24, -14)), 0.8);
  drawSprawledLeg(p, pt(-26, -4), pt(-34, 3), 3.8 * k, body);
  drawSprawledLeg(p, pt(22, -4), pt(32, 3), 4 * k, body);
  // The small eye set low on the tapering head, a lid over it.
  eye(p, pt(-52, -14), 2.8 * k * eyeScale(d), EyeLook::Sleepy, d.pal.iris, {-0.3, 0});
  stroke(p, smoothOpen({pt(-63, -9), pt(-56, -8), pt(-50, -9)}), inkFor(body), 0.9);
}

}  // namespace

void drawSkink(QPainter& p, const Design& d) {
  const bool mire = d.feature == Feature::Clinging;
  const double k = 1.0 + 0.15 * d.growth;
  auto pt = [&](double x, double y) { return QPointF(x * k, y * k); };
  std::vector<QPointF> line{pt(-62, -12), pt(-52, -12), pt(-34, -11), pt(-8, -10), pt(18, -9), pt(40, -6)};
  if (mire) {
    // Down a mud bank, head up, its tail in the mire.
    for (QPointF q : {pt(58, -4), pt(72, -2), pt(84, -1)}) line.push_back(q);
    {
      const SceneryLayer scenery(p, d);
      drawMudBank(p, k);
    }
    p.save();
    p.translate(pt(70, -4));
    p.rotate(34);
    p.translate(-pt(70, -4));
    drawSkinkBody(p, d, k, line);
    p.restore();
    {
      const SceneryLayer scenery(p, d);
      drawMudOver(p, k);
    }
  } else {
    // Along the top of its rocks in the sun, the tail hanging down the side.
    for (QPointF q : {pt(52, 12), pt(54, 38), pt(48, 60)}) line.push_back(q);
    {
      const SceneryLayer scenery(p, d);
      drawBaskingRock(p, k);
    }
    p.translate(0, -64 * k);
    // Its head and shoulders raised a little, alert.
    p.save();
    p.translate(pt(40, -6));
    p.rotate(5);
    p.translate(-pt(40, -6));
    drawSkinkBody(p, d, k, line);
    p.restore();
  }
  drawTypeMotifs(p, d, pt(50, -30), pt(-46, -34), 12 + 6 * d.growth);
}

namespace {

// The crest of spines from the nape down the back onto the tail, tallest
// over the shoulders.
void drawSpineCrest(QPainter& p, const std::vector<QPointF>& ridge, double tall, const QColor& c) {
  QPainterPath crest;
  crest.moveTo(ridge.front());
  for (std::size_t i = 1; i < ridge.size(); ++i) {
    const QPointF a = ridge[i - 1], b = ridge[i];
    const double t = static_cast<double>(i) / ridge.size();
    const double h = tall * (t < 0.3 ? 0.6 + t : 1.2 - t);
    crest.lineTo((a + b) / 2 + QPointF(h * 0.25, -h));
    crest.lineTo(b);
  }
  crest.closeSubpath();
  shaded(p, crest, c, Outline::Thin);
}

// The head about `h`, facing left: a blunt snout, the round shield below
// the ear, the mouth open to roar, the dewlap fanned under the throat.
void drawIguanaHead(QPainter& p, const Design& d, QPointF h, double R, const QColor& crestC) {
  auto at = [&](double x, double y) { return h + QPointF(x * R, y * R); };
  const QColor body = d.pal.body;
  const QPainterPath dewlap =
      smoothClosed({at(-0.7, 0.45), at(-0.3, 1.8), at(0.5, 2.1), at(1.1, 1.3), at(0.9, 0.5), at(0.1, 0.55)});
  shaded(p, dewlap, mix(d.pal.second, QColor(236, 140, 60), 0.55));
  for (int i = 0; i < 3; ++i)
    stroke(p, smoothOpen({at(-0.1 + 0.35 * i, 0.7), at(0.0 + 0.35 * i, 1.7 + 0.1 * i)}), withAlpha(inkFor(body), 100),
           0.9);
  QPainterPath skull = smoothClosed({at(1.0, -0.4), at(0.3, -0.85), at(-0.7, -0.7), at(-1.5, -0.3), at(-1.55, 0.1),
                                     at(-0.9, 0.55), at(0.2, 0.65), at(1.0, 0.3)});
  shaded(p, skull, body);
  shaded(p, ellipsePath(at(0.55, 0.15), R * 0.32, R * 0.32), mix(d.pal.belly, body, 0.4), Outline::Thin);
  flat(p, smoothClosed({at(-1.5, 0.05), at(-0.6, 0.2), at(-0.2, 0.3), at(-0.6, 0.55), at(-1.3, 0.45)}),
       QColor(170, 60, 70), Outline::Thin);
  eye(p, at(-0.35, -0.3), R * 0.2, EyeLook::Sharp, d.pal.iris, {-0.3, 0});
  // Spines along the top of the head run on into the back's crest.
  for (int i = 0; i < 3; ++i)
    shaded(p, hornPath(at(0.2 + 0.3 * i, -0.72 + 0.05 * i), at(0.35 + 0.35 * i, -1.35 + 0.1 * i), R * 0.1, 0), crestC,
           Outline::Thin);
}

// The hilltop it basks on in the storm.
void drawHilltop(QPainter& p, double k) {
  QPainterPath hill = ellipsePath(QPointF(0, 46 * k), 96 * k, 92 * k);
  QPainterPath below;
  below.addRect(QRectF(-1000, 0, 2000, 1000));
  shaded(p, hill.subtracted(below), QColor(128, 124, 118), Outline::Thin);
  for (int i = 0; i < 4; ++i)
    stroke(p,
           smoothOpen({QPointF((-50 + 30 * i) * k, (-30 + std::abs(i - 1.5) * 8) * k),
                       QPointF((-44 + 30 * i) * k, (-20 + std::abs(i - 1.5) * 8) * k)}),
           QColor(96, 92, 88), 1.2);
}

// A leg in stride: the upper limb out to the knee, the shin down to the
// splayed foot.
void drawStridingLeg(QPainter& p, QPointF hip, QPointF knee, QPointF foot, double r, const QColor& c) {
  shaded(p, capsule(hip, knee, r, r * 0.8), c);
  drawSprawledLeg(p, knee, foot, r * 0.8, c);
}

// The frill spread round the neck like an opened fan, ribbed, blue sparks
// dancing along its edge.
void drawSparkingFrill(QPainter& p, const Design& d, QPointF base, double r) {
  const QColor frill = d.type2 ? d.pal.second : shade(d.pal.body, -0.12);
  std::vector<QPointF> edge;
  const int scallops = 7;
  for (int i = 0; i <= scallops * 2; ++i) {
    const double a = -120 + 220.0 * i / (scallops * 2);
    edge.push_back(base + rotated(QPointF(0, -r * (i % 2 ? 0.86 : 1.0)), a));
  }
  edge.push_back(base + QPointF(r * 0.1, r * 0.2));
  const QPainterPath fan = smoothClosed(edge);
  shaded(p, fan, frill);
  for (int i = 0; i <= scallops; ++i)
    stroke(p, smoothOpen({base, base + rotated(QPointF(0, -r * 0.9), -120 + 220.0 * i / scallops)}),
           withAlpha(inkFor(frill), 110), 1.0);
  const QColor spark(130, 200, 255);
  for (int i = 0; i < scallops; i += 2) {
    const QPointF tip = base + rotated(QPointF(0, -r * 1.08), -120 + 220.0 * i / scallops + 12);
    const QPointF out = (tip - base) * (1.0 / r);
    stroke(
        p,
        smoothOpen({tip, tip + rotated(out, 40) * r * 0.16, tip + out * r * 0.22, tip + rotated(out, -30) * r * 0.34}),
        spark, 1.4);
  }
}

// The grown zap lizard's head: a long wedge of a snout, a narrowed eye.
void drawZapLizardHead(QPainter& p, const Design& d, QPointF h, double R) {
  auto at = [&](double x, double y) { return h + QPointF(x * R, y * R); };
  const QColor body = d.pal.body;
  QPainterPath skull = smoothClosed({at(0.9, -0.35), at(0.3, -0.72), at(-0.6, -0.6), at(-1.9, -0.2), at(-2.15, 0.05),
                                     at(-1.8, 0.32), at(-0.6, 0.6), at(0.5, 0.55), at(1.0, 0.2)});
  shaded(p, skull, body);
  clippedFill(p, skull, ellipsePath(at(-0.6, 0.62), R * 1.5, R * 0.22), d.pal.belly);
  stroke(p, smoothOpen({at(-2.05, 0.12), at(-1.2, 0.28), at(-0.3, 0.3)}), inkFor(body), 1.1);
  flat(p, ellipsePath(at(-1.85, -0.08), R * 0.07, R * 0.05), kNostrilInk, Outline::None);
  eye(p, at(-0.3, -0.22), R * 0.2, EyeLook::Sharp, d.pal.iris, {-0.3, 0});
}

}  // namespace

// The grown zap lizard, cross, stands high on its legs with its back arched,
// its long tail held out straight behind and its frill spread wide, sparking.
void drawZapLizard(QPainter& p, const Design& d) {
  const QColor body = d.pal.body, far = sided(body, Side::Far);
  // The far legs: the fore pushed back, the hind reaching forward.
  drawStridingLeg(p, QPointF(-30, -50), QPointF(-18, -30), QPointF(-10, -1), 6.5, far);
  drawStridingLeg(p, QPointF(22, -38), QPointF(8, -26), QPointF(0, -4), 7, far);
  // The long straight tail, ringed faintly, running on from the body's line.
  const QPainterPath tail = tube({{28, -40}, {50, -40}, {72, -40}, {92, -40}}, {12, 8, 4.5, 1});
  shaded(p, tail, body);
  QPainterPath tailRings;
  for (int i = 0; i < 3; ++i) tailRings.addEllipse(QPointF(48 + 16 * i, -40), 4, 14);
  clippedFill(p, tail, tailRings, shade(body, -0.22));
  // The body carried high, the back arched.
  const QPainterPath torso = tube({{-54, -60}, {-30, -66}, {2, -64}, {34, -44}}, {12, 16, 15, 11});
  shaded(p, torso, body);
  clippedFill(p, torso, ellipsePath(QPointF(-12, -36), 50, 8), d.pal.belly);
  QPainterPath bands;
  for (int i = 0; i < 3; ++i)
    bands.addPath(leafPath(QPointF(-26 + 19 * i, -76 + 8 * i), QPointF(-30 + 19 * i, -44 + 8 * i), 4));
  clippedFill(p, torso, bands, shade(body, -0.22));
  // The frill spread behind the raised head, then the head.
  const QPointF h(-80, -86);
  const double R = 15;
  drawSparkingFrill(p, d, h + QPointF(R * 0.9, R * 0.2), R * 3.4);
  shaded(p, capsule(QPointF(-52, -62), h + QPointF(R * 0.4, R * 0.2), 12, 10), body, Outline::None);
  drawZapLizardHead(p, d, h, R);
  // The near legs: the fore reaching far forward, the hind driving back.
  drawStridingLeg(p, QPointF(-40, -54), QPointF(-60, -34), QPointF(-72, -2), 7, body);
  drawStridingLeg(p, QPointF(26, -38), QPointF(46, -24), QPointF(62, -2), 7.5, body);
  drawTypeMotifs(p, d, QPointF(40, -110), h + QPointF(-R * 0.5, -R * 3.0), 18);
}

void drawIguana(QPainter& p, const Design& d) {
  const double k = 1.2;
  auto pt = [&](double x, double y) { return QPointF(x * k, y * k); };
  const QColor body = d.pal.body, far = sided(body, Side::Far), crestC = shade(d.pal.second, -0.2);
  drawHilltop(p, k);
  p.translate(0, -42 * k);
  // The long tail, ringed dark, trailing down the far side of the hill.
  const std::vector<QPointF> tailLine{pt(26, -16), pt(48, -10), pt(64, 4), pt(76, 22), pt(90, 34)};
  const QPainterPath tail = tube(tailLine, {11 * k, 8.5 * k, 6 * k, 3.5 * k, 1 * k});
  shaded(p, tail, body);
  QPainterPath rings;
  for (int i = 0; i < 4; ++i) rings.addEllipse(pt(44 + 11 * i, -10 + 12 * i), 3 * k, 12 * k);
  clippedFill(p, tail, rings, shade(body, -0.4));
  drawSprawledLeg(p, pt(-26, -14), pt(-36, 2), 5 * k, far);
  drawSprawledLeg(p, pt(20, -14), pt(30, 2), 5.5 * k, far);
  // A heavy body carried off the ground, the head raised to roar.
  QPainterPath torso = smoothClosed(
      {pt(-40, -30), pt(-14, -38), pt(16, -36), pt(34, -24), pt(30, -8), pt(0, -4), pt(-32, -8), pt(-46, -18)});
  const std::vector<QPointF> ridge{pt(-54, -62), pt(-46, -46), pt(-30, -38), pt(-10, -39), pt(10, -38),
                                   pt(26, -30),  pt(40, -20),  pt(54, -8),   pt(66, 8)};
  drawSpineCrest(p, ridge, 15 * k, crestC);
  shaded(p, capsule(pt(-36, -22), pt(-52, -54), 11 * k, 9 * k), body);
  shaded(p, torso, body);
  clippedFill(p, torso, ellipsePath(pt(-8, -2), 40 * k, 9 * k), d.pal.belly);
  QPainterPath bands;
  for (int i = 0; i < 3; ++i) bands.addPath(leafPath(pt(-18 + 16 * i, -38), pt(-24 + 16 * i, -6), 3 * k));
  clippedFill(p, torso, bands, shade(body, -0.25));
  drawIguanaHead(p, d, pt(-60, -64), 14 * k, crestC);
  drawSprawledLeg(p, pt(-30, -12), pt(-42, 3), 5.5 * k, body);
  drawSprawledLeg(p, pt(18, -12), pt(28, 3), 6 * k, body);
  // The lightning it draws down its spine.
  QPainterPath bolt;
  const std::vector<QPointF> zig{pt(4, -128),  pt(-10, -96), pt(0, -96),  pt(-14, -44),
                                 pt(10, -104), pt(0, -104),  pt(14, -128)};
  bolt.moveTo(zig.front());
  for (std::size_t i = 1; i < zig.size(); ++i) bolt.lineTo(zig[i]);
  bolt.closeSubpath();
  flat(p, bolt, QColor(255, 226, 70), Outline::Thin);
  drawTypeMotifs(p, d, pt(56, -56), pt(-72, -100), 18);
}

}  // namespace artgen
