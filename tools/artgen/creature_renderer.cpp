#include "creature_renderer.h"

#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "creature_table.h"

namespace artgen {

namespace {

// Each entry is drawn by the function its row in the creature table names.
void drawPlan(QPainter& p, const Design& d) { drawingOf(d.number)(p, d); }

// Swimmers and fliers: they hover above the ground and tilt about their middle.
bool floats(const Design& d) {
  switch (d.anatomy) {
    case Anatomy::Fish: case Anatomy::Pike: case Anatomy::Ray: case Anatomy::Jelly: case Anatomy::Squid:
    case Anatomy::Mote: case Anatomy::Cloud: case Anatomy::Haunt: case Anatomy::ToyKite: case Anatomy::Bat: case Anatomy::Raptor:
    case Anatomy::Eel:
      return true;
    default:
      return false;
  }
}

void drawOriented(QPainter& p, const Design& d, bool floating) {
  p.save();
  if (d.faceRight) p.scale(-1, 1);
  // Tilted about the hind end, so that the head rises and the rest stays on
  // the ground; a swimmer or flier about its middle.
  const QPointF pivot = floating ? QPointF(0, -60) : QPointF(d.tiltPivotX, 0);
  p.translate(pivot);
  p.rotate(d.tilt);
  p.translate(-pivot);
  // Each family stands in its own way: a lean and a squat or lanky build,
  // applied about the ground so the feet stay on it.
  p.shear(d.lean, 0);
  p.scale(1.0, d.tallness);
  drawPlan(p, d);
  p.restore();
}

// The creature's extent in its own units, found by drawing it once.
QRectF measure(const Design& d, bool floating) {
  constexpr int kProbe = 512;
  QImage probe(kProbe, kProbe, QImage::Format_ARGB32_Premultiplied);
  probe.fill(Qt::transparent);
  {
    QPainter p(&probe);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(kProbe / 2.0, kProbe * 0.75);
    drawOriented(p, d, floating);
  }
  int left = kProbe, right = -1, top = kProbe, bottom = -1;
  for (int y = 0; y < kProbe; ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(probe.constScanLine(y));
    for (int x = 0; x < kProbe; ++x) {
      if (qAlpha(row[x]) > 24) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  if (right < 0) return QRectF(-50, -100, 100, 100);
  return QRectF(left - kProbe / 2.0, top - kProbe * 0.75, right - left + 1, bottom - top + 1);
}

}  // namespace

QImage renderCreature(const Design& d, QSize size, Backdrop backdrop, int density) {
  QImage img(size * density, QImage::Format_ARGB32_Premultiplied);
  // The painter draws in logical pixels: every measure below stays as it is.
  img.setDevicePixelRatio(density);
  img.fill(backdrop == Backdrop::White ? QColor(255, 255, 255) : QColor(Qt::transparent));
  const bool floating = floats(d);
  QRectF box = measure(d, floating);
  // A swimmer or flier hovers a little above the ground, whatever its pose.
  const double hover = floating ? box.bottom() + 0.06 * box.height() : 0.0;
  box.translate(0, -hover);
  const double margin = std::max(4.0, size.width() * 0.04);
  const double groundY = size.height() - std::max(6.0, size.height() * 0.07);
  const double top = std::min(box.top(), -1.0);
  double fit = std::min((size.width() - 2 * margin) / box.width(), (groundY - margin) / -top);
  // Anything that hangs below the ground line must stay in the frame too.
  if (box.bottom() > 0) fit = std::min(fit, (size.height() - 3 - groundY) / box.bottom());
  // Later stages stand taller: the base form fills about two thirds of the frame.
  const double stageFactor = d.stages > 1 ? 0.8 + 0.2 * d.growth : 0.96;
  const double scale = fit * stageFactor;
  const double cx = size.width() / 2.0 - scale * (box.left() + box.width() / 2.0);

  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const double shadowW = box.width() * scale * (floating ? 0.3 : 0.44);
  const double shadowH = std::min(shadowW * 0.2, size.height() - groundY - 3);
  groundShadow(p, QPointF(size.width() / 2.0, groundY + 1), shadowW, shadowH, floating ? 0.6 : 1.0);
  // Creatures of light shine: the Lumen motif.
  if (d.hasType(typeOf(Motif::Halo))) {
    QPointF c(size.width() / 2.0, groundY + scale * (box.top() + box.height() * 0.45));
    // The halo stays inside the frame.
    double room = std::min({c.x(), size.width() - c.x(), c.y(), size.height() - c.y()}) - 3;
    double r = std::min(std::max(box.width(), box.height()) * scale * 0.62, room);
    QRadialGradient halo(c, r);
    halo.setColorAt(0, QColor(255, 246, 190, 150));
    halo.setColorAt(0.6, QColor(255, 240, 170, 70));
    halo.setColorAt(1, QColor(255, 240, 170, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(c, r, r);
  }
  p.translate(cx, groundY);
  p.scale(scale, scale);
  p.translate(0, -hover);
  drawOriented(p, d, floating);
  p.end();
  img.setDevicePixelRatio(1);
  return img;
}

}  // namespace artgen
