// The bats: the young gale bat hanging under its bridge and shrieking into
// the wind, and the howl bat in flight on wings as wide as a cart.

#include <cmath>

#include "beasts.h"
#include "creature_parts.h"
#include "creature_plans.h"

namespace artgen {

namespace {

// A bat's head at `head`, ears up, the face and its two small fangs.
void batHead(QPainter& p, const Design& d, QPointF head, double R, double earK) {
  // Great ears, for hearing the echo.
  for (int s : {-1, 1})
    shaded(p,
           hornPath(head + QPointF(s * R * 0.45, -R * 0.4),
                    head + QPointF(s * R * (0.6 + 0.4 * earK), -R * (0.6 + 1.1 * earK)), R * 0.35, s * R * 0.1),
           d.pal.body);
  shaded(p, ellipsePath(head, R * 0.85, R * 0.75), d.pal.body);
  drawFace(p, d, head + QPointF(0, R * 0.05), R * 0.8);
  for (int s : {-1, 1})
    flat(p, hornPath(head + QPointF(s * R * 0.15, R * 0.35), head + QPointF(s * R * 0.16, R * 0.6), R * 0.07, 0),
         QColor(255, 255, 255), Outline::Thin);
}

// The underside of a stone bridge, `w` wide, its lower face at y.
void bridgeUnderside(QPainter& p, double y, double w) {
  const QColor stone(150, 144, 138);
  shaded(p, roundedPolygon({QPointF(-w, y - 26), QPointF(w, y - 26), QPointF(w, y), QPointF(-w, y)}, 0.04), stone);
  for (int i = 0; i < 6; ++i) {
    const double x = -w + (i + 0.5) * w / 3;
    stroke(p, smoothOpen({QPointF(x, y - 26), QPointF(x, y)}), shade(stone, -0.3), 1.2);
  }
  stroke(p, smoothOpen({QPointF(-w, y - 13), QPointF(w, y - 13)}), shade(stone, -0.3), 1.2);
}

}  // namespace

void drawGaleBat(QPainter& p, const Design& d) {
  // Young and small, hanging head down from the underside of its bridge,
  // wings wrapped round it like a cloak, shrieking into the wind.
  const double g = d.growth;
  const double R = 24 + 6 * d.headSize;
  const double beam = -150;
  bridgeUnderside(p, beam, 70);
  const QPointF hips(0, beam + 12);
  // The feet gripping the stone.
  for (int s : {-1, 1}) {
    const QPointF toe(s * R * 0.25, beam + 1);
    stroke(p, smoothOpen({hips + QPointF(s * R * 0.2, 0), toe}), inkFor(d.pal.body), 2.2);
    stroke(p, smoothOpen({toe, toe + QPointF(s * 3, -2)}), inkFor(d.pal.body), 1.4);
  }
  // The wrapped wings: a cloak of membrane, its finger bones showing.
  const QColor wing = shade(mix(d.pal.body, d.pal.second, 0.5), -0.12);
  for (int s : {-1, 1}) {
    QPainterPath cloak = smoothClosed({hips + QPointF(s * R * 0.2, 2), hips + QPointF(s * R * 0.95, R * 0.6),
                                       hips + QPointF(s * R * 0.9, R * 1.8), hips + QPointF(s * R * 0.4, R * 2.3),
                                       hips + QPointF(0, R * 1.6)});
    shaded(p, cloak, s > 0 ? wing : sided(wing, Side::Far));
    for (int k = 0; k < 3; ++k)
      stroke(p,
             smoothOpen({hips + QPointF(s * R * 0.4, R * 0.5),
                         hips + QPointF(s * R * (0.75 - 0.12 * k), R * (1.3 + 0.35 * k))}),
             withAlpha(inkFor(wing), 140), 1.0);
  }
  QPainterPath torso = ellipsePath(hips + QPointF(0, R * 1.1), R * 0.5, R * 0.8);
  shaded(p, torso, d.pal.body);
  clippedFill(p, torso, ellipsePath(hips + QPointF(0, R * 1.3), R * 0.3, R * 0.5), d.pal.belly);
  // The head hangs lowest, upside down: ears towards the ground.
  const QPointF head = hips + QPointF(0, R * 2.3);
  p.save();
  p.translate(head);
  p.rotate(180);
  batHead(p, d, QPointF(0, 0), R, 0.9);
  p.restore();
  // Its shriek, and the wind it shrieks into.
  for (int i = 0; i < 3; ++i) {
    const double r = R * (0.9 + 0.4 * i);
    const QPainterPath arc = arcPath(QPointF(head.x(), head.y() - R * 0.3), r, 150, 50);
    stroke(p, arc, withAlpha(inkFor(d.pal.body), 130), 1.5);
  }
  for (int i = 0; i < 3; ++i) {
    const double y = beam + 40 + 30 * i;
    stroke(p, smoothOpen({QPointF(30 + 6 * i, y), QPointF(56, y - 5), QPointF(84 - 4 * i, y + 2)}),
           QColor(170, 196, 220, 170), 1.6);
  }
  drawTypeMotifs(p, d, hips + QPointF(-R * 1.9, R * 0.4), hips + QPointF(R * 1.9, R * 1.6), 12 + 5 * g);
}

void drawHowlBat(QPainter& p, const Design& d) {
  // Grown, in flight at dusk: wings as wide as a cart raised on the
  // upstroke, long finger bones spread, the tail membrane fanned, mouth
  // open on its howl; below it a chimney and two more of the flock.
  const double g = d.growth;
  const double R = 20 + 6 * d.headSize;
  const QPointF body(0, -(92 + 20 * g));
  const double span = 104 + 24 * d.bulk + 20 * g;
  // The chimney its flock sets howling, and two of the flock further off.
  const QColor brick(150, 96, 80);
  shaded(p, roundedPolygon({QPointF(52, 0), QPointF(52, -46), QPointF(78, -46), QPointF(78, 0)}, 0.05), brick);
  shaded(p, roundedPolygon({QPointF(48, -46), QPointF(48, -54), QPointF(82, -54), QPointF(82, -46)}, 0.1),
         shade(brick, -0.1));
  for (int i = 0; i < 3; ++i)
    stroke(p, smoothOpen({QPointF(56 + 8 * i, -58), QPointF(60 + 8 * i, -66), QPointF(56 + 8 * i, -74)}),
           QColor(170, 176, 200, 180), 1.4);
  for (int i = 0; i < 2; ++i) {
    const QPointF far(-86 + 40 * i, -30 - 22 * i);
    QPainterPath flyer;
    flyer.moveTo(far + QPointF(-10, -4));
    flyer.quadTo(far + QPointF(-5, -1), far);
    flyer.quadTo(far + QPointF(5, -1), far + QPointF(10, -4));
    stroke(p, flyer, shade(d.pal.body, -0.4), 2.0);
  }
  // Two membrane wings raised on the upstroke, the far one a little darker.
  for (int s : {-1, 1}) {
    p.save();
    p.translate(body + QPointF(0, -R * 0.2));
    p.scale(s, 1);
    drawWing(p, d, QPointF(R * 0.3, 0), span, -32, s > 0 ? Side::Near : Side::Far, WingKind::Membrane);
    p.restore();
  }
  // The tail membrane between the legs.
  shaded(
      p,
      smoothClosed({body + QPointF(-R * 0.5, R * 1.2), body + QPointF(0, R * 2.3), body + QPointF(R * 0.5, R * 1.2)}),
      shade(mix(d.pal.body, d.pal.second, 0.5), -0.1), Outline::Thin);
  QPainterPath torso = ellipsePath(body + QPointF(0, R * 0.6), R * 0.75, R * 1.0);
  shaded(p, torso, d.pal.body);
  clippedFill(p, torso, ellipsePath(body + QPointF(0, R * 1.0), R * 0.45, R * 0.6), d.pal.belly);
  for (int s : {-1, 1})
    stroke(p, smoothOpen({body + QPointF(s * R * 0.3, R * 1.5), body + QPointF(s * R * 0.5, R * 2.1)}),
           inkFor(d.pal.body), 2.0);
  const QPointF head = body + QPointF(0, -R * 0.55);
  batHead(p, d, head, R, 1.0);
  // The howl.
  for (int i = 0; i < 2; ++i) {
    const double r = R * (1.1 + 0.35 * i);
    const QPainterPath arc = arcPath(QPointF(head.x(), head.y() + R * 0.2), r, 235, 70);
    stroke(p, arc, withAlpha(inkFor(d.pal.body), 120), 1.5);
  }
  drawTypeMotifs(p, d, body + QPointF(-span * 0.55, -span * 0.75), body + QPointF(span * 0.6, -span * 0.7), 12 + 5 * g);
}

}  // namespace artgen
