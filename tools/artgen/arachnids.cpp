// Mites and spiders: eight legs on a round body, no wings. The dusk mite
// feels ahead at the seam of light and shade, the amber mite climbs out of
// its block of amber, the web weaver waits at the hub of its orb and the
// night loom weaves black silk on a loom of twigs.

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

// The last stage's loom: two twig posts and a crossbar strung with warp
// threads, black silk woven across them.
void drawLoom(QPainter& p, QPointF abd, double R, double legLen) {
  const double L = R * 3.4, T = -(legLen * 0.6 + R * 5.2);
  const QColor twig = kTwigBrown;
  for (int s2 : {-1, 1})
    stroke(
        p,
        smoothOpen({QPointF(abd.x() - R * 0.3 + s2 * L, 0), QPointF(abd.x() - R * 0.3 + s2 * L * 0.96, T - R * 0.4)}),
        twig, 4.0);
  stroke(p, smoothOpen({QPointF(abd.x() - R * 0.3 - L * 1.1, T), QPointF(abd.x() - R * 0.3 + L * 1.1, T + R * 0.1)}),
         twig, 4.0);
  const double x0 = abd.x() - R * 0.3 - L * 0.92, x1 = abd.x() - R * 0.3 + L * 0.92;
  QPainterPath cloth;
  cloth.addRect(QRectF(x0, T + R * 0.2, x1 - x0, R * 2.6));
  p.save();
  p.setOpacity(0.8);
  flat(p, cloth, QColor(36, 30, 52), Outline::Thin);
  p.restore();
  for (int i = 0; i <= 12; ++i) {
    double x = x0 + (x1 - x0) * i / 12;
    stroke(p, smoothOpen({QPointF(x, T), QPointF(x, -2)}), QColor(180, 180, 205, 200), 0.9);
  }
  // The weft, woven over and under: short glinting dashes row by row.
  for (int row = 0; row < 5; ++row) {
    double y = T + R * (0.45 + 0.5 * row);
    for (int i = 0; i < 12; ++i) {
      if ((i + row) % 2) continue;
      double xa = x0 + (x1 - x0) * i / 12, xb = x0 + (x1 - x0) * (i + 1) / 12;
      stroke(p, smoothOpen({QPointF(xa, y), QPointF(xb, y)}), QColor(200, 196, 230), 1.6);
    }
  }
  // A shuttle of silk hangs from the last row.
  stroke(p, smoothOpen({QPointF(x1 - R * 0.8, T + R * 2.8), QPointF(x1 - R * 0.9, T + R * 3.6)}), QColor(200, 196, 230),
         1.2);
  shaded(p, ellipsePath(QPointF(x1 - R * 0.9, T + R * 3.8), R * 0.3, R * 0.22), QColor(230, 226, 240), Outline::Thin);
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
  const double g = d.growth;
  const QColor body = d.pal.body;
  const QColor legC = shade(body, -0.35);
  const double R = 18 + 8 * d.bulk + 6 * g;
  const double legLen = 30 + 12 * d.legLength + 10 * g;
  const QPointF abd(R * 0.9, -(legLen * 0.6 + R * 1.3));
  const QPointF ceph = abd + QPointF(-R * 1.25, R * 0.35);
  drawLoom(p, abd, R, legLen);
  for (Side side : {Side::Far, Side::Near}) {
    double off = side == Side::Far ? 6 : 0;
    for (int i = 0; i < 4; ++i) {
      double sp = (i - 1.5);
      QPointF root = ceph + QPointF(sp * R * 0.18 + off, R * 0.2);
      QPointF knee = root + QPointF(sp * legLen * 0.35, -legLen * 0.75);
      QPointF foot(root.x() + sp * legLen * 0.75 + off, -1);
      jointedLeg(p, root, knee, foot, 2.6, sided(legC, side));
    }
    if (side == Side::Far) {
      QPainterPath abdomen = ellipsePath(abd, R * 1.15, R * 1.0);
      shaded(p, abdomen, body);
      clippedFill(p, abdomen, leafPath(abd + QPointF(-R * 0.6, -R * 0.6), abd + QPointF(R * 0.7, -R * 0.1), R * 0.25),
                  d.pal.second);
      shaded(p, ellipsePath(ceph, R * 0.65, R * 0.55), shade(body, 0.08));
    }
  }
  arachnidFace(p, d, ceph + QPointF(-R * 0.1, -R * 0.05), R * 0.55, 4);
  drawTypeMotifs(p, d, abd + QPointF(R * 0.2, -R * 1.05), ceph + QPointF(-R * 0.5, -R * 0.9), 11 + 5 * g);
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
  // Side on, crawling out over the top of the block it was sealed in: one
  // domed body with no waist, bristles standing from it, small jaws low in
  // front and eight short legs from under its front half.
  const double g = d.growth;
  const QColor body = d.pal.body;
  const QColor legC = shade(body, -0.35);
  const double R = 26 + 8 * d.bulk + 6 * g;
  const QPointF abd(0, -R * 0.72);
  const double bw = R * 2.6, bh = R * 1.5;
  drawAmberBlock(p, QPointF(abd.x() - R * 0.5, 0), bw, bh, R);
  p.save();
  p.translate(0, -bh * 0.92);
  // Each leg from under the body, the first pair reaching ahead, the last back.
  const double rootX[4] = {-0.62, -0.36, -0.1, 0.16};
  const double footX[4] = {-1.2, -0.7, 0.25, 0.85};
  for (Side side : {Side::Far, Side::Near}) {
    const double off = side == Side::Far ? R * 0.18 : 0;
    for (int i = 0; i < 4; ++i) {
      const QPointF root = abd + QPointF(R * rootX[i] + off, R * 0.42);
      const QPointF foot(abd.x() + R * footX[i] + off * 1.6, -1);
      const QPointF knee((root.x() + foot.x()) / 2 + R * (i < 2 ? -0.05 : 0.05), root.y() - R * (0.28 - 0.04 * i));
      jointedLeg(p, root, knee, foot, R * 0.13, sided(legC, side));
    }
  }
  QPainterPath dome = smoothClosed({abd + QPointF(-R * 0.92, R * 0.3), abd + QPointF(-R * 0.78, -R * 0.32),
                                    abd + QPointF(-R * 0.2, -R * 0.7), abd + QPointF(R * 0.55, -R * 0.6),
                                    abd + QPointF(R * 0.98, -R * 0.08), abd + QPointF(R * 0.8, R * 0.42),
                                    abd + QPointF(0, R * 0.55), abd + QPointF(-R * 0.6, R * 0.52)});
  // Bristles standing up all over the dome.
  for (int i = 0; i < 9; ++i) {
    const double t = 0.06 + 0.44 * i / 8.0;
    const QPointF at = dome.pointAtPercent(t);
    const QPointF out = (at - abd) / std::hypot(at.x() - abd.x(), at.y() - abd.y());
    stroke(p, smoothOpen({at, at + out * (R * 0.22)}), shade(body, -0.45), 1.2);
  }
  shaded(p, dome, body);
  // A dark saddle across its round back and rows of bristle pits, glossy as
  // the resin it lay in.
  clippedFill(p, dome, ellipsePath(abd + QPointF(R * 0.2, -R * 0.75), R * 0.75, R * 0.42), QColor(70, 44, 26));
  QPainterPath pits;
  for (int i = 0; i < 5; ++i)
    pits.addEllipse(abd + QPointF(R * (-0.45 + 0.28 * i), R * (0.12 + 0.08 * (i % 2))), R * 0.07, R * 0.07);
  clippedFill(p, dome, pits, QColor(110, 62, 26));
  gloss(p, dome.boundingRect(), 1.2);
  // Jaws and feelers, low at the front.
  shaded(p, leafPath(abd + QPointF(-R * 0.8, R * 0.2), abd + QPointF(-R * 1.22, R * 0.38), R * 0.11),
         shade(body, -0.25), Outline::Thin);
  shaded(
      p,
      tube({abd + QPointF(-R * 0.78, R * 0.05), abd + QPointF(-R * 1.12, R * 0.02), abd + QPointF(-R * 1.3, R * 0.24)},
           {R * 0.08, R * 0.07, R * 0.05}),
      legC, Outline::Thin);
  // Two small eyes on the front of the body itself: a mite has no head apart.
  for (int i = 0; i < 2; ++i)
    eye(p, abd + QPointF(-R * (0.62 - 0.2 * i), -R * (0.22 + 0.04 * i)), R * (0.1 - 0.015 * i), d.eyes, d.pal.iris,
        {-0.3, 0});
  drawTypeMotifs(p, d, abd + QPointF(R * 0.2, -R * 1.15), abd + QPointF(-R * 1.3, -R * 0.9), 11 + 5 * g);
  p.restore();
}

}  // namespace artgen
