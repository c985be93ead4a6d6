#include "outputs.h"

#include <QDir>
#include <cstdio>

#include "catalogue/catalogue.h"
#include "chart_picture.h"
#include "containers.h"
#include "layout_images.h"
#include "pictures.h"
#include "theme_music.h"

namespace artgen {

namespace {

bool fail(const QString& path) {
  std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path));
  return false;
}

bool check(bool written, const QString& path) { return written || fail(path); }

}  // namespace

bool writeAll(const QString& dir) {
  QDir root(dir);
  for (const char* sub : {"Data", "resources", "icons"})
    if (!root.mkpath(sub)) return fail(root.filePath(sub));
  bool ok = true;
  const int count = static_cast<int>(catalogue::Catalogue::entries().size());
  // Every picture the program shows is written twice: as published, and at
  // twice the density, the same drawing rendered again at twice the size,
  // named with "@2x" before the extension, for screens of twice the density.
  for (int density : {1, 2}) {
    const QString dense = density == 1 ? QString() : QStringLiteral("@2x");
    auto file = [&](const QString& stem, const char* extension) {
      return root.filePath(stem + dense + QLatin1Char('.') + QLatin1String(extension));
    };
    for (int n = 1; n <= count; ++n) {
      QString path = file(QString::asprintf("Data/%03d", n), "jpg");
      ok = check(writeJpeg(creaturePicture(n, density), path), path) && ok;
    }
    const QImage background = backgroundArt(density);
    PaletteSpec backgroundPalette;
    backgroundPalette.size = kBackgroundColors;
    QString bmp = file("resources/background", "bmp");
    ok = check(writeBmp8(bmp, quantize(background, backgroundPalette)), bmp) && ok;
    QString figure = file("resources/image1", "gif");
    ok = check(writeGif(figure, figureImage(background, density), kImage1Transparent), figure) && ok;
    PaletteSpec chartPalette;
    chartPalette.size = 256;
    QString chart = file("resources/chart", "gif");
    ok = check(writeGif(chart, quantize(chartPicture(density), chartPalette), -1), chart) && ok;
    QString icon = file("resources/velmora", "ico");
    ok = check(writeIco4(icon, {windowIcon(density)}), icon) && ok;
    QString chartIco = file("resources/chart", "ico");
    ok = check(writeIco4(chartIco, chartIcon(density)), chartIco) && ok;
  }
  QString wav = root.filePath("Data/Quorreltheme.wav");
  ok = check(writeWav(wav, themeSamples(), kThemeRate), wav) && ok;
  for (int size : {32, 48, 256}) {
    QString png = root.filePath(QString::asprintf("icons/velmora-%d.png", size));
    ok = check(emblemArt(size).save(png, "png"), png) && ok;
  }
  return ok;
}

}  // namespace artgen
