// The newts: long, low and smooth-skinned, a flat head with small eyes set
// at its sides, four short splayed legs and a long flattened tail finned
// along its top. The newtlet, big-headed and soft, lies in its
// puddle; the vine newt walks on land, its vines coiling from its spine; the
// grove newt carries its thicket rooted along its back.

#include <cmath>
#include <tuple>
#include <vector>

#include "drawing_constants.h"
#include "plans_walkers.h"
#include "scenery.h"
#include "walker.h"

namespace artgen {

namespace {

// One stage's proportions, in the creature's own units.
struct NewtShape {
  double len;    // snout to hip
  double bodyR;  // half the body's depth
  double headL;  // the head's length
  double headH;  // half the head's depth
  double leg;    // shoulder to ground
  double tail;   // the tail's length
  double y;      // the spine's height
};

NewtShape shapeFor(double g) {
  if (g < 0.3) return {42, 9.5, 24, 10, 9, 38, -13};  // a newtlet: a big head, a short tail
  if (g < 0.8) return {68, 11, 22, 8.5, 13, 50, -19};
  return {100, 17, 25, 13, 15, 78, -25};  // a short rounded snout, not a long flat one
}

// A short leg thrust out to the side, bent at the elbow, the foot spread
// into four toes.
void drawNewtLeg(QPainter& p, const Design& d, QPointF root, double dx, double len, double r, Side side,
                 bool roundToes = false) {
  const QColor c = sided(d.pal.body, side);
  const QPointF elbow = root + QPointF(dx * 0.55, len * 0.35);
  const QPointF foot(root.x() + dx, -r * 0.45);
  shaded(p, capsule(root, elbow, r, r * 0.8), c);
  shaded(p, capsule(elbow, foot, r * 0.8, r * 0.6), c);
  const double reach = roundToes ? 1.1 : 1.6;
  for (int i = 0; i < 4; ++i) {
    const QPointF tip = foot + rotated(QPointF(-r * reach, 0), -30 + 45 * i) + QPointF(0, -r * 0.1);
    const QPointF end(tip.x(), std::min(tip.y(), -r * 0.2));
    shaded(p, capsule(foot, end, r * 0.32, r * 0.26), c, Outline::Thin);
    // Soft pads, not claws.
    if (roundToes) shaded(p, ellipsePath(end, r * 0.34, r * 0.3), c, Outline::Thin);
  }
}

// The flat tail with its fin running along the top (and, on a newtlet,
// along the bottom too), swept up in a curve behind it.
void drawFinnedTail(QPainter& p, const Design& d, const NewtShape& s, QPointF root, bool larva, bool grove,
                    double lift) {
  const double L = s.tail, r = s.bodyR;
  auto at = [&](double t) { return root + QPointF(L * t, r * 0.4 * std::sin(t * kPi) - lift * std::pow(t, 2.4)); };
  auto normal = [&](double t) {
    const QPointF dv = at(std::min(t + 0.02, 1.0)) - at(std::max(t - 0.02, 0.0));
    const double n = std::hypot(dv.x(), dv.y());
    return QPointF(dv.y() / n, -dv.x() / n);  // pointing up and back from the tail's line
  };
  // The newtlet's crest is thin and the body's own colour; the grown fins are darker.
  const QColor fin = larva ? shade(d.pal.body, 0.08) : mix(d.pal.second, d.pal.body, grove ? 0.6 : 0.35);
  const bool underFin = larva || grove;
  const int n = 10;
  std::vector<QPointF> top, low, centre;
  std::vector<double> radius;
  for (int i = 0; i <= n; ++i) {
    const double t = i / static_cast<double>(n);
    const double tailR = r * 0.85 * (1 - 0.85 * t);
    const double crest = larva ? 0.3 : grove ? 0.5 : 0.6;
    const double rise = tailR + r * crest * std::sin(std::min(t * 1.1, 1.0) * kPi) + r * 0.15;
    top.push_back(at(t) + normal(t) * rise);
    if (underFin)
      low.push_back(at(t) - normal(t) * (tailR + r * (larva ? 0.2 : 0.3) * std::sin(std::min(t * 1.15, 1.0) * kPi)));
    // Every step on the grove newt's long tail, so its outline runs smooth.
    if (grove || i % 2 == 0) centre.push_back(at(t)), radius.push_back(std::max(tailR, r * 0.1));
  }
  for (int i = n; i >= 0; --i) top.push_back(at(i / static_cast<double>(n)));
  shaded(p, smoothClosed(top), fin, Outline::Thin);
  if (underFin) {
    for (int i = n; i >= 0; --i) low.push_back(at(i / static_cast<double>(n)));
    shaded(p, smoothClosed(low), fin, Outline::Thin);
  }
  shaded(p, tube(centre, radius), d.pal.body);
}

// The flat head: a broad rounded snout, a long mouth line, small eyes high
// on its sides.
void drawNewtHead(QPainter& p, const Design& d, const NewtShape& s, QPointF neck, bool larva) {
  const double L = s.headL, h = s.headH;
  const QPointF snout = neck + QPointF(-L, h * 0.15);
  const QPainterPath head =
      smoothClosed({neck + QPointF(L * 0.1, -h * 0.85), neck + QPointF(-L * 0.45, -h * 1.0),
                    snout + QPointF(L * 0.08, -h * 0.55), snout, snout + QPointF(L * 0.12, h * 0.6),
                    neck + QPointF(-L * 0.4, h * 0.95), neck + QPointF(L * 0.15, h * 0.85)});
  shaded(p, head, d.pal.body);
  clippedFill(p, head, ellipsePath(neck + QPointF(-L * 0.45, h * 0.9), L * 0.55, h * 0.4), d.pal.belly);
  stroke(p,
         smoothOpen({snout + QPointF(L * 0.06, h * 0.2), neck + QPointF(-L * 0.5, h * 0.38),
                     neck + QPointF(-L * 0.2, h * 0.3)}),
         inkFor(d.pal.body), 1.1);
  flat(p, ellipsePath(snout + QPointF(L * 0.1, -h * 0.3), 0.9, 0.7), kNoseInk, Outline::None);
  const double er = larva ? h * 0.36 : h * 0.3;
  eye(p, neck + QPointF(-L * 0.6, -h * 0.42), er, larva ? EyeLook::Round : EyeLook::Sharp, d.pal.iris, {-0.3, 0.0});
}

// A young newt's vine-to-be: the clover sprouting from its spine.
void drawSpineClover(QPainter& p, const Design& d, QPointF at, double size) { drawBackGrowth(p, d, at, size); }

// The vine newt's vines: they spring from its spine and coil at the tips,
// ready to lash out.
void drawCoilingVines(QPainter& p, const Design& d, QPointF at, double size) {
  const QColor leaf = mix(QColor(84, 170, 62), d.pal.second, 0.25), stem = shade(leaf, -0.35);
  for (auto [dx, reach, up] : {std::tuple{-0.3, -0.45, 1.2}, {0.3, 1.35, 0.6}, {0.0, 0.5, 1.25}}) {
    const QPointF base = at + QPointF(dx * size, 0);
    const QPointF tip = base + QPointF(reach * size, -up * size);
    std::vector<QPointF> v{base, base + QPointF(reach * size * 0.2, -up * size * 0.55), tip};
    // The coil at the tip.
    const double r = size * 0.2;
    const double dir = reach >= 0 ? 1 : -1;
    for (int i = 0; i <= 6; ++i) {
      const double a = kPi * 1.5 * i / 6;
      v.push_back(tip + QPointF(dir * r * (1 - i / 8.0) * std::sin(a), -r * (1 - i / 8.0) * (1 - std::cos(a))));
    }
    inkedStroke(p, smoothOpen(v), stem, 2.4, 3.6);
    for (double t : {0.35, 0.7}) {
      const QPointF on = base + (tip - base) * t;
      shaded(p, leafPath(on, on + QPointF(dir * size * 0.42, -size * 0.2), size * 0.16), leaf, Outline::Thin);
    }
  }
}

// The grove newt's thicket: saplings rooted along its spine, in a soft
// crest that runs smooth from the nape to the hips.
void drawRootedGrove(QPainter& p, const Design& d, const NewtShape& s, double x0, double x1) {
  const QColor leaf = mix(QColor(84, 170, 62), d.pal.second, 0.25), bark(92, 64, 40);
  const QColor crestColour = mix(d.pal.second, d.pal.body, 0.6);
  const double y = s.y - s.bodyR * 0.75;
  std::vector<QPointF> m;
  for (int i = 0; i <= 8; ++i) {
    const double t = i / 8.0;
    m.push_back(QPointF(x0 + (x1 - x0) * t, y + 1 - 9 * std::pow(std::sin(t * kPi), 0.6)));
  }
  for (int i = 8; i >= 0; --i) m.push_back(QPointF(x0 + (x1 - x0) * i / 8.0, y + 5 + 1.5 * std::sin(i / 8.0 * kPi)));
  shaded(p, smoothClosed(m), crestColour, Outline::Thin);
  const double heights[] = {66, 88, 72};
  const double lean[] = {-6, 2, 7};
  for (int i = 0; i < 3; ++i) {
    const QPointF base(x0 + (x1 - x0) * (0.18 + 0.32 * i), y - 4);
    const QPointF top = base + QPointF(lean[i], -heights[i]);
    // Short roots grip the crest.
    for (int sgn : {-1, 1})
      stroke(p, smoothOpen({base, base + QPointF(sgn * 4, 2), base + QPointF(sgn * 6, 5)}), bark, 1.4);
    shaded(p, hornPath(base + QPointF(0, 2), top, 4.2, 0), bark, Outline::Thin);
    QPainterPath crown;
    for (auto [cx, cy, r] : {std::tuple{0.0, -4.0, 20.0}, {-15.0, 8.0, 14.0}, {15.0, 7.0, 15.0}})
      crown = crown.united(ellipsePath(top + QPointF(cx, cy), r, r * 0.85));
    shaded(p, crown, i == 1 ? shade(leaf, -0.08) : leaf);
    if (i == 1) {
      // A wren's nest in the tallest crown.
      shaded(p, ellipsePath(top + QPointF(3, 6), 5, 3), QColor(150, 112, 70), Outline::Thin);
    }
  }
}

}  // namespace

void drawNewt(QPainter& p, const Design& d) {
  const double g = d.growth;
  const bool larva = g < 0.3, grove = g >= 0.8;
  const NewtShape s = shapeFor(g);
  const double neckX = -s.len * 0.55, hipX = s.len * 0.45;
  const QPointF neck(neckX, s.y + (larva ? 0.5 : grove ? 2 : -7));
  if (larva) {
    // The puddle it naps in.
    const SceneryLayer scenery(p, d);
    shaded(p, ellipsePath(QPointF(8, -1), s.len * 0.95, 5.5), QColor(120, 176, 224), Outline::Thin);
  }
  drawFinnedTail(p, d, s, QPointF(hipX - 4, s.y + 1), larva, grove, s.bodyR * (larva ? 3.8 : grove ? 3.4 : 4.2));
  // Far legs first, a stride on land; a newtlet's paddle the water.
  const double fore = neckX + s.len * 0.2, hind = hipX - s.len * 0.08;
  const double r = larva ? 2.6 : grove ? 4.4 : 3.0;
  const double stride = larva ? 0.0 : s.leg * 0.7;
  drawNewtLeg(p, d, QPointF(fore + 3, s.y + 2), -s.leg * 0.3 + stride, s.leg, r, Side::Far, grove);
  drawNewtLeg(p, d, QPointF(hind + 3, s.y + 2), s.leg * 0.5 - stride, s.leg, r, Side::Far, grove);
  // The body: long, slender, smooth and moist.
  std::vector<QPointF> spine{neck + QPointF(s.headL * 0.1, 0), QPointF(neckX + s.len * 0.3, s.y - 0.5),
                             QPointF(0, s.y - 1), QPointF(hipX, s.y + 0.5)};
  const double br = s.bodyR;
  const QPainterPath body = tube(spine, {br * 0.8, br, br, br * 0.82});
  shaded(p, body, d.pal.body);
  if (!larva) {
    // A newt's bright belly, spotted dark.
    // The grove newt's warm belly climbs its flanks.
    const QColor belly = mix(QColor(240, 150, 60), d.pal.body, 0.2);
    clippedFill(p, body,
                grove ? ellipsePath(QPointF(0, s.y + br * 0.95), s.len * 0.62, br * 0.75)
                      : ellipsePath(QPointF(0, s.y + br * 1.05), s.len * 0.55, br * 0.45),
                belly);
    for (int i = 0; i < 6; ++i)
      clippedFill(p, body, ellipsePath(QPointF(neckX + s.len * (0.25 + 0.13 * i), s.y - br * 0.35 * (i % 2)), 1.6, 1.4),
                  shade(d.pal.body, -0.35));
  }
  // A glint on the moist skin.
  stroke(p, smoothOpen({QPointF(neckX + s.len * 0.3, s.y - br * 0.6), QPointF(s.len * 0.1, s.y - br * 0.7)}),
         withAlpha(QColor(255, 255, 255), 150), 1.4);
  drawNewtLeg(p, d, QPointF(fore, s.y + 3), -s.leg * 0.4 - stride, s.leg, r, Side::Near, grove);
  drawNewtLeg(p, d, QPointF(hind, s.y + 3), s.leg * 0.45 + stride * 0.6, s.leg, r, Side::Near, grove);
  drawNewtHead(p, d, s, neck, larva);
  if (larva) {
    drawSpineClover(p, d, QPointF(-2, s.y - br * 0.8), br * 5.1);
  } else if (!grove) {
    drawCoilingVines(p, d, QPointF(-6, s.y - br * 0.8), 54);
  } else {
    drawRootedGrove(p, d, s, neckX + 6, hipX + 6);
  }
  drawTypeMotifs(p, d, QPointF(hipX + s.tail * 0.6, s.y - s.bodyR * 3.5),
                 neck + QPointF(-s.headL * 0.5, -s.headH * 3.2), 12 + 6 * g);
}

}  // namespace artgen
