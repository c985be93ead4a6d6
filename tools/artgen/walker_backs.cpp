// What grows on a walker's back: quills, a boar's bristles, a bristling
// crest, and the newt family's clover, vines and saplings.

#include <cmath>
#include <vector>

#include "drawing_constants.h"
#include "walker.h"

namespace artgen {

void drawQuillsBehind(QPainter& p, const Walker& w) {
  const Design& d = w.d;
  if (d.back != Back::Quills && d.feature != Feature::Quills) return;
  const double H = w.H;
  // Quills stand in rows over the back, longest in the middle. A
  // porcupine's are its bulk: a dense coat of long quills over all its back
  // and flanks, swept back towards the tail.
  const bool porc = w.a == Anatomy::Porcupine;
  const int n = porc ? 30 : 11 + static_cast<int>(5 * w.g);
  for (int i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / (n - 1);
    double ang = porc ? -175 + 165 * t : -150 + 120 * t;
    QPointF base = w.at(-0.05 + 0.45 * std::cos(radians(ang)), 0.0 + 0.5 * std::sin(radians(ang)));
    if (porc) ang += 20;  // swept back
    QPointF tip = base + rotated(QPointF(H * (0.55 + 0.35 * std::sin(t * kPi)) * (porc ? 1.9 : 1.0), 0), ang);
    shaded(p, hornPath(base, tip, H * 0.06, 0), i % 2 ? shade(d.pal.second, 0.3) : d.pal.second, Outline::Thin);
    if (d.feature == Feature::Quills)
      flat(p, hornPath(base + (tip - base) * 0.7, tip, H * 0.03, 0), QColor(130, 126, 120), Outline::None);
  }
}

// The quilled coat over its back, bristling at the edge, each quill banded
// pale at its stone tip.
void drawPorcupineCoat(QPainter& p, const Walker& w) {
  auto at = [&](double x, double y) { return w.at(x, y); };
  std::vector<QPointF> coatPts;
  const int m = 26;
  for (int i = 0; i <= m; ++i) {
    double t = static_cast<double>(i) / m, ang = kPi * (1.0 + t);
    double r = i % 2 ? 1.0 : 1.22;
    coatPts.push_back(at(0.06 + 0.5 * r * std::cos(ang), 0.12 + 0.78 * r * std::sin(ang)));
  }
  coatPts.push_back(at(0.5, 0.2));
  coatPts.push_back(at(-0.42, 0.2));
  const QColor quill = shade(w.d.pal.second, -0.3);
  shaded(p, roundedPolygon(coatPts, 0.05), quill, Outline::Thin);
  for (int i = 0; i < 14; ++i) {
    const double t = (i + 0.5) / 14, ang = kPi * (1.05 + 0.9 * t);
    const QPointF from = at(0.06 + 0.22 * std::cos(ang), 0.1 + 0.35 * std::sin(ang));
    const QPointF to = at(0.06 + 0.52 * std::cos(ang), 0.1 + 0.82 * std::sin(ang)) + QPointF(w.W * 0.05, 0);
    stroke(p, smoothOpen({from, to}), QColor(236, 228, 210), 1.4);
  }
}

namespace {

// Bristles stand in a ragged ridge from a boar's nape down its spine.
void drawBristleRidge(QPainter& p, const Walker& w) {
  auto at = [&](double x, double y) { return w.at(x, y); };
  QPainterPath ridge;
  const int n = 13;
  ridge.moveTo(at(-0.5, -0.55));
  for (int i = 0; i <= n; ++i) {
    double t = static_cast<double>(i) / n;
    QPointF on = at(-0.5 + 0.75 * t, -0.72 + 0.3 * t * t);
    double len = w.H * (0.5 - 0.3 * t) * (i % 2 ? 0.55 : 1.0);
    ridge.lineTo(on + rotated(QPointF(0, -len), 25));
    ridge.lineTo(at(-0.48 + 0.75 * t, -0.62 + 0.3 * t * t));
  }
  ridge.closeSubpath();
  shaded(p, ridge, shade(w.d.pal.second, -0.25), Outline::Thin);
}

// A bristling crest from the nape down the back.
void drawManeCrest(QPainter& p, const Walker& w) {
  std::vector<QPointF> crest;
  for (int i = 0; i <= 8; ++i) {
    double t = i / 8.0;
    QPointF on = w.at(-0.45 + 0.6 * t, -0.5 - 0.05 * std::sin(t * kPi));
    crest.push_back(on + QPointF(0, (i % 2 ? -0.12 : -0.3) * w.H * (1.0 - 0.5 * t)));
  }
  crest.push_back(w.at(0.2, -0.42));
  crest.push_back(w.at(-0.4, -0.35));
  shaded(p, smoothClosed(crest), w.d.pal.second, Outline::Thin);
}

}  // namespace

void drawBackCrest(QPainter& p, const Walker& w) {
  if (w.a == Anatomy::Boar)
    drawBristleRidge(p, w);
  else if (w.lavaWard)
    drawWardBackPlates(p, w);
  else if (w.d.back == Back::Mane && w.a != Anatomy::Lynx)
    drawManeCrest(p, w);
  // The scar hound's hackles stand up as it guards its pack's pups.
  else if (w.a == Anatomy::Hound && w.g > 0.3 && w.g < 0.8)
    drawManeCrest(p, w);
}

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
      stroke(p,
             smoothOpen({at, at + QPointF(s * size * 0.5, -size * 0.6), at + QPointF(s * size * 0.2, -size * 1.1),
                         at + QPointF(s * size * 0.45, -size * 1.3)}),
             shade(leaf, -0.3), 2.6);
    for (int s : {-1, 1})
      shaded(
          p,
          leafPath(at + QPointF(s * size * 0.45, -size * 1.3), at + QPointF(s * size * 0.9, -size * 1.5), size * 0.2),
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

}  // namespace artgen
