// Shrimps: the young one in its pink shoal and the prawn lord rearing to
// strike.

#include <cmath>
#include <vector>

#include "creature_parts.h"
#include "creature_plans.h"
#include "crustaceans.h"
#include "drawing_constants.h"

namespace artgen {

namespace {

// A shrimp's shell along a spine of segment centres, tapering to the tail,
// ringed across where its plates overlap.
QPainterPath segmentedShell(QPainter& p, const Design& d, const std::vector<QPointF>& centres,
                            const std::vector<double>& radii) {
  QPainterPath shell = tube(centres, radii);
  shaded(p, shell, d.pal.body);
  p.save();
  p.setClipPath(shell, Qt::IntersectClip);
  for (std::size_t i = 1; i + 1 < centres.size(); ++i) {
    QPointF along = centres[i + 1] - centres[i - 1];
    along /= std::hypot(along.x(), along.y());
    const QPointF across(-along.y(), along.x());
    stroke(p, smoothOpen({centres[i] + across * (radii[i] * 1.3), centres[i] - across * (radii[i] * 1.3)}),
           shade(d.pal.body, -0.35), 1.4);
  }
  p.restore();
  return shell;
}

// A fan of a tail at the end of the spine, spread along `dirDeg`.
void fanTail(QPainter& p, const Design& d, QPointF at, double S, double dirDeg) {
  for (int i = -1; i <= 1; ++i)
    shaded(p, leafPath(at, at + rotated(QPointF(S * 0.75, 0), dirDeg + i * 28.0), S * 0.18), d.pal.second);
}

enum class Facing { Left, Right };

// A tiny shrimp of the shoal: a curled comma with a tail.
void tinyShrimp(QPainter& p, QPointF at, double k, const QColor& c, Facing facing) {
  const double s = facing == Facing::Left ? 1 : -1;
  shaded(p,
         tube({at + QPointF(-s * 6 * k, 0), at + QPointF(0, -2 * k), at + QPointF(s * 6 * k, 2 * k)},
              {2.6 * k, 2.2 * k, 1.2 * k}),
         c, Outline::Thin);
  flat(p, ellipsePath(at + QPointF(-s * 5 * k, -1 * k), 0.9 * k, 0.9 * k), QColor(40, 30, 40), Outline::None);
}

}  // namespace

void drawKrill(QPainter& p, const Design& d) {
  // A young shrimp swimming in the pink cloud of its shoal, so thick the
  // water turns rosy: a slim curved body, big eyes, legs paddling beneath
  // and long feelers streaming back.
  const double g = d.growth;
  const QColor body = d.pal.body, legC = shade(body, -0.2);
  const double S = 26 + 8 * d.bulk;
  const QPointF c(0, -S * 2.2);
  // The rosy cloud and the shoal in it.
  QPainterPath cloud;
  const QPointF puffs[6] = {{-1.3, 0.6}, {-1.0, -0.8}, {0.2, -1.7}, {1.2, -0.6}, {1.0, 0.9}, {-0.1, 0.3}};
  for (const QPointF& at : puffs) cloud = cloud.united(ellipsePath(c + at * S, S * 1.25, S * 0.95));
  flat(p, cloud, QColor(236, 130, 160, 120), Outline::None);
  const QPointF shoal[9] = {{-2.4, -1.1}, {-1.6, 1.2}, {-0.6, -1.6}, {0.8, -1.5}, {2.2, -0.9},
                            {2.6, 0.5},   {1.4, 1.4},  {-2.5, 0.3},  {0.2, 1.6}};
  for (int i = 0; i < 9; ++i)
    tinyShrimp(p, c + shoal[i] * S, 0.9 + 0.3 * (i % 3), shade(body, -0.05), i % 4 != 0 ? Facing::Left : Facing::Right);
  // It swims up through the cloud.
  p.save();
  p.translate(c);
  p.rotate(28);
  p.translate(-c);
  std::vector<QPointF> centres;
  std::vector<double> radii;
  for (int i = 0; i < 7; ++i) {
    const double t = i / 6.0;
    centres.push_back(c + QPointF(-S * 1.2 + S * 2.3 * t, S * 0.5 * t * t - S * 0.1 * t));
    radii.push_back(S * (0.42 - 0.26 * t));
  }
  // Swimmerets paddling under the body.
  for (int i = 1; i < 6; ++i) {
    const QPointF root = centres[static_cast<std::size_t>(i)] + QPointF(0, radii[static_cast<std::size_t>(i)] * 0.8);
    inkedStroke(p, smoothOpen({root, root + QPointF(-S * (0.05 + 0.05 * (i % 2)), S * 0.35)}), legC, 1.2, 2.3);
  }
  fanTail(p, d, centres.back(), S, 35);
  QPainterPath shell = segmentedShell(p, d, centres, radii);
  clippedFill(p, shell, ellipsePath(c + QPointF(0, S * 0.5), S * 1.6, S * 0.35), d.pal.belly);
  const QPointF head = centres.front() + QPointF(-S * 0.15, 0);
  shaded(p, hornPath(head + QPointF(-S * 0.2, -S * 0.12), head + QPointF(-S * 0.75, -S * 0.22), S * 0.08, 0),
         shade(body, 0.1), Outline::Thin);
  for (int s : {0, 1})
    stroke(p,
           smoothOpen({head + QPointF(-S * 0.1, -S * 0.25), head + QPointF(S * 0.4, -S * (0.7 + 0.2 * s)),
                       head + QPointF(S * (1.6 + 0.4 * s), -S * (0.9 + 0.1 * s)),
                       head + QPointF(S * (2.8 + 0.3 * s), -S * (0.5 - 0.3 * s))}),
           inkFor(body), 1.1);
  eye(p, head + QPointF(0, -S * 0.12), S * 0.16 * eyeScale(d), d.eyes, d.pal.iris, {-0.2, 0});
  p.restore();
  drawTypeMotifs(p, d, c + QPointF(-S * 2.0, -S * 2.0), c + QPointF(S * 2.2, -S * 1.9), 11 + 5 * g);
}

void drawPrawnLord(QPainter& p, const Design& d) {
  // Grown, a lord of the reef rearing upright on its fanned tail, a crest of
  // spines down its back, its club claws flung out in a strike so fast the
  // water boils round them and flashes.
  const double g = d.growth;
  const QColor body = d.pal.body, legC = shade(body, -0.2);
  const double S = 30 + 8 * d.bulk;
  const std::vector<QPointF> centres{{S * 0.4, -S * 2.9},  {S * 0.55, -S * 2.35}, {S * 0.62, -S * 1.8},
                                     {S * 0.6, -S * 1.3},  {S * 0.75, -S * 0.85}, {S * 1.05, -S * 0.5},
                                     {S * 1.45, -S * 0.32}};
  std::vector<double> radii;
  for (int i = 0; i < 7; ++i) radii.push_back(S * (0.5 - 0.3 * i / 6.0));
  // The tail fanned flat on the sea bed.
  fanTail(p, d, centres.back(), S, -10);
  // Walking legs planted below the chest.
  for (int i = 2; i < 5; ++i) {
    const QPointF root = centres[static_cast<std::size_t>(i)] + QPointF(-radii[static_cast<std::size_t>(i)] * 0.6, 0);
    inkedStroke(p, smoothOpen({root, root + QPointF(-S * 0.25, S * 0.3), QPointF(root.x() - S * (0.2 + 0.1 * i), -1)}),
                legC, 1.6, 2.8);
  }
  // The crest of spines down the back.
  for (int i = 0; i < 6; ++i) {
    QPointF along = centres[static_cast<std::size_t>(i + 1)] - centres[static_cast<std::size_t>(i)];
    along /= std::hypot(along.x(), along.y());
    const QPointF out(along.y() < 0 ? -along.y() : along.y(), -std::abs(along.x()));
    const QPointF at = centres[static_cast<std::size_t>(i)];
    shaded(p,
           hornPath(at + out * (radii[static_cast<std::size_t>(i)] * 0.8),
                    at + out * (radii[static_cast<std::size_t>(i)] * 2.0), S * 0.08, 0),
           d.pal.second, Outline::Thin);
  }
  QPainterPath shell = segmentedShell(p, d, centres, radii);
  clippedFill(p, shell, ellipsePath(QPointF(0, -S * 1.6), S * 0.5, S * 1.6), d.pal.belly);
  const QPointF head = centres.front() + QPointF(-S * 0.1, -S * 0.2);
  // Eyes on stalks, and the feelers.
  for (int s : {0, 1}) {
    const QPointF top = head + QPointF(-S * (0.3 - 0.25 * s), -S * 0.55);
    inkedStroke(p, smoothOpen({head, top}), body, 2.0, 3.2);
    eye(p, top, S * 0.14 * eyeScale(d), d.eyes, d.pal.iris, {-0.3, 0});
    stroke(p,
           smoothOpen({head + QPointF(-S * 0.2, -S * 0.3), head + QPointF(-S * (0.6 + 0.3 * s), -S * 1.2),
                       head + QPointF(S * (0.2 + 0.6 * s), -S * 1.9)}),
           inkFor(body), 1.1);
  }
  // The club claws flung out in the strike, the water flashing and boiling.
  const QPointF flash = head + QPointF(-S * 1.9, S * 0.9);
  for (int i = 0; i < 8; ++i) {
    const QPointF ray = rotated(QPointF(S * (i % 2 ? 0.45 : 0.8), 0), 45.0 * i);
    shaded(p, hornPath(flash + ray * 0.25, flash + ray, S * 0.07, 0), QColor(255, 246, 180), Outline::Thin);
  }
  for (int i = 0; i < 6; ++i)
    stroke(
        p,
        ellipsePath(flash + rotated(QPointF(S * (0.9 + 0.15 * (i % 3)), 0), 30 + 55.0 * i), 2.5 + i % 3, 2.5 + i % 3),
        kWaterBlue, 1.1);
  for (int s : {0, 1}) {
    const QPointF root = head + QPointF(-S * 0.1, S * 0.45);
    const QPointF elbow = root + QPointF(-S * 0.7, S * (0.1 + 0.2 * s));
    const QPointF club = flash + QPointF(S * 0.3, S * (0.15 * s - 0.05));
    shaded(p, tube({root, elbow, club}, {S * 0.12, S * 0.11, S * 0.1}), legC, Outline::Thin);
    shaded(p, ellipsePath(club, S * 0.3, S * 0.22), d.pal.second);
  }
  drawTypeMotifs(p, d, head + QPointF(S * 1.4, -S * 0.8), QPointF(S * 1.8, -S * 1.6), 11 + 5 * g);
}

}  // namespace artgen
