#include "layout_images.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "creature_design.h"
#include "creature_renderer.h"
#include "paint_kit.h"

namespace artgen {

namespace {

constexpr int kTile = 60;  // 600 x 480 is exactly 10 x 8 tiles

// One tile of the background: a pale lattice with a small four-leaf sprig in
// each diamond; shapes that cross an edge are drawn again on the far side.
QImage backgroundTile(int density) {
  QImage tile(kTile * density, kTile * density, QImage::Format_RGB32);
  tile.setDevicePixelRatio(density);
  tile.fill(QColor(238, 243, 234));
  QPainter p(&tile);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor line(214, 226, 210), leaf(200, 222, 206), leafDark(186, 210, 194), dot(236, 218, 170);
  for (int dx : {-kTile, 0, kTile}) {
    for (int dy : {-kTile, 0, kTile}) {
      p.save();
      p.translate(dx, dy);
      QPen pen(line, 1.3);
      p.setPen(pen);
      p.drawLine(QPointF(0, kTile / 2.0), QPointF(kTile / 2.0, 0));
      p.drawLine(QPointF(kTile / 2.0, 0), QPointF(kTile, kTile / 2.0));
      p.drawLine(QPointF(kTile, kTile / 2.0), QPointF(kTile / 2.0, kTile));
      p.drawLine(QPointF(kTile / 2.0, kTile), QPointF(0, kTile / 2.0));
      const QPointF c(kTile / 2.0, kTile / 2.0);
      for (int i = 0; i < 4; ++i) {
        QPointF tip = c + rotated(QPointF(0, -9.5), 45 + i * 90);
        p.setPen(QPen(leafDark, 0.8));
        p.setBrush(i % 2 ? leaf : leafDark);
        p.drawPath(leafPath(c, tip, 3.2));
      }
      p.setPen(Qt::NoPen);
      p.setBrush(dot);
      p.drawEllipse(c, 2.2, 2.2);
      for (QPointF corner : {QPointF(0, 0), QPointF(kTile, 0), QPointF(0, kTile), QPointF(kTile, kTile)})
        p.drawEllipse(corner, 2.6, 2.6);
      p.restore();
    }
  }
  return tile;
}

// The emblem: a creature's face in a round badge. Drawn in a 32-unit square.
void drawEmblem(QPainter& p) {
  const QPointF c(16, 16.5);
  QRadialGradient badge(c + QPointF(-4, -5), 18);
  badge.setColorAt(0, QColor(90, 170, 220));
  badge.setColorAt(1, QColor(30, 84, 150));
  p.setPen(QPen(QColor(236, 190, 70), 1.6));
  p.setBrush(badge);
  p.drawEllipse(c, 14.6, 14.6);
  const QColor fur(244, 140, 60), ink(40, 26, 30);
  for (int s : {-1, 1}) {
    QPainterPath ear = hornPath(c + QPointF(s * 6.0, -3.5), c + QPointF(s * 9.5, -12.5), 3.4, -s * 0.8);
    p.setPen(QPen(ink, 1.0));
    p.setBrush(fur);
    p.drawPath(ear);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 214, 170));
    p.drawPath(hornPath(c + QPointF(s * 6.3, -4.5), c + QPointF(s * 8.8, -10.5), 1.5, -s * 0.5));
  }
  QRadialGradient head(c + QPointF(-3, -3), 12);
  head.setColorAt(0, QColor(255, 186, 110));
  head.setColorAt(1, QColor(226, 110, 40));
  p.setPen(QPen(ink, 1.0));
  p.setBrush(head);
  p.drawEllipse(c + QPointF(0, 2), 10, 8.6);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 236, 214));
  p.drawEllipse(c + QPointF(0, 6), 5.2, 3.4);
  for (int s : {-1, 1}) {
    p.setBrush(ink);
    p.drawEllipse(c + QPointF(s * 4.2, 1), 2.6, 3.0);
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(c + QPointF(s * 4.2 - 0.9, 0.0), 1.1, 1.1);
  }
  p.setBrush(ink);
  p.drawEllipse(c + QPointF(0, 4.6), 1.3, 0.9);
}

// The chart icon: a sheet with a banner and a small grid of grade colours,
// laid on whole pixels so that it stays crisp at 16 x 16.
void drawChartEmblem(QPainter& p, int size) {
  const int k = size / 16;
  auto box = [&](int x, int y, int w, int h, QColor c) { p.fillRect(x * k, y * k, w * k, h * k, c); };
  const QColor ink(44, 40, 60);
  box(1, 1, 14, 14, ink);
  box(2, 2, 12, 12, QColor(250, 248, 240));
  box(2, 2, 12, 3, QColor(48, 80, 150));
  box(3, 3, 10, 1, QColor(236, 196, 80));
  const QColor cells[4] = {QColor(40, 150, 60), QColor(50, 100, 190), QColor(226, 140, 20), QColor(206, 40, 40)};
  for (int r = 0; r < 3; ++r)
    for (int col = 0; col < 3; ++col) box(3 + col * 4, 6 + r * 3, 2, 2, cells[(r * 2 + col * 3 + r / 2) % 4]);
}

