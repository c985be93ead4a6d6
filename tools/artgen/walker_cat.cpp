// A cat sits upright on its haunches, forelegs straight, its tail curled
// round its feet: no other walker holds itself so. The frost ward sits so
// too, a maned sentinel on its plinth of ice.

#include "drawing_constants.h"
#include "walker.h"

namespace artgen {

namespace {

// The sitting pose's own units: `k` scales the whole animal.
struct Sitter {
  const Design& d;
  double k;
  QPointF pt(double x, double y) const { return QPointF(x * k, y * k); }
};

// A block of glacier ice under the frost ward, cracked and rimed.
void drawIceBlock(QPainter& p, const Sitter& s) {
  auto pt = [&](double x, double y) { return s.pt(x, y); };
  const QColor ice(176, 222, 240);
  shaded(p, roundedPolygon({pt(-34, 0), pt(-34, -20), pt(46, -20), pt(46, 0)}, 0.05), ice, Outline::Thin);
  shaded(p, roundedPolygon({pt(-38, -18), pt(-38, -25), pt(50, -25), pt(50, -18)}, 0.1), QColor(214, 240, 250),
         Outline::Thin);
  for (int i = 0; i < 3; ++i)
    stroke(p, smoothOpen({pt(-20 + 24 * i, -18), pt(-16 + 24 * i, -10), pt(-21 + 24 * i, -2)}), QColor(120, 170, 200),
           1.2);
  p.translate(0, -25 * s.k);
}

// Tail, forelegs, the body rising from the haunch to the chest, the hind
// foot folded under it.
void drawSittingBody(QPainter& p, const Sitter& s) {
  const Design& d = s.d;
  const double k = s.k;
  auto pt = [&](double x, double y) { return s.pt(x, y); };
  const QColor body = d.pal.body, far = sided(body, Side::Far);
  // The tail sweeps out along the ground and curls up at its tip.
  shaded(p,
         tube({pt(30, -8), pt(50, -4), pt(64, -10), pt(70, -26), pt(62, -36)}, {6 * k, 5.5 * k, 5 * k, 4 * k, 3 * k}),
         body);
  shaded(p, capsule(pt(-12, -50), pt(-16, -4), 6 * k, 4.5 * k), far);
  shaded(p, ellipsePath(pt(-20, -4), 7 * k, 4 * k), far);
  QPainterPath torso = smoothClosed(
      {pt(-22, -52), pt(-12, -72), pt(6, -64), pt(30, -34), pt(38, -12), pt(26, 0), pt(-6, 0), pt(-20, -24)});
  shaded(p, torso, body);
  clippedFill(p, torso, ellipsePath(pt(-18, -34), 12 * k, 26 * k), d.pal.belly);
  if (d.marking == Marking::Stripes || d.marking == Marking::Spots) {
    QPainterPath stripes;
    for (int i = 0; i < 3; ++i)
      stripes.addPath(leafPath(pt(2 + 9 * i, -62 + 10 * i), pt(18 + 9 * i, -40 + 12 * i), 3 * k));
    clippedFill(p, torso, stripes, mix(d.pal.second, body, 0.2));
  }
  shaded(p, ellipsePath(pt(18, -18), 17 * k, 17 * k), body, Outline::Thin);
  shaded(p, ellipsePath(pt(8, -3), 11 * k, 4 * k), body, Outline::Thin);
  // Near foreleg.
  shaded(p, capsule(pt(-8, -48), pt(-10, -4), 6.5 * k, 5 * k), body);
  shaded(p, ellipsePath(pt(-14, -4), 7.5 * k, 4.2 * k), body, Outline::Thin);
}

// A round skull, tall pointed ears, a short muzzle and whiskers.
void drawCatHead(QPainter& p, const Design& d, QPointF h, double R) {
  const QColor body = d.pal.body;
  drawEar(p, d, h + QPointF(-R * 0.45, -R * 0.7), R * 0.5, -14, Side::Far);
  shaded(p, ellipsePath(h, R * 1.05, R * 0.9), body);
  drawEar(p, d, h + QPointF(R * 0.35, -R * 0.72), R * 0.55, 16, Side::Near);
  shaded(p, ellipsePath(h + QPointF(-R * 0.62, R * 0.35), R * 0.42, R * 0.3), mix(d.pal.belly, body, 0.25),
         Outline::Thin);
  flat(p, ellipsePath(h + QPointF(-R * 0.98, R * 0.2), R * 0.13, R * 0.09), kNoseInk, Outline::None);
  const double er = R * 0.22 * eyeScale(d);
  eye(p, h + QPointF(-R * 0.5, -R * 0.12), er, d.eyes, d.pal.iris, {-0.25, 0.05});
  eye(p, h + QPointF(R * 0.08, -R * 0.1), er * 0.85, d.eyes, d.pal.iris);
  for (int i = -1; i <= 1; ++i)
    stroke(p,
           smoothOpen({h + QPointF(-R * 0.8, R * 0.4), h + QPointF(-R * 1.3, R * (0.35 + 0.12 * i)),
                       h + QPointF(-R * 1.7, R * (0.4 + 0.3 * i))}),
           withAlpha(inkFor(body), 160), 1.0);
}

// The frost ward's breath freezes as it leaves its jaws.
void drawFrostBreath(QPainter& p, QPointF h, double R) {
  QPainterPath plume;
  for (int i = 0; i < 3; ++i)
    plume = plume.united(
        ellipsePath(h + QPointF(-R * (1.7 + 0.7 * i), R * (0.5 + 0.1 * i)), R * (0.4 + 0.12 * i), R * (0.3 + 0.1 * i)));
  flat(p, plume, QColor(226, 244, 252, 230), Outline::Thin);
}

}  // namespace

void drawSittingCat(QPainter& p, const Design& d) {
  const double g = d.growth;
  const bool ward = d.anatomy == Anatomy::Guardian;
  const Sitter s{d, ward ? 1.2 : 1.0 + 0.25 * g};
  if (ward) drawIceBlock(p, s);
  drawSittingBody(p, s);
  const QPointF h = s.pt(-16, -84);
  const double R = 15 * s.k * (1.15 - 0.15 * g);
  if (ward) {
    drawMane(p, d, h + QPointF(R * 0.3, R * 0.15), R * 1.6);
    drawHorns(p, d, h + QPointF(R * 0.05, -R * 0.82), R * 0.8);
  }
  drawCatHead(p, d, h, R);
  if (ward) drawFrostBreath(p, h, R);
  drawTypeMotifs(p, d, s.pt(48, -60), h + QPointF(R * 0.3, -R * 1.9), 12 + 6 * g);
}

}  // namespace artgen
