// A walker's body: its outline by kind, the coat over it and the marks on
// its flank.

#include <QPolygonF>
#include <cmath>
#include <vector>

#include "drawing_constants.h"
#include "walker.h"
#include "walker_stoats.h"

namespace artgen {

namespace {

// A fleece: a scalloped cloud over the body; a ram's is deeper and
// shaggier, hanging low over its legs.
std::vector<QPointF> fleeceOutline(const Walker& w) {
  std::vector<QPointF> pts;
  const int n = w.ram ? 28 : 20;
  for (int i = 0; i < n; ++i) {
    double t = 2 * kPi * i / n;
    double r = i % 2 == 0 ? 1.08 : w.ram ? 0.93 : 0.9;
    pts.push_back(w.ram ? w.at(std::cos(t) * 0.62 * r, std::sin(t) * (std::sin(t) > 0 ? 0.72 : 0.6) * r - 0.02)
                        : w.at(std::cos(t) * 0.6 * r, std::sin(t) * 0.62 * r - 0.06));
  }
  return pts;
}

// Thick fleece in tight curls all over a ram.
void drawRamCurls(QPainter& p, const Walker& w) {
  const double W = w.W, H = w.H;
  for (int row = 0; row < 3; ++row)
    for (int i = 0; i < 5 - (row % 2); ++i) {
      QPointF c = w.at(-0.36 + 0.17 * i + 0.085 * (row % 2), -0.38 + 0.3 * row);
      stroke(p,
             smoothOpen({c + QPointF(W * 0.04, 0), c + QPointF(0, -H * 0.07), c + QPointF(-W * 0.04, 0),
                         c + QPointF(0, H * 0.06), c + QPointF(W * 0.015, 0)}),
             withAlpha(inkFor(w.coat), 90), 1.1);
    }
}

// A pale belly, and spots or stripes where the family has them.
void drawBellyAndMarkings(QPainter& p, const Walker& w, const QPainterPath& torso) {
  const Design& d = w.d;
  const double W = w.W;
  clippedFill(p, torso, ellipsePath(w.at(-0.12, 0.5), W * 0.36, w.H * 0.3), d.pal.belly);
  if (w.a == Anatomy::Deer && d.marking == Marking::Spots) {
    // A fawn's white spots in rows along the back.
    QPainterPath spots;
    for (int row = 0; row < 2; ++row)
      for (int i = 0; i < 5 - row; ++i)
        spots.addEllipse(w.at(-0.32 + 0.16 * i + 0.08 * row, -0.36 + 0.2 * row), W * 0.032, W * 0.028);
    clippedFill(p, torso, spots, QColor(252, 250, 242));
  } else if (d.marking == Marking::Spots || (d.marking == Marking::Stripes && w.a != Anatomy::Badger)) {
    drawMarkings(p, d, torso);
  }
}

// A shaggy fringe of grey fur hangs along a badger's flank.
void drawBadgerFringe(QPainter& p, const Walker& w) {
  const QColor body = w.d.pal.body;
  std::vector<QPointF> fringe;
  for (int i = 0; i <= 10; ++i) fringe.push_back(w.at(-0.44 + 0.88 * i / 10.0, 0.3 + (i % 2 ? 0.22 : 0.08)));
  fringe.push_back(w.at(0.44, 0.1));
  fringe.push_back(w.at(-0.44, 0.1));
  QPainterPath f;
  f.addPolygon(QPolygonF(QVector<QPointF>(fringe.begin(), fringe.end())));
  f.closeSubpath();
  flat(p, f, shade(body, 0.12), Outline::None);
  for (int i = 0; i < 5; ++i)
    stroke(p, smoothOpen({w.at(-0.35 + 0.18 * i, -0.35), w.at(-0.3 + 0.18 * i, -0.1)}), withAlpha(inkFor(body), 90),
           1.0);
}

}  // namespace

QPainterPath walkerTorso(const Walker& w) {
  if (w.d.back == Back::Wool) return smoothClosed(fleeceOutline(w));
  auto at = [&](double x, double y) { return w.at(x, y); };
  // Long and low, heavy and humped, or plain.
  std::vector<QPointF> pts{at(-0.52, -0.02), at(-0.4, -0.46), at(-0.05, -0.52), at(0.3, -0.5),
                           at(0.52, -0.14),  at(0.42, 0.4),   at(0.0, 0.52),    at(-0.38, 0.46)};
  if (w.d.build == Build::Heavy) pts[1] = at(-0.36, -0.66), pts[2] = at(-0.1, -0.62);
  switch (w.a) {
    case Anatomy::Boar:  // a wedge: high shoulders, a narrow rump
      pts = {at(-0.55, 0.0), at(-0.44, -0.72), at(-0.12, -0.74), at(0.3, -0.42),
             at(0.5, -0.1),  at(0.44, 0.32),   at(0.0, 0.46),    at(-0.42, 0.5)};
      break;
    case Anatomy::Badger:  // wide and flat-backed
      pts = {at(-0.56, 0.05), at(-0.46, -0.48), at(0.0, -0.6), at(0.4, -0.52),
             at(0.58, -0.05), at(0.46, 0.42),   at(0.0, 0.5),  at(-0.42, 0.45)};
      break;
    case Anatomy::Hound:  // a grown hound's deep chest and tucked waist
      if (w.g > 0.7)      // the war hound's chest is deeper still
        pts = {at(-0.56, 0.05), at(-0.46, -0.62), at(-0.05, -0.56), at(0.4, -0.44),
               at(0.52, -0.14), at(0.38, 0.18),   at(0.0, 0.2),     at(-0.36, 0.66)};
      else if (w.g > 0.3)
        pts = {at(-0.54, -0.05), at(-0.42, -0.58), at(0.0, -0.5), at(0.4, -0.46),
               at(0.52, -0.16),  at(0.36, 0.12),   at(0.0, 0.08), at(-0.36, 0.55)};
      break;
    case Anatomy::Wolverine:  // heavy, low, the back humped over the hips
      pts = {at(-0.54, 0.04), at(-0.44, -0.44), at(-0.04, -0.64), at(0.36, -0.66),
             at(0.56, -0.2),  at(0.44, 0.42),   at(0.0, 0.5),     at(-0.42, 0.46)};
      break;
    case Anatomy::Bovine:  // a charging bull's hump of muscle over the shoulders
      if (w.charging)
        pts = {at(-0.56, 0.0), at(-0.5, -0.8), at(-0.2, -0.86), at(0.2, -0.52),
               at(0.52, -0.3), at(0.48, 0.3),  at(0.0, 0.46),   at(-0.42, 0.5)};
      break;
    case Anatomy::Cat:  // slender, the back arched high, the belly tucked up
      pts = {at(-0.52, -0.02), at(-0.4, -0.62), at(0.0, -0.98), at(0.38, -0.62),
             at(0.52, -0.05),  at(0.4, 0.3),    at(0.0, 0.0),   at(-0.38, 0.32)};
      break;
    case Anatomy::Mole:  // a mound of velvet
      pts = {at(-0.55, 0.15), at(-0.42, -0.55), at(0.05, -0.72), at(0.45, -0.5),
             at(0.6, 0.05),   at(0.45, 0.48),   at(0.0, 0.55),   at(-0.42, 0.45)};
      break;
    default:
      break;
  }
  return smoothClosed(pts);
}

void drawCoat(QPainter& p, const Walker& w, const QPainterPath& torso) {
  if (w.a == Anatomy::Porcupine) drawPorcupineCoat(p, w);
  if (w.ram) {
    drawRamCurls(p, w);
  } else if (w.d.back == Back::Wool) {
    // Curls in the fleece.
    for (int i = 0; i < 6; ++i)
      stroke(p, ellipsePath(w.at(-0.3 + 0.12 * i, -0.2 + 0.25 * (i % 2)), w.W * 0.05, w.H * 0.06),
             withAlpha(inkFor(w.coat), 70), 1.0);
  } else {
    drawBellyAndMarkings(p, w, torso);
  }
}

void drawFlankMarks(QPainter& p, const Walker& w, const QPainterPath& torso) {
  const Design& d = w.d;
  const Anatomy a = w.a;
  auto at = [&](double x, double y) { return w.at(x, y); };
  if (a == Anatomy::Badger) drawBadgerFringe(p, w);
  if (a == Anatomy::Wolverine) {
    // The frost white band low along each flank, from behind the shoulder
    // back and up over the hip, the dark back above it: the stoat's white
    // it grew from.
    std::vector<QPointF> band;
    for (int i = 0; i <= 10; ++i) {
      const double t = i / 10.0;
      band.push_back(at(-0.34 + 0.84 * t, -0.02 - 0.4 * t - 0.06 * std::sin(t * kPi)));
    }
    for (int i = 10; i >= 0; --i) {
      const double t = i / 10.0;
      band.push_back(at(-0.34 + 0.84 * t, 0.14 - 0.44 * t + 0.04 * std::sin(t * kPi)));
    }
    clippedFill(p, torso, smoothClosed(band), kRimeLineWhite);
  }
  if (d.feature == Feature::Scars)
    for (int i = 0; i < 3; ++i)
      stroke(p, smoothOpen({at(-0.1 + 0.15 * i, -0.45), at(0.0 + 0.15 * i, -0.2)}), shade(d.pal.body, 0.45), 1.6);
  // Only the grown bear has won the bouts its sash marks.
  if (d.feature == Feature::Sash && w.g > 0.5)
    clippedFill(p, torso, leafPath(at(-0.5, -0.6), at(0.2, 0.7), w.W * 0.07), QColor(150, 190, 70));
}

// The mound ox's horns spread out level to either side, their tips
// turned up.
void drawMoundHorns(QPainter& p, const Walker& w) {
  const double R = w.R;
  const QColor horn = w.d.pal.horn;
  const QPointF top = w.head + QPointF(R * 0.1, -R * 0.7);
  for (int s : {1, -1}) {
    const QPointF base = top + QPointF(s * R * 0.3, 0);
    const QPointF tip = base + QPointF(s * R * 1.8, -R * 1.1);
    shaded(p, hornPath(base, tip, R * 0.3, s * R * 0.45), s > 0 ? shade(horn, -0.18) : horn);
  }
}

// Its tail lies along the ground behind it, ending in a shaggy tuft.
void drawMoundTail(QPainter& p, const Walker& w) {
  const double W = w.W, H = w.H;
  const QPointF root = w.at(0.5, 0.05);
  const QPointF end = QPointF(root.x() + W * 0.3, -w.limb * 0.6);
  inkedStroke(p, smoothOpen({root, root + QPointF(W * 0.12, H * 0.2), end}), w.d.pal.body, 2.4, 4.2);
  for (int i = 0; i < 4; ++i)
    shaded(p, leafPath(end - QPointF(W * 0.02, 0), end + QPointF(W * 0.14, H * (-0.14 + 0.09 * i)), H * 0.06),
           shade(w.d.pal.body, -0.25), Outline::Thin);
}

void drawShaggySkirt(QPainter& p, const Walker& w) {
  const double W = w.W, H = w.H;
  const QColor hair = shade(w.d.pal.body, -0.15);
  const QColor hoof(58, 46, 40);
  // Lying down, the near foreleg is folded under the chest, its hoof
  // tucked forward on the ground; the hind hoof shows behind the haunch.
  const QPointF knee = QPointF(w.at(-0.36, 0).x(), -w.limb * 0.9);
  const QPointF fetlock = knee + QPointF(-W * 0.2, w.limb * 0.15);
  shaded(p, capsule(knee, fetlock, w.limb * 0.8, w.limb * 0.7), sided(w.d.pal.body, Side::Near), Outline::Thin);
  shaded(p, ellipsePath(fetlock + QPointF(-w.limb * 0.5, w.limb * 0.05), w.limb * 0.75, w.limb * 0.6), hoof,
         Outline::Thin);
  const QPointF hock = QPointF(w.at(0.45, 0).x(), -w.limb * 0.7);
  shaded(p, capsule(hock, hock + QPointF(W * 0.1, w.limb * 0.1), w.limb * 0.7, w.limb * 0.6),
         sided(w.d.pal.body, Side::Near), Outline::Thin);
  shaded(p, ellipsePath(hock + QPointF(W * 0.1 + w.limb * 0.4, w.limb * 0.15), w.limb * 0.65, w.limb * 0.55), hoof,
         Outline::Thin);
  // A shaggy fringe hangs from the belly and flanks.
  for (int i = 0; i < 11; ++i) {
    const double x = -0.5 + 0.1 * i;
    const QPointF root = w.at(x, 0.18 + 0.1 * std::sin(i * 1.3));
    stroke(p, smoothOpen({root, root + QPointF(-W * 0.02, H * 0.22)}), hair, 2.6);
  }
  for (int i = 0; i < 5; ++i) {
    const QPointF root = w.at(-0.3 + 0.15 * i, -0.2 + 0.05 * std::cos(i * 1.7));
    stroke(p, smoothOpen({root, root + QPointF(-W * 0.04, H * 0.2), root + QPointF(-W * 0.02, H * 0.36)}),
           withAlpha(inkFor(w.coat), 90), 1.1);
  }
  // The hill it sleeps under is of its own making: a thick layer of turf
  // grown along its back and shoulders, grass and flowers on top.
  std::vector<QPointF> turf;
  for (int i = 0; i <= 12; ++i) {
    const double t = i / 12.0;
    turf.push_back(w.at(-0.52 + 1.04 * t, -0.5 - 0.3 * std::sin(t * kPi) + 0.04 * std::sin(t * 17)));
  }
  for (int i = 12; i >= 0; --i) {
    const double t = i / 12.0;
    turf.push_back(w.at(-0.5 + 1.0 * t, -0.26 - 0.12 * std::sin(t * kPi) + (i % 2 ? 0.07 : 0.0)));
  }
  shaded(p, smoothClosed(turf), QColor(96, 150, 64), Outline::Thin);
  const QColor blade(62, 112, 46);
  for (int i = 0; i < 10; ++i) {
    const double t = 0.06 + 0.088 * i;
    const QPointF root = w.at(-0.52 + 1.04 * t, -0.5 - 0.3 * std::sin(t * kPi) + 0.04);
    stroke(p, smoothOpen({root, root + QPointF(-W * 0.03, -H * 0.3)}), blade, 1.6);
    stroke(p, smoothOpen({root, root + QPointF(W * 0.04, -H * 0.22)}), blade, 1.3);
  }
  // A sapling has taken root on the ridge of its back.
  const QPointF root = w.at(-0.1, -0.76);
  stroke(p, smoothOpen({root, root + QPointF(W * 0.03, -H * 0.45), root + QPointF(W * 0.01, -H * 0.75)}),
         QColor(96, 70, 46), 2.6);
  for (int i = 0; i < 3; ++i)
    shaded(p, ellipsePath(root + QPointF(W * (-0.05 + 0.07 * i), -H * (0.8 + 0.12 * (i % 2))), W * 0.08, H * 0.2),
           i % 2 ? QColor(84, 140, 62) : QColor(70, 124, 52), Outline::Thin);
  const QColor petals[] = {QColor(250, 246, 236), QColor(246, 206, 64), QColor(232, 120, 170)};
  for (int i = 0; i < 6; ++i) {
    const double t = 0.12 + 0.15 * i;
    const QPointF c = w.at(-0.52 + 1.04 * t, -0.5 - 0.3 * std::sin(t * kPi) - 0.02 + (i % 2 ? 0.12 : 0.0));
    flat(p, ellipsePath(c, W * 0.022, W * 0.022), petals[i % 3], Outline::Thin);
    flat(p, ellipsePath(c, W * 0.008, W * 0.008), QColor(200, 140, 40), Outline::None);
  }
}

}  // namespace artgen
