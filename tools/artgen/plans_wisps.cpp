// Spirits: marsh-light motes, storm clouds and dozing wisps, shades and haunts.

#include "plans_wisps.h"

#include <QRadialGradient>
#include <cmath>
#include <vector>

#include "creature_parts.h"
#include "creature_plans.h"
#include "drawing_constants.h"
#include "rng.h"
#include "scenery.h"

namespace artgen {

namespace {

// The old lock a haunt lives in, hanging from one wisp of an arm.
void oldLock(QPainter& p, QPointF lock, double R) {
  stroke(p, ellipsePath(lock + QPointF(0, -R * 0.3), R * 0.22, R * 0.28), QColor(120, 90, 60), 3.0);
  QPainterPath body = roundedPolygon({lock + QPointF(-R * 0.32, -R * 0.15), lock + QPointF(R * 0.32, -R * 0.15),
                                      lock + QPointF(R * 0.32, R * 0.4), lock + QPointF(-R * 0.32, R * 0.4)},
                                     0.2);
  shaded(p, body, QColor(170, 110, 60));
  flat(p, ellipsePath(lock + QPointF(0, R * 0.08), R * 0.06, R * 0.09), QColor(40, 30, 30), Outline::None);
}

// A storm cloud's bolt, striking down through its rain from `b`.
void lightningBolt(QPainter& p, QPointF b, double H) {
  QPainterPath bolt;
  bolt.moveTo(b);
  bolt.lineTo(b + QPointF(-H * 0.2, H * 0.42));
  bolt.lineTo(b + QPointF(-H * 0.04, H * 0.4));
  bolt.lineTo(b + QPointF(-H * 0.2, H * 0.82));
  bolt.lineTo(b + QPointF(H * 0.14, H * 0.3));
  bolt.lineTo(b + QPointF(-H * 0.02, H * 0.32));
  bolt.lineTo(b + QPointF(H * 0.08, 0));
  bolt.closeSubpath();
  flat(p, bolt, QColor(252, 222, 70), Outline::Thin);
}

// A storm cloud's scowl: sharp eyes under knitted brows, and a frown.
void scowl(QPainter& p, const Design& d, QPointF face, double fr) {
  for (int s : {-1, 1}) {
    eye(p, face + QPointF(s * fr * 0.42, 0), fr * 0.22 * eyeScale(d), EyeLook::Sharp, d.pal.iris, {0, 0.1});
    // Knitted brows: it has a temper.
    stroke(p, smoothOpen({face + QPointF(s * fr * 0.75, -fr * 0.42), face + QPointF(s * fr * 0.15, -fr * 0.22)}),
           QColor(40, 30, 40), 2.2);
  }
  QPainterPath frown;
  frown.moveTo(face + QPointF(-fr * 0.18, fr * 0.42));
  frown.quadTo(face + QPointF(0, fr * 0.26), face + QPointF(fr * 0.18, fr * 0.42));
  stroke(p, frown, QColor(40, 30, 40), 1.4);
}

// The roofs of the town a cloudbank sits over, w wide.
void townBelow(QPainter& p, double w) {
  const double xs[] = {-0.42, -0.22, 0.0, 0.2, 0.4};
  for (int i = 0; i < 5; ++i) {
    const double x = w * xs[i], hw = 10 + 3 * (i % 2), h = 16 + 6 * (i % 3);
    QPainterPath wall;
    wall.addRect(QRectF(x - hw, -h, 2 * hw, h));
    shaded(p, wall, i % 2 ? QColor(214, 200, 176) : QColor(200, 188, 170), Outline::Thin);
    shaded(p, roundedPolygon({QPointF(x - hw - 3, -h), QPointF(x, -h - hw), QPointF(x + hw + 3, -h)}, 0.05),
           QColor(150, 80, 64), Outline::Thin);
    flat(p, ellipsePath(QPointF(x, -h * 0.45), 2.5, 3), QColor(250, 220, 120), Outline::Thin);
  }
}

// Dozing as it drifts: z's rising over a wisp's back.
void dozingZs(QPainter& p, QPointF c, double R) {
  for (int i = 0; i < 3; ++i) {
    const QPointF z = c + QPointF(R * (1.2 + 0.55 * i), -R * (0.7 + 0.45 * i));
    const double k = R * (0.13 + 0.06 * i);
    QPainterPath zz;
    zz.moveTo(z + QPointF(-k, -k));
    zz.lineTo(z + QPointF(k, -k));
    zz.lineTo(z + QPointF(-k, k));
    zz.lineTo(z + QPointF(k, k));
    stroke(p, zz, QColor(90, 90, 150), 1.6);
  }
}

// A soft round glow of `light` about c, fading out at radius r.
void softGlow(QPainter& p, QPointF c, double r, const QColor& middle, const QColor& light, double middleAt,
              int middleAlpha) {
  QRadialGradient glow(c, r);
  glow.setColorAt(0, middle);
  glow.setColorAt(middleAt, withAlpha(light, middleAlpha));
  glow.setColorAt(1, withAlpha(light, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(c, r, r);
}

}  // namespace

void drawHaunt(QPainter& p, const Design& d) {
  const double g = d.growth;
  const double R = 26 + 8 * d.bulk + 10 * g;
  const QPointF c(0, -(30 + R * 1.9));
  QColor base = d.pal.body;
  // The tail curls away and fades out.
  const double k = 0.7 + 0.7 * g;  // the tail lengthens and curls further with each stage
  std::vector<QPointF> tail{
      c + QPointF(0, R * 0.4), c + QPointF(R * 0.2 * k, R * 1.15), c + QPointF(R * 0.8 * k, R * (1.1 + 0.45 * k)),
      c + QPointF(R * 1.35 * k, R * (0.9 + 0.45 * k)), c + QPointF(R * 1.5 * k, R * (0.2 + 0.7 * k))};
  QPainterPath tailPath = tube(tail, {R * 0.85, R * 0.62, R * 0.4, R * 0.2, R * 0.05});
  QPainterPath head = ellipsePath(c, R, R * 0.98);
  if (d.variant == 1) {
    // A candle-flame shape: the head draws up into a point.
    head = smoothClosed({c + QPointF(-R, R * 0.1), c + QPointF(-R * 0.7, -R * 0.75),
                         c + QPointF(R * 0.15, -R * (1.7 + 0.5 * g)), c + QPointF(R * 0.75, -R * 0.7),
                         c + QPointF(R, R * 0.1), c + QPointF(0, R * 0.95)});
  } else if (d.variant == 2) {
    // Twin tails, one each way.
    std::vector<QPointF> other;
    for (const QPointF& pt : tail) other.push_back(QPointF(2 * c.x() - pt.x(), pt.y() - R * 0.1));
    tailPath = tailPath.united(tube(other, {R * 0.7, R * 0.5, R * 0.32, R * 0.16, R * 0.05}));
  }
  QPainterPath whole = tailPath.united(head);
  p.save();
  p.setOpacity(0.93);
  shaded(p, whole, base);
  p.restore();
  for (int s : {-1, 1})
    shaded(p, capsule(c + QPointF(s * R * 0.85, R * 0.35), c + QPointF(s * R * 1.2, R * 0.7), R * 0.16, R * 0.12),
           base);
  gloss(p, head.boundingRect(), 1.1);
  drawMarkings(p, d, whole);
  oldLock(p, c + QPointF(-R * 1.35, R * 0.95), R);
  drawFace(p, d, c + QPointF(0, R * 0.05), R * 0.95);
  drawTypeMotifs(p, d, c + QPointF(-R * 1.1, -R * 1.1), c + QPointF(R * 1.2, -R * 1.0), 12 + 5 * g);
}

void drawStormCloud(QPainter& p, const Design& d) {
  const double g = d.growth;
  // A cloudbank rolls in from the sea and sits over a town for days.
  const bool bank = d.stage > 1;
  const double W = bank ? 180 + 14 * d.bulk : 62 + 14 * d.bulk;
  const double H = 46 + 10 * d.stretch + 8 * g;
  const QPointF c(0, -(46 + H * 0.9));
  if (bank) {
    const SceneryLayer scenery(p, d);
    townBelow(p, W);
  }
  // Rain in slanted streaks under the whole base; a bank lets down a curtain.
  const int drops = bank ? 19 : 5;
  const double span = bank ? 1.04 : 0.84;
  for (int i = 0; i < drops; ++i) {
    double x = c.x() - W * span * 0.5 + W * span * i / (drops - 1);
    double y = c.y() + H * 0.42 + (i % 2) * H * 0.16;
    const double len = bank ? -(y + 30) / H : 0.32 + 0.1 * (i % 3);
    stroke(p, smoothOpen({QPointF(x, y), QPointF(x - 4, y + H * len)}), QColor(90, 130, 190), 2.2);
  }
  if (bank) {
    // A bank's storm strikes the town in several forks at once.
    lightningBolt(p, c + QPointF(-W * 0.3, H * 0.35), H * 0.8);
    lightningBolt(p, c + QPointF(W * 0.1, H * 0.35), H);
    lightningBolt(p, c + QPointF(W * 0.38, H * 0.35), H * 0.7);
  } else {
    lightningBolt(p, c + QPointF(W * 0.12, H * 0.35), H);
  }
  QPainterPath cloud;
  if (bank) {
    // Grown into a bank: a broad, low heap of cloud far wider than it is
    // tall, its long arms reaching out over the town on both sides and
    // its middle piled up into a tower that flattens out on top.
    for (int i = 0; i < 7; ++i) {
      const double t = i / 6.0;
      const double r = H * (0.34 + 0.06 * std::sin(t * 9.0 + 1.0));
      cloud = cloud.united(ellipsePath(c + QPointF((t - 0.5) * W * 0.7, 0), r * 1.15, r * 0.8));
    }
    // The arms: long tapering rolls drooping a little at their ends.
    for (int s : {-1, 1}) {
      std::vector<QPointF> arm;
      std::vector<double> rr;
      for (int i = 0; i <= 6; ++i) {
        const double t = i / 6.0;
        arm.push_back(c + QPointF(s * W * (0.3 + 0.28 * t), H * (0.06 - 0.12 * t * t)));
        rr.push_back(H * (0.28 - 0.18 * t));
      }
      cloud = cloud.united(tube(arm, rr));
    }
    // The tower, and the anvil it spreads into at the top.
    for (int i = 0; i < 3; ++i)
      cloud =
          cloud.united(ellipsePath(c + QPointF(W * (-0.09 + 0.09 * i), -H * (0.5 + 0.22 * (i % 2))), H * 0.5, H * 0.5));
    cloud = cloud.united(roundedPolygon(
        {c + QPointF(-W * 0.34, -H * 1.22), c + QPointF(-W * 0.14, -H * 1.46), c + QPointF(W * 0.24, -H * 1.48),
         c + QPointF(W * 0.44, -H * 1.3), c + QPointF(W * 0.12, -H * 1.04), c + QPointF(-W * 0.12, -H * 1.04)},
        0.3));
  } else {
    for (int i = 0; i < 3; ++i) {
      double t = i / 2.0;
      double r = H * (0.36 + 0.2 * std::sin(t * kPi));
      cloud = cloud.united(ellipsePath(c + QPointF((t - 0.5) * W * 0.78, -r * 0.2), r, r));
    }
    cloud = cloud.united(ellipsePath(c + QPointF(-W * 0.08, -H * 0.55), H * 0.42, H * 0.4));
  }
  QPainterPath flatBase;
  flatBase.addRect(QRectF(c.x() - W * 2, c.y() + H * 0.3, 4 * W, H * 2));
  cloud = cloud.subtracted(flatBase);
  shaded(p, cloud, d.pal.body);
  // The dark, heavy belly of a rain cloud; a bank's hangs low and black.
  clippedFill(p, cloud, ellipsePath(c + QPointF(0, H * (bank ? 0.5 : 0.42)), W * 0.75, H * (bank ? 0.42 : 0.3)),
              shade(d.pal.body, bank ? -0.45 : -0.3));
  if (bank)
    clippedFill(p, cloud, ellipsePath(c + QPointF(W * 0.05, -H * 1.4), W * 0.4, H * 0.14), shade(d.pal.body, 0.2));
  gloss(p, cloud.boundingRect(), 0.7);
  // A bank's face looms large out of its tower.
  scowl(p, d, c + QPointF(-W * (bank ? 0.0 : 0.08), -H * (bank ? 0.5 : 0.12)), H * (bank ? 0.62 : 0.42));
  drawTypeMotifs(p, d, c + QPointF(-W * 0.45, -H * 0.75), c + QPointF(W * 0.5, -H * 0.45), 12 + 4 * g);
}

void drawWispCloud(QPainter& p, const Design& d) {
  const double g = d.growth;
  const double R = 24 + 6 * d.bulk + 6 * g;
  const QPointF c(-R * 1.5, -(R * 3.6));
  const QColor light = mix(d.pal.body, QColor(255, 252, 244), 0.55);
  // The soft light it gives off.
  softGlow(p, c + QPointF(R * 0.2, R * 0.1), R * 1.9, withAlpha(light, 230), light, 0.45, 120);
  // The tail sweeps back and down, then curls up at its thin end.
  auto spineAt = [&](double t, double lift) {
    const double a = t * kPi;
    return c + QPointF(R * (4.2 * t - 0.7 * t * t * t),
                       R * (0.3 + 1.4 * std::sin(a * 1.25) * (1 - 0.2 * t) - 0.6 * t * t * t + lift * t));
  };
  auto tail = [&](double lift, double from, double width) {
    std::vector<QPointF> sp;
    std::vector<double> rr;
    for (int i = 0; i <= 16; ++i) {
      const double t = from + (1 - from) * i / 16.0;
      sp.push_back(spineAt(t, lift));
      rr.push_back(R * width * (std::pow(1 - t, 1.7) + 0.04));
    }
    return tube(sp, rr);
  };
  // Two fainter strands peel away from the tail.
  p.save();
  p.setOpacity(0.55);
  shaded(p, tail(1.1, 0.3, 0.42), light, Outline::Thin);
  shaded(p, tail(-1.0, 0.25, 0.38), light, Outline::Thin);
  p.restore();
  QPainterPath wisp = tail(0, 0, 0.92).united(ellipsePath(c, R, R * 0.96));
  p.save();
  p.setOpacity(0.93);
  shaded(p, wisp, d.pal.body);
  p.restore();
  // Its bright heart, and a streak of that light down the tail.
  std::vector<QPointF> core;
  for (int i = 0; i <= 10; ++i) core.push_back(spineAt(0.05 * i, 0));
  stroke(p, smoothOpen(core), withAlpha(light, 200), R * 0.32);
  flat(p, ellipsePath(c + QPointF(-R * 0.1, -R * 0.05), R * 0.62, R * 0.58), withAlpha(light, 215), Outline::None);
  gloss(p, QRectF(c.x() - R, c.y() - R, 2 * R, 2 * R), 0.9);
  for (int s : {-1, 1}) {
    eye(p, c + QPointF(s * R * 0.36, R * 0.08), R * 0.2 * eyeScale(d), EyeLook::Sleepy, d.pal.iris, {0, 0.2});
    flat(p, ellipsePath(c + QPointF(s * R * 0.6, R * 0.38), R * 0.13, R * 0.08), QColor(240, 140, 170, 150),
         Outline::None);
  }
  flat(p, ellipsePath(c + QPointF(0, R * 0.42), R * 0.08, R * 0.06), QColor(150, 60, 80), Outline::Thin);
  dozingZs(p, c, R);
  drawTypeMotifs(p, d, c + QPointF(-R * 0.6, R * 1.6), spineAt(1, 0) + QPointF(R * 0.6, -R * 1.2), 12 + 4 * g);
}

void drawMote(QPainter& p, const Design& d) {
  const double R = 20 + 6 * d.bulk;
  const QPointF c(0, -(R * 3.2));
  const QColor light = mix(d.pal.body, QColor(255, 250, 220), 0.35);
  // Its winding trail of sparks, fading behind it.
  for (int i = 0; i < 7; ++i) {
    double t = i / 6.0;
    QPointF at = c + QPointF(R * (1.1 + 1.6 * t), R * (0.9 + 0.9 * std::sin(t * 4.0)));
    double r = R * (0.16 - 0.1 * t);
    flat(p, ellipsePath(at, r, r), withAlpha(light, static_cast<int>(230 - 150 * t)), Outline::None);
  }
  softGlow(p, c, R * 1.9, QColor(255, 252, 220, 200), light, 0.5, 110);
  {
    // The marsh it drifts over: still water and reeds standing taller than it is.
    const SceneryLayer scenery(p, d);
    flat(p, ellipsePath(QPointF(0, -2), R * 2.4, R * 0.22), QColor(120, 150, 140, 170), Outline::None);
    for (int i = 0; i < 6; ++i) {
      const double x = R * (-2.0 + 0.8 * i) + (i % 2 ? R * 0.15 : 0);
      const double h = R * (1.2 + 0.4 * ((i * 7) % 3));
      stroke(p,
             smoothOpen({QPointF(x, -2), QPointF(x + R * 0.08, -h * 0.5), QPointF(x + R * 0.2 * (i % 2 ? 1 : -1), -h)}),
             QColor(96, 124, 74), 2.2);
      if (i % 2 == 0)
        shaded(p, capsule(QPointF(x + R * 0.05, -h * 0.78), QPointF(x + R * 0.1, -h * 0.6), R * 0.09, R * 0.09),
               QColor(120, 86, 56), Outline::Thin);
    }
  }
  // A small round speck of light, brightest at its heart.
  QPainterPath orb = ellipsePath(c, R, R);
  shaded(p, orb, d.pal.body, Outline::None);
  QRadialGradient heart(c + QPointF(-R * 0.15, -R * 0.2), R * 0.95);
  heart.setColorAt(0, QColor(255, 254, 242, 250));
  heart.setColorAt(0.55, QColor(255, 252, 226, 190));
  heart.setColorAt(1, withAlpha(light, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(heart);
  p.drawPath(orb);
  // Tiny glints floating round it.
  for (int i = 0; i < 4; ++i) {
    const QPointF at = c + rotated(QPointF(0, -R * (1.4 + 0.2 * (i % 2))), -60 + 52.0 * i);
    const double k = R * (0.2 + 0.06 * (i % 2));
    QPainterPath glint;
    glint.moveTo(at + QPointF(0, -k));
    glint.quadTo(at, at + QPointF(k, 0));
    glint.quadTo(at, at + QPointF(0, k));
    glint.quadTo(at, at + QPointF(-k, 0));
    glint.quadTo(at, at + QPointF(0, -k));
    flat(p, glint, QColor(250, 214, 96), Outline::None);
  }
  for (int s : {-1, 1})
    eye(p, c + QPointF(s * R * 0.3 - R * 0.05, R * 0.05), R * 0.17, EyeLook::Round, d.pal.iris, {-0.1, 0.1});
  flat(p, ellipsePath(c + QPointF(-R * 0.05, R * 0.42), R * 0.07, R * 0.08), QColor(150, 80, 60), Outline::None);
  drawTypeMotifs(p, d, c + QPointF(-R * 1.6, R * 1.5), c + QPointF(R * 1.8, R * 1.8), 12);
}

void drawShade(QPainter& p, const Design& d) {
  const double g = d.growth;
  const double W = 56 + 16 * d.bulk + 10 * g;
  const double H = 110 + 20 * d.stretch + 16 * g;
  const QPointF top(0, -H - 12);
  std::vector<QPointF> hem;
  for (int i = 0; i <= 6; ++i) hem.push_back(QPointF(-W * 0.6 + W * 1.2 * i / 6.0, -12 + (i % 2 ? -10 : 0)));
  std::vector<QPointF> pts{top + QPointF(-W * 0.25, H * 0.05), top + QPointF(0, -H * 0.05),
                           top + QPointF(W * 0.28, H * 0.06), top + QPointF(W * 0.4, H * 0.4)};
  pts.insert(pts.end(), hem.rbegin(), hem.rend());
  pts.push_back(top + QPointF(-W * 0.4, H * 0.4));
  QPainterPath cloak = smoothClosed(pts);
  shaded(p, cloak, d.pal.body);
  // Mould spots on the cloak.
  Rng rng(d.seed + 71);
  QPainterPath spots;
  for (int i = 0; i < 7; ++i)
    spots.addEllipse(top + QPointF(W * rng.range(-0.35, 0.35), H * rng.range(0.35, 0.85)), W * 0.05, W * 0.04);
  clippedFill(p, cloak, spots, d.pal.second);
  for (int s : {-1, 1})
    shaded(p, leafPath(top + QPointF(s * W * 0.35, H * 0.35), top + QPointF(s * W * 0.75, H * 0.62), W * 0.08),
           shade(d.pal.body, -0.1));
  QPainterPath hood = ellipsePath(top + QPointF(0, H * 0.18), W * 0.24, H * 0.12);
  flat(p, hood, QColor(20, 16, 28), Outline::Thin);
  for (int s : {-1, 1})
    flat(p, ellipsePath(top + QPointF(s * W * 0.09, H * 0.17), W * 0.045, W * 0.03), QColor(250, 230, 120),
         Outline::None);
  drawTypeMotifs(p, d, top + QPointF(-W * 0.65, H * 0.15), top + QPointF(W * 0.65, H * 0.2), 13 + 5 * g);
}

}  // namespace artgen
