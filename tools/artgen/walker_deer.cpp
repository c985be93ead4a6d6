// The halo deer. The fawn totters on long gangly legs splayed to keep its
// balance, a short spotted body and a big head with big ears and eyes, its
// ring of light floating over it. The stag stands with its head raised high
// on a thick neck hung with a shaggy ruff, its broad antlers shining at the
// tips like lanterns and carrying the ring.

#include <vector>

#include "drawing_constants.h"
#include "plans_walkers.h"
#include "walker.h"

namespace artgen {

namespace {

// A leg from the body down through its knee or hock to a small hoof.
void drawDeerLeg(QPainter& p, QPointF top, QPointF joint, QPointF hoof, double r, const QColor& c, bool knobbly) {
  shaded(p, tube({top, joint, hoof}, {r * 1.5, r, r * 0.75}), c);
  if (knobbly) shaded(p, ellipsePath(joint, r * 1.1, r * 1.0), c, Outline::Thin);
  shaded(p,
         roundedPolygon({hoof + QPointF(-r * 1.2, -r * 1.4), hoof + QPointF(r * 0.9, -r * 1.4), hoof + QPointF(r, 0),
                         hoof + QPointF(-r * 1.5, 0)},
                        0.25),
         QColor(70, 56, 60), Outline::Thin);
}

// The ring of light: a gold band with a bright core.
void drawHalo(QPainter& p, QPointF c, double rx, double ry) {
  stroke(p, ellipsePath(c, rx, ry), QColor(230, 190, 60), 3.4);
  stroke(p, ellipsePath(c, rx, ry), QColor(255, 244, 170), 1.7);
}

// Pale spots over a flank.
void drawPaleSpots(QPainter& p, const QPainterPath& on, const std::vector<QPointF>& at, double r) {
  QPainterPath spots;
  for (QPointF c : at) spots.addEllipse(c, r, r * 0.8);
  clippedFill(p, on, spots, QColor(252, 248, 236));
}

// One of the stag's antlers: a beam swept up and back with tines rising
// off it, each tip aglow.
void drawLanternAntler(QPainter& p, QPointF base, double size, double spread, const QColor& c) {
  const QPointF mid = base + QPointF(spread * size * 0.55, -size * 0.55);
  const QPointF tip = mid + QPointF(spread * size * 0.6, -size * 0.45);
  inkedStroke(p, smoothOpen({base, mid, tip}), c, size * 0.13, size * 0.13 + 1.6);
  std::vector<QPointF> tips{tip};
  for (double t : {0.25, 0.6, 1.0}) {
    const QPointF at = t <= 0.5 ? base + (mid - base) * (t * 2) : mid + (tip - mid) * ((t - 0.5) * 2);
    const QPointF out = at + QPointF(-size * 0.12 * spread, -size * 0.42);
    inkedStroke(p, smoothOpen({at, out}), c, size * 0.09, size * 0.09 + 1.4);
    tips.push_back(out);
  }
  for (QPointF t : tips) {
    flat(p, ellipsePath(t, size * 0.12, size * 0.12), QColor(255, 236, 150, 150), Outline::None);
    flat(p, ellipsePath(t, size * 0.05, size * 0.05), QColor(255, 252, 220), Outline::None);
  }
}

}  // namespace

void drawFawn(QPainter& p, const Design& d) {
  const QColor body = d.pal.body, far = sided(body, Side::Far);
  // The far legs, splayed out to either side.
  drawDeerLeg(p, QPointF(-14, -54), QPointF(-10, -28), QPointF(-2, 0), 3.6, far, true);
  drawDeerLeg(p, QPointF(16, -56), QPointF(26, -32), QPointF(20, 0), 3.8, far, true);
  // A short round body, spotted, and its white flag of a tail.
  shaded(p, leafPath(QPointF(24, -64), QPointF(36, -72), 4), QColor(250, 246, 236), Outline::Thin);
  const QPainterPath torso =
      smoothClosed({{-30, -66}, {-12, -74}, {14, -74}, {30, -66}, {28, -52}, {6, -48}, {-20, -50}, {-32, -56}});
  shaded(p, torso, body);
  clippedFill(p, torso, ellipsePath(QPointF(-2, -48), 26, 6), d.pal.belly);
  drawPaleSpots(p, torso, {{-16, -66}, {-4, -68}, {8, -67}, {20, -64}, {-10, -59}, {4, -60}, {16, -57}}, 2.6);
  // The near legs: the fore braced out in front, the hind knock-kneed.
  drawDeerLeg(p, QPointF(-22, -56), QPointF(-30, -30), QPointF(-40, 0), 3.8, body, true);
  drawDeerLeg(p, QPointF(20, -58), QPointF(14, -32), QPointF(30, 0), 4, body, true);
  // A thin neck up to the big head, the halo floating over it.
  const QPointF h(-36, -86);
  const double R = 18;
  shaded(p, capsule(QPointF(-24, -64), h + QPointF(R * 0.3, R * 0.3), 6, 5), body);
  // A fawn's ears are big for its head, held out wide.
  auto at = [&](double x, double y) { return h + QPointF(x * R, y * R); };
  shaded(p, leafPath(at(0.15, -0.5), at(0.2, -1.95), R * 0.4), far);
  drawDeerHead(p, d, h, R);
  const QPainterPath ear = leafPath(at(0.35, -0.45), at(1.75, -1.35), R * 0.46);
  shaded(p, ear, body);
  flat(p, leafPath(at(0.55, -0.55), at(1.55, -1.25), R * 0.22), mix(d.pal.belly, d.pal.accent, 0.25), Outline::None);
  drawHalo(p, h + QPointF(R * 0.2, -R * 2.3), R * 0.8, R * 0.24);
  drawTypeMotifs(p, d, QPointF(40, -96), h + QPointF(R * 0.2, -R * 2.6), 16);
}

void drawStag(QPainter& p, const Design& d) {
  const QColor body = d.pal.body, far = sided(body, Side::Far);
  const QColor ruff = shade(mix(body, d.pal.second, 0.3), -0.18), antler = mix(d.pal.horn, QColor(250, 236, 190), 0.35);
  // The far legs, planted square.
  drawDeerLeg(p, QPointF(-30, -70), QPointF(-32, -36), QPointF(-30, 0), 5.5, far, false);
  drawDeerLeg(p, QPointF(32, -74), QPointF(42, -38), QPointF(38, 0), 6, far, false);
  shaded(p, leafPath(QPointF(46, -90), QPointF(54, -78), 5), QColor(250, 246, 236), Outline::Thin);
  // A deep heavy body.
  const QPainterPath torso = smoothClosed(
      {{-48, -88}, {-30, -106}, {10, -104}, {44, -100}, {54, -84}, {44, -66}, {10, -62}, {-30, -62}, {-50, -72}});
  shaded(p, torso, body);
  clippedFill(p, torso, ellipsePath(QPointF(0, -60), 44, 8), d.pal.belly);
  drawPaleSpots(p, torso, {{24, -94}, {36, -88}, {30, -80}, {16, -86}}, 2.6);
  // The thick neck raised high, hung with its shaggy ruff.
  const QPointF h(-52, -152);
  const double R = 16;
  shaded(p, tube({{-30, -88}, {-42, -112}, h + QPointF(R * 0.4, R * 0.3)}, {20, 15, 11}), body);
  // The ruff hangs in points down the front of the neck, throat to chest.
  std::vector<QPointF> fringe;
  for (int i = 0; i <= 8; ++i) {
    const double t = i / 8.0, front = -56 + 8 * t;
    fringe.emplace_back(front - (i % 2 ? 2 : 8 + 5 * t), -142 + 58 * t + (i % 2 ? 0 : 4));
  }
  fringe.emplace_back(-36, -80);
  fringe.emplace_back(-46, -112);
  fringe.emplace_back(-46, -142);
  shaded(p, smoothClosed(fringe), ruff);
  // The near legs: the fore straight, the hind bent at the hock.
  shaded(p, ellipsePath(QPointF(32, -86), 18, 20), body, Outline::Thin);
  drawDeerLeg(p, QPointF(-36, -70), QPointF(-40, -36), QPointF(-42, 0), 6, body, false);
  drawDeerLeg(p, QPointF(32, -74), QPointF(48, -40), QPointF(44, 0), 6.5, body, false);
  // Broad antlers, the far one a shade darker, the ring carried between them.
  drawLanternAntler(p, h + QPointF(R * 0.4, -R * 0.7), R * 2.3, 1.2, shade(antler, -0.15));
  Design stag = d;
  stag.eyes = EyeLook::Sharp;
  drawDeerHead(p, stag, h, R);
  drawLanternAntler(p, h + QPointF(-R * 0.1, -R * 0.75), R * 2.3, -0.9, antler);
  drawHalo(p, h + QPointF(R * 0.15, -R * 2.1), R * 1.3, R * 0.34);
  drawTypeMotifs(p, d, QPointF(60, -130), h + QPointF(R * 0.2, -R * 4.2), 18);
}

}  // namespace artgen
