// Wyrms: the river wyrm swimming in slow loops and the sea wyrm rearing
// from the waves, each with a wyrm's long horned head, its crest and fins.

#include <cmath>
#include <vector>

#include "creature_parts.h"
#include "creature_plans.h"
#include "plans_serpents.h"
#include "scenery.h"

namespace artgen {

namespace {

struct Body {
  std::vector<QPointF> c;  // centre line, head end first
  std::vector<double> r;   // radius at each point
};

// The unit normal of the centre line at i, on its left: the back, for a body
// that runs head to tail.
QPointF backAt(const Body& b, std::size_t i) {
  const QPointF dir = b.c[std::min(i + 1, b.c.size() - 1)] - b.c[i > 0 ? i - 1 : 0];
  return rotated(dir, -90) / std::hypot(dir.x(), dir.y());
}

// A smooth body through the given points, its radii eased between them.
Body smoothBody(const std::vector<QPointF>& pts, const std::vector<double>& radii) {
  Body b;
  const QPainterPath line = smoothOpen(pts);
  const int n = 48;
  for (int i = 0; i <= n; ++i) {
    const double t = static_cast<double>(i) / n;
    b.c.push_back(line.pointAtPercent(t));
    const double at = t * static_cast<double>(radii.size() - 1);
    const std::size_t k = std::min(static_cast<std::size_t>(at), radii.size() - 2);
    const double f = at - static_cast<double>(k);
    b.r.push_back(radii[k] * (1 - f) + radii[k + 1] * f);
  }
  return b;
}

// A webbed fin along the back from point `from` to `to`: spines standing on
// the body, a membrane between them, its edge scalloped.
void backFin(QPainter& p, const Design& d, const Body& b, std::size_t from, std::size_t to, double height) {
  std::vector<QPointF> edge, base;
  for (std::size_t i = from; i <= to; ++i) {
    const double t = static_cast<double>(i - from) / static_cast<double>(to - from);
    const double h = height * std::sin(t * 3.14159265358979) * ((i - from) % 3 == 0 ? 1.15 : 0.85);
    base.push_back(b.c[i] + backAt(b, i) * b.r[i] * 0.6);
    edge.push_back(b.c[i] + backAt(b, i) * (b.r[i] + h));
  }
  std::vector<QPointF> outline = edge;
  outline.insert(outline.end(), base.rbegin(), base.rend());
  const QColor fin = withAlpha(mix(d.pal.second, d.pal.belly, 0.35), 225);
  shaded(p, smoothClosed(outline), fin, Outline::Thin);
  for (std::size_t k = 0; k < edge.size(); k += 3)
    stroke(p, smoothOpen({base[k], edge[k]}), shade(d.pal.second, -0.3), 1.3);
}

// A fin like a fan, from `root` towards `dirDeg`, `len` long, ribbed.
void fanFin(QPainter& p, const Design& d, QPointF root, double len, double dirDeg, double spread) {
  std::vector<QPointF> pts{root};
  for (int i = 0; i <= 4; ++i) {
    const double a = dirDeg - spread / 2 + spread * i / 4.0;
    pts.push_back(root + rotated(QPointF(len * (i % 2 ? 0.82 : 1.0), 0), a));
  }
  const QColor fin = withAlpha(mix(d.pal.second, d.pal.belly, 0.35), 230);
  shaded(p, smoothClosed(pts), fin, Outline::Thin);
  for (int i = 0; i <= 4; i += 2)
    stroke(p, smoothOpen({root, pts[static_cast<std::size_t>(i) + 1]}), shade(d.pal.second, -0.3), 1.2);
}

void wyrmBody(QPainter& p, const Design& d, const Body& b) {
  QPainterPath body = tube(b.c, b.r);
  shaded(p, body, d.pal.body);
  std::vector<QPointF> under;
  std::vector<double> ur;
  for (std::size_t i = 0; i < b.c.size(); ++i) {
    under.push_back(b.c[i] - backAt(b, i) * b.r[i] * 0.6);
    ur.push_back(b.r[i] * 0.5);
  }
  clippedFill(p, body, tube(under, ur), d.pal.belly);
  // Scales: a row of arcs down the flank.
  p.save();
  p.setClipPath(body, Qt::IntersectClip);
  for (std::size_t i = 2; i + 2 < b.c.size(); i += 3) {
    const QPointF at = b.c[i] + backAt(b, i) * b.r[i] * 0.2;
    stroke(p, ellipsePath(at, b.r[i] * 0.35, b.r[i] * 0.3), withAlpha(inkFor(d.pal.body), 70), 0.9);
  }
  p.restore();
}

enum class WyrmAge { River, Sea };

// A wyrm's head, snout to the left and turned by `angle` degrees: a long
// flat snout, a jaw, a heavy brow, whiskers and swept-back horns. A grown
// wyrm's horns branch and a frill of fin fans out behind its jaw.
void wyrmHead(QPainter& p, const Design& d, QPointF h, double R, double angle, WyrmAge age) {
  const bool grown = age == WyrmAge::Sea;
  p.save();
  p.translate(h);
  p.rotate(angle);
  const QColor horn = mix(d.pal.horn, QColor(236, 226, 200), 0.5);
  const double hornLen = grown ? 2.3 : 1.6;
  for (int s : {0, 1}) {
    const QPointF base(R * (0.2 + 0.35 * s), -R * 0.62);
    const QPointF tip = base + QPointF(R * hornLen * 0.85, -R * hornLen * 0.55);
    const QColor c = s == 0 ? shade(horn, -0.2) : horn;
    shaded(p, hornPath(base, tip, R * 0.17, R * 0.2), c, Outline::Thin);
    if (grown) {
      const QPointF mid = base + (tip - base) * 0.5;
      shaded(p, hornPath(mid, mid + QPointF(R * 0.2, -R * 0.7), R * 0.09, R * 0.05), c, Outline::Thin);
    }
  }
  if (grown)
    fanFin(p, d, QPointF(R * 0.7, R * 0.15), R * 1.7, 150, 80);
  else
    fanFin(p, d, QPointF(R * 0.75, R * 0.1), R * 1.0, 155, 50);
  QPainterPath skull =
      smoothClosed({QPointF(-R * 2.1, R * 0.05), QPointF(-R * 1.7, -R * 0.38), QPointF(-R * 0.7, -R * 0.55),
                    QPointF(-R * 0.35, -R * 0.85), QPointF(R * 0.45, -R * 0.8), QPointF(R * 1.05, -R * 0.25),
                    QPointF(R * 0.95, R * 0.55), QPointF(-R * 0.3, R * 0.6), QPointF(-R * 1.9, R * 0.42)});
  shaded(p, skull, d.pal.body);
  clippedFill(p, skull, ellipsePath(QPointF(-R * 0.6, R * 0.62), R * 1.4, R * 0.3), d.pal.belly);
  // The heavy brow over the eye.
  flat(p,
       smoothClosed({QPointF(-R * 0.95, -R * 0.5), QPointF(-R * 0.5, -R * 0.82), QPointF(-R * 0.05, -R * 0.6),
                     QPointF(-R * 0.45, -R * 0.45)}),
       shade(d.pal.body, -0.25), Outline::None);
  stroke(p, smoothOpen({QPointF(-R * 2.0, R * 0.22), QPointF(-R * 1.0, R * 0.3), QPointF(R * 0.2, R * 0.22)}),
         inkFor(d.pal.body), 1.3);
  flat(p, ellipsePath(QPointF(-R * 1.8, -R * 0.12), R * 0.1, R * 0.06), shade(d.pal.body, -0.5), Outline::None);
  eye(p, QPointF(-R * 0.45, -R * 0.28), R * 0.26 * eyeScale(d), EyeLook::Sharp, d.pal.iris, {-0.3, 0});
  // Long whiskers trailing back from the lip.
  for (int s : {0, 1})
    stroke(p,
           smoothOpen({QPointF(-R * 1.75, R * 0.3), QPointF(-R * 1.6, R * (1.0 + 0.3 * s)),
                       QPointF(-R * (0.8 - 0.4 * s), R * (1.5 + 0.5 * s)),
                       QPointF(-R * (0.1 - 0.3 * s), R * (1.4 + 0.7 * s))}),
           shade(d.pal.second, -0.2), 1.5);
  p.restore();
}

// Water over the lower part of the picture, the body below it seen dimly.
void waterOver(QPainter& p, double left, double right, double surface) {
  QPainterPath water;
  water.moveTo(left, surface);
  for (int i = 1; i <= 12; ++i) {
    const double x = left + (right - left) * i / 12.0;
    water.quadTo(QPointF(x - (right - left) / 24.0, surface - 3 * (i % 2 ? 1 : -1)), QPointF(x, surface));
  }
  water.lineTo(right, 0);
  water.lineTo(left, 0);
  water.closeSubpath();
  flat(p, water, QColor(90, 150, 200, 150), Outline::None);
  QPainterPath top;
  top.moveTo(left, surface);
  for (int i = 1; i <= 12; ++i) {
    const double x = left + (right - left) * i / 12.0;
    top.quadTo(QPointF(x - (right - left) / 24.0, surface - 3 * (i % 2 ? 1 : -1)), QPointF(x, surface));
  }
  stroke(p, top, QColor(230, 244, 252), 1.8);
}

}  // namespace

void drawWyrm(QPainter& p, const Design& d) {
  const double g = d.growth;
  const bool last = d.stage >= d.stages;
  if (!last) {
    // A river wyrm swims in slow loops, its back rising from the water in humps.
    const Body b = smoothBody({{-50, -128},
                               {-44, -104},
                               {-36, -76},
                               {-24, -46},
                               {-8, -24},
                               {10, -38},
                               {26, -66},
                               {44, -68},
                               {58, -40},
                               {72, -24},
                               {86, -44},
                               {98, -54},
                               {110, -38}},
                              {10, 11, 11.5, 12, 12, 11.5, 11, 10, 9, 7.5, 6, 4.5, 3});
    fanFin(p, d, b.c.back(), 26, -30, 70);
    backFin(p, d, b, 8, 40, 12);
    wyrmBody(p, d, b);
    fanFin(p, d, b.c[7] + QPointF(4, 6), 22, 120, 50);
    wyrmHead(p, d, b.c.front() + QPointF(-4, -6), 18, -12, WyrmAge::River);
    {
      const SceneryLayer scenery(p, d);
      waterOver(p, -80, 126, -28);
    }
    drawTypeMotifs(p, d, QPointF(-100, -130), QPointF(120, -80), 12 + 5 * g);
    return;
  }
  // A sea wyrm rears from the waves, a sail of fin down its neck, great fins
  // spread like wings where it leaves the water, its back and tail behind.
  const Body b = smoothBody({{-44, -250},
                             {-30, -228},
                             {-14, -200},
                             {-6, -168},
                             {-14, -132},
                             {-28, -100},
                             {-34, -66},
                             {-26, -36},
                             {0, -22},
                             {26, -40},
                             {48, -56},
                             {70, -44},
                             {86, -24},
                             {104, -30},
                             {116, -52}},
                            {17, 18, 19, 20, 20, 20, 19.5, 18, 16, 15, 13, 11, 8.5, 6, 4});
  fanFin(p, d, b.c.back(), 40, -80, 80);
  backFin(p, d, b, 2, 24, 38);
  backFin(p, d, b, 33, 44, 14);
  fanFin(p, d, b.c[24] + QPointF(10, 0), 62, 0, 70);
  wyrmBody(p, d, b);
  fanFin(p, d, b.c[23] + QPointF(-8, 4), 64, 190, 70);
  wyrmHead(p, d, b.c.front() + QPointF(-8, -4), 25, 14, WyrmAge::Sea);
  {
    const SceneryLayer scenery(p, d);
    waterOver(p, -100, 140, -30);
  }
  drawTypeMotifs(p, d, QPointF(-110, -260), QPointF(130, -120), 12 + 5 * g);
}

}  // namespace artgen
