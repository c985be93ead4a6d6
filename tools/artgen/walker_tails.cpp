// The walkers' tails. Drawn first, as a tail goes behind the haunch.

#include <cmath>
#include <vector>

#include "drawing_constants.h"
#include "walker.h"
#include "walker_stoats.h"

namespace artgen {

namespace {

// A broad brush of a tail held out behind, tipped white.
void drawBrush(QPainter& p, const Design& d, QPointF root, double size) {
  // A fox's brush: full and soft, carried out behind and curving up at
  // the end, fat in the middle and tipped white.
  std::vector<QPointF> c{root, root + QPointF(size * 0.45, size * 0.16), root + QPointF(size * 0.92, size * 0.0),
                         root + QPointF(size * 1.26, -size * 0.3), root + QPointF(size * 1.4, -size * 0.56)};
  QPainterPath brush = tube(c, {size * 0.12, size * 0.34, size * 0.42, size * 0.36, size * 0.14});
  shaded(p, brush, d.pal.body);
  if (d.feature == Feature::RingedTail) {
    // Two faint, soft rings, so the brush still reads as a fox's.
    QPainterPath rings;
    for (double t : {0.7, 1.08})
      rings.addEllipse(root + QPointF(size * t, size * (0.2 - 0.55 * (t - 0.5))), size * 0.14, size * 0.5);
    clippedFill(p, brush, rings, mix(d.pal.body, d.pal.second, 0.25));
  }
  clippedFill(p, brush, ellipsePath(root + QPointF(size * 1.4, -size * 0.56), size * 0.34, size * 0.34),
              QColor(250, 247, 240));
  // The long guard hairs along its top.
  stroke(p,
         smoothOpen({root + QPointF(size * 0.5, -size * 0.02), root + QPointF(size * 0.92, -size * 0.2),
                     root + QPointF(size * 1.18, -size * 0.48)}),
         withAlpha(inkFor(d.pal.body), 80), 1.0);
}

}  // namespace

// A sand gecko's thick tail trails down the dune behind it.
void drawDuneTail(QPainter& p, const Walker& w) {
  const double H = w.H;
  auto at = [&](double x, double y) { return w.at(x, y); };
  shaded(p,
         tube({at(0.38, -0.02), at(0.62, 0.2), at(0.82, 0.5), at(0.9, 0.85), at(0.8, 1.1)},
              {H * 0.34, H * 0.3, H * 0.24, H * 0.16, H * 0.06}),
         w.d.pal.body);
}

// A lizard's long tail sweeps out and curls up over its back.
void drawCurledTail(QPainter& p, const Walker& w) {
  const double H = w.H;
  auto at = [&](double x, double y) { return w.at(x, y); };
  const double up = 1.6 + 0.5 * w.d.variant / 3.0 + 0.3 * w.g;
  shaded(p,
         tube({at(0.38, -0.02), at(0.66, 0.2), at(0.92, 0.0), at(0.98, -0.55 * up), at(0.8, -1.0 * up),
               at(0.6, -1.05 * up), at(0.55, -0.8 * up)},
              {H * 0.34, H * 0.26, H * 0.2, H * 0.15, H * 0.1, H * 0.07, H * 0.04}),
         w.d.pal.body);
}

// A boar's thin tail hanging with a tuft at its end.
void drawTuftedTail(QPainter& p, const Walker& w) {
  const double H = w.H;
  const QPointF root = w.tailRoot;
  QPointF end = root + QPointF(H * 0.3, H * 0.55);
  inkedStroke(p, smoothOpen({root, root + QPointF(H * 0.25, H * 0.1), end}), w.d.pal.body, 2.0, 3.6);
  shaded(p, leafPath(end, end + QPointF(H * 0.05, H * 0.3), H * 0.08), shade(w.d.pal.second, -0.25), Outline::Thin);
}

// A stoat's thin tail held out behind and curving up, black at the tip.
void drawStoatTail(QPainter& p, const Walker& w) {
  const double W = w.W, H = w.H;
  const QPointF root = w.tailRoot;
  std::vector<QPointF> c{root, root + QPointF(W * 0.25, -H * 0.05), root + QPointF(W * 0.45, -H * 0.5),
                         root + QPointF(W * 0.52, -H * 1.4)};
  QPainterPath t = tube(c, {H * 0.13, H * 0.12, H * 0.11, H * 0.1});
  shaded(p, t, w.d.pal.body);
  clippedFill(p, t, ellipsePath(c.back(), H * 0.3, H * 0.3), kRimeLineTip);
}

void drawLevelTail(QPainter& p, const Walker& w) { drawTail(p, w.d, w.tailRoot, w.tailSize, 20); }

// A wolverine's tail: short, thick and shaggy, carried low behind it, its
// tip black as the stoat's was.
void drawShaggyTail(QPainter& p, const Walker& w) {
  const double H = w.H;
  const QPointF r = w.tailRoot;
  std::vector<QPointF> pts;
  for (int i = 0; i <= 12; ++i) {
    const double t = i / 12.0, shag = i % 2 ? 1.0 : 1.25;
    pts.push_back(r + QPointF(H * (0.1 + 1.1 * t), -H * 0.1 - H * 0.34 * shag * std::sin(t * kPi) + H * 0.25 * t));
  }
  for (int i = 12; i >= 0; --i) {
    const double t = i / 12.0;
    pts.push_back(r + QPointF(H * (0.1 + 1.1 * t), H * 0.18 + H * 0.1 * std::sin(t * kPi) + H * 0.25 * t));
  }
  const double droop = 12;
  for (QPointF& q : pts) q = r + rotated(q - r, droop);
  const QPainterPath tail = smoothClosed(pts);
  shaded(p, tail, shade(w.d.pal.body, -0.1));
  clippedFill(p, tail, ellipsePath(r + rotated(QPointF(H * 1.2, 0), droop), H * 0.45, H * 0.45), kRimeLineTip);
}

void drawBrushTail(QPainter& p, const Walker& w) { drawBrush(p, w.d, w.at(0.44, -0.2), w.tailSize * 1.25); }

// A rearing animal's tail stays along the ground behind it.
void drawPlainTail(QPainter& p, const Walker& w) {
  const Design& d = w.d;
  drawTail(p, d, w.tailRoot, w.tailSize, d.tail == Tail::Long ? (d.tilt > 0 ? 12 - d.tilt : 25) : -35 - 14 * w.g);
}

// A cat's long tail carried high in a question mark.
void drawRaisedTail(QPainter& p, const Walker& w) {
  const double H = w.H;
  const QPointF r = w.tailRoot;
  const std::vector<QPointF> c{r, r + QPointF(H * 0.5, -H * 0.3), r + QPointF(H * 0.75, -H * 1.1),
                               r + QPointF(H * 0.55, -H * 1.8), r + QPointF(H * 0.15, -H * 2.0)};
  shaded(p, tube(c, {H * 0.11, H * 0.1, H * 0.095, H * 0.09, H * 0.08}), w.d.pal.body);
}

// A charging bull's tail lashed out behind, tufted at the end.
void drawLashingTail(QPainter& p, const Walker& w) {
  const double H = w.H;
  const QPointF r = w.tailRoot + QPointF(0, -H * 0.2);
  const QPointF end = r + QPointF(H * 0.85, -H * 0.75);
  inkedStroke(p, smoothOpen({r, r + QPointF(H * 0.4, -H * 0.25), r + QPointF(H * 0.8, -H * 0.1), end}), w.d.pal.body,
              2.4, 4.0);
  shaded(p, leafPath(end, end + QPointF(H * 0.3, -H * 0.2), H * 0.1), shade(w.d.pal.body, -0.3), Outline::Thin);
}

// A hare's tail is a short fluffy scut carried up at the rump, white
// beneath.
void drawScutTail(QPainter& p, const Walker& w) {
  const double H = w.H;
  const QPointF c = w.tailRoot + QPointF(H * 0.15, H * 0.05);
  std::vector<QPointF> fluff;
  for (int i = 0; i < 18; ++i) {
    const double a = radians(360.0 * i / 18), rr = H * (i % 2 ? 0.21 : 0.24);
    fluff.push_back(c + QPointF(std::cos(a) * rr, std::sin(a) * rr * 0.9));
  }
  const QPainterPath scut = smoothClosed(fluff);
  shaded(p, scut, QColor(250, 248, 242), Outline::Thin);
  clippedFill(p, scut, ellipsePath(c + QPointF(-H * 0.12, -H * 0.16), H * 0.22, H * 0.16), w.d.pal.body);
}

}  // namespace artgen
