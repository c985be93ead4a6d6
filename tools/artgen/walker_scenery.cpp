// The ground and props the walkers' descriptions name: a dune, an anvil, a
// hill, a window, a puddle, a molehill, a split boulder, a carried stone.

#include <cmath>
#include <vector>

#include "scenery.h"
#include "walker.h"

namespace artgen {

// It basks on the crest of a dune, the sand its own pale colour.
void drawDune(QPainter& p, const Walker& w) {
  const SceneryLayer scenery(p, w.d);
  const double W = w.W, h = w.H * 0.9;
  QPainterPath dune = smoothClosed({QPointF(-W * 0.7, 0), QPointF(-W * 0.35, -h * 0.8), QPointF(W * 0.1, -h * 1.1),
                                    QPointF(W * 0.6, -h * 0.7), QPointF(W * 0.95, 0)});
  shaded(p, dune, QColor(204, 172, 112), Outline::Thin);
  p.translate(0, -h * 0.92);
}

// The smith's anvil the ram stands by, a bar of iron glowing on its face.
void drawAnvil(QPainter& p, const Walker& w) {
  const SceneryLayer scenery(p, w.d);
  const double H = w.H;
  const double ax = w.bc.x() + w.W * 0.62, ah = H * 0.95, aw = H * 0.75;
  const QColor iron(78, 76, 84);
  shaded(p,
         roundedPolygon({QPointF(ax - aw * 0.55, 0), QPointF(ax - aw * 0.3, -ah * 0.25),
                         QPointF(ax + aw * 0.3, -ah * 0.25), QPointF(ax + aw * 0.55, 0)},
                        0.1),
         shade(iron, -0.1), Outline::Thin);
  shaded(p,
         roundedPolygon({QPointF(ax - aw * 0.22, -ah * 0.22), QPointF(ax - aw * 0.22, -ah * 0.72),
                         QPointF(ax + aw * 0.22, -ah * 0.72), QPointF(ax + aw * 0.22, -ah * 0.22)},
                        0.1),
         iron, Outline::Thin);
  shaded(p,
         roundedPolygon({QPointF(ax - aw * 0.5, -ah * 0.7), QPointF(ax - aw * 1.05, -ah), QPointF(ax + aw * 0.6, -ah),
                         QPointF(ax + aw * 0.6, -ah * 0.7)},
                        0.15),
         shade(iron, 0.12), Outline::Thin);
  shaded(p, capsule(QPointF(ax - aw * 0.3, -ah * 1.06), QPointF(ax + aw * 0.4, -ah * 1.06), H * 0.07, H * 0.07),
         QColor(255, 150, 50), Outline::Thin);
  // Sparks fly up off the hot iron.
  for (int i = 0; i < 5; ++i) {
    const QPointF from =
        QPointF(ax + aw * 0.05, -ah * 1.12) + rotated(QPointF(0, -H * (0.25 + 0.06 * (i % 2))), -50 + 25 * i);
    stroke(p, smoothOpen({from, from + rotated(QPointF(0, -H * 0.22), -50 + 25 * i)}), QColor(255, 196, 70), 1.8);
  }
}

// The grassy hill it sleeps under, rising behind it, a lone tree on top.
void drawHill(QPainter& p, const Walker& w) {
  const SceneryLayer scenery(p, w.d);
  const double W = w.W, H = w.H;
  auto at = [&](double x, double y) { return w.at(x, y); };
  QPainterPath hill = ellipsePath(at(0.45, 0.5), W * 1.05, H * 1.9);
  QPainterPath below;
  below.addRect(QRectF(-1000, 0, 2000, 1000));
  hill = hill.subtracted(below);
  shaded(p, hill, mix(QColor(112, 150, 72), w.d.pal.body, 0.2));
  for (int i = 0; i < 6; ++i)
    stroke(p,
           smoothOpen({at(-0.1 + 0.18 * i, -0.9 - 0.3 * std::sin(i * 0.6)),
                       at(-0.08 + 0.18 * i, -1.05 - 0.3 * std::sin(i * 0.6))}),
           QColor(70, 110, 50), 1.2);
  QPointF crown = at(0.45, 0.5) + QPointF(W * 0.1, -H * 1.9);
  stroke(p, smoothOpen({crown + QPointF(0, H * 0.1), crown + QPointF(W * 0.02, -H * 0.5)}), QColor(96, 70, 46), 3.5);
  shaded(p, ellipsePath(crown + QPointF(W * 0.02, -H * 0.75), W * 0.16, H * 0.38), QColor(84, 140, 62));
}

// The window pane the frilled lizards cling to, upright whatever the tilt.
void drawWindowPane(QPainter& p, const Walker& w) {
  const SceneryLayer scenery(p, w.d);
  const Design& d = w.d;
  const double W = w.W;
  p.save();
  p.translate(d.tiltPivotX, 0);
  p.rotate(-d.tilt);
  p.translate(-d.tiltPivotX, 0);
  const QPointF centre = QPointF(d.tiltPivotX, 0) + rotated(w.bc - QPointF(d.tiltPivotX, 0), d.tilt);
  // A pane of a glass door, standing on the ground.
  const double paneTop = centre.y() - W * 1.05;
  const QRectF pane(centre.x() - W * 0.75, paneTop, W * 1.5, -paneTop);
  const QColor frame(150, 120, 90);
  const QPainterPath outline =
      roundedPolygon({pane.topLeft(), pane.topRight(), pane.bottomRight(), pane.bottomLeft()}, 0.02);
  flat(p, outline, QColor(214, 232, 244), Outline::Thin);
  stroke(p, smoothOpen({QPointF(pane.center().x(), pane.top()), QPointF(pane.center().x(), pane.bottom())}), frame,
         3.0);
  stroke(p, smoothOpen({QPointF(pane.left(), pane.center().y()), QPointF(pane.right(), pane.center().y())}), frame,
         3.0);
  stroke(p, outline, frame, 3.5);
  p.restore();
}

// Dust kicked up behind a charging bull's hooves.
void drawDust(QPainter& p, const Walker& w) {
  const SceneryLayer scenery(p, w.d);
  const double W = w.W, H = w.H;
  for (int i = 0; i < 3; ++i)
    shaded(p,
           ellipsePath(QPointF(w.at(0.6, 0).x() + W * 0.12 * i, -H * (0.12 + 0.1 * i)), H * (0.16 + 0.05 * i),
                       H * (0.12 + 0.04 * i)),
           QColor(206, 196, 176), Outline::Thin);
}

namespace {

// The molehill it comes up out of, the heap hiding its hind end.
void drawMolehill(QPainter& p, const Walker& w) {
  const SceneryLayer scenery(p, w.d);
  const double R = w.R;
  const double hx = w.bc.x() + w.W * 0.35;
  QPainterPath heap =
      smoothClosed({QPointF(hx - R * 0.7, 0), QPointF(hx - R * 0.3, -R * 2.7), QPointF(hx + R * 0.5, -R * 4.5),
                    QPointF(hx + R * 1.3, -R * 5.0), QPointF(hx + R * 2.2, -R * 3.9), QPointF(hx + R * 2.8, -R * 1.8),
                    QPointF(hx + R * 3.0, 0)});
  shaded(p, heap, QColor(120, 90, 60), Outline::Thin);
}

// The buried boulder one blow of a grown mole's claws has split.
// It stands on the level ground below the reared-up mole, so it is laid out
// there and brought into the tilted body's coordinates.
void drawSplitBoulder(QPainter& p, const Walker& w) {
  const SceneryLayer scenery(p, w.d);
  const Design& d = w.d;
  const double R = w.R;
  const QPointF pivot(d.tiltPivotX, 0);
  auto toLocal = [&](QPointF world) { return pivot + rotated(world - pivot, -d.tilt); };
  const QPointF snout = pivot + rotated(w.head - pivot, d.tilt);
  const QPointF b(snout.x() - R * 1.2, 0);
  for (int s : {-1, 1}) {
    std::vector<QPointF> half;
    for (QPointF q : {QPointF(s * R * 0.12, 0), QPointF(s * R * 0.22, -R * 1.6), QPointF(s * R * 1.05, -R * 1.2),
                      QPointF(s * R * 1.3, 0)})
      half.push_back(toLocal(b + q));
    shaded(p, roundedPolygon(half, 0.25), s < 0 ? QColor(150, 146, 150) : QColor(128, 124, 130), Outline::Thin);
  }
}

}  // namespace

// The puddle a newt naps in.
void drawPuddle(QPainter& p, const Walker& w) {
  const SceneryLayer scenery(p, w.d);
  shaded(p, ellipsePath(QPointF(w.bc.x() + w.W * 0.1, -1), w.W * 0.85, 5 + w.H * 0.08), QColor(120, 176, 224),
         Outline::Thin);
}

void drawDiggings(QPainter& p, const Walker& w) {
  if (w.d.feature == Feature::Spades && w.g <= 0.5) drawMolehill(p, w);
  if (w.g > 0.5) drawSplitBoulder(p, w);
}

void drawCarriedStone(QPainter& p, const Walker& w) {
  const SceneryLayer scenery(p, w.d);
  shaded(p, ellipsePath(w.at(-0.42, 0.35), w.W * 0.1, w.W * 0.07), QColor(150, 150, 160));
}

void drawGlacierDen(QPainter& p, const Walker& w) {
  const double W = w.W, H = w.H;
  // The packed snow of the glacier it stands on, rutted where it dug.
  shaded(p, ellipsePath(QPointF(w.bc.x() + W * 0.05, 0), W * 0.9, H * 0.3), QColor(208, 228, 240), Outline::Thin);
  for (int i = 0; i < 4; ++i)
    stroke(p,
           smoothOpen({QPointF(w.bc.x() + W * (0.1 + 0.14 * i), -H * 0.06),
                       QPointF(w.bc.x() + W * (0.2 + 0.14 * i), H * 0.1)}),
           QColor(160, 196, 220), 1.2);
}

// Its breath freezes the air into needles in front of its jaws.
void drawFrozenBreath(QPainter& p, const Walker& w) {
  const double R = w.R;
  const QPointF mouth = w.head + QPointF(-R * 1.3, R * 0.5);
  for (int i = 0; i < 6; ++i) {
    const QPointF a = mouth + rotated(QPointF(-R * (0.35 + 0.2 * (i % 3)), 0), -40 + 16 * i);
    shaded(p, hornPath(a, a + rotated(QPointF(-R * 0.6, 0), -40 + 16 * i), R * 0.11, 0), QColor(214, 238, 250),
           Outline::Thin);
  }
}

void drawShadowEdge(QPainter& p, const Walker& w) {
  const double W = w.W, H = w.H;
  const QPointF c(w.bc.x() + W * 0.9, 0);
  QPainterPath shadow =
      smoothClosed({c + QPointF(-W * 1.6, H * 0.05), c + QPointF(-W * 1.5, -H * 0.16), c + QPointF(-W * 0.2, -H * 0.3),
                    c + QPointF(W * 0.5, -H * 0.2), c + QPointF(W * 0.5, H * 0.1)});
  flat(p, shadow, QColor(70, 62, 96, 170), Outline::None);
}

void drawThump(QPainter& p, const Walker& w) {
  const Design& d = w.d;
  const double H = w.H;
  // Drawn on the level ground however far it sits up: brought from the
  // ground into the tilted body's coordinates.
  const QPointF pivot(d.tiltPivotX, 0);
  auto toLocal = [&](QPointF world) { return pivot + rotated(world - pivot, -d.tilt); };
  const QPointF foot = pivot + rotated(QPointF(w.at(0.3, 0).x(), 0) - pivot, d.tilt);
  const QPointF ground(foot.x(), 0);
  // The ground shakes where its hind foot comes down: short strokes spring
  // up from the spot on either side and dust puffs out along the ground.
  for (double deg : {-160.0, -130.0, -50.0, -20.0}) {
    const QPointF dir = rotated(QPointF(1, 0), deg);
    stroke(p, smoothOpen({toLocal(ground + dir * H * 0.35), toLocal(ground + dir * H * 0.6)}), QColor(150, 130, 110),
           1.3);
  }
  const SceneryLayer scenery(p, d);
  for (int i = -1; i <= 1; i += 2)
    flat(p, ellipsePath(toLocal(ground + QPointF(H * 0.5 * i, -H * 0.06)), H * 0.16, H * 0.08),
         QColor(214, 200, 180, 190), Outline::None);
}

void drawHaystack(QPainter& p, const Walker& w) {
  const double R = w.R, H = w.H;
  const QPointF c(w.head.x() - R * 1.5, 0);
  const QColor straw(226, 190, 96);
  QPainterPath stack =
      smoothClosed({c + QPointF(-H * 0.5, 0), c + QPointF(-H * 0.5, -H * 1.2), c + QPointF(-H * 0.15, -H * 2.3),
                    c + QPointF(H * 0.2, -H * 2.25), c + QPointF(H * 0.5, -H * 1.1), c + QPointF(H * 0.5, 0)});
  shaded(p, stack, straw, Outline::Thin);
  for (int i = 0; i < 7; ++i)
    stroke(p,
           smoothOpen({c + QPointF(H * (-0.36 + 0.12 * i), -H * (0.2 + 0.2 * (i % 3))),
                       c + QPointF(H * (-0.33 + 0.12 * i), -H * (0.8 + 0.3 * (i % 2)))}),
           shade(straw, -0.3), 1.0);
}

}  // namespace artgen
