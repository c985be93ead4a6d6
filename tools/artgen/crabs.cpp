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

// An open pincer of knapped stone, its wrist at `wrist`, `size` long, turned
// `angle` degrees from upright: a faceted palm, the fixed finger toothed
// along its edge and the moving finger flung open.
void chertPincer(QPainter& p, const Design& d, QPointF wrist, double size, double angle) {
  p.save();
  p.translate(wrist);
  p.rotate(angle);
  const double s = size;
  const QColor c = d.pal.second;
  QPainterPath palm = roundedPolygon({QPointF(-s * 0.3, 0), QPointF(-s * 0.44, -s * 0.5), QPointF(-s * 0.22, -s * 0.86),
                                      QPointF(s * 0.24, -s * 0.84), QPointF(s * 0.42, -s * 0.45), QPointF(s * 0.26, 0)},
                                     0.12);
  std::vector<QPointF> fixed{QPointF(-s * 0.4, -s * 0.6), QPointF(-s * 0.36, -s * 1.2), QPointF(-s * 0.16, -s * 1.5)};
  for (int i = 0; i < 4; ++i) fixed.push_back(QPointF(-s * (0.08 * (i % 2)) - s * 0.03 * i, -s * (1.36 - 0.16 * i)));
  fixed.push_back(QPointF(s * 0.02, -s * 0.7));
  QPainterPath finger;
  finger.addPolygon(QPolygonF(QList<QPointF>(fixed.begin(), fixed.end())));
  finger.closeSubpath();
  QPainterPath dactyl =
      roundedPolygon({QPointF(s * 0.04, -s * 0.74), QPointF(s * 0.24, -s * 1.05), QPointF(s * 0.56, -s * 1.38),
                      QPointF(s * 0.5, -s * 1.0), QPointF(s * 0.34, -s * 0.62)},
                     0.1);
  shaded(p, dactyl, shade(c, -0.1));
  shaded(p, palm.united(finger), c);
  for (double t : {0.3, 0.6})
    stroke(p, smoothOpen({QPointF(-s * 0.28, -s * t), QPointF(0, -s * (t + 0.12)), QPointF(s * 0.26, -s * t)}),
           withAlpha(inkFor(c), 140), 0.9);
  p.restore();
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
  // Grown, squared up to face a threat: a shell far wider than long, knapped
  // into flat facets and layered at its rim like a cliff face, four pairs of
  // stone legs braced out to the sides, both claws raised wide open, the
  // great one over the paving stone it has split.
  const CrabFrame f = crabFrame(d, 1.25, 1.2);
  const double g = f.g, W = f.W * 1.35, H = f.H;
  const QPointF bc = f.bc;
  auto at = [&](double x, double y) { return bc + QPointF(x * W, y * H); };
  {
    // The paving stone between its legs, in two halves.
    const SceneryLayer scenery(p, d);
    const QColor slab(176, 170, 160);
    for (int s : {-1, 1})
      shaded(
          p,
          roundedPolygon(
              {QPointF(s * 3, 0), QPointF(s * 2, -12), QPointF(s * W * 0.24, -14 + s), QPointF(s * W * 0.27, 0)}, 0.1),
          shade(slab, -0.06 * s));
  }
  // Four walking legs a side, the hindmost reaching furthest, each jointed
  // twice and plated.
  for (int i = 3; i >= 0; --i)
    for (int s : {-1, 1}) {
      const QPointF root = at(s * (0.36 + 0.03 * i), 0.05 + 0.1 * i);
      const QPointF knee = root + QPointF(s * W * (0.12 + 0.08 * i), -H * (0.62 - 0.14 * i));
      const QPointF foot(root.x() + s * W * (0.24 + 0.15 * i), -1);
      const QPointF ankle = knee + (foot - knee) * 0.55 + QPointF(s * 4, 0);
      const QColor leg = shade(f.legC, -0.06 * i);
      shaded(p, tube({root, knee, ankle, foot}, {6.0, 5.2, 4.0, 1.8}), leg, Outline::Normal);
      stroke(p, smoothOpen({knee + QPointF(-3, 2), knee + QPointF(3, 2)}), inkFor(leg), 1.0);
    }
  // The arms out to the raised claws.
  const QPointF bigHand = at(-0.64, -1.55), smallHand = at(0.72, -1.1);
  shaded(p, tube({at(-0.36, -0.15), at(-0.78, -0.9), bigHand}, {7.5, 7.0, 6.5}), f.legC);
  shaded(p, tube({at(0.36, -0.15), at(0.8, -0.7), smallHand}, {6.0, 5.5, 5.0}), f.legC);
  const double k = 1.0 + 0.3 * g;
  chertPincer(p, d, bigHand, H * 0.95 * k, -14);
  chertPincer(p, d, smallHand, H * 0.62 * k, 18);
  eyeStalks(p, d, f, 0.9, 1.0);
  // The shell: angular where it was flaked, wider than it is long.
  const std::vector<QPointF> rim{at(-0.52, -0.05), at(-0.44, -0.42), at(-0.18, -0.56), at(0.16, -0.55), at(0.44, -0.4),
                                 at(0.52, -0.04),  at(0.4, 0.34),    at(0.13, 0.46),   at(-0.14, 0.46), at(-0.4, 0.33)};
  const QPainterPath shell = roundedPolygon(rim, 0.12);
  shaded(p, shell, f.body);
  // Flaked facets, each a shade of its own with the ripples a knapped flake
  // leaves, fanning from three ridges.
  const std::vector<QPointF> ridge{at(-0.2, -0.12), at(0.18, -0.14), at(0.0, 0.18)};
  for (std::size_t i = 0; i < rim.size(); ++i) {
    const QPointF a = rim[i], b = rim[(i + 1) % rim.size()];
    const QPointF c = ridge[i < 3 ? 0 : i < 6 ? 1 : 2];
    QPainterPath facet;
    facet.addPolygon(QPolygonF({a, b, c}));
    facet.closeSubpath();
    clippedFill(p, shell, facet, shade(f.body, (i % 3 == 0 ? 0.26 : i % 3 == 1 ? -0.2 : 0.06)));
    for (double t : {0.35, 0.65})
      stroke(p, smoothOpen({c + (a - c) * t, c + ((a + b) / 2 - c) * (t + 0.06), c + (b - c) * t}),
             withAlpha(inkFor(f.body), 90), 0.8);
    stroke(p, smoothOpen({a, c}), withAlpha(inkFor(f.body), 150), 1.0);
  }
  for (int i = 0; i < 3; ++i) {
    QPainterPath face;
    face.addPolygon(QPolygonF({ridge[i], ridge[(i + 1) % 3], ridge[(i + 2) % 3]}));
    clippedFill(p, shell, face, shade(f.body, 0.22));
  }
  // Its front rim in layers, like a cliff face.
  for (double y : {0.26, 0.36}) {
    QPainterPath band;
    band.addRect(QRectF(at(-0.6, y).x(), at(0, y).y(), W * 1.2, 1.3));
    clippedFill(p, shell, band, withAlpha(inkFor(f.body), 160));
  }
  stroke(p, shell, inkFor(f.body), 1.6);
  drawMouth(p, at(0, 0.2), H * 0.3, Fang::Shown, MouthShape::Closed);
  drawTypeMotifs(p, d, at(-0.08, -1.75), at(0.34, -1.5), 11 + 5 * g);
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
  // Both arms come from the front of the shell, jointed at the elbow: the
  // saluting one up to the brim, the other out to the side at the height
  // of its eyes, a great brass crusher held open.
  const QPointF saluteClaw = f.at(0.5, -1.1);
  shaded(p, tube({f.at(0.3, 0.05), f.at(0.8, -0.45), saluteClaw}, {5.5, 5.0, 4.5}), f.legC, Outline::Thin);
  const QPointF elbow = f.at(-0.86, -0.2), wrist = f.at(-0.84, -0.62);
  shaded(p, tube({f.at(-0.3, 0.05), elbow, wrist}, {6.0, 5.5, 5.5}), f.legC, Outline::Thin);
  stroke(p, smoothOpen({elbow + QPointF(-4, 2), elbow + QPointF(4, 2)}), inkFor(f.legC), 1.0);
  {
    // A swollen palm along the forearm, its two thick fingers parted in a
    // V at its tip like a pair of tongs.
    const double k = 1.0 + 0.2 * g;
    const QPointF u = QPointF(-0.1, -0.995), n(0.995, -0.1);
    const double len = H * 1.0 * k, r = W * 0.095 * k;
    const QPointF top = wrist + u * len * 0.62;
    const QColor brass = d.pal.second;
    shaded(p, hornPath(top - n * r * 0.45, top + u * len * 0.55 - n * r * 0.75, r * 0.5, -r * 0.35),
           shade(brass, -0.08));
    shaded(p, hornPath(top + n * r * 0.45, top + u * len * 0.5 + n * r * 0.85, r * 0.45, r * 0.35),
           shade(brass, -0.16));
    shaded(p, capsule(wrist + u * 3.0, top, r * 0.7, r), brass);
    for (int i = 0; i < 3; ++i)
      flat(p, ellipsePath(wrist + u * len * (0.2 + 0.14 * i) + n * r * 0.3, 1.4, 1.4), shade(brass, 0.4),
           Outline::None);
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
  // The saluting claw, closed, held to the brim: palm and fingers pressed
  // together, the seam between them showing.
  const QPointF claw = saluteClaw;
  shaded(p,
         smoothClosed({claw + QPointF(-W * 0.11, H * 0.08), claw + QPointF(-W * 0.03, -H * 0.2),
                       claw + QPointF(W * 0.13, -H * 0.14), claw + QPointF(W * 0.15, H * 0.08),
                       claw + QPointF(W * 0.02, H * 0.2)}),
         d.pal.second);
  stroke(p,
         smoothOpen({claw + QPointF(-W * 0.08, H * 0.02), claw + QPointF(W * 0.02, -H * 0.04),
                     claw + QPointF(W * 0.1, -H * 0.1)}),
         inkFor(d.pal.second), 1.1);
  // Above the eyes, clear of their stalks and of the helmet.
  drawTypeMotifs(p, d, f.at(0, -1.5), f.at(-0.15, 0.9) + QPointF(0, -H * 0.2), 11 + 5 * g);
  p.restore();
}

}  // namespace artgen
