// A walker's head: a kind's own head where it has one (walker_heads.cpp),
// otherwise the round skull built from the family's ears, snout and eyes;
// then what it wears on it.

#include "drawing_constants.h"
#include "walker.h"

namespace artgen {

namespace {

// The ears' size and lean: a hound's long ones, a snow hare's standing up
// as it bounds, a boxing hare's laid back for the fight.
struct EarSet {
  double scale = 1, tilt = 0;
};

EarSet earSet(const Walker& w) {
  const Design& d = w.d;
  const bool restingHare = w.a == Anatomy::Hare && d.feature != Feature::Pads;
  const bool boxingHare = w.a == Anatomy::Hare && d.feature == Feature::Pads && w.g >= 0.3;
  EarSet e;
  e.scale = w.a == Anatomy::Hound       ? 1.6
            : boxingHare                ? 1.7
            : w.a == Anatomy::Porcupine ? 0.55
            : d.build == Build::Small   ? 1.25
                                        : 1.0;
  const bool thumpingHare = w.a == Anatomy::Hare && d.feature == Feature::Pads && w.g < 0.3;
  if (thumpingHare) e.scale = 1.5;
  // The snow hare's long ears stand up as it bounds, leaning back a little.
  if (restingHare) e.scale = 1.65;
  e.tilt = restingHare ? 24 : boxingHare ? 55 : thumpingHare ? -2 : d.ears == Ears::Long ? 10 : 0;
  return e;
}

QPainterPath plainSkull(const Walker& w) {
  const QPointF head = w.head;
  const double R = w.R;
  switch (w.d.snout) {
    case Snout::Round:
      return ellipsePath(head, R * 1.15, R * 0.8);
    case Snout::Flat:
      return smoothClosed({head + QPointF(-R * 1.45, R * 0.2), head + QPointF(-R * 0.9, -R * 0.55),
                           head + QPointF(R * 0.3, -R * 0.8), head + QPointF(R * 0.95, -R * 0.1),
                           head + QPointF(R * 0.5, R * 0.65), head + QPointF(-R * 0.8, R * 0.55)});
    default:
      return ellipsePath(head, R * 1.02, R * 0.92);
  }
}

// The muzzle over the skull; returns where the nose goes, or a null point
// when the muzzle draws its own nostrils.
QPointF drawMuzzle(QPainter& p, const Walker& w, QPointF nose) {
  const Design& d = w.d;
  const QPointF head = w.head;
  const double R = w.R;
  QColor muzzle = mix(d.pal.belly, d.pal.body, 0.25);
  switch (d.snout) {
    case Snout::Long:
      shaded(p, ellipsePath(head + QPointF(-R * 0.95, R * 0.3), R * 0.75, R * 0.38), muzzle, Outline::Thin);
      return head + QPointF(-R * 1.6, R * 0.14);
    case Snout::Short:
      shaded(p, ellipsePath(head + QPointF(-R * 0.62, R * 0.38), R * 0.42, R * 0.3), muzzle, Outline::Thin);
      return head + QPointF(-R * 0.95, R * 0.22);
    case Snout::Broad:
      shaded(p, ellipsePath(head + QPointF(-R * 0.8, R * 0.42), R * 0.6, R * 0.45), muzzle, Outline::Thin);
      for (int s : {0, 1})
        flat(p, ellipsePath(head + QPointF(-R * (1.15 - 0.3 * s), R * 0.35), R * 0.09, R * 0.07), kNoseInk,
             Outline::None);
      return QPointF();
    case Snout::Disc: {
      QColor snoutC =
          d.feature == Feature::IronSnout ? QColor(150, 156, 168) : mix(d.pal.belly, QColor(236, 150, 150), 0.4);
      shaded(p, capsule(head + QPointF(-R * 0.6, R * 0.3), head + QPointF(-R * 1.25, R * 0.32), R * 0.36, R * 0.34),
             snoutC, Outline::Thin);
      shaded(p, ellipsePath(head + QPointF(-R * 1.4, R * 0.32), R * 0.14, R * 0.34), shade(snoutC, 0.15),
             Outline::Thin);
      for (int s : {-1, 1})
        flat(p, ellipsePath(head + QPointF(-R * 1.4, R * (0.32 + s * 0.14)), R * 0.05, R * 0.07), kNostrilInk,
             Outline::None);
      return QPointF();
    }
    default:
      return nose;
  }
}

void drawWhiskers(QPainter& p, const Walker& w, QPointF nose) {
  const Design& d = w.d;
  const double R = w.R;
  QColor c = d.feature == Feature::Whiskers ? QColor(255, 170, 50) : withAlpha(inkFor(d.pal.body), 160);
  QPointF root = nose.isNull() ? w.head + QPointF(-R, R * 0.3) : nose + QPointF(R * 0.25, R * 0.05);
  for (int i = -1; i <= 1; ++i)
    stroke(p,
           smoothOpen({root, root + QPointF(-R * 0.5, R * 0.12 * i - R * 0.05), root + QPointF(-R * 0.9, R * 0.3 * i)}),
           c, 1.0);
}

// The round skull with the family's ears and snout, for the kinds without
// a head of their own.
void drawPlainHead(QPainter& p, const Walker& w) {
  const Design& d = w.d;
  const QPointF head = w.head;
  const double R = w.R;
  const EarSet ears = earSet(w);
  drawEar(p, d, head + QPointF(-R * 0.2, -R * 0.78), R * 0.46 * ears.scale, -18 + ears.tilt, Side::Far);
  QPainterPath skull = plainSkull(w);
  QPointF nose = head + QPointF(-R * 1.0, R * 0.25);
  if (d.snout == Snout::Pointed) {
    // A tapering snout that ends in a small nose.
    const double reach = 2.0;
    const double dip = 0.45;
    QPainterPath cone =
        hornPath(head + QPointF(-R * 0.3, R * 0.2), head + QPointF(-R * reach, R * dip), R * 0.45, R * 0.1);
    shaded(p, cone, d.pal.body);
    nose = head + QPointF(-R * (reach - 0.05), R * (dip - 0.03));
  }
  shaded(p, skull, d.pal.body);
  drawEar(p, d, head + QPointF(R * 0.3, -R * 0.7), R * 0.5 * ears.scale, 22 + ears.tilt, Side::Near);
  nose = drawMuzzle(p, w, nose);
  if (d.tusks) {
    // Tusks curve up from the lower jaw.
    QPointF root = head + QPointF(-R * 0.9, R * 0.62);
    double len = R * (0.5 + 0.5 * w.g);
    shaded(p, hornPath(root, root + QPointF(-len * 0.4, -len), R * 0.12, -R * 0.15), QColor(246, 240, 222),
           Outline::Thin);
  }
  if (!nose.isNull() && d.snout != Snout::Round && d.snout != Snout::Flat)
    flat(p, ellipsePath(nose, R * 0.14, R * 0.1), kNoseInk, Outline::None);
  if (d.feature == Feature::Whiskers || w.a == Anatomy::Cat || w.a == Anatomy::Lynx) drawWhiskers(p, w, nose);
  if (d.back == Back::Wool)
    shaded(p, ellipsePath(head + QPointF(R * 0.1, -R * 0.75), R * 0.55, R * 0.3), w.coat, Outline::Thin);
}

void drawPlainEyes(QPainter& p, const Walker& w) {
  const Design& d = w.d;
  const QPointF head = w.head;
  const double R = w.R;
  const bool highEyes = d.snout == Snout::Round || d.snout == Snout::Flat;
  double er = R * 0.24 * eyeScale(d);
  QPointF eyeAt = highEyes ? head + QPointF(-R * 0.45, -R * 0.35) : head + QPointF(-R * 0.45, -R * 0.15);
  eye(p, eyeAt, er, d.eyes, d.pal.iris, {-0.25, 0.05});
  if (d.snout != Snout::Pointed && d.snout != Snout::Flat)
    eye(p, eyeAt + QPointF(R * 0.55, R * 0.03), er * 0.85, d.eyes, d.pal.iris);
  if (highEyes)
    stroke(p,
           smoothOpen({head + QPointF(-R * 1.05, R * 0.2), head + QPointF(-R * 0.4, R * 0.38),
                       head + QPointF(R * 0.1, R * 0.3)}),
           inkFor(d.pal.body), 1.2);
}

double hornSize(const Walker& w) {
  const Design& d = w.d;
  if (d.horns == Horns::Antlers) return w.elk ? 1.15 : 0.9;
  if (w.a == Anatomy::Ram) return 1.5;
  if (w.lavaWard) return 1.2;
  if (w.a == Anatomy::Bovine) return w.g > 0.5 ? 1.5 : 1.05;
  if (w.a == Anatomy::Goat) return 1.05;
  return 0.7;
}

// Horns or antlers, the elk's cairns on its tines, a halo over the head.
void drawHeadgear(QPainter& p, const Walker& w) {
  const Design& d = w.d;
  const QPointF head = w.head;
  const double R = w.R;
  drawHorns(p, d, head + QPointF(R * 0.05, -R * 0.82), R * hornSize(w));
  if (d.feature == Feature::StoneCairns && d.horns == Horns::Antlers)
    // Cairns of stacked stones on the antlers' tips.
    for (QPointF tip : {head + QPointF(-R * 0.3, -R * 2.6), head + QPointF(R * 1.75, -R * 2.6)})
      for (int i = 0; i < 3; ++i)
        shaded(p,
               ellipsePath(tip + QPointF(R * 0.04 * (i % 2), -R * (0.05 + 0.3 * i)), R * (0.34 - 0.08 * i),
                           R * (0.17 - 0.03 * i)),
               i % 2 ? QColor(170, 164, 156) : QColor(138, 134, 128), Outline::Thin);
  if (d.feature == Feature::HaloRing) {
    QPointF c = head + QPointF(0, -R * (d.horns == Horns::Antlers ? 2.3 : 1.6));
    stroke(p, ellipsePath(c, R * 0.75, R * 0.22), QColor(230, 190, 60), 3.2);
    stroke(p, ellipsePath(c, R * 0.75, R * 0.22), QColor(255, 244, 170), 1.6);
  }
}

// A pup pants with its tongue out and wags its tail.
void drawPantingPup(QPainter& p, const Walker& w) {
  const QPointF head = w.head, tailRoot = w.tailRoot;
  const double R = w.R, tailSize = w.tailSize;
  shaded(p, leafPath(head + QPointF(-R * 1.25, R * 0.5), head + QPointF(-R * 1.2, R * 1.25), R * 0.2),
         QColor(236, 110, 130), Outline::Thin);
  for (int i = 0; i < 2; ++i)
    stroke(p,
           smoothOpen({tailRoot + QPointF(tailSize * (0.55 + 0.25 * i), -tailSize * (1.35 + 0.1 * i)),
                       tailRoot + QPointF(tailSize * (0.85 + 0.25 * i), -tailSize * (1.05 + 0.1 * i))}),
           QColor(110, 100, 110), 1.2);
}

// The frill behind the head, wider with each stage: of the second type's
// colour, or of a deeper body colour, never a companion hue that reads as
// leaves.
void drawFrill(QPainter& p, const Walker& w) {
  const Design& d = w.d;
  const double R = w.R;
  const QColor frill = d.type2 ? d.pal.second : shade(d.pal.body, -0.12);
  // A grown lizard spreads a full ruff, sparks dancing along its edge.
  const int n = w.g < 0.3 ? 5 : 9;
  const double span = w.g < 0.3 ? 160 : 250;
  const QPointF base = w.head + QPointF(R * 0.55, 0);
  for (int i = 0; i < n; ++i) {
    const QPointF tip = base + rotated(QPointF(R * (0.8 + 0.6 * w.g), 0), -span / 2 + span * i / (n - 1));
    shaded(p, leafPath(base, tip, R * 0.22), frill, Outline::Thin);
    if (w.g >= 0.3 && i % 2 == 0)
      stroke(p, smoothOpen({tip, tip + rotated(tip - base, 30) * 0.18, tip + (tip - base) * 0.12}),
             QColor(130, 200, 255), 1.4);
  }
}

}  // namespace

void drawWalkerHead(QPainter& p, const Walker& w, OwnHead own) {
  const Design& d = w.d;
  const Anatomy a = w.a;
  const QPointF head = w.head;
  const double R = w.R;
  // The lava ward wears no mane: its head is bare rock under heavy horns.
  if (d.back == Back::Mane && (a == Anatomy::Lynx || (a == Anatomy::Guardian && !w.lavaWard)))
    drawMane(p, d, head + QPointF(R * 0.3, R * 0.15), R * (a == Anatomy::Guardian ? 1.5 : 1.2));
  if (own) own(p, d, head, R);
  // A mole's spade of a paw shows in front of its face.
  if (a == Anatomy::Mole) drawWalkerLeg(p, w, w.at(-0.34, 0).x(), Side::Near, Limb::Fore);
  if (!own) drawPlainHead(p, w);
  drawHeadgear(p, w);
  if (!own) drawPlainEyes(p, w);
  if (a == Anatomy::Hound && w.g < 0.3) drawPantingPup(p, w);
  if (d.feature == Feature::Frill) drawFrill(p, w);
}

void drawIronJaw(QPainter& p, const Walker& w) {
  const QPointF h = w.head;
  const double R = w.R;
  const QColor iron(150, 154, 166);
  // Overlapping iron scales along the lower jaw, riveted.
  for (int i = 0; i < 4; ++i) {
    const QPointF c = h + QPointF(-R * (1.35 - 0.32 * i), R * (0.52 - 0.02 * i));
    shaded(p, ellipsePath(c, R * 0.22, R * 0.17), i % 2 ? shade(iron, -0.12) : iron, Outline::Thin);
    flat(p, ellipsePath(c + QPointF(0, -R * 0.04), R * 0.04, R * 0.04), QColor(230, 232, 240), Outline::None);
  }
  // A studded collar round the thick neck.
  const QPointF n = h + QPointF(R * 0.95, R * 0.35);
  shaded(p,
         roundedPolygon({n + QPointF(-R * 0.2, -R * 0.75), n + QPointF(R * 0.2, -R * 0.8),
                         n + QPointF(R * 0.3, R * 0.7), n + QPointF(-R * 0.1, R * 0.75)},
                        0.3),
         QColor(70, 56, 50), Outline::Thin);
  for (int i = 0; i < 3; ++i)
    shaded(p,
           hornPath(n + QPointF(R * 0.08, -R * 0.5 + R * 0.5 * i), n + QPointF(R * 0.45, -R * 0.55 + R * 0.5 * i),
                    R * 0.09, 0),
           iron, Outline::Thin);
}

}  // namespace artgen
