// Pebbles and cairns: the lodestone and moss lines, and the stacked cairn.

#include <cmath>
#include <tuple>
#include <vector>

#include "creature_parts.h"
#include "creature_plans.h"
#include "drawing_constants.h"
#include "plans_stone.h"
#include "rng.h"
#include "scenery.h"

namespace artgen {

namespace {

// Iron filings standing in the arcs a magnet draws between its ends.
void drawFieldLines(QPainter& p, QPointF from, QPointF to, double rise, int arcs, double dash) {
  const QColor iron(70, 74, 86);
  const QPointF chord = to - from;
  const double len = std::hypot(chord.x(), chord.y());
  // Arcs bulge to the left of the way from `from` to `to`.
  const QPointF n(chord.y() / len, -chord.x() / len);
  for (int k = 1; k <= arcs; ++k) {
    const double h = rise * k / arcs;
    const int count = 7 + 3 * k;
    for (int i = 1; i < count; ++i) {
      double t = static_cast<double>(i) / count;
      QPointF at = from + chord * t + n * (h * 4 * t * (1 - t) + (k - 1) * dash * 0.6);
      QPointF dir = chord + n * (h * 4 * (1 - 2 * t));
      dir /= std::hypot(dir.x(), dir.y());
      stroke(p, smoothOpen({at - dir * dash * 0.5, at + dir * dash * 0.5}), iron, 1.6);
    }
  }
}

// A nail stuck fast to a magnet stone, head out.
void drawNail(QPainter& p, QPointF tip, QPointF head, double w) {
  QPointF dir = head - tip;
  QPointF n(-dir.y(), dir.x());
  n /= std::hypot(n.x(), n.y());
  shaded(p, hornPath(head, tip, w, 0), QColor(150, 156, 166), Outline::Thin);
  shaded(p, capsule(head - n * w * 2.2, head + n * w * 2.2, w * 0.7, w * 0.7), QColor(130, 136, 146), Outline::Thin);
}

// The moss jacket over a pebble: a shaggy cap over the top that hangs in
// tufts, more of the stone covered with each stage.
void mossJacket(QPainter& p, const Design& d, const QPainterPath& rock, QPointF c, double W, double H, Rng& rng) {
  const double g = d.growth;
  const double edge = H * (-0.14 + 0.36 * g);
  std::vector<QPointF> m{c + QPointF(-W * 0.62, -H * 0.8), c + QPointF(W * 0.62, -H * 0.8)};
  for (int i = 0; i <= 10; ++i) {
    double x = W * (0.6 - 1.2 * i / 10.0);
    m.push_back(c + QPointF(x, edge + (i % 2 ? H * 0.14 : 0) + H * 0.08 * std::sin(i * 1.7)));
  }
  QPainterPath moss = roundedPolygon(m, 0.3);
  clippedFill(p, rock, moss, d.pal.body);
  // Soft tufts stand up along the top, so the jacket reads as moss, not paint.
  QPainterPath fuzz;
  for (int i = 0; i < 11; ++i) {
    double a = kPi * (1.1 + 0.8 * i / 10.0);
    fuzz.addEllipse(c + QPointF(std::cos(a) * W * 0.47, std::sin(a) * H * 0.52), W * 0.055, W * 0.045);
  }
  shaded(p, fuzz.subtracted(rock), shade(d.pal.body, -0.05), Outline::Thin);
  clippedFill(p, rock, ellipsePath(c + QPointF(-W * 0.15, -H * 0.35), W * 0.3, H * 0.12), shade(d.pal.body, 0.25));
  QPainterPath tufts;
  for (int i = 0; i < 9; ++i)
    tufts.addEllipse(c + QPointF(W * rng.range(-0.4, 0.4), -H * rng.range(0.05, 0.4)), W * 0.03, W * 0.02);
  clippedFill(p, rock, tufts, shade(d.pal.body, -0.25));
  // Strands of moss over the rim of the stone.
  for (int i = 0; i < 6; ++i) {
    QPointF at = c + QPointF(W * (-0.42 + 0.17 * i), edge + H * (i % 2 ? 0.12 : 0.02));
    stroke(p, smoothOpen({at, at + QPointF(W * 0.01, H * 0.1)}), shade(d.pal.body, -0.15), 2.2);
  }
  gloss(p, rock.boundingRect(), 0.6);
}

// The ferns a grown pebble gathers as it rolls.
void gatheredFerns(QPainter& p, const Design& d, QPointF c, double W, double H) {
  const QColor fern = mix(d.pal.second, kFernGreen, 0.5);
  for (int i = 0; i < 3; ++i) {
    QPointF root = c + QPointF(W * (-0.1 + 0.2 * i), -H * 0.48);
    QPointF tip = root + QPointF(W * (-0.25 + 0.25 * i), -H * (0.55 + 0.1 * (i % 2)));
    stroke(p, smoothOpen({root, (root + tip) / 2 + QPointF(0, -H * 0.08), tip}), shade(fern, -0.35), 1.6);
    for (int k = 1; k <= 4; ++k) {
      QPointF at = root + (tip - root) * (k / 5.0);
      for (int e : {-1, 1})
        shaded(p, leafPath(at, at + rotated((tip - root) * 0.22, e * 70.0), W * 0.02), fern, Outline::Thin);
    }
  }
}

// A sprig of new green on top of a young moss stone.
void mossSprig(QPainter& p, QPointF c, double W, double H) {
  const QPointF root = c + QPointF(W * 0.1, -H * 0.48);
  stroke(p, smoothOpen({root, root + QPointF(0, -H * 0.22)}), QColor(70, 110, 50), 1.8);
  for (int s : {-1, 1})
    shaded(p, leafPath(root + QPointF(0, -H * 0.2), root + QPointF(s * W * 0.12, -H * 0.32), W * 0.035),
           QColor(110, 180, 80), Outline::Thin);
}

// The stream a young moss stone lies still in, rippling round it.
void brookWater(QPainter& p, QPointF c, double W, double H) {
  const QPointF foot(c.x(), c.y() + H * 0.42);
  // The water runs past its foot, parting round it in curls.
  QPainterPath water =
      smoothClosed({foot + QPointF(-W * 1.05, H * 0.02), foot + QPointF(-W * 0.7, -H * 0.12),
                    foot + QPointF(0, -H * 0.06), foot + QPointF(W * 0.7, -H * 0.14), foot + QPointF(W * 1.05, H * 0.0),
                    foot + QPointF(W * 0.6, H * 0.12), foot + QPointF(-W * 0.6, H * 0.12)});
  flat(p, water, QColor(110, 170, 214, 170), Outline::None);
  for (int s : {-1, 1}) {
    QPainterPath curl;
    const QPointF at = foot + QPointF(s * W * 0.52, -H * 0.04);
    curl.moveTo(at);
    curl.quadTo(at + QPointF(s * W * 0.14, -H * 0.12), at + QPointF(s * W * 0.3, -H * 0.02));
    stroke(p, curl, QColor(236, 246, 252), 1.8);
  }
  // Reeds at the stream's edge.
  for (int k = 0; k < 3; ++k) {
    const QPointF root = foot + QPointF(W * (0.78 + 0.1 * k), -H * 0.04);
    stroke(p, smoothOpen({root, root + QPointF(-2 + 2 * k, -H * (0.45 + 0.12 * (k % 2)))}), QColor(100, 140, 80), 2.0);
  }
  for (int i = 0; i < 3; ++i) {
    const QPointF at = foot + QPointF(-W * 0.95 + W * 0.75 * i, H * (0.05 + 0.03 * (i % 2)));
    stroke(p, smoothOpen({at, at + QPointF(W * 0.12, -2), at + QPointF(W * 0.24, 0)}), QColor(236, 246, 252), 1.4);
  }
}

// The track a moss clod leaves as it rolls after rain: grass pressed flat
// and tufts of it caught round its foot.
void rolledTrail(QPainter& p, QPointF c, double W, double H) {
  for (int k = 0; k < 3; ++k) {
    const double r = H * (0.6 + 0.14 * k);
    const QPointF mid = c + QPointF(W * 0.25, 0);
    const QPainterPath arc = arcPath(mid, r, 20, 60);
    stroke(p, arc.translated(W * 0.3, 0), QColor(140, 150, 120, 170 - 40 * k), 1.6);
  }
  for (int i = 0; i < 9; ++i) {
    const QPointF at(c.x() - W * 0.6 + W * 1.2 * i / 8.0, -1);
    shaded(p, leafPath(at, at + QPointF((i % 3 - 1) * 3, -8 - 3 * (i % 2)), 2.2), QColor(110, 160, 80), Outline::None);
  }
}

// A lodestone: a broken, angular chunk of magnet rock sitting on its flat
// base, its facets and chips catching the light, iron filings bristling
// from its two ends and arcing between them, the nails it has picked up
// stuck fast.
void lodestoneChunk(QPainter& p, const Design& d) {
  const double g = d.growth;
  const double W = 84 + 16 * d.bulk, H = 72 + 14 * d.stretch;
  const QPointF b(0, -3);
  const QColor stone = d.pal.body;
  auto at = [&](double x, double y) { return b + QPointF(W * x, -H * y); };
  const std::vector<QPointF> outline{at(-0.5, 0),   at(-0.57, 0.3), at(-0.46, 0.7), at(-0.2, 0.95), at(-0.08, 0.88),
                                     at(0.16, 1.0), at(0.44, 0.78), at(0.56, 0.4),  at(0.5, 0)};
  const QPainterPath rock = roundedPolygon(outline, 0.05);
  // The field: filings strung in arcs over the top from one end to the other.
  drawFieldLines(p, at(-0.56, 0.45), at(0.56, 0.45), H * (1.25 + 0.2 * g), 3, W * 0.06);
  shaded(p, rock, stone);
  // Its facets: a lit face on the top, a shadowed one down the right.
  clippedFill(p, rock,
              roundedPolygon(
                  {at(-0.46, 0.7), at(-0.2, 0.95), at(0.16, 1.0), at(0.44, 0.78), at(0.1, 0.66), at(-0.2, 0.62)}, 0.02),
              shade(stone, 0.16));
  clippedFill(p, rock, roundedPolygon({at(0.44, 0.78), at(0.56, 0.4), at(0.5, 0), at(0.3, 0), at(0.28, 0.5)}, 0.02),
              shade(stone, -0.22));
  const QColor edge = withAlpha(inkFor(stone), 150);
  stroke(p, smoothOpen({at(-0.2, 0.62), at(0.1, 0.66), at(0.44, 0.78)}), edge, 1.2);
  stroke(p, smoothOpen({at(0.28, 0.5), at(0.3, 0.0)}), edge, 1.2);
  stroke(p, smoothOpen({at(-0.2, 0.62), at(-0.34, 0.3), at(-0.3, 0.0)}), withAlpha(edge, 90), 1.0);
  // Chips knocked out of its edges, pale where the fresh stone shows.
  for (const auto& [x, y, s] : {std::tuple{-0.08, 0.86, 0.05}, {-0.52, 0.26, 0.04}, {0.5, 0.5, 0.035}}) {
    const QPointF c = at(x, y);
    flat(p,
         roundedPolygon({c + QPointF(-W * s, 0), c + QPointF(0, -W * s * 0.7), c + QPointF(W * s * 0.8, W * s * 0.2),
                         c + QPointF(0, W * s * 0.6)},
                        0.05),
         shade(stone, 0.45), Outline::Thin);
  }
  // Its two ends, one red and one pale, the filings standing on end there.
  for (int s : {-1, 1}) {
    const QPointF pole = at(s * 0.53, 0.42);
    clippedFill(p, rock, ellipsePath(pole, W * 0.13, H * 0.26), s < 0 ? QColor(200, 60, 56) : QColor(214, 218, 228));
    for (int i = 0; i < 7; ++i) {
      const double a = s * (90 + (i - 3) * 17.0);
      const QPointF root = pole + rotated(QPointF(0, -W * 0.05), a);
      stroke(p, smoothOpen({root, root + rotated(QPointF(0, -W * (0.07 + 0.025 * (i % 2))), a)}), QColor(70, 74, 86),
             1.7);
    }
  }
  // Nails it has picked up: one stuck to its pale end, one hanging off its top.
  drawNail(p, at(0.55, 0.22), at(0.78, 0.08), W * 0.022);
  drawNail(p, at(-0.3, 0.84), at(-0.46, 1.08), W * 0.022);
  drawNail(p, at(0.08, 0.02), at(0.26, -0.03), W * 0.02);
  drawFace(p, d, at(-0.04, 0.36), H * 0.34);
  drawTypeMotifs(p, d, at(-0.62, 1.1), at(0.66, 1.15), 13 + 5 * g);
}

}  // namespace

void drawPebble(QPainter& p, const Design& d) {
  const double g = d.growth;
  const bool mossy = d.feature == Feature::Grove;
  const bool lodestone = !mossy && d.feature == Feature::Filings;
  if (lodestone) return lodestoneChunk(p, d);
  // A bare pebble stands up as a rough block; a mossy one spreads into a hillock.
  const double W = (62 + 18 * d.bulk + 16 * g) * (mossy ? 0.9 + 0.35 * g : 0.78);
  const double H = (56 + 16 * d.stretch) * (0.85 + 0.3 * g) * (mossy ? 1.2 - 0.3 * g : 1.3);
  // A moss clod is a lumpy heap of earth that has heaved itself up onto
  // stubby legs, roots trailing from its underside.
  const bool clod = mossy && d.stage > 1;
  const QPointF c(0, clod ? -(9 + H * 0.5) : -(6 + H * 0.5));
  Rng rng(d.seed + 61);
  const QColor stone = mossy ? mix(kFieldStone, d.pal.body, 0.12) : d.pal.body;
  const QColor earth = mix(QColor(120, 92, 64), stone, 0.3);
  if (clod) {
    // Far legs darker, behind the heap.
    for (int s : {-1, 1})
      shaded(p,
             capsule(c + QPointF(s * W * 0.2 + W * 0.08, H * 0.2), QPointF(s * W * 0.2 + W * 0.1, -4), W * 0.075,
                     W * 0.07),
             shade(earth, -0.25));
    // The near legs: short earthen stumps under its front.
    for (int s : {-1, 1}) {
      const QPointF top = c + QPointF(s * W * 0.26 - W * 0.05, H * 0.2);
      shaded(p, capsule(top, QPointF(top.x(), -5), W * 0.085, W * 0.08), earth);
      flat(p, ellipsePath(QPointF(top.x(), -3.5), W * 0.085, 2.6), shade(earth, -0.3), Outline::Thin);
    }
  } else {
    for (int s : {-1, 1}) shaded(p, ellipsePath(QPointF(s * W * 0.25, -5), W * 0.12, 6), shade(stone, -0.15));
  }
  std::vector<QPointF> pts;
  const int corners = clod ? 13 : 9;
  for (int i = 0; i < corners; ++i) {
    double a = 2 * kPi * i / corners;
    double r = 1.0 + rng.range(-0.08, 0.08);
    // A bare pebble is a rough, blocky chunk; a mossy one is worn smooth;
    // a clod is lumpy, clumps of earth bulging out of it.
    if (!mossy && i % 3 == 0) r *= 1.1;
    if (clod) r *= i % 2 ? 0.9 : 1.08;
    const double below = clod ? 0.78 : 0.9;
    pts.push_back(c + QPointF(std::cos(a) * W * 0.5 * r * (clod ? 1.08 : 1.0),
                              std::sin(a) * H * 0.5 * r * (std::sin(a) > 0 ? below : 1.1)));
  }
  QPainterPath rock = roundedPolygon(pts, mossy ? (clod ? 0.3 : 0.4) : 0.18);
  if (clod) {
    // Roots trailing from its underside as it walks.
    const QColor root(110, 80, 56);
    for (int i = 0; i < 5; ++i) {
      const QPointF at = c + QPointF(W * (-0.36 + 0.18 * i), H * 0.3);
      const double dx = (i % 2 ? 1 : -1) * W * 0.05;
      stroke(p, smoothOpen({at, at + QPointF(dx, H * 0.16), at + QPointF(-dx, H * (0.26 + 0.05 * (i % 3)))}), root,
             1.6);
    }
  }
  shaded(p, rock, stone);
  // Pits and cracks of a stone that has lain still for years.
  for (int i = 0; i < 4; ++i)
    flat(p, ellipsePath(c + QPointF(W * rng.range(-0.35, 0.35), H * rng.range(0.05, 0.35)), W * 0.03, W * 0.025),
         shade(stone, -0.3), Outline::None);
  if (mossy) {
    mossJacket(p, d, rock, c, W, H, rng);
  } else {
    // Facets of a broken chunk.
    stroke(p,
           smoothOpen(
               {c + QPointF(-W * 0.2, -H * 0.5), c + QPointF(-W * 0.05, -H * 0.15), c + QPointF(W * 0.3, -H * 0.3)}),
           withAlpha(inkFor(stone), 120), 1.2);
  }
  if (clod) {
    // Earth showing through the moss low on its flanks.
    for (int i = 0; i < 3; ++i)
      clippedFill(p, rock, ellipsePath(c + QPointF(W * (-0.3 + 0.3 * i), H * 0.36), W * 0.14, H * 0.12), earth);
  }
  if (g > 0.3)
    gatheredFerns(p, d, c, W, H);
  else if (mossy)
    mossSprig(p, c, W, H);
  if (clod) {
    // A tuft of new grass sprouting from its crown.
    const QPointF crown = c + QPointF(-W * 0.22, -H * 0.52);
    for (int i = 0; i < 5; ++i)
      shaded(p,
             leafPath(crown + QPointF((i - 2) * 2.5, 0), crown + QPointF((i - 2) * 6.0, -H * (0.26 + 0.06 * (i % 2))),
                      2.2),
             QColor(120, 186, 84), Outline::Thin);
  }
  {
    const SceneryLayer scenery(p, d);
    if (mossy && d.stage == 1) brookWater(p, c, W, H);
    if (clod) rolledTrail(p, QPointF(c.x(), -H * 0.35), W, H);
  }
  drawFace(p, d, c + QPointF(-W * 0.05, H * (clod ? -0.12 : mossy ? 0.14 : 0.08)), H * (mossy ? 0.38 : 0.45));
  drawTypeMotifs(p, d, c + QPointF(-W * 0.5, -H * 0.75), c + QPointF(W * 0.55, -H * 0.75), 13 + 5 * g);
}

void drawCairn(QPainter& p, const Design& d) {
  const double g = d.growth;
  const double W = 62 + 16 * d.bulk;
  const int stones = 4 + static_cast<int>(std::lround(g));
  Rng rng(d.seed + 63);
  double y = 0;
  QPointF top;
  double topR = 0;
  for (int i = 0; i < stones; ++i) {
    double w = W * (1.0 - 0.15 * i), h = w * 0.45;
    QPointF c(rng.range(-5, 5), y - h * 0.5);
    QPainterPath rock = roundedPolygon(
        {c + QPointF(-w * 0.5, h * 0.1), c + QPointF(-w * 0.35, -h * 0.5), c + QPointF(w * 0.38, -h * 0.5),
         c + QPointF(w * 0.5, h * 0.1), c + QPointF(w * 0.3, h * 0.5), c + QPointF(-w * 0.3, h * 0.5)},
        0.4);
    shaded(p, rock, i % 2 ? d.pal.body : mix(d.pal.body, d.pal.second, 0.35));
    // Magnet stones, each with its red end.
    if (d.feature == Feature::Filings)
      clippedFill(p, rock, ellipsePath(c + QPointF(-w * 0.5, 0), w * 0.14, h * 0.7), QColor(200, 60, 56));
    y -= h * 0.9;
    top = c;
    topR = h;
  }
  if (d.feature == Feature::Filings) {
    // A tower of magnet stones: filings arc from its foot to its top on both sides.
    const QPointF foot(0, -W * 0.2), crown = top + QPointF(0, -topR * 0.1);
    drawFieldLines(p, crown + QPointF(W * 0.18, 0), foot + QPointF(W * 0.45, 0), W * 0.4, 3, W * 0.06);
    drawFieldLines(p, foot + QPointF(-W * 0.45, 0), crown + QPointF(-W * 0.18, 0), W * 0.4, 3, W * 0.06);
    drawNail(p, foot + QPointF(W * 0.3, W * 0.02), foot + QPointF(W * 0.55, W * 0.18), W * 0.022);
  }
  drawFace(p, d, top + QPointF(0, topR * 0.05), topR * 0.75);
  drawTypeMotifs(p, d, QPointF(-W * 0.75, -W * 0.9), QPointF(W * 0.75, -W * 0.6), 13 + 5 * g);
}

}  // namespace artgen
