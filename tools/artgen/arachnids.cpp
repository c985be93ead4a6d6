// Mites and spiders: eight legs on a round body, no wings. The dusk mite
// feels ahead at the seam of light and shade, the amber mite climbs out of
// its block of amber, the web weaver waits at the hub of its orb and the
// night loom is a loom itself, weaving black silk between its legs.

#include <cmath>

#include "creature_plans.h"
#include "drawing_constants.h"
#include "insect_parts.h"
#include "insects.h"

namespace artgen {

namespace {

// Eyes in a row (two) or two rows (four), and a pair of fangs below them.
void arachnidFace(QPainter& p, const Design& d, QPointF face, double fr, int eyes) {
  for (int i = 0; i < eyes; ++i)
    eye(p, face + QPointF((i % 2 ? 0.35 : -0.35) * fr, (i / 2 ? -0.45 : 0.0) * fr), fr * (i / 2 ? 0.14 : 0.24), d.eyes,
        d.pal.iris, {-0.2, 0});
  for (int s : {-1, 1})
    shaded(p,
           hornPath(face + QPointF(s * fr * 0.2 - fr * 0.3, fr * 0.5),
                    face + QPointF(s * fr * 0.25 - fr * 0.45, fr * 1.0), fr * 0.12, 0),
           d.pal.horn, Outline::Thin);
}

// The block of amber the mite was sealed in, split open, `bw` by `bh` about ac.
void drawAmberBlock(QPainter& p, QPointF ac, double bw, double bh, double R) {
  QPainterPath block = roundedPolygon(
      {ac + QPointF(-bw * 0.55, 0), ac + QPointF(-bw * 0.62, -bh * 0.7), ac + QPointF(-bw * 0.3, -bh),
       ac + QPointF(bw * 0.45, -bh * 0.95), ac + QPointF(bw * 0.6, -bh * 0.4), ac + QPointF(bw * 0.5, 0)},
      0.1);
  p.save();
  p.setOpacity(0.88);
  shaded(p, block, QColor(180, 92, 22));
  p.restore();
  stroke(p,
         smoothOpen({ac + QPointF(-bw * 0.1, -bh), ac + QPointF(bw * 0.05, -bh * 0.55),
                     ac + QPointF(-bw * 0.12, -bh * 0.2), ac + QPointF(0, 0)}),
         QColor(120, 60, 20), 1.6);
  gloss(p, block.boundingRect(), 1.3);
  // The empty hollow its body left in the amber.
  stroke(p, ellipsePath(ac + QPointF(bw * 0.2, -bh * 0.45), R * 0.5, R * 0.3), QColor(130, 66, 20), 1.2);
}

}  // namespace

void drawOrbWeaver(QPainter& p, const Design& d) {
  // Seen face on at the hub of its orb web, legs spread along the threads,
  // the web strung between two grass stems.
  const double g = d.growth;
  const QColor body = d.pal.body;
  const QColor legC = shade(body, -0.35);
  const double R = 16 + 6 * d.bulk + 4 * g;
  const QPointF hub(0, -R * 5.2);
  const QColor grass(96, 140, 70), silk(170, 170, 196, 200);
  for (int s2 : {-1, 1})
    stroke(p, smoothOpen({QPointF(s2 * R * 4.2, 0), QPointF(s2 * R * 4.4, -R * 5), QPointF(s2 * R * 4.0, -R * 9.6)}),
           grass, 2.6);
  for (int i = 0; i < 12; ++i) {
    QPointF dir = rotated(QPointF(0, -1), 30.0 * i);
    stroke(p, smoothOpen({hub, hub + QPointF(dir.x() * R * 4.2, dir.y() * R * 4.3)}), silk, 0.9);
  }
  for (int k = 1; k <= 5; ++k) {
    QPainterPath ring;
    for (int i = 0; i <= 12; ++i) {
      QPointF dir = rotated(QPointF(0, -1), 30.0 * i);
      QPointF pt = hub + QPointF(dir.x() * R * 0.82 * k, dir.y() * R * 0.84 * k);
      if (i == 0)
        ring.moveTo(pt);
      else
        ring.lineTo(pt);
    }
    stroke(p, ring, silk, 0.8);
  }
  // Dew that glitters on the threads at twilight.
  for (int i = 0; i < 6; ++i)
    flat(p, ellipsePath(hub + rotated(QPointF(0, -R * (1.7 + 0.8 * (i % 3))), 17 + 61.0 * i), 1.6, 1.6),
         QColor(236, 232, 255), Outline::Thin);
  // Eight legs along the spokes, bent at the knee.
  for (int s2 : {-1, 1})
    for (int i = 0; i < 4; ++i) {
      double ang = s2 * (35 + 36.0 * i);
      QPointF root = hub + rotated(QPointF(0, -R * 0.5), ang);
      QPointF knee = hub + rotated(QPointF(0, -R * 1.8), ang - s2 * 12);
      QPointF foot = hub + rotated(QPointF(0, -R * 3.0), ang + s2 * 4);
      jointedLeg(p, root, knee, foot, 2.6, legC);
    }
  QPainterPath abdomen = ellipsePath(hub + QPointF(0, R * 0.95), R * 0.85, R * 1.05);
  shaded(p, abdomen, body);
  clippedFill(p, abdomen, leafPath(hub + QPointF(0, R * 0.2), hub + QPointF(0, R * 1.8), R * 0.3), d.pal.second);
  shaded(p, ellipsePath(hub + QPointF(0, -R * 0.2), R * 0.62, R * 0.55), shade(body, 0.08));
  for (int i = 0; i < 4; ++i)
    eye(p, hub + QPointF((i % 2 ? 0.22 : -0.22) * R, (i / 2 ? -0.5 : -0.22) * R), R * (i / 2 ? 0.1 : 0.15), d.eyes,
        d.pal.iris, {0, 0});
  for (int s2 : {-1, 1})
    shaded(p, hornPath(hub + QPointF(s2 * R * 0.15, R * 0.05), hub + QPointF(s2 * R * 0.1, R * 0.4), R * 0.07, 0),
           d.pal.horn, Outline::Thin);
  drawTypeMotifs(p, d, hub + QPointF(-R * 3.2, -R * 3.6), hub + QPointF(R * 3.2, -R * 3.4), 11 + 5 * g);
}

void drawNightLoom(QPainter& p, const Design& d) {
  // Face on, the spider is the loom. Its first legs run out from its body
  // as the top beam and bend at the corners into the two uprights, standing
  // on their feet; between them hangs the warp and the cloth it weaves, the
  // black silk of its tent with the night in it. The body is only the head
  // piece of the frame, the cloth is most of the picture.
  const double g = d.growth;
  const QColor body = d.pal.body;
  const QColor legC = shade(body, -0.12);
  const double R = 11 + 3 * d.bulk + 2 * g;
  const double W = R * 5.2, T = -R * 12.2, B = -R * 1.9;
  const QPointF ceph(0, T + R * 0.05);
  const QPointF abd = ceph + QPointF(0, -R * 1.0);
  const double lw = R * 0.42;
  const QColor night(22, 22, 52), silk(196, 194, 222, 220);
  // The warp, many threads from the top beam down to the cloth beam.
  const double x0 = -W + R * 0.7, x1 = W - R * 0.7;
  const double warpTop = T + R * 0.4, wovenTop = T + R * 2.4;
  const int threads = 22;
  for (int i = 0; i <= threads; ++i) {
    const double x = x0 + (x1 - x0) * i / threads;
    stroke(p, smoothOpen({QPointF(x, warpTop), QPointF(x, B)}), silk, 0.8);
  }
  // The cloth: a night sky woven into the warp, filling the frame.
  QPainterPath cloth;
  cloth.addRect(QRectF(x0, wovenTop, x1 - x0, B - wovenTop));
  flat(p, cloth, night, Outline::Thin);
  // The weft, over and under the warp row by row, faint on the dark.
  p.save();
  p.setClipPath(cloth, Qt::IntersectClip);
  for (int row = 0; row < 16; ++row) {
    const double y = wovenTop + R * 0.25 + (B - wovenTop - R * 0.5) * row / 15.0;
    for (int i = 0; i < threads; ++i) {
      if ((i + row) % 2) continue;
      const double xa = x0 + (x1 - x0) * i / threads, xb = x0 + (x1 - x0) * (i + 1) / threads;
      stroke(p, smoothOpen({QPointF(xa, y), QPointF(xb, y)}), QColor(58, 58, 104), 1.1);
    }
  }
  p.restore();
  // A crescent moon and the stars caught in the night it weaves.
  const QColor star(240, 236, 200);
  const QPointF moon(x0 + (x1 - x0) * 0.72, wovenTop + (B - wovenTop) * 0.26);
  QPainterPath crescent =
      ellipsePath(moon, R * 1.5, R * 1.5).subtracted(ellipsePath(moon + QPointF(R * 0.7, -R * 0.35), R * 1.3, R * 1.3));
  flat(p, crescent, star, Outline::None);
  const double sx[11] = {0.1, 0.28, 0.45, 0.2, 0.55, 0.9, 0.38, 0.7, 0.12, 0.85, 0.5};
  const double sy[11] = {0.12, 0.3, 0.1, 0.55, 0.45, 0.6, 0.75, 0.82, 0.88, 0.2, 0.62};
  for (int i = 0; i < 11; ++i) {
    const QPointF at(x0 + (x1 - x0) * sx[i], wovenTop + (B - wovenTop) * sy[i]);
    const double r = R * (i % 3 == 0 ? 0.42 : 0.22);
    if (i % 3 == 0) {
      // The bright ones as four-pointed sparks.
      QPainterPath spark;
      spark.moveTo(at + QPointF(0, -r));
      spark.quadTo(at, at + QPointF(r, 0));
      spark.quadTo(at, at + QPointF(0, r));
      spark.quadTo(at, at + QPointF(-r, 0));
      spark.quadTo(at, at + QPointF(0, -r));
      flat(p, spark, star, Outline::None);
    } else {
      flat(p, ellipsePath(at, r * 0.6, r * 0.6), QColor(230, 228, 250), Outline::None);
    }
  }
  // The shed rod across the open warp, and the shuttle lying in the shed
  // with the weft thread running back to the spinnerets.
  stroke(p, smoothOpen({QPointF(x0, wovenTop - R * 0.9), QPointF(x1, wovenTop - R * 0.9)}), QColor(210, 208, 232), 1.8);
  stroke(
      p,
      smoothOpen({abd + QPointF(0, R * 0.6), QPointF(-R * 1.4, T + R * 1.2), QPointF(-W * 0.35, wovenTop - R * 0.35)}),
      QColor(150, 148, 190), 1.1);
  shaded(p, leafPath(QPointF(-W * 0.62, wovenTop - R * 0.35), QPointF(-W * 0.15, wovenTop - R * 0.35), R * 0.42),
         QColor(226, 222, 240), Outline::Thin);
  // The cloth beam across the bottom, a roll of the finished night.
  shaded(p, capsule(QPointF(-W, B), QPointF(W, B), R * 0.55, R * 0.55), shade(night, 0.15));
  stroke(p, smoothOpen({QPointF(-W + R * 0.6, B - R * 0.2), QPointF(W - R * 0.6, B - R * 0.2)}), QColor(90, 88, 140),
         1.0);
  // Legs: far side first, a little darker, then the near side.
  for (Side side : {Side::Far, Side::Near}) {
    const double s = side == Side::Far ? 1 : -1;
    const QColor c = sided(legC, side);
    const QPointF root = ceph + QPointF(s * R * 0.45, R * 0.1);
    const QPointF corner(s * W, T + R * 0.25), ankle(s * W, -R * 0.5);
    // The back legs short, knees up, gripping the beam beside the body.
    for (int k = 0; k < 2; ++k)
      jointedLeg(p, root + QPointF(0, -R * 0.15 * k), QPointF(s * R * (1.5 + 1.1 * k), T - R * (1.2 + 0.3 * k)),
                 QPointF(s * R * (2.4 + 1.3 * k), T - R * 0.2), lw * 0.5, shade(c, -0.08));
    // The second legs along the beam, their tips curled over the corners.
    jointedLeg(p, root + QPointF(0, -R * 0.25), QPointF(s * W * 0.55, T - R * 0.45),
               QPointF(s * (W + R * 0.5), T - R * 0.9), lw * 0.55, c);
    // The first legs: out as the beam, down as the uprights, out as the feet.
    shaded(p, tube({root, QPointF(s * W * 0.5, T + R * 0.2), corner}, {lw * 0.9, lw, lw}), c, Outline::Thin);
    shaded(p, tube({corner, QPointF(s * W, T * 0.5), ankle}, {lw * 1.05, lw * 1.1, lw}), c, Outline::Thin);
    shaded(p,
           tube({ankle, ankle + QPointF(s * R * 0.5, R * 0.35), QPointF(s * (W + R * 1.4), -1)},
                {lw * 0.9, lw * 0.7, lw * 0.4}),
           c, Outline::Thin);
    // The joints, so the frame still reads as legs.
    for (const QPointF& j : {corner, QPointF(s * W, T * 0.5), ankle, QPointF(s * W * 0.5, T + R * 0.2)})
      shaded(p, ellipsePath(j, lw * 1.05, lw * 1.05), shade(c, 0.06), Outline::Thin);
  }
  // The body at the middle of the top beam, the loom's head piece, the
  // abdomen behind with its mark.
  QPainterPath abdomen = ellipsePath(abd, R * 1.15, R * 1.0);
  shaded(p, abdomen, body);
  clippedFill(p, abdomen, leafPath(abd + QPointF(0, -R * 0.85), abd + QPointF(0, R * 0.5), R * 0.3), d.pal.second);
  shaded(p, ellipsePath(ceph, R * 0.75, R * 0.62), shade(body, 0.08));
  arachnidFace(p, d, ceph + QPointF(R * 0.06, -R * 0.05), R * 0.58, 4);
  drawTypeMotifs(p, d, QPointF(-W * 0.8, T - R * 2.6), QPointF(W * 0.8, T - R * 2.4), 11 + 5 * g);
}

void drawDuskMite(QPainter& p, const Design& d) {
  // Seen from above as it waits on the ground: one round, velvety body with
  // no waist and no wing cases, eight short legs from its front half, small
  // jaws and feelers in front, half of it lost in the shadow it hides by.
  const double g = d.growth;
  const QColor body = d.pal.body;
  const QColor legC = shade(body, -0.3);
  const double R = 34 + 8 * d.bulk + 6 * g;
  const QPointF c(8, -R * 1.5);
  // The edge of a shadow falling across the ground: it keeps to the seam.
  auto seam = [&](double y) { return QPointF(c.x() + R * 0.1 + (c.y() - y) * 0.35, y); };
  QPainterPath dusk;
  dusk.moveTo(seam(c.y() - R * 1.3));
  dusk.quadTo(QPointF(c.x() + R * 2.2, c.y() - R * 1.5), QPointF(c.x() + R * 2.0, c.y()));
  dusk.quadTo(QPointF(c.x() + R * 2.2, c.y() + R * 1.4), seam(c.y() + R * 1.3));
  dusk.closeSubpath();
  flat(p, dusk, withAlpha(shade(body, -0.35), 70), Outline::None);
  // Four pairs of legs, the first reaching ahead like feelers.
  const double along[4] = {-0.5, -0.3, -0.08, 0.14};
  const QPointF reach[4] = {{-0.95, 0.35}, {-0.4, 0.95}, {0.3, 1.0}, {0.85, 0.6}};
  for (Side side : {Side::Far, Side::Near}) {
    const double s = side == Side::Far ? -1 : 1;
    for (int i = 0; i < 4; ++i) {
      const double L = R * (1.15 - 0.06 * i);
      const QPointF root = c + QPointF(R * along[i], s * R * 0.5);
      const QPointF dir(reach[i].x(), s * reach[i].y());
      const QPointF knee =
          root + dir * (L * 0.5) + QPointF(0, s * -R * 0.08) + QPointF(-s * dir.y(), s * dir.x()) * (R * 0.06);
      const QPointF foot = root + dir * L;
      jointedLeg(p, root, knee, foot, R * 0.07, sided(legC, side));
      stroke(p, smoothOpen({foot, foot + dir * (R * 0.1) + QPointF(0, s * R * 0.04)}), inkFor(legC), 1.0);
    }
  }
  // Jaws and the short feelers beside them.
  for (int s : {-1, 1}) {
    const QPointF root = c + QPointF(-R * 0.9, s * R * 0.16);
    shaded(p,
           tube({root, root + QPointF(-R * 0.22, s * R * 0.1), root + QPointF(-R * 0.34, s * R * 0.04)},
                {R * 0.08, R * 0.07, R * 0.04}),
           legC, Outline::Thin);
  }
  shaded(p, leafPath(c + QPointF(-R * 0.8, 0), c + QPointF(-R * 1.22, 0), R * 0.1), shade(body, -0.2), Outline::Thin);
  QPainterPath back =
      smoothClosed({c + QPointF(-R * 0.95, 0), c + QPointF(-R * 0.7, -R * 0.58), c + QPointF(0, -R * 0.78),
                    c + QPointF(R * 0.75, -R * 0.66), c + QPointF(R * 1.0, 0), c + QPointF(R * 0.75, R * 0.66),
                    c + QPointF(0, R * 0.78), c + QPointF(-R * 0.7, R * 0.58)});
  shaded(p, back, body);
  // Velvet: rows of fine bristles all over the back.
  QPainterPath bristles;
  for (int row = -3; row <= 3; ++row)
    for (int col = -4; col <= 4; ++col) {
      const QPointF at = c + QPointF(R * (col * 0.2 + (row % 2) * 0.1), R * row * 0.19);
      bristles.moveTo(at);
      bristles.lineTo(at + QPointF(R * 0.05, -R * 0.03));
    }
  p.save();
  p.setClipPath(back, Qt::IntersectClip);
  stroke(p, bristles, withAlpha(shade(body, -0.45), 160), 0.9);
  // The faint groove where a mite's front meets its back.
  stroke(p, smoothOpen({c + QPointF(-R * 0.42, -R * 0.8), c + QPointF(-R * 0.3, 0), c + QPointF(-R * 0.42, R * 0.8)}),
         withAlpha(inkFor(body), 110), 1.1);
  p.restore();
  // The half of it in the dark, and pale specks where the light still finds it.
  QPainterPath dark;
  dark.moveTo(seam(c.y() - R));
  dark.lineTo(QPointF(c.x() + R * 1.2, c.y() - R));
  dark.lineTo(QPointF(c.x() + R * 1.2, c.y() + R));
  dark.lineTo(seam(c.y() + R));
  dark.closeSubpath();
  clippedFill(p, back, dark, withAlpha(shade(body, -0.6), 200));
  QPainterPath specks;
  for (int i = 0; i < 3; ++i)
    specks.addEllipse(c + QPointF(R * (0.35 + 0.18 * i), R * (-0.35 + 0.3 * i)), R * 0.05, R * 0.05);
  clippedFill(p, back, specks, QColor(220, 214, 250));
  for (int s : {-1, 1}) eye(p, c + QPointF(-R * 0.66, s * R * 0.28), R * 0.11, d.eyes, d.pal.iris, {-0.4, 0});
  drawTypeMotifs(p, d, c + QPointF(R * 0.2, -R * 1.35), c + QPointF(-R * 1.25, -R * 1.05), 11 + 5 * g);
}

void drawAmberMite(QPainter& p, const Design& d) {
  // Side on, crawling over the top of the block of amber it was sealed in:
  // one smooth oval body with no waist, glossy as the resin it lay in, tiny
  // jaws and feelers in front and eight short stubby legs tucked under it.
  const double g = d.growth;
  const QColor body = d.pal.body;
  const QColor legC = shade(body, -0.3);
  const double R = 26 + 8 * d.bulk + 6 * g;
  const QPointF abd(0, -R * 0.74);
  const double bw = R * 2.8, bh = R * 1.5;
  drawAmberBlock(p, QPointF(abd.x() - R * 0.3, 0), bw, bh, R);
  p.save();
  p.translate(0, -bh * 0.92);
  // Stubby legs from under the body, the front two pairs reaching ahead,
  // the back two behind: each two short thick segments.
  const double rootX[4] = {-0.5, -0.2, 0.15, 0.45};
  const double footX[4] = {-1.0, -0.52, 0.5, 0.98};
  for (Side side : {Side::Far, Side::Near}) {
    const double off = side == Side::Far ? R * 0.14 : 0;
    for (int i = 0; i < 4; ++i) {
      const QPointF root = abd + QPointF(R * rootX[i] + off, R * 0.38);
      const QPointF foot(abd.x() + R * footX[i] + off, -1);
      const QPointF knee((root.x() * 0.4 + foot.x() * 0.6), root.y() + R * 0.04);
      shaded(p, tube({root, knee, foot}, {R * 0.12, R * 0.1, R * 0.07}), sided(legC, side), Outline::Thin);
    }
  }
  const QPainterPath oval = ellipsePath(abd, R * 0.9, R * 0.6);
  shaded(p, oval, body);
  // The gloss of the resin it lay in, on one smooth round back.
  gloss(p, oval.boundingRect(), 1.4);
  // Tiny jaws and a pair of short feelers at the front.
  shaded(p, leafPath(abd + QPointF(-R * 0.85, R * 0.12), abd + QPointF(-R * 1.12, R * 0.24), R * 0.07),
         shade(body, -0.3), Outline::Thin);
  shaded(p,
         tube({abd + QPointF(-R * 0.82, -R * 0.02), abd + QPointF(-R * 1.05, -R * 0.08),
               abd + QPointF(-R * 1.16, R * 0.08)},
              {R * 0.06, R * 0.05, R * 0.04}),
         legC, Outline::Thin);
  // Two small eyes on the front of the body itself: a mite has no head apart.
  for (int i = 0; i < 2; ++i)
    eye(p, abd + QPointF(-R * (0.6 - 0.18 * i), -R * (0.12 + 0.04 * i)), R * (0.1 - 0.015 * i), d.eyes, d.pal.iris,
        {-0.3, 0});
  drawTypeMotifs(p, d, abd + QPointF(R * 0.2, -R * 1.05), abd + QPointF(-R * 1.3, -R * 0.8), 11 + 5 * g);
  p.restore();
}

}  // namespace artgen
