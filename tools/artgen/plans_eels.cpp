// Eels: the young spark eel in its river bank, the grown storm eel out in a
// storm at sea.

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <vector>

#include "creature_parts.h"
#include "creature_plans.h"
#include "drawing_constants.h"
#include "plans_serpents.h"
#include "scenery.h"
#include "serpent_spine.h"

namespace artgen {

namespace {

// An eel's fins: the back fin from behind the head, the belly fin from
// midway, both round the tail, with rays across them.
void eelFins(QPainter& p, const Spine& s, double thick, const QColor& fin) {
  const auto& c = s.c;
  const auto& r = s.r;
  const double n = static_cast<double>(c.size() - 1);
  for (int side : {1, -1}) {
    std::vector<QPointF> edge;
    const std::size_t from = side > 0 ? 5 : 9;
    for (std::size_t i = from; i < c.size(); ++i) {
      double t = static_cast<double>(i) / n;
      double h = (3 + 5 * std::sin(std::min(1.0, (t - 0.2) / 0.7) * kPi * 0.6)) * thick;
      edge.push_back(c[i] + normalAt(c, i) * side * (r[i] + h));
    }
    edge.push_back(c.back() + (c.back() - c[c.size() - 2]) * 0.9);
    for (std::size_t i = c.size(); i-- > from;) edge.push_back(c[i]);
    QPainterPath finPath = smoothClosed(edge);
    shaded(p, finPath, fin, Outline::None);
    stroke(p, finPath, withAlpha(inkFor(fin), 150), 0.9);
    for (std::size_t i = from + 1; i + 1 < c.size(); ++i)
      stroke(p, smoothOpen({c[i] + normalAt(c, i) * side * r[i], c[i] + normalAt(c, i) * side * (r[i] + 6 * thick)}),
             withAlpha(inkFor(fin), 110), 0.8);
  }
}

// An eel's body: a pale belly along the underside and a darker back.
void eelBody(QPainter& p, const Design& d, const Spine& s) {
  const auto& c = s.c;
  const auto& r = s.r;
  QPainterPath body = tube(c, r);
  shaded(p, body, d.pal.body);
  std::vector<QPointF> under;
  std::vector<double> ur;
  for (std::size_t i = 0; i < c.size(); ++i) {
    under.push_back(c[i] - normalAt(c, i) * r[i] * 0.55);
    ur.push_back(r[i] * 0.5);
  }
  clippedFill(p, body, tube(under, ur), d.pal.belly);
  std::vector<QPointF> top;
  for (std::size_t i = 0; i < c.size(); ++i) top.push_back(c[i] + normalAt(c, i) * r[i] * 0.75);
  clippedFill(p, body, tube(top, ur), shade(d.pal.body, -0.25));
}

// The lights of an eel's charge, a row of glowing spots down the flank.
void chargeLights(QPainter& p, const Spine& s, const QColor& spark) {
  for (std::size_t i = 3; i + 3 < s.c.size(); i += 2) {
    QPointF at = s.c[i] + normalAt(s.c, i) * s.r[i] * 0.15;
    QRadialGradient glow(at, s.r[i] * 0.5);
    glow.setColorAt(0, QColor(255, 255, 230));
    glow.setColorAt(0.6, spark);
    glow.setColorAt(1, withAlpha(spark, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(at, s.r[i] * 0.5, s.r[i] * 0.4);
  }
}

// Saves the painter and turns it about the head so that the head's x axis
// runs back along the neck; the caller restores it.
void turnAlongNeck(QPainter& p, const Spine& s) {
  const QPointF h = s.c.front(), neck = s.c[1] - s.c[0];
  p.save();
  p.translate(h);
  p.rotate(degrees(std::atan2(neck.y(), neck.x())));
  p.translate(-h);
}

// A young eel's head: short and blunt, rounded at the snout, a small
// mouth, a big eye, the gill slit and a small fin behind it.
void youngEelHead(QPainter& p, const Design& d, const Spine& s, const QColor& fin) {
  const QPointF h = s.c.front();
  const double R = s.r[2] * 1.05;
  turnAlongNeck(p, s);
  QPainterPath skull =
      smoothClosed({h + QPointF(-R * 1.3, R * 0.1), h + QPointF(-R * 0.95, -R * 0.75), h + QPointF(R * 0.2, -R * 1.0),
                    h + QPointF(R * 1.2, -R * 0.85), h + QPointF(R * 1.35, R * 0.6), h + QPointF(0, R * 0.95),
                    h + QPointF(-R * 1.05, R * 0.65)});
  shaded(p, skull, d.pal.body);
  clippedFill(p, skull, ellipsePath(h + QPointF(-R * 0.2, R * 0.85), R * 1.2, R * 0.45), d.pal.belly);
  stroke(p,
         smoothOpen(
             {h + QPointF(-R * 1.22, R * 0.32), h + QPointF(-R * 0.95, R * 0.45), h + QPointF(-R * 0.72, R * 0.38)}),
         inkFor(d.pal.body), 1.2);
  stroke(p, smoothOpen({h + QPointF(R * 0.7, -R * 0.3), h + QPointF(R * 0.85, R * 0.1), h + QPointF(R * 0.7, R * 0.5)}),
         withAlpha(inkFor(d.pal.body), 160), 1.1);
  shaded(p, leafPath(h + QPointF(R * 0.95, R * 0.35), h + QPointF(R * 1.7, R * 0.9), R * 0.3), fin, Outline::Thin);
  eye(p, h + QPointF(-R * 0.45, -R * 0.3), R * 0.4 * eyeScale(d), d.eyes, d.pal.iris, {-0.3, 0});
  p.restore();
}

// An eel is drawn tilted, swimming up; one lying in mud or coiled on a wreck
// stands level, so the tilt is undone about the same pivot.
void levelled(QPainter& p, const Design& d) {
  p.translate(0, -60);
  p.rotate(-d.tilt);
  p.translate(0, 60);
}

// A young spark eel hides in the mud of a shallow river: it lies in a hole
// in the bank, its head and the front of its body out in the water, reeds
// on the bank above it.
void eelInMud(QPainter& p, const Design& d) {
  levelled(p, d);
  const double thick = 1.3 + 0.3 * d.bulk;
  const double len = 150 + 30 * d.stretch;
  const int n = 18;
  Spine s;
  for (int i = 0; i <= n; ++i) {
    const double t = static_cast<double>(i) / n;
    s.c.push_back(QPointF(-len * 0.42 + len * 0.9 * t, -44 + 12 * std::sin(t * kPi * 2.2)));
    s.r.push_back((t < 0.12 ? 10.0 + 14 * t : 11.5 * (1.0 - 0.5 * t)) * thick);
  }
  const double x0 = len * 0.08, surface = -118, x1 = len * 0.8, xl = -len * 0.62;
  {
    // The clear, shallow river it lies in, over a bed of mud and pebbles.
    const SceneryLayer scenery(p, d);
    QPainterPath water(QPointF(xl, surface));
    for (int i = 0; i < 6; ++i) {
      const double w = (x1 - xl) / 6, x = xl + w * i;
      water.quadTo(QPointF(x + w * 0.25, surface - 4), QPointF(x + w * 0.5, surface));
      water.quadTo(QPointF(x + w * 0.75, surface + 4), QPointF(x + w, surface));
    }
    QPainterPath surfaceLine = water;
    water.lineTo(x1, 0);
    water.lineTo(xl, 0);
    water.closeSubpath();
    QLinearGradient clear(0, surface, 0, 0);
    clear.setColorAt(0, QColor(150, 200, 230, 150));
    clear.setColorAt(1, QColor(190, 224, 240, 90));
    p.setPen(Qt::NoPen);
    p.setBrush(clear);
    p.drawPath(water);
    stroke(p, surfaceLine, kWaterBlue, 1.6);
    shaded(p, roundedPolygon({QPointF(xl, 0), QPointF(xl, -8), QPointF(x0, -10), QPointF(x0, 0)}, 0.1),
           QColor(150, 124, 92), Outline::Thin);
    for (int i = 0; i < 5; ++i)
      shaded(p, ellipsePath(QPointF(xl + 14 + 22 * i, -8 + 2 * (i % 2)), 5 - (i % 2), 3.2), QColor(160, 156, 146),
             Outline::Thin);
    for (int i = 0; i < 3; ++i)
      shaded(p, ellipsePath(s.c.front() + QPointF(-14 - 4 * i, -18 - 14 * i), 2.2 + i, 2.2 + i),
             QColor(236, 246, 252, 200), Outline::Thin);
  }
  const QColor fin = withAlpha(shade(mix(d.pal.second, d.pal.body, 0.2), 0.3), 200);
  eelFins(p, s, thick, fin);
  eelBody(p, d, s);
  chargeLights(p, s, QColor(255, 240, 140));
  youngEelHead(p, d, s, fin);
  // The bank of mud under the water, its hole round the eel's body, reeds
  // rising from its top out of the river.
  {
    const SceneryLayer scenery(p, d);
    QPainterPath bank = smoothClosed({QPointF(x0 - 10, 4), QPointF(x0, -40), QPointF(x0 + 12, -84),
                                      QPointF(len * 0.35, -96), QPointF(len * 0.62, -92), QPointF(len * 0.66, 4)});
    shaded(p, bank, QColor(120, 96, 70), Outline::Thin);
    flat(p, ellipsePath(QPointF(x0 + 2, s.c[9].y()), 7, s.r[9] * 1.15), QColor(60, 44, 34), Outline::None);
    for (int i = 0; i < 5; ++i) {
      const QPointF root(x0 + 20 + len * 0.1 * i, -90 - 3 * (i % 2));
      stroke(p, smoothOpen({root, root + QPointF(-3 + 2 * (i % 3), -44 - 8 * (i % 2))}), QColor(90, 130, 70), 2.2);
    }
    for (int i = 0; i < 4; ++i)
      flat(p, ellipsePath(QPointF(x0 + 24 + len * 0.1 * i, -20 - 18 * (i % 3)), 3, 1.6), QColor(90, 70, 52),
           Outline::None);
  }
  drawTypeMotifs(p, d, s.c.front() + QPointF(-10, -40), QPointF(len * 0.55, -140), 12);
}

// The wreck a storm eel haunts, settled on the sea floor below it: a hull
// heeled over, the eel's light shining from its portholes.
void sunkenHull(QPainter& p) {
  const QColor wood(110, 80, 56);
  QPainterPath hull =
      roundedPolygon({QPointF(-100, 0), QPointF(-108, -26), QPointF(60, -40), QPointF(96, -18), QPointF(84, 0)}, 0.15);
  shaded(p, hull, wood);
  for (int i = 0; i < 2; ++i)
    stroke(p, smoothOpen({QPointF(-100, -8 - 9 * i), QPointF(0, -12 - 10 * i), QPointF(88, -8 - 9 * i)}),
           shade(wood, -0.3), 1.0);
  for (int i = 0; i < 4; ++i)
    flat(p, ellipsePath(QPointF(-66 + 40 * i, -20 - 2 * i), 5, 5), QColor(255, 240, 150), Outline::Thin);
  // The stump of its broken mast.
  inkedStroke(p, smoothOpen({QPointF(-6, -34), QPointF(4, -60)}), QColor(126, 94, 66), 6.0, 8.0);
}

// The sea it swims in, seen from the side: deep water down to the floor,
// its surface rough with the storm's breaking crests.
void stormSea(QPainter& p, double top, double x0, double x1) {
  // Steep crests blown over to the right, rounded troughs between them.
  const int waves = 6;
  const double w = (x1 - x0) / waves;
  QPainterPath sea(QPointF(x0, top));
  std::vector<QPointF> tips;
  for (int i = 0; i < waves; ++i) {
    const double x = x0 + w * i, h = 20 + 6 * (i % 3);
    const QPointF tip(x + w * 0.72, top - h);
    sea.quadTo(QPointF(x + w * 0.45, top + 2), tip);
    sea.quadTo(QPointF(x + w * 0.8, top - h * 0.3), QPointF(x + w, top));
    tips.push_back(tip);
  }
  sea.lineTo(x1, 0);
  sea.lineTo(x0, 0);
  sea.closeSubpath();
  // The water fades as it deepens, so that the sea has no walls.
  QLinearGradient deep(0, top - 26, 0, 0);
  deep.setColorAt(0, QColor(80, 124, 168, 170));
  deep.setColorAt(0.14, QColor(96, 140, 180, 60));
  deep.setColorAt(0.3, QColor(96, 140, 180, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(deep);
  p.drawPath(sea);
  QPainterPath surface(QPointF(x0, top));
  for (int i = 0; i < waves; ++i) {
    const double x = x0 + w * i, h = 20 + 6 * (i % 3);
    surface.quadTo(QPointF(x + w * 0.45, top + 2), QPointF(x + w * 0.72, top - h));
    surface.quadTo(QPointF(x + w * 0.8, top - h * 0.3), QPointF(x + w, top));
  }
  stroke(p, surface, QColor(50, 80, 120), 1.6);
  // Foam curling over each crest.
  for (const QPointF& tip : tips) {
    inkedStroke(p, smoothOpen({tip + QPointF(-16, 10), tip + QPointF(-6, 2), tip, tip + QPointF(7, 3)}),
                QColor(236, 244, 252), 2.6, 4.0);
  }
}

// A blunt eel's head: a rounded snout, a wide mouth running back under a
// small eye, the gill slit and the small fin behind it.
void bluntEelHead(QPainter& p, const Design& d, const Spine& s, const QColor& fin) {
  const QPointF h = s.c.front();
  const double R = s.r[2] * 1.1;
  turnAlongNeck(p, s);
  QPainterPath skull =
      smoothClosed({h + QPointF(-R * 1.55, -R * 0.05), h + QPointF(-R * 1.2, -R * 0.75),
                    h + QPointF(-R * 0.1, -R * 1.0), h + QPointF(R * 1.3, -R * 0.9), h + QPointF(R * 1.4, R * 0.8),
                    h + QPointF(-R * 0.2, R * 1.0), h + QPointF(-R * 1.35, R * 0.6)});
  shaded(p, skull, d.pal.body);
  clippedFill(p, skull, ellipsePath(h + QPointF(-R * 0.2, R * 0.8), R * 1.4, R * 0.45), d.pal.belly);
  // The wide mouth, a little open, with small teeth.
  QPainterPath mouth =
      smoothClosed({h + QPointF(-R * 1.5, R * 0.12), h + QPointF(-R * 0.6, R * 0.1), h + QPointF(-R * 0.1, R * 0.28),
                    h + QPointF(-R * 0.7, R * 0.42), h + QPointF(-R * 1.4, R * 0.38)});
  flat(p, mouth, QColor(70, 30, 40), Outline::Thin);
  for (int i = 0; i < 4; ++i) {
    const QPointF t = h + QPointF(-R * (1.3 - 0.25 * i), R * 0.14);
    flat(p, hornPath(t, t + QPointF(0, R * 0.12), R * 0.05, 0), QColor(245, 240, 225), Outline::None);
  }
  // Gills.
  for (int i = 0; i < 2; ++i)
    stroke(p,
           smoothOpen({h + QPointF(R * (0.6 + 0.22 * i), -R * 0.45), h + QPointF(R * (0.75 + 0.22 * i), 0),
                       h + QPointF(R * (0.6 + 0.22 * i), R * 0.5)}),
           withAlpha(inkFor(d.pal.body), 170), 1.1);
  shaded(p, leafPath(h + QPointF(R * 1.2, R * 0.3), h + QPointF(R * 2.2, R * 1.1), R * 0.42), fin, Outline::Thin);
  eye(p, h + QPointF(-R * 0.75, -R * 0.38), R * 0.24, d.eyes, d.pal.iris, {-0.3, 0});
  p.restore();
}

// A grown storm eel swimming through open water in a storm, in loose
// S-waves over the wreck it haunts, lit along its whole length and
// crackling.
void eelInStorm(QPainter& p, const Design& d) {
  levelled(p, d);
  const double g = d.growth;
  const double thick = 1.2 + 0.3 * d.bulk + 0.35 * g;
  const double len = 280, y0 = -120;
  {
    // The glow it fills the water with, the wreck below and the storm above.
    const SceneryLayer scenery(p, d);
    stormSea(p, y0 - 95, -len * 0.56, len * 0.56);
    QRadialGradient glow(QPointF(0, y0), 150);
    glow.setColorAt(0, QColor(255, 244, 170, 80));
    glow.setColorAt(1, QColor(255, 244, 170, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(0, y0), 150, 90);
    p.save();
    p.scale(1.3, 1.3);
    sunkenHull(p);
    p.restore();
  }
  // Head first at the left; the waves grow down the body to the tail.
  const int n = 32;
  Spine s;
  for (int i = 0; i <= n; ++i) {
    const double t = static_cast<double>(i) / n;
    const double amp = 14 + 22 * t;
    s.c.push_back(QPointF(-len * 0.48 + len * 0.92 * t, y0 + amp * std::sin(t * kPi * 3.0 - 0.6)));
    s.r.push_back((t < 0.08 ? 10.5 + 20 * t : 12.0 * (1.0 - 0.8 * std::pow((t - 0.08) / 0.92, 1.6))) * thick);
  }
  const QColor fin = withAlpha(shade(mix(d.pal.second, d.pal.body, 0.2), 0.3), 210);
  eelFins(p, s, thick, fin);
  eelBody(p, d, s);
  const QColor spark(255, 240, 140);
  chargeLights(p, s, spark);
  bluntEelHead(p, d, s, fin);
  // Sparks crackle off its back and belly.
  for (std::size_t i = 7; i + 4 < s.c.size(); i += 6) {
    const double side = (i / 6) % 2 ? 1 : -1;
    const QPointF at = s.c[i] + normalAt(s.c, i) * side * (s.r[i] + 12 * thick);
    const QPointF out = normalAt(s.c, i) * side;
    inkedStroke(p, smoothOpen({at, at + out * 7 + QPointF(5, 0), at + out * 9 + QPointF(-4, 0), at + out * 16}), spark,
                1.8, 3.0);
  }
  drawTypeMotifs(p, d, QPointF(-len * 0.42, y0 - 60), QPointF(len * 0.4, y0 + 50), 12 + 5 * g);
}

}  // namespace

void drawEel(QPainter& p, const Design& d) {
  if (d.stage == 1) return eelInMud(p, d);
  eelInStorm(p, d);
}

}  // namespace artgen
