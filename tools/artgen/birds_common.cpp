// The common upright bird body: the owlet, the floe guard, the young
// vulture and the gamecock share it, each with its own tail, legs, wings, crest and bill.

#include <cmath>
#include <vector>

#include "birds.h"
#include "creature_parts.h"
#include "creature_plans.h"

namespace artgen {

namespace {

// A gamecock's comb and wattle.
constexpr QColor kCombRed(220, 50, 50);

// Where the common body's parts go, worked out once from the design.
struct BirdFrame {
  Anatomy a;
  double g;
  // Long-necked birds hold the head high on a curved neck.
  bool longNeck;
  double legLen, W, H, R;
  QPointF bc, head;
  QColor body, wingC;
  QPointF at(double x, double y) const { return bc + QPointF(x * W, y * H); }
};

BirdFrame frameFor(const Design& d) {
  using A = Anatomy;
  BirdFrame b;
  const A a = d.anatomy;
  b.a = a;
  const double g = b.g = d.growth;
  double legLen = (8 + 10 * d.legLength) * (0.8 + 0.3 * g);
  if (a == A::Gamecock) legLen *= 1.6;
  if (a == A::Penguin || a == A::Owl) legLen = 4;
  double W = 40 + 26 * d.bulk + 12 * g;
  double H = (36 + 20 * d.stretch + 10 * g) * 1.3;
  W *= 0.78;
  b.bc = QPointF(4, -(legLen + H * 0.48));
  double R = (13 + 8 * d.headSize) * (1.3 - 0.35 * g);
  if (a == A::Owl) R *= 1.45;
  if (a == A::Vulture) R *= 0.75;
  b.legLen = legLen;
  b.W = W;
  b.H = H;
  b.R = R;
  b.longNeck = a == A::Vulture;
  const QPointF bc = b.bc;
  b.head = bc + QPointF(-W * 0.08, -H * 0.5 - R * 0.55);
  if (b.longNeck) b.head = bc + QPointF(-W * 0.5, -H * 0.55 - R);
  if (a == A::Owl) b.head = bc + QPointF(0, -H * 0.48 - R * 0.55);
  b.body = d.pal.body;
  b.wingC = mix(b.body, d.pal.second, 0.5);
  return b;
}

int tailFeathers(const BirdFrame& b) { return 3 + static_cast<int>(std::lround(2 * b.g)); }

// A gamecock's tail: long sickle feathers arching up and over.
void drawSickleTail(QPainter& p, const Design& d, const BirdFrame& b) {
  const int feathers = tailFeathers(b);
  for (int i = 0; i < feathers; ++i) {
    double t = static_cast<double>(i) / std::max(1, feathers - 1);
    double ang = -80 + 50 * t;
    double len = b.W * (0.8 + 0.5 * b.g) * (1.0 - 0.25 * t);
    QPointF root = b.at(0.35, -0.1);
    QPointF tip = root + rotated(QPointF(len, 0), ang);
    stroke(p, smoothOpen({root, root + rotated(QPointF(len * 0.6, 0), ang - 25), tip + QPointF(len * 0.15, len * 0.3)}),
           inkFor(d.pal.second), 6.5);
    stroke(p, smoothOpen({root, root + rotated(QPointF(len * 0.6, 0), ang - 25), tip + QPointF(len * 0.15, len * 0.3)}),
           i % 2 ? d.pal.second : shade(d.pal.second, -0.2), 4.5);
  }
}

// A fan of tail feathers, short on a penguin or an owl.
void drawFannedTail(QPainter& p, const Design& d, const BirdFrame& b) {
  using A = Anatomy;
  const int feathers = tailFeathers(b);
  for (int i = 0; i < feathers; ++i) {
    double t = static_cast<double>(i) / std::max(1, feathers - 1);
    // The tail slants down behind it but stays off the ground.
    QPointF root = b.at(0.25, 0.2);
    double ang = 10 + 30 * t;
    double len = b.W * (0.45 + 0.2 * b.g);
    if (b.a == A::Penguin || b.a == A::Owl) len *= 0.45;
    shaded(p, leafPath(root, root + rotated(QPointF(len, 0), ang), b.W * 0.07),
           i % 2 ? d.pal.second : shade(d.pal.second, -0.15));
  }
}

// Legs: short and webbed on a penguin, three toes spread on the rest.
void drawBirdLegs(QPainter& p, const Design& d, const BirdFrame& b) {
  using A = Anatomy;
  const A a = b.a;
  QColor legColor = a == A::Penguin ? kPenguinFoot : mix(d.pal.accent, QColor(230, 160, 60), 0.5);
  for (double x : {0.1, -0.1}) {
    QPointF hip = b.at(x, 0.38), foot(b.bc.x() + x * b.W - 2, -2);
    double w = 3.8;
    inkedStroke(p, smoothOpen({hip, QPointF(hip.x() + 2, (hip.y() + foot.y()) / 2), foot}), legColor, w, w + 1.4);
    if (a == A::Penguin) {
      shaded(p,
             smoothClosed({foot + QPointF(2, -1), foot + QPointF(-9, 0), foot + QPointF(-8, 2), foot + QPointF(2, 2)}),
             legColor, Outline::Thin);
    } else {
      for (double toe : {-7.0, -3.0, 4.0}) {
        inkedStroke(p, smoothOpen({foot, foot + QPointF(toe, 1.5)}), legColor, 1.4, 2.6);
      }
    }
  }
}

// A vulture's bare neck, the torso and its pale belly.
void drawBirdBody(QPainter& p, const Design& d, const BirdFrame& b) {
  using A = Anatomy;
  const A a = b.a;
  QPainterPath torso = smoothClosed({b.at(-0.45, -0.2), b.at(-0.25, -0.5), b.at(0.2, -0.5), b.at(0.48, -0.05),
                                     b.at(0.4, 0.35), b.at(0.0, 0.52), b.at(-0.4, 0.35)});
  if (b.longNeck) {
    const double R = b.R;
    std::vector<QPointF> neck{b.at(-0.35, -0.2), b.at(-0.55, -0.5), b.head + QPointF(R * 0.4, R * 1.2),
                              b.head + QPointF(R * 0.2, R * 0.3)};
    QColor neckC = mix(QColor(236, 160, 160), b.body, 0.3);
    shaded(p, tube(neck, {R * 0.75, R * 0.5, R * 0.42, R * 0.45}), neckC);
  }
  shaded(p, torso, b.body);
  QColor bellyC = a == A::Penguin ? kPenguinWhite : d.pal.belly;
  clippedFill(p, torso, ellipsePath(b.at(-0.2, 0.15), b.W * (a == A::Penguin ? 0.42 : 0.3), b.H * 0.38), bellyC);
  if (a == A::Vulture || d.feature == Feature::BaldHead)
    shaded(p, ellipsePath(b.at(-0.3, -0.45), b.W * 0.35, b.H * 0.16), shade(d.pal.second, 0.2), Outline::Thin);
}

// A grown floe guard stands at its post with an icicle spear planted upright
// before it, the near flipper gripping the shaft.
void drawIcicleSpear(QPainter& p, const BirdFrame& b) {
  const QColor ice(200, 230, 248);
  const double R = b.R;
  const double sx = b.bc.x() - b.W * 0.62, top = b.head.y() - R * 1.9;
  shaded(p, capsule(QPointF(sx, -3), QPointF(sx, top + R * 0.7), 1.8, 1.5), shade(ice, -0.12), Outline::Thin);
  QPainterPath blade;
  blade.moveTo(sx, top - R * 0.3);
  blade.quadTo(QPointF(sx + R * 0.34, top + R * 0.45), QPointF(sx + R * 0.1, top + R * 0.95));
  blade.lineTo(sx - R * 0.1, top + R * 0.95);
  blade.quadTo(QPointF(sx - R * 0.34, top + R * 0.45), QPointF(sx, top - R * 0.3));
  shaded(p, blade, ice, Outline::Thin);
  shaded(p, leafPath(b.at(0.1, -0.25), QPointF(sx - 1, b.bc.y() - b.H * 0.02), b.W * 0.1), shade(b.body, -0.15));
}

// The near wing folded along the side.
void drawFoldedWing(QPainter& p, const BirdFrame& b) {
  QPainterPath wing =
      smoothClosed({b.at(0.0, -0.35), b.at(0.3, -0.3), b.at(0.5, 0.1), b.at(0.45, 0.5), b.at(0.15, 0.2)});
  shaded(p, wing, b.wingC);
  for (double t : {0.35, 0.6})
    stroke(p, smoothOpen({wing.pointAtPercent(t * 0.3), wing.pointAtPercent(0.5 + t * 0.2)}),
           withAlpha(inkFor(b.wingC), 140), 0.9);
}

// An owl's ear tufts and a gamecock's comb.
void drawHeadCrest(QPainter& p, const Design& d, const BirdFrame& b) {
  using A = Anatomy;
  const A a = b.a;
  const double R = b.R;
  const QPointF head = b.head;
  if (a == A::Owl)
    for (int s : {-1, 1})
      shaded(p, hornPath(head + QPointF(s * R * 0.6, -R * 0.6), head + QPointF(s * R * 0.95, -R * 1.35), R * 0.22, 0),
             b.body);
  if (a == A::Gamecock || d.feature == Feature::Comb) {
    QPainterPath comb;
    std::vector<QPointF> pts{head + QPointF(-R * 0.7, -R * 0.7)};
    for (int i = 0; i < 4; ++i) {
      pts.push_back(head + QPointF(-R * 0.6 + i * R * 0.4, -R * 1.55 + (i % 2) * R * 0.1));
      pts.push_back(head + QPointF(-R * 0.4 + i * R * 0.4, -R * 0.95));
    }
    pts.push_back(head + QPointF(R * 0.9, -R * 0.6));
    shaded(p, smoothClosed(pts), kCombRed);
  }
}

// The flat face of an owl: a pale disc with both eyes forward.
void drawOwlFace(QPainter& p, const Design& d, QPointF head, double R) {
  const QColor body = d.pal.body;
  for (int s : {-1, 1})
    flat(p, ellipsePath(head + QPointF(s * R * 0.4, R * 0.05), R * 0.45, R * 0.5), mix(d.pal.belly, body, 0.2),
         Outline::Thin);
  for (int s : {-1, 1}) eye(p, head + QPointF(s * R * 0.4, 0), R * 0.3, d.eyes, kOwlIris, {0, 0.05});
  drawOwlBeak(p, head, R);
}

// The bill of each kind, from its base at the face: a hook on a vulture, a
// short cone on the rest.
QPainterPath billOf(Anatomy a, QPointF base, double R) {
  using A = Anatomy;
  QPainterPath bill;
  if (a == A::Vulture) {
    bill.moveTo(base + QPointF(0, -R * 0.3));
    bill.cubicTo(base + QPointF(-R * 0.5, -R * 0.38), base + QPointF(-R * 0.8, -R * 0.05),
                 base + QPointF(-R * 0.6, R * 0.35));
    bill.quadTo(base + QPointF(-R * 0.4, R * 0.1), base + QPointF(0, R * 0.25));
  } else {
    bill.moveTo(base + QPointF(0.1 * R, -R * 0.28));
    bill.quadTo(base + QPointF(-R * 0.4, -R * 0.1), base + QPointF(-R * 0.55, R * 0.08));
    bill.quadTo(base + QPointF(-R * 0.3, R * 0.3), base + QPointF(0.1 * R, R * 0.28));
  }
  bill.closeSubpath();
  return bill;
}

// The side-on face: the bill, a gamecock's wattle and the eye.
void drawProfileFace(QPainter& p, const Design& d, Anatomy a, QPointF head, double R) {
  using A = Anatomy;
  QPointF base = head + QPointF(-R * 0.82, R * 0.15);
  QColor beakC = d.pal.accent.lightness() < 120 ? QColor(240, 180, 60) : d.pal.accent;
  QPainterPath bill = billOf(a, base, R);
  shaded(p, bill, beakC);
  if (a == A::Gamecock)
    shaded(p, ellipsePath(base + QPointF(R * 0.1, R * 0.55), R * 0.18, R * 0.3), kCombRed, Outline::Thin);
  double er = R * 0.27 * eyeScale(d);
  eye(p, head + QPointF(-R * 0.25, -R * 0.12), er, d.eyes, d.pal.iris, {-0.2, 0.0});
}

// A helmet of ice with a brim over the eyes and a spike on top.
void drawIceHelmet(QPainter& p, QPointF head, double R) {
  const QColor ice(214, 238, 252);
  shaded(p, hornPath(head + QPointF(0, -R * 0.9), head + QPointF(R * 0.1, -R * 1.8), R * 0.2, 0), ice, Outline::Thin);
  shaded(p,
         smoothClosed({head + QPointF(-R * 1.08, -R * 0.42), head + QPointF(-R * 0.75, -R * 0.9),
                       head + QPointF(0, -R * 1.12), head + QPointF(R * 0.8, -R * 0.88),
                       head + QPointF(R * 1.06, -R * 0.3), head + QPointF(0, -R * 0.5)}),
         ice);
  stroke(p,
         smoothOpen(
             {head + QPointF(-R * 1.12, -R * 0.4), head + QPointF(0, -R * 0.52), head + QPointF(R * 1.08, -R * 0.3)}),
         shade(ice, -0.35), 1.6);
  gloss(p, QRectF(head.x() - R * 0.8, head.y() - R * 1.1, R * 1.6, R * 0.6), 1.0);
}

void drawCommonBirdHead(QPainter& p, const Design& d, Anatomy a, QPointF head, double R) {
  using A = Anatomy;
  QPainterPath skull = ellipsePath(head, R, R * 0.95);
  QColor headC = a == A::Vulture ? QColor(236, 160, 160) : d.pal.body;
  shaded(p, skull, headC);
  if (a == A::Owl)
    drawOwlFace(p, d, head, R);
  else
    drawProfileFace(p, d, a, head, R);
  if (a == A::Penguin) drawIceHelmet(p, head, R);
}

}  // namespace

void drawOwlBeak(QPainter& p, QPointF head, double R) {
  QPainterPath beak;
  beak.moveTo(head + QPointF(-R * 0.12, R * 0.3));
  beak.lineTo(head + QPointF(R * 0.12, R * 0.3));
  beak.lineTo(head + QPointF(0, R * 0.62));
  beak.closeSubpath();
  shaded(p, beak, kOwlBeak, Outline::Thin);
}

void drawCommonBird(QPainter& p, const Design& d) {
  using A = Anatomy;
  const BirdFrame b = frameFor(d);
  const A a = b.a;
  const double g = b.g;
  if (a == A::Gamecock)
    drawSickleTail(p, d, b);
  else
    drawFannedTail(p, d, b);
  drawBirdLegs(p, d, b);
  drawBirdBody(p, d, b);
  if (a == A::Penguin)
    drawIcicleSpear(p, b);
  else
    drawFoldedWing(p, b);
  drawHeadCrest(p, d, b);
  drawCommonBirdHead(p, d, b.a, b.head, b.R);
  // An owl's broad head fills the place beside its shoulder: its motif goes beside the head.
  const double R = b.R;
  drawTypeMotifs(p, d, a == A::Owl ? b.head + QPointF(R * 1.5, -R * 0.2) : b.at(0.55, -0.85),
                 b.head + QPointF(R * 0.6, -R * 1.6), 12 + 6 * g);
}

}  // namespace artgen
