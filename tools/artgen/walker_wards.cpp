// The wards' own parts. The frost ward sits as a cat does (walker_cat.cpp);
// the lava ward stands on a basalt plinth with plates of cooled rock on its
// back, the storm ward on a split crag under its thundercloud.

#include <cmath>
#include <tuple>

#include "drawing_constants.h"
#include "plans_walkers.h"
#include "walker.h"

namespace artgen {

bool isLavaWard(const Design& d) { return d.anatomy == Anatomy::Guardian && d.hasType(typeOf(Motif::Flame)); }
bool isStormWard(const Design& d) { return d.anatomy == Anatomy::Guardian && d.hasType(typeOf(Motif::Spark)); }

namespace {

// The lava ward stands its watch like a statue on a plinth of black basalt,
// molten rock glowing in the cracks between the columns.
void drawBasaltPlinth(QPainter& p, const Walker& w) {
  const double W = w.W, H = w.H;
  const double px0 = w.bc.x() - W * 0.42, px1 = w.bc.x() + W * 0.42, ph = H * 0.8;
  const QColor basalt(62, 56, 58), glow(250, 130, 40);
  shaded(p,
         roundedPolygon({QPointF(px0, 0), QPointF(px0 + W * 0.06, -ph), QPointF(px1 - W * 0.06, -ph), QPointF(px1, 0)},
                        0.04),
         basalt);
  shaded(p,
         roundedPolygon({QPointF(px0 - W * 0.36, -ph + 2), QPointF(px0 - W * 0.36, -ph - 8),
                         QPointF(px1 + W * 0.36, -ph - 8), QPointF(px1 + W * 0.36, -ph + 2)},
                        0.15),
         QColor(88, 80, 82));
  for (int i = 1; i < 5; ++i) {
    const double x = px0 + (px1 - px0) * i / 5.0;
    stroke(p,
           smoothOpen({QPointF(x, -ph + 4), QPointF(x + 3, -ph * 0.55), QPointF(x - 2, -ph * 0.2), QPointF(x + 1, -2)}),
           glow, 2.2);
  }
  p.translate(0, -ph - 8);
}

// The storm ward keeps watch from the top of a lightning-split crag, the
// strike's scorch still glowing down its face.
void drawSplitCrag(QPainter& p, const Walker& w) {
  const double cx = w.bc.x(), cw = w.W * 0.55, ch = w.H * 0.8;
  shaded(p,
         roundedPolygon({QPointF(cx - cw * 1.3, 0), QPointF(cx - cw * 1.0, -ch * 0.55), QPointF(cx - cw * 0.95, -ch),
                         QPointF(cx - cw * 0.2, -ch * 1.04), QPointF(cx + cw * 0.5, -ch * 0.97),
                         QPointF(cx + cw * 0.9, -ch), QPointF(cx + cw * 1.05, -ch * 0.5), QPointF(cx + cw * 1.5, 0)},
                        0.08),
         QColor(104, 108, 122));
  QPainterPath crack(QPointF(cx + cw * 0.15, -ch * 0.98));
  crack.lineTo(cx - cw * 0.15, -ch * 0.66);
  crack.lineTo(cx + cw * 0.2, -ch * 0.5);
  crack.lineTo(cx - cw * 0.1, -ch * 0.2);
  crack.lineTo(cx + cw * 0.1, 0);
  stroke(p, crack, QColor(40, 40, 52), 4.0);
  stroke(p, crack, QColor(255, 236, 120), 1.6);
  p.translate(0, -ch * 0.98);
}

}  // namespace

// Plates of cooled rock along the lava ward's back, each with a glowing seam.
void drawWardBackPlates(QPainter& p, const Walker& w) {
  const double W = w.W, H = w.H;
  const int n = 4;
  for (int i = 0; i < n; ++i) {
    double t = (i + 0.5) / n;
    QPointF base = w.at(-0.4 + 0.75 * t, -0.5 - 0.08 * std::sin(t * kPi));
    QPainterPath plate = roundedPolygon({base + QPointF(-W * 0.09, H * 0.05), base + QPointF(-W * 0.05, -H * 0.3),
                                         base + QPointF(W * 0.06, -H * 0.34), base + QPointF(W * 0.1, H * 0.05)},
                                        0.2);
    shaded(p, plate, QColor(88, 70, 64), Outline::Thin);
    stroke(p, smoothOpen({base + QPointF(-W * 0.02, -H * 0.25), base + QPointF(W * 0.02, -H * 0.02)}),
           QColor(255, 150, 60), 1.4);
  }
}

namespace {

// The thundercloud that follows the storm ward, a bolt striking down.
void drawStormCloud(QPainter& p, const Walker& w) {
  const double W = w.W, H = w.H;
  const QPointF c = w.at(0.2, -1.6);
  QPainterPath cloud;
  for (auto [x, y, r] : {std::tuple{-0.3, 0.05, 0.2}, {0.0, -0.08, 0.26}, {0.3, 0.04, 0.2}, {0.05, 0.12, 0.22}})
    cloud = cloud.united(ellipsePath(c + QPointF(x * W, y * H * 2), W * r, W * r * 0.75));
  shaded(p, cloud, QColor(150, 150, 166));
  QPainterPath bolt;
  bolt.moveTo(c + QPointF(-W * 0.02, W * 0.12));
  bolt.lineTo(c + QPointF(-W * 0.1, W * 0.3));
  bolt.lineTo(c + QPointF(-W * 0.03, W * 0.29));
  bolt.lineTo(c + QPointF(-W * 0.09, W * 0.45));
  bolt.lineTo(c + QPointF(W * 0.04, W * 0.25));
  bolt.lineTo(c + QPointF(-W * 0.02, W * 0.26));
  bolt.lineTo(c + QPointF(W * 0.05, W * 0.12));
  bolt.closeSubpath();
  flat(p, bolt, QColor(255, 226, 70), Outline::Thin);
}

}  // namespace

void drawStormWard(QPainter& p, const Design& d) {
  drawWalker(p, walkerFor(d), {.behind = drawSplitCrag, .above = drawStormCloud});
}

void drawLavaWard(QPainter& p, const Design& d) { drawWalker(p, walkerFor(d), {.behind = drawBasaltPlinth}); }

}  // namespace artgen
