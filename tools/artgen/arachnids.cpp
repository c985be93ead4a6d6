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
  // Face on, the spider is the loom: its first legs stand as the two posts,
  // its second pair held out level as the beam the warp hangs from, its
  // third pair holding the cloth beam below, the last pair braced on the
  // ground as feet. Between them it weaves the black silk of its tent, the
  // night in it pricked with stars, fed from the spinnerets under its body.
  const double g = d.growth;
  const QColor body = d.pal.body;
  const QColor legC = shade(body, -0.12);
  const double R = 16 + 6 * d.bulk + 4 * g;
  const QPointF ceph(0, -R * 8.6);
  const QPointF abd = ceph + QPointF(0, -R * 1.05);
  const double post = R * 3.2, beamY = ceph.y() + R * 1.3, clothY = -R * 1.5;
  const double lw = R * 0.2;
  // The warp from the leg beam to the cloth beam, and the cloth woven into it.
  const double x0 = -post * 0.9, x1 = post * 0.9, top = beamY + R * 0.1;
  const double wovenTop = top + (clothY - top) * 0.28;
  const QColor night(20, 18, 34), silk(190, 188, 215, 210);
  for (int i = 0; i <= 12; ++i) {
    const double x = x0 + (x1 - x0) * i / 12;
    stroke(p, smoothOpen({QPointF(x, top), QPointF(x, clothY)}), silk, 0.9);
  }
  QPainterPath cloth;
  cloth.addRect(QRectF(x0, wovenTop, x1 - x0, clothY - wovenTop));
  flat(p, cloth, night, Outline::Thin);
  // The weft, over and under the warp row by row.
  for (int row = 0; row < 10; ++row) {
    const double y = wovenTop + R * 0.3 + (clothY - wovenTop - R * 0.5) * row / 9.0;
    for (int i = 0; i < 12; ++i) {
      if ((i + row) % 2) continue;
      const double xa = x0 + (x1 - x0) * i / 12, xb = x0 + (x1 - x0) * (i + 1) / 12;
      stroke(p, smoothOpen({QPointF(xa, y), QPointF(xb, y)}), QColor(72, 68, 116), 1.5);
    }
  }
  // Stars caught in the night it weaves.
  for (int i = 0; i < 9; ++i) {
    const QPointF at(x0 + (x1 - x0) * (0.08 + 0.105 * i),
                     wovenTop + (clothY - wovenTop) * (0.12 + 0.72 * ((i * 5) % 9) / 8.0));
    flat(p, ellipsePath(at, 1.3 + (i % 3) * 0.5, 1.3 + (i % 3) * 0.5), QColor(236, 232, 255), Outline::None);
  }
  // The weft thread running down from the spinnerets to the edge of the weave.
  stroke(p,
         smoothOpen({ceph + QPointF(R * 0.2, R * 0.5), QPointF(R * 0.9, wovenTop - R * 1.2),
                     QPointF(R * 1.6, wovenTop - R * 0.2)}),
         QColor(220, 218, 240), 1.2);
  // Fresh warp drawn down from the spinnerets to the shed rod.
  for (int i = 0; i < 5; ++i)
    stroke(p, smoothOpen({ceph + QPointF(0, R * 0.55), QPointF(x0 + (x1 - x0) * (0.1 + 0.2 * i), wovenTop - R * 0.7)}),
           QColor(200, 198, 228, 170), 0.8);
  // The shed rod across the warp, and the shuttle at the end of the weft.
  stroke(p, smoothOpen({QPointF(x0, wovenTop - R * 0.7), QPointF(x1, wovenTop - R * 0.7)}), QColor(210, 208, 232), 1.8);
  shaded(p, leafPath(QPointF(R * 0.9, wovenTop - R * 0.2), QPointF(R * 2.3, wovenTop - R * 0.2), R * 0.22),
         QColor(226, 222, 240), Outline::Thin);
  // Legs: far side first, a little darker, then the near side.
  for (Side side : {Side::Far, Side::Near}) {
    const double s = side == Side::Far ? 1 : -1;
    const QColor c = sided(legC, side);
    const QPointF root = ceph + QPointF(s * R * 0.45, 0);
    // The braces: the back two legs bowed out and down to the ground.
    jointedLeg(p, root + QPointF(0, R * 0.3), QPointF(s * (post + R * 2.3), ceph.y() + R * 2.4),
               QPointF(s * (post + R * 2.6), -1), lw * 1.1, c);
    jointedLeg(p, root + QPointF(0, R * 0.15), QPointF(s * (post + R * 1.3), ceph.y() - R * 0.3),
               QPointF(s * (post + R * 1.0), -1), lw * 1.15, c);
    // The posts: up to a high knee, then straight down to the ground.
    jointedLeg(p, root + QPointF(0, -R * 0.2), QPointF(s * post, ceph.y() - R * 1.3), QPointF(s * post, -1), lw * 1.4,
               c);
    // The warp beam, held out level.
    jointedLeg(p, root + QPointF(0, R * 0.1), QPointF(s * post * 0.55, beamY - R * 0.2), QPointF(s * post, beamY), lw,
               c);
  }
  // The cloth beam across the posts, a roll of the finished night.
  shaded(p, capsule(QPointF(-post - R * 0.2, clothY), QPointF(post + R * 0.2, clothY), R * 0.34, R * 0.34), night);
  stroke(p, smoothOpen({QPointF(-post, clothY - R * 0.12), QPointF(post, clothY - R * 0.12)}), QColor(90, 86, 130),
         1.0);
  // The body on top of the loom, the abdomen behind with its mark.
  QPainterPath abdomen = ellipsePath(abd, R * 1.2, R * 1.05);
  shaded(p, abdomen, body);
  clippedFill(p, abdomen, leafPath(abd + QPointF(0, -R * 0.9), abd + QPointF(0, R * 0.5), R * 0.3), d.pal.second);
  shaded(p, ellipsePath(ceph, R * 0.72, R * 0.6), shade(body, 0.08));
  arachnidFace(p, d, ceph + QPointF(R * 0.06, -R * 0.05), R * 0.55, 4);
  drawTypeMotifs(p, d, abd + QPointF(-R * 3.4, -R * 0.6), abd + QPointF(R * 3.4, -R * 0.4), 11 + 5 * g);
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
