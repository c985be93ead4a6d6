#include <cmath>
#include <vector>

#include "creature_parts.h"
#include "creature_plans.h"

namespace artgen {

double eyeScale(const Design& d) { return 1.3 - 0.3 * d.growth; }

void drawFace(QPainter& p, const Design& d, QPointF c, double radius) {
  double er = radius * 0.22 * eyeScale(d);
  double shift = -radius * 0.08;
  for (int s : {-1, 1}) eye(p, c + QPointF(shift + s * radius * 0.4, -radius * 0.02), er, d.eyes, d.pal.iris);
  QColor blush(240, 110, 120, 70);
  if (d.variant != 3)
    for (int s : {-1, 1})
      flat(p, ellipsePath(c + QPointF(shift + s * radius * 0.62, radius * 0.32), radius * 0.15, radius * 0.09), blush,
           Outline::None);
  drawMouth(p, c + QPointF(shift, radius * 0.4), radius * 0.34, d.eyes == EyeLook::Sharp, d.variant == 2);
}

namespace {

// The spine feature of the newt family: a clover, then vines, then saplings.
void drawBackGrowth(QPainter& p, const Design& d, QPointF at, double size) {
  const QColor leaf = mix(QColor(84, 170, 62), d.pal.second, 0.25);
  if (d.growth < 0.3) {
    stroke(p, smoothOpen({at, at + QPointF(-2, -size * 0.6)}), shade(leaf, -0.4), 2.0);
    for (int i = 0; i < 3; ++i) {
      QPointF c = at + QPointF(-2, -size * 0.6) + rotated(QPointF(0, -size * 0.32), -60 + 60 * i);
      shaded(p, ellipsePath(c, size * 0.24, size * 0.22), leaf, Outline::Thin);
    }
  } else if (d.growth < 0.8) {
    for (int s : {-1, 1})
      stroke(p, smoothOpen({at, at + QPointF(s * size * 0.5, -size * 0.6), at + QPointF(s * size * 0.2, -size * 1.1),
                            at + QPointF(s * size * 0.45, -size * 1.3)}),
             shade(leaf, -0.3), 2.6);
    for (int s : {-1, 1})
      shaded(p, leafPath(at + QPointF(s * size * 0.45, -size * 1.3), at + QPointF(s * size * 0.9, -size * 1.5), size * 0.2),
             leaf);
  } else {
    // Saplings: trunks with round crowns standing along the back.
    for (int i = -1; i <= 1; ++i) {
      QPointF base = at + QPointF(i * size * 0.7, std::abs(i) * size * 0.15);
      double h = size * (1.3 - 0.3 * std::abs(i));
      stroke(p, smoothOpen({base, base + QPointF(0, -h)}), QColor(110, 78, 50), 3.0);
      shaded(p, ellipsePath(base + QPointF(0, -h - size * 0.2), size * 0.42, size * 0.36), leaf);
    }
  }
}

}  // namespace

void drawQuadruped(QPainter& p, const Design& d) {
  const double g = d.growth;
  const Anatomy a = d.anatomy;
  double legK = 1, wK = 1, hK = 1, limbK = 1, headK = 1;
  switch (d.build) {
    case Build::Normal: break;
    case Build::Low: legK = 0.55; wK = 0.85; hK = 0.9; headK = 1.2; limbK = 1.0; break;
    case Build::Heavy: legK = 0.72; wK = 1.15; hK = 1.3; limbK = 1.45; headK = 0.9; break;
    case Build::Small: legK = 0.5; wK = 0.85; hK = 1.05; headK = 1.1; break;
    case Build::Long: legK = 0.5; wK = 1.15; hK = 0.8; headK = 1.0; limbK = 0.9; break;
  }
  if (d.feet == Feet::Hooves) { legK *= d.back == Back::Wool ? 0.85 : 1.45; limbK *= 0.75; }
  if (d.feature == Feature::Mound) legK *= 0.35;  // lying down
  if (a == Anatomy::Hare) wK *= 0.9;
  const double legLen = (14 + 16 * d.legLength) * (0.75 + 0.45 * g) * legK;
  const double W = (62 + 22 * d.stretch + 10 * g) * wK;
  const double H = (32 + 12 * d.bulk) * hK;
  const double limb = (6 + 3 * d.bulk + 1.5 * g) * limbK;
  const QPointF bc(6, -(legLen + H * 0.45));
  const double R = (15 + 5 * d.headSize) * (1.25 - 0.3 * g) * headK;
  const bool low = d.build == Build::Low;
  const QPointF head = low ? QPointF(bc.x() - W * 0.5 - R * 0.55, bc.y() - H * 0.2 - R * 0.35)
                           : QPointF(bc.x() - W * 0.46 - R * 0.2, bc.y() - H * 0.45 - R * 0.65);
  auto at = [&](double x, double y) { return bc + QPointF(x * W, y * H); };
  const QColor body = d.pal.body;

  if (d.feature == Feature::Dune) {
    // It basks on the crest of a dune, the sand its own pale colour.
    const double h = H * 0.9;
    QPainterPath dune = smoothClosed({QPointF(-W * 1.0, 0), QPointF(-W * 0.4, -h * 0.8), QPointF(W * 0.1, -h), QPointF(W * 0.7, -h * 0.6),
                                      QPointF(W * 1.2, 0)});
    shaded(p, dune, QColor(204, 172, 112), Outline::Thin);
    p.translate(0, -h * 0.92);
  }
  if (d.feature == Feature::Mound) {
    // The grassy hill it sleeps under, rising behind it.
    QPainterPath hill = ellipsePath(at(0.45, 0.5), W * 1.05, H * 1.9);
    QPainterPath below;
    below.addRect(QRectF(-1000, 0, 2000, 1000));
    hill = hill.subtracted(below);
    shaded(p, hill, mix(QColor(112, 150, 72), body, 0.2));
    for (int i = 0; i < 6; ++i)
      stroke(p, smoothOpen({at(-0.1 + 0.18 * i, -0.9 - 0.3 * std::sin(i * 0.6)), at(-0.08 + 0.18 * i, -1.05 - 0.3 * std::sin(i * 0.6))}),
             QColor(70, 110, 50), 1.2);
    // A lone tree stands on the hill's top.
    QPointF crown = at(0.45, 0.5) + QPointF(W * 0.1, -H * 1.9);
    stroke(p, smoothOpen({crown + QPointF(0, H * 0.1), crown + QPointF(W * 0.02, -H * 0.5)}), QColor(96, 70, 46), 3.5);
    shaded(p, ellipsePath(crown + QPointF(W * 0.02, -H * 0.75), W * 0.16, H * 0.38), QColor(84, 140, 62));
  }
  // Tail first: it goes behind the haunch.
  QPointF tailRoot = at(0.46, -0.12);
  double tailSize = (d.tail == Tail::Long ? 34 : 26) + 16 * g;
  if (d.build == Build::Low && d.tail == Tail::Long) {
    // A lizard's long tail sweeps out and curls up over its back.
    const double up = 1.6 + 0.5 * d.variant / 3.0 + 0.3 * g;
    shaded(p, tube({at(0.38, -0.02), at(0.66, 0.2), at(0.92, 0.0), at(0.98, -0.55 * up), at(0.8, -1.0 * up), at(0.6, -1.05 * up),
                    at(0.55, -0.8 * up)},
                   {H * 0.34, H * 0.26, H * 0.2, H * 0.15, H * 0.1, H * 0.07, H * 0.04}), body);
  }
  else
    // A rearing animal's tail stays along the ground behind it.
    drawTail(p, d, tailRoot, tailSize, d.tail == Tail::Long ? (d.tilt > 0 ? 12 - d.tilt : 25) : -35 - 14 * g);

  // Legs: only what shows below the body is seen.
  auto leg = [&](double x, Side side, bool hind) {
    QColor c = sided(body, side);
    double splay = d.feet == Feet::Splayed ? (hind ? limb * 1.2 : -limb * 1.2) : 0;
    QPointF top(x, bc.y() + H * 0.1), foot(x - 1 + splay, -limb * 0.6);
    double footR = d.feet == Feet::Hooves ? limb * 0.9 : limb * 1.15;
    if (a == Anatomy::Hare && hind) footR *= 1.8;
    QPainterPath limbPath = capsule(top, foot, limb * (hind ? 1.15 : 1.0), limb * 0.78);
    shaded(p, limbPath, c);
    if (d.feet == Feet::Hooves) {
      QPainterPath hoof = roundedPolygon({foot + QPointF(-limb * 0.85, -limb * 0.3), foot + QPointF(limb * 0.85, -limb * 0.3),
                                          QPointF(foot.x() + limb * 0.95, 0), QPointF(foot.x() - limb * 1.05, 0)}, 0.2);
      shaded(p, hoof, QColor(70, 56, 60), Outline::Thin);
    } else if (d.feet == Feet::Spades || (d.feature == Feature::Spades && !hind)) {
      // Broad digging paws with claws.
      QPointF paw(foot.x() - limb * 0.6, -limb * 0.55);
      shaded(p, ellipsePath(paw, limb * 1.7, limb * 0.75), mix(c, d.pal.belly, 0.4));
      for (int i = 0; i < 3; ++i)
        shaded(p, hornPath(paw + QPointF(-limb * 1.2 + i * limb * 0.4, limb * 0.2), paw + QPointF(-limb * 1.9 + i * limb * 0.3, limb * 0.6),
                           limb * 0.16, 0), QColor(240, 232, 212), Outline::Thin);
    } else {
      shaded(p, ellipsePath(QPointF(foot.x() - footR * 0.45, -limb * 0.5), footR, limb * 0.55), c);
      // Forepaws bound in tough pads, as a boxer's are.
      if (d.feature == Feature::Pads && !hind)
        shaded(p, ellipsePath(QPointF(foot.x() - footR * 0.45, -limb * 0.75), footR * 0.95, limb * 0.7), QColor(236, 226, 200), Outline::Thin);
      for (double t : {-0.4, 0.1})
        stroke(p, smoothOpen({QPointF(foot.x() - footR * 0.45 + t * footR * 1.4, -limb * 0.3),
                              QPointF(foot.x() - footR * 0.45 + t * footR * 1.4, -limb * 0.05)}),
               inkFor(c), 0.9);
    }
  };
  leg(at(-0.3, 0).x() + 6, Side::Far, false);
  leg(at(0.3, 0).x() + 6, Side::Far, true);
  if (d.feature == Feature::Spades) {
    // The heap of earth thrown up from its burrow.
    QPainterPath heap = smoothClosed({QPointF(head.x() - R * 2.4, 0), QPointF(head.x() - R * 2.0, -R * 1.3), QPointF(head.x() - R * 1.3, -R * 1.6),
                                      QPointF(head.x() - R * 0.6, -R * 0.7), QPointF(head.x() - R * 0.1, 0)});
    shaded(p, heap, QColor(120, 90, 60), Outline::Thin);
  }

  // The body: long and low, heavy and humped, or plain.
  std::vector<QPointF> bodyPts{at(-0.52, -0.02), at(-0.4, -0.46), at(-0.05, -0.52), at(0.3, -0.5),
                               at(0.52, -0.14), at(0.42, 0.4),   at(0.0, 0.52),    at(-0.38, 0.46)};
  if (d.build == Build::Heavy) bodyPts[1] = at(-0.36, -0.66), bodyPts[2] = at(-0.1, -0.62);
  if (d.back == Back::Wool) {
    // A fleece: a scalloped cloud over the body.
    bodyPts.clear();
    for (int i = 0; i < 20; ++i) {
      double t = 2 * 3.14159265 * i / 20;
      double r = i % 2 == 0 ? 1.08 : 0.9;
      bodyPts.push_back(at(std::cos(t) * 0.6 * r, std::sin(t) * 0.62 * r - 0.06));
    }
  }
  QPainterPath torso = smoothClosed(bodyPts);
  const QColor coat = d.back == Back::Wool ? mix(QColor(252, 250, 244), body, 0.15) : body;
  if (d.back == Back::Quills || d.feature == Feature::Quills) {
    // Quills stand in rows over the back, longest in the middle.
    const int n = 11 + static_cast<int>(5 * g);
    for (int i = 0; i < n; ++i) {
      double t = static_cast<double>(i) / (n - 1);
      double ang = -150 + 120 * t;
      QPointF base = at(-0.05 + 0.45 * std::cos(ang * 3.14159 / 180), 0.0 + 0.5 * std::sin(ang * 3.14159 / 180));
      QPointF tip = base + rotated(QPointF(H * (0.55 + 0.35 * std::sin(t * 3.14159)), 0), ang);
      shaded(p, hornPath(base, tip, H * 0.06, 0), i % 2 ? shade(d.pal.second, 0.3) : d.pal.second, Outline::Thin);
      if (d.feature == Feature::Quills) flat(p, hornPath(base + (tip - base) * 0.7, tip, H * 0.03, 0), QColor(130, 126, 120), Outline::None);
    }
  }
  // The neck sits under the body's outline.
  shaded(p, capsule(at(-0.34, -0.1), head + QPointF(R * 0.3, R * 0.2), R * 0.5, R * 0.55), body, Outline::None);
  shaded(p, torso, coat);
  if (d.back == Back::Wool) {
    // Curls in the fleece.
    for (int i = 0; i < 6; ++i)
      stroke(p, ellipsePath(at(-0.3 + 0.12 * i, -0.2 + 0.25 * (i % 2)), W * 0.05, H * 0.06), withAlpha(inkFor(coat), 70), 1.0);
  } else {
    clippedFill(p, torso, ellipsePath(at(-0.12, 0.5), W * 0.36, H * 0.3), d.pal.belly);
    if (d.marking == Marking::Spots || (d.marking == Marking::Stripes && d.anatomy != Anatomy::Badger))
      drawMarkings(p, d, torso);
  }
  if (d.back == Back::Mane && a != Anatomy::Lynx) {
    // A bristling crest from the nape down the back.
    std::vector<QPointF> crest;
    for (int i = 0; i <= 8; ++i) {
      double t = i / 8.0;
      QPointF on = at(-0.45 + 0.6 * t, -0.5 - 0.05 * std::sin(t * 3.14159));
      crest.push_back(on + QPointF(0, (i % 2 ? -0.12 : -0.3) * H * (1.0 - 0.5 * t)));
    }
    crest.push_back(at(0.2, -0.42));
    crest.push_back(at(-0.4, -0.35));
    shaded(p, smoothClosed(crest), d.pal.second, Outline::Thin);
  }
  if (d.feature == Feature::Scars)
    for (int i = 0; i < 3; ++i)
      stroke(p, smoothOpen({at(-0.1 + 0.15 * i, -0.45), at(0.0 + 0.15 * i, -0.2)}), shade(body, 0.45), 1.6);
  if (d.feature == Feature::Sash)
    clippedFill(p, torso, leafPath(at(-0.5, -0.6), at(0.2, 0.7), W * 0.07), QColor(150, 190, 70));
  if (d.feature == Feature::Clover) drawBackGrowth(p, d, at(-0.02, -0.52), H * 0.5);
  leg(at(-0.34, 0).x(), Side::Near, false);
  leg(at(0.26, 0).x(), Side::Near, true);
  // The near haunch.
  shaded(p, ellipsePath(at(0.28, 0.04), limb * (a == Anatomy::Hare ? 2.5 : 1.7), H * 0.36), coat, Outline::Thin);
  if (d.feature == Feature::CarriedStone)
    shaded(p, ellipsePath(at(-0.42, 0.35), W * 0.1, W * 0.07), QColor(150, 150, 160));

  // The head.
  if (d.back == Back::Mane && (a == Anatomy::Lynx || a == Anatomy::Guardian))
    drawMane(p, d, head + QPointF(R * 0.3, R * 0.15), R * (a == Anatomy::Guardian ? 1.5 : 1.2));
  const double earK = d.build == Build::Small ? 1.25 : 1.0;
  const double earTilt = d.ears == Ears::Long ? 10 : 0;
  drawEar(p, d, head + QPointF(-R * 0.2, -R * 0.78), R * 0.46 * earK, -18 + earTilt, Side::Far);
  QPainterPath skull;
  switch (d.snout) {
    case Snout::Round: skull = ellipsePath(head, R * 1.15, R * 0.8); break;
    case Snout::Flat:
      skull = smoothClosed({head + QPointF(-R * 1.45, R * 0.2), head + QPointF(-R * 0.9, -R * 0.55), head + QPointF(R * 0.3, -R * 0.8),
                            head + QPointF(R * 0.95, -R * 0.1), head + QPointF(R * 0.5, R * 0.65), head + QPointF(-R * 0.8, R * 0.55)});
      break;
    default: skull = ellipsePath(head, R * 1.02, R * 0.92); break;
  }
  QColor muzzle = mix(d.pal.belly, body, 0.25);
  QPointF nose = head + QPointF(-R * 1.0, R * 0.25);
  if (d.snout == Snout::Pointed) {
    // A tapering snout that ends in a small nose.
    QPainterPath cone = hornPath(head + QPointF(-R * 0.3, R * 0.2), head + QPointF(-R * 2.0, R * 0.45), R * 0.45, R * 0.1);
    shaded(p, cone, body);
    nose = head + QPointF(-R * 1.95, R * 0.42);
  }
  shaded(p, skull, body);
  drawEar(p, d, head + QPointF(R * 0.3, -R * 0.7), R * 0.5 * earK, 22 + earTilt, Side::Near);
  if (a == Anatomy::Badger)
    clippedFill(p, skull, leafPath(head + QPointF(R * 1.0, -R * 0.55), head + QPointF(-R * 1.2, R * 0.1), R * 0.18),
                QColor(245, 242, 232));
  switch (d.snout) {
    case Snout::Long:
      shaded(p, ellipsePath(head + QPointF(-R * 0.95, R * 0.3), R * 0.75, R * 0.38), muzzle, Outline::Thin);
      nose = head + QPointF(-R * 1.6, R * 0.14);
      break;
    case Snout::Short:
      shaded(p, ellipsePath(head + QPointF(-R * 0.62, R * 0.38), R * 0.42, R * 0.3), muzzle, Outline::Thin);
      nose = head + QPointF(-R * 0.95, R * 0.22);
      break;
    case Snout::Broad:
      shaded(p, ellipsePath(head + QPointF(-R * 0.8, R * 0.42), R * 0.6, R * 0.45), muzzle, Outline::Thin);
      for (int s : {0, 1})
        flat(p, ellipsePath(head + QPointF(-R * (1.15 - 0.3 * s), R * 0.35), R * 0.09, R * 0.07), QColor(52, 36, 44), Outline::None);
      nose = QPointF();
      break;
    case Snout::Disc: {
      QColor snoutC = d.feature == Feature::IronSnout ? QColor(150, 156, 168) : mix(d.pal.belly, QColor(236, 150, 150), 0.4);
      shaded(p, capsule(head + QPointF(-R * 0.6, R * 0.3), head + QPointF(-R * 1.25, R * 0.32), R * 0.36, R * 0.34), snoutC,
             Outline::Thin);
      shaded(p, ellipsePath(head + QPointF(-R * 1.4, R * 0.32), R * 0.14, R * 0.34), shade(snoutC, 0.15), Outline::Thin);
      for (int s : {-1, 1}) flat(p, ellipsePath(head + QPointF(-R * 1.4, R * (0.32 + s * 0.14)), R * 0.05, R * 0.07), QColor(60, 36, 44), Outline::None);
      nose = QPointF();
      break;
    }
    default: break;
  }
  if (d.tusks) {
    // Tusks curve up from the lower jaw.
    QPointF root = head + QPointF(-R * 0.9, R * 0.62);
    double len = R * (0.5 + 0.5 * g);
    shaded(p, hornPath(root, root + QPointF(-len * 0.4, -len), R * 0.12, -R * 0.15), QColor(246, 240, 222), Outline::Thin);
  }
  if (!nose.isNull() && d.snout != Snout::Round && d.snout != Snout::Flat)
    flat(p, ellipsePath(nose, R * 0.14, R * 0.1), QColor(52, 36, 44), Outline::None);
  if (d.feature == Feature::Whiskers || a == Anatomy::Cat || a == Anatomy::Lynx || a == Anatomy::Shrew) {
    QColor w = d.feature == Feature::Whiskers ? QColor(255, 170, 50) : withAlpha(inkFor(body), 160);
    QPointF root = nose.isNull() ? head + QPointF(-R, R * 0.3) : nose + QPointF(R * 0.25, R * 0.05);
    for (int i = -1; i <= 1; ++i)
      stroke(p, smoothOpen({root, root + QPointF(-R * 0.5, R * 0.12 * i - R * 0.05), root + QPointF(-R * 0.9, R * 0.3 * i)}), w, 1.0);
  }
  if (d.back == Back::Wool)
    shaded(p, ellipsePath(head + QPointF(R * 0.1, -R * 0.75), R * 0.55, R * 0.3), coat, Outline::Thin);
  drawHorns(p, d, head + QPointF(R * 0.05, -R * 0.82),
            R * (d.horns == Horns::Antlers ? 0.9 : a == Anatomy::Bovine || a == Anatomy::Goat || a == Anatomy::Ram ? 1.05 : 0.7));
  if (d.feature == Feature::StoneCairns && d.horns == Horns::Antlers)
    for (int i = 0; i < 3; ++i)
      shaded(p, ellipsePath(head + QPointF(R * (0.2 + 0.5 * i), -R * (1.9 + 0.45 * (i % 2))), R * 0.2, R * 0.14), QColor(150, 146, 140),
             Outline::Thin);
  if (d.feature == Feature::HaloRing) {
    QPointF c = head + QPointF(0, -R * (d.horns == Horns::Antlers ? 2.3 : 1.6));
    stroke(p, ellipsePath(c, R * 0.75, R * 0.22), QColor(230, 190, 60), 3.2);
    stroke(p, ellipsePath(c, R * 0.75, R * 0.22), QColor(255, 244, 170), 1.6);
  }
  if (d.anatomy == Anatomy::Goat && g > 0.5)
    shaded(p, leafPath(head + QPointF(-R * 0.8, R * 0.6), head + QPointF(-R * 0.7, R * 1.35), R * 0.16), d.pal.second, Outline::Thin);
  double er = R * 0.24 * eyeScale(d) * (d.anatomy == Anatomy::Mole ? 0.5 : 1.0);
  QPointF eyeAt = d.snout == Snout::Round || d.snout == Snout::Flat ? head + QPointF(-R * 0.45, -R * 0.35) : head + QPointF(-R * 0.45, -R * 0.15);
  eye(p, eyeAt, er, d.eyes, d.pal.iris, {-0.25, 0.05});
  if (d.snout != Snout::Pointed && d.snout != Snout::Flat) eye(p, eyeAt + QPointF(R * 0.55, R * 0.03), er * 0.85, d.eyes, d.pal.iris);
  if (d.snout == Snout::Round || d.snout == Snout::Flat)
    stroke(p, smoothOpen({head + QPointF(-R * 1.05, R * 0.2), head + QPointF(-R * 0.4, R * 0.38), head + QPointF(R * 0.1, R * 0.3)}),
           inkFor(body), 1.2);
  if (d.feature == Feature::Frill) {
    // The frill behind the head, wider with each stage: of the second type's
    // colour, or of a deeper body colour, never a companion hue that reads
    // as leaves.
    const QColor frill = d.type2 ? d.pal.second : shade(body, -0.12);
    for (int i = 0; i < 5; ++i) {
      QPointF base = head + QPointF(R * 0.55, 0);
      shaded(p, leafPath(base, base + rotated(QPointF(R * (0.8 + 0.6 * g), 0), -80 + 40 * i), R * 0.22), frill, Outline::Thin);
    }
  }
  drawTypeMotifs(p, d, d.tail == Tail::None || d.tail == Tail::Stub ? at(0.25, -0.75) : at(0.7, -0.7),
                 head + QPointF(R * 0.3, -R * 1.9), 12 + 6 * g);
}

}  // namespace artgen