// Sixteen colours chosen for the two icons; index 0 is the masked-out black.
const std::vector<QRgb>& iconPalette(bool chart) {
  static const std::vector<QRgb> emblem{
      qRgb(0, 0, 0),       qRgb(40, 26, 30),    qRgb(30, 84, 150),   qRgb(52, 120, 186), qRgb(90, 170, 220),
      qRgb(236, 190, 70),  qRgb(176, 132, 40),  qRgb(226, 110, 40),  qRgb(244, 140, 60), qRgb(255, 186, 110),
      qRgb(255, 236, 214), qRgb(255, 255, 255), qRgb(255, 214, 170), qRgb(150, 80, 60),  qRgb(110, 100, 130),
      qRgb(70, 60, 90)};
  static const std::vector<QRgb> sheet{
      qRgb(0, 0, 0),      qRgb(44, 40, 60),    qRgb(250, 248, 240), qRgb(48, 80, 150),  qRgb(236, 196, 80),
      qRgb(40, 150, 60),  qRgb(50, 100, 190),  qRgb(226, 140, 20),  qRgb(206, 40, 40),  qRgb(128, 128, 128),
      qRgb(192, 192, 192), qRgb(255, 255, 255), qRgb(120, 170, 220), qRgb(160, 210, 150), qRgb(240, 190, 120),
      qRgb(230, 150, 150)};
  return chart ? sheet : emblem;
}

IconImage toIcon(const QImage& art, bool chart) {
  PaletteSpec spec;
  spec.size = 16;
  spec.reserved = 0;
  spec.reservedColor = qRgb(0, 0, 0);
  spec.fixed.assign(iconPalette(chart).begin() + 1, iconPalette(chart).end());
  IconImage icon;
  icon.colors = quantize(art, spec);
  icon.opaque.resize(icon.colors.pixels.size());
  for (std::size_t i = 0; i < icon.opaque.size(); ++i) icon.opaque[i] = icon.colors.pixels[i] != 0;
  return icon;
}

QImage render(int size, bool chart) {
  QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, !chart);
  if (chart) {
    drawChartEmblem(p, size);
  } else {
    p.scale(size / 32.0, size / 32.0);
    drawEmblem(p);
  }
  return img.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

QImage backgroundArt(int density) {
  QImage img(kBackgroundWidth * density, kBackgroundHeight * density, QImage::Format_RGB32);
  img.setDevicePixelRatio(density);
  QPainter p(&img);
  const QImage tile = backgroundTile(density);
  for (int y = 0; y < kBackgroundHeight; y += kTile)
    for (int x = 0; x < kBackgroundWidth; x += kTile) p.drawImage(x, y, tile);
  // A faint wash from top to bottom keeps the repeat from looking mechanical.
  QLinearGradient wash(0, 0, 0, kBackgroundHeight);
  wash.setColorAt(0, QColor(255, 255, 250, 40));
  wash.setColorAt(1, QColor(170, 196, 186, 40));
  p.fillRect(0, 0, kBackgroundWidth, kBackgroundHeight, wash);
  p.end();
  img.setDevicePixelRatio(1);
  return img;
}

QImage emblemArt(int size) { return render(size, false); }

IconImage windowIcon(int density) { return toIcon(render(32 * density, false), false); }

std::vector<IconImage> chartIcon(int density) {
  return {toIcon(render(32 * density, true), true), toIcon(render(16 * density, true), true)};
}

IndexedImage figureImage(const QImage& background, int density) {
  QImage art = renderCreature(designFor(kImage1Creature), QSize(kImage1Width, kImage1Height), Backdrop::Transparent,
                              density)
                   .convertToFormat(QImage::Format_ARGB32);
  const QImage under = background
                           .copy(kImage1Left * density, kImage1Top * density, kImage1Width * density,
                                 kImage1Height * density)
                           .convertToFormat(QImage::Format_ARGB32);
  // Edge pixels that stay are pre-blended with what lies beneath them.
  QImage blended(art.size(), QImage::Format_ARGB32);
  for (int y = 0; y < art.height(); ++y)
    for (int x = 0; x < art.width(); ++x) {
      QRgb a = art.pixel(x, y), b = under.pixel(x, y);
      int alpha = qAlpha(a);
      auto ch = [alpha](int fg, int bg) { return (fg * alpha + bg * (255 - alpha) + 127) / 255; };
      blended.setPixel(x, y, qRgba(ch(qRed(a), qRed(b)), ch(qGreen(a), qGreen(b)), ch(qBlue(a), qBlue(b)),
                                   alpha >= 96 ? 255 : 0));
    }
  PaletteSpec spec;
  spec.size = kImage1Colors;
  spec.reserved = kImage1Transparent;
  spec.reservedColor = qRgb(255, 0, 255);
  return quantize(blended, spec);
}

}  // namespace artgen
