// Crabs: a carapace on bent legs, claws held up, eyes on stalks.

#include <cmath>
#include <vector>

#include "creature_parts.h"
#include "creature_plans.h"
#include "crustaceans.h"
#include "drawing_constants.h"
#include "scenery.h"

namespace artgen {

namespace {

// Where a crab's parts go: its shell is W by H over legs legH tall.
struct CrabFrame {
  double g, W, H, legH;
  QPointF bc;
  QColor body, legC;
  QPointF at(double x, double y) const { return bc + QPointF(x * W, y * H); }
};

CrabFrame crabFrame(const Design& d, double heightK, double legK) {
  CrabFrame f;
  const double g = f.g = d.growth;
  f.body = d.pal.body;
  f.legC = shade(f.body, -0.2);
  f.W = 58 + 22 * d.bulk + 14 * g;
  f.H = (30 + 8 * d.stretch + 6 * g) * heightK;
  f.legH = (12 + 6 * d.legLength) * legK;
  f.bc = QPointF(0, -(f.legH + f.H * 0.5));
  return f;
}

// Three pairs of stout, armoured legs (a crab's, not a spider's) fanning
// out, the hindmost reaching furthest; kneeK raises the knees, footK draws
// the feet in.
void crabLegs(QPainter& p, const CrabFrame& f, double kneeK, double footK) {
  const double W = f.W, H = f.H;
  for (Side side : {Side::Far, Side::Near})
    for (int s : {-1, 1})
      for (int i = 0; i < 3; ++i) {
        double off = side == Side::Far ? 4 : 0;
        QPointF root = f.at(s * (0.22 + 0.1 * i), 0.25);
        QPointF knee = root + QPointF(s * W * (0.16 + 0.1 * i), -H * (0.5 - 0.12 * i) * kneeK);
        QPointF foot(root.x() + s * W * (0.2 + 0.18 * i) * footK + off, -1);
        shaded(p, tube({root, knee, foot}, {5.2, 4.4, 2.0}), sided(f.legC, side), Outline::Thin);
      }
}

// A claw of knapped stone: flat facets and a jagged cutting edge.
void knappedClaw(QPainter& p, const Design& d, QPointF claw, double cw, double ch) {
  std::vector<QPointF> edge{claw + QPointF(-cw, ch * 0.25), claw + QPointF(-cw * 1.05, -ch * 0.35),
                            claw + QPointF(-cw * 0.45, -ch * 1.0)};
  for (int i = 0; i < 4; ++i) edge.push_back(claw + QPointF(-cw * 0.2 + (i % 2) * cw * 0.15, -ch * (0.85 - 0.2 * i)));
  edge.push_back(claw + QPointF(cw * 0.15, -ch * 0.1));
  edge.push_back(claw + QPointF(cw * 0.55, -ch * 0.7));
  edge.push_back(claw + QPointF(cw, ch * 0.25));
  QPainterPath pincer;
  pincer.addPolygon(QPolygonF(QList<QPointF>(edge.begin(), edge.end())));
  pincer.closeSubpath();
  shaded(p, pincer, d.pal.second);
  stroke(p, smoothOpen({claw + QPointF(-cw * 0.7, ch * 0.1), claw + QPointF(-cw * 0.5, -ch * 0.6)}),
         withAlpha(inkFor(d.pal.second), 150), 1.0);
  stroke(p, smoothOpen({claw + QPointF(cw * 0.6, ch * 0.1), claw + QPointF(cw * 0.4, -ch * 0.45)}),
         withAlpha(inkFor(d.pal.second), 150), 1.0);
}

// An open pincer, k times a common one, notched between its fingers.
void openPincer(QPainter& p, const Design& d, const CrabFrame& f, QPointF claw, double k) {
  const double W = f.W, H = f.H;
  QPainterPath pincer =
      smoothClosed({claw + QPointF(-W * 0.13 * k, H * 0.2), claw + QPointF(-W * 0.15 * k, -H * 0.35 * k),
                    claw + QPointF(-W * 0.02, -H * 0.75 * k), claw + QPointF(W * 0.05, -H * 0.2 * k),
                    claw + QPointF(W * 0.14 * k, H * 0.2)});
  QPainterPath notch =
      hornPath(claw + QPointF(W * 0.02, H * 0.05), claw + QPointF(W * 0.03, -H * 0.6 * k), W * 0.04, 0);
  shaded(p, pincer.subtracted(notch), d.pal.second);
}

// The rock the brass crab keeps watch from, the sea lapping at its foot.
void watchRock(QPainter& p, double rw, double rh) {
  shaded(p,
         roundedPolygon({QPointF(-rw, 0), QPointF(-rw * 0.8, -rh * 0.8), QPointF(-rw * 0.2, -rh),
                         QPointF(rw * 0.5, -rh * 0.9), QPointF(rw * 0.9, -rh * 0.5), QPointF(rw, 0)},
                        0.3),
         QColor(130, 126, 120));
  for (int i = 0; i < 4; ++i)
    stroke(p,
           smoothOpen({QPointF(-rw * 1.2 + rw * 0.7 * i, -2), QPointF(-rw * 0.95 + rw * 0.7 * i, -6),
                       QPointF(-rw * 0.7 + rw * 0.7 * i, -2)}),
           kWaterBlue, 1.8);
}

// A dented helmet found on a wreck, perched tilted on the back of the shell.
void wreckHelmet(QPainter& p, const CrabFrame& f) {
  QPainterPath helm =
      smoothClosed({f.at(-0.05, -0.48), f.at(0.0, -0.85), f.at(0.22, -1.0), f.at(0.44, -0.86), f.at(0.5, -0.44)});
  helm = helm.subtracted(ellipsePath(f.at(0.4, -0.92), f.W * 0.05, f.H * 0.1));
  shaded(p, helm, QColor(200, 160, 70));
  stroke(p, smoothOpen({f.at(-0.1, -0.5), f.at(0.58, -0.42)}), QColor(150, 110, 40), 3.0);
}

}  // namespace

namespace {

// A crab's shell, banded in layers of stone like a cliff face.
QPainterPath layeredShell(QPainter& p, const CrabFrame& f, double roundK, int bands) {
  QPainterPath shell = smoothClosed({f.at(-0.55, 0.05), f.at(-0.45, -0.4 * roundK), f.at(0, -0.55 * roundK),
                                     f.at(0.45, -0.4 * roundK), f.at(0.55, 0.05), f.at(0.3, 0.45), f.at(-0.3, 0.45)});
  shaded(p, shell, f.body);
  for (int i = 0; i < bands; ++i) {
    double y = -0.4 + 0.8 * i / bands;
    QPainterPath band;
    band.addRect(QRectF(f.at(-0.6, y).x(), f.at(0, y).y(), f.W * 1.2, f.H * 0.8 / (2 * bands)));
    clippedFill(p, shell, band, shade(f.body, i % 2 ? -0.18 : 0.12));
  }
  return shell;
}

void eyeStalks(QPainter& p, const Design& d, const CrabFrame& f, double tall, double eyeK) {
  for (int s : {-1, 1}) {
    QPointF root = f.at(s * 0.15, -0.4), top = f.at(s * 0.2, -0.4 - 0.65 * tall);
    inkedStroke(p, smoothOpen({root, top}), f.body, 2.2, 3.4);
    eye(p, top, f.H * 0.16 * eyeK * eyeScale(d), d.eyes, d.pal.iris, {0, 0});
  }
}

}  // namespace

void drawFlintCrab(QPainter& p, const Design& d) {
  // A young crab, its shell still round and smooth but for two bands of
  // stone, eyes high on tall stalks; it holds up the claw it has chipped to
  // an edge, and the flakes it knocked off lie round its feet.
  const CrabFrame f = crabFrame(d, 0.95, 0.8);
  const double g = f.g, W = f.W, H = f.H;
  for (int i = 0; i < 5; ++i) {
    const QPointF c(-W * 0.9 + i * W * 0.45, -2 - (i % 2) * 2);
    shaded(p, roundedPolygon({c + QPointF(-3, 0), c + QPointF(0, -3.5), c + QPointF(4, -1), c + QPointF(1, 1)}, 0.1),
           shade(d.pal.second, 0.1 * (i % 3)), Outline::Thin);
  }
  crabLegs(p, f, 0.9, 0.9);
  for (int s : {-1, 1}) {
    const double k = s < 0 ? 1.25 : 0.75;
    QPointF shoulder = f.at(s * 0.42, -0.1);
    QPointF elbow = f.at(s * 0.7, -0.65);
    QPointF claw = elbow + QPointF(s * W * 0.06, -H * 0.8 * k);
    shaded(p, tube({shoulder, elbow, claw}, {4.8, 4.4, 4.0}), f.legC, Outline::Thin);
    knappedClaw(p, d, claw, W * 0.13 * k, H * 0.8 * k);
  }
  eyeStalks(p, d, f, 1.3, 1.4);
  layeredShell(p, f, 1.2, 2);
  drawMouth(p, f.at(0, 0.22), H * 0.3, Fang::None, MouthShape::Closed);
  drawTypeMotifs(p, d, f.at(0.05, -1.6), f.at(-0.15, 0.9) + QPointF(0, -H * 0.2), 11 + 5 * g);
}

void drawChertCrab(QPainter& p, const Design& d) {
  // Grown, seen from the side as it strides: a tall shell stepped in layers
  // like a cliff face, four walking legs braced, and the great claw raised
  // high over a paving stone it is about to split; the small claw tucked.
  const CrabFrame f = crabFrame(d, 1.15, 1.1);
  const double g = f.g, W = f.W * 0.9, H = f.H;
  const QPointF bc(W * 0.2, -(f.legH + H * 0.6));
  auto at = [&](double x, double y) { return bc + QPointF(x * W, y * H); };
  // The paving stone in front of it, already cracked.
  const QColor slab(176, 170, 160);
  const double sx = at(-1.0, 0).x();
  for (int half : {0, 1}) {
    const double x0 = sx - W * 0.3 + half * W * 0.32, x1 = x0 + W * 0.28;
    shaded(p,
           roundedPolygon({QPointF(x0, 0), QPointF(x0 + 2, -H * 0.34 + half * 3), QPointF(x1, -H * 0.3 - half * 2),
                           QPointF(x1, 0)},
                          0.08),
           shade(slab, -0.08 * half));
  }
  stroke(p, smoothOpen({QPointF(sx, -H * 0.36), QPointF(sx + W * 0.03, -H * 0.2), QPointF(sx, 0)}), shade(slab, -0.5),
         1.4);
  // Walking legs: the far side's set back and shaded, the near side's braced.
  for (Side side : {Side::Far, Side::Near})
    for (int i = 0; i < 4; ++i) {
      const double off = side == Side::Far ? W * 0.1 : 0;
      const QPointF root = at(-0.3 + 0.2 * i, 0.3) + QPointF(off, 0);
      const QPointF knee = root + QPointF(W * (-0.2 + 0.16 * i), -H * (0.55 - 0.1 * i));
      const QPointF foot(knee.x() + W * (-0.12 + 0.14 * i) + off * 0.5, -1);
      shaded(p, tube({root, knee, foot}, {6.0, 5.0, 2.2}), sided(f.legC, side), Outline::Thin);
    }
  // The small claw, folded under the front of the shell.
  const QPointF small = at(-0.62, 0.35);
  shaded(p, tube({at(-0.4, 0.2), at(-0.62, 0.55), small}, {5.0, 4.5, 4.0}), f.legC, Outline::Thin);
  knappedClaw(p, d, small, W * 0.09, H * 0.4);
  // The shell, stepped in strata, each ledge narrower than the one below.
  QPainterPath shell;
  for (int i = 0; i < 5; ++i) {
    const double top = 0.35 - 0.26 * (i + 1), w = 0.64 - 0.08 * i;
    shell = shell.united(roundedPolygon({at(-w - 0.03 * i, top + 0.36), at(-w + 0.02, top),
                                         at(w - 0.06 * i, top - 0.03), at(w + 0.04 - 0.06 * i, top + 0.36)},
                                        0.15));
  }
  shaded(p, shell, f.body);
  for (int i = 0; i < 5; ++i) {
    const double y = 0.35 - 0.26 * (i + 1);
    QPainterPath band, seam;
    band.addRect(QRectF(at(-0.8, y).x(), at(0, y).y(), W * 1.6, H * 0.1));
    clippedFill(p, shell, band, shade(f.body, i % 2 ? -0.16 : 0.12));
    seam.addRect(QRectF(at(-0.8, y + 0.25).x(), at(0, y + 0.25).y(), W * 1.6, 1.2));
    clippedFill(p, shell, seam, withAlpha(inkFor(f.body), 140));
  }
  // Short eye stalks at the front of the shell, the far one behind.
  for (int i = 0; i < 2; ++i) {
    const QPointF root = at(-0.36 + 0.1 * i, -0.7 + 0.04 * i), top = root + QPointF(-W * 0.08, -H * 0.4);
    inkedStroke(p, smoothOpen({root, top}), i ? f.body : sided(f.body, Side::Far), 2.4, 3.6);
    eye(p, top, H * 0.13 * eyeScale(d), d.eyes, d.pal.iris, {-0.4, 0});
  }
  // The great claw, raised high over the stone.
  const double k = 1.5 + 0.5 * g;
  const QPointF shoulder = at(-0.5, -0.2), elbow = at(-0.95, -1.0), claw(sx, -H * 2.3);
  shaded(p, tube({shoulder, elbow, claw}, {7.5, 7.0, 6.0}), f.legC, Outline::Thin);
  knappedClaw(p, d, claw, W * 0.14 * k, H * 0.75 * k);
  // The blow about to fall.
  for (int i = 0; i < 3; ++i)
    stroke(p, smoothOpen({QPointF(sx - W * (0.2 - 0.2 * i), -H * 0.55), QPointF(sx - W * (0.24 - 0.22 * i), -H * 0.9)}),
           withAlpha(inkFor(slab), 150), 1.2);
  drawTypeMotifs(p, d, at(0.3, -2.3), at(1.0, -0.2), 11 + 5 * g);
}

void drawBrassCrab(QPainter& p, const Design& d) {
  // Wide and flat on its rock, a dented helmet perched on its back, one claw
  // raised to the brim in a salute.
  const CrabFrame f = crabFrame(d, 0.8, 1.0);
  const double g = f.g, W = f.W, H = f.H;
  const double rh = H * 1.3;
  {
    const SceneryLayer scenery(p, d);
    watchRock(p, W * 0.8, rh);
  }
  p.save();
  p.translate(0, -rh * 0.85);
  crabLegs(p, f, 0.55, 1.35);
  for (int s : {-1, 1}) {
    const bool salute = s > 0;
    QPointF shoulder = f.at(s * 0.42, -0.1);
    QPointF elbow = salute ? f.at(0.82, -0.6) : f.at(-0.8, -0.7);
    QPointF claw = salute ? f.at(0.5, -1.1) : elbow + QPointF(-W * 0.06, -H * 0.85);
    shaded(p, tube({shoulder, elbow, claw}, {5.5, 5.0, 4.5}), f.legC, Outline::Thin);
    // Its other claw is a great brass crusher held out in front.
    if (!salute) openPincer(p, d, f, claw, 1.6);
  }
  // Points along the front rim of its shell.
  for (int s : {-1, 1})
    for (int i = 0; i < 3; ++i)
      shaded(p,
             hornPath(f.at(s * (0.4 + 0.07 * i), -0.3 + 0.15 * i), f.at(s * (0.52 + 0.09 * i), -0.42 + 0.15 * i),
                      W * 0.025, 0),
             shade(f.body, -0.1), Outline::Thin);
  QPainterPath shell = smoothClosed({f.at(-0.62, 0.0), f.at(-0.5, -0.38), f.at(0, -0.5), f.at(0.5, -0.38),
                                     f.at(0.62, 0.0), f.at(0.35, 0.42), f.at(-0.35, 0.42)});
  shaded(p, shell, f.body);
  // Brass plates riveted round the rim.
  stroke(p, smoothOpen({f.at(-0.5, 0.12), f.at(0, 0.26), f.at(0.5, 0.12)}), withAlpha(inkFor(f.body), 120), 1.1);
  for (int i = 0; i < 9; ++i) {
    QPointF r = f.at(-0.48 + 0.96 * i / 8, 0.1 + 0.14 * (1 - std::abs(i - 4) / 4.0));
    flat(p, ellipsePath(r, 1.8, 1.8), shade(f.body, 0.45), Outline::Thin);
  }
  gloss(p, shell.boundingRect(), 0.9);
  drawMouth(p, f.at(0, 0.25), H * 0.3, d.eyes == EyeLook::Sharp ? Fang::Shown : Fang::None, MouthShape::Closed);
  wreckHelmet(p, f);
  // Eyes on stalks, up in front of the helmet.
  for (int s : {0, 1}) {
    QPointF root = f.at(-0.3 + 0.16 * s, -0.35), top = f.at(-0.36 + 0.2 * s, -1.0 - 0.05 * s);
    inkedStroke(p, smoothOpen({root, top}), f.body, 2.2, 3.4);
    eye(p, top, H * 0.17 * eyeScale(d), d.eyes, d.pal.iris, {0, 0});
  }
  // The saluting claw, closed, held to the brim.
  const QPointF claw = f.at(0.5, -1.1);
  shaded(p,
         smoothClosed({claw + QPointF(-W * 0.11, H * 0.08), claw + QPointF(-W * 0.03, -H * 0.2),
                       claw + QPointF(W * 0.13, -H * 0.14), claw + QPointF(W * 0.15, H * 0.08),
                       claw + QPointF(W * 0.02, H * 0.2)}),
         d.pal.second);
  // Above the eyes, clear of their stalks and of the helmet.
  drawTypeMotifs(p, d, f.at(0, -1.5), f.at(-0.15, 0.9) + QPointF(0, -H * 0.2), 11 + 5 * g);
  p.restore();
}

}  // namespace artgen
