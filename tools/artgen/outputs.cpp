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
  for (int n = 1; n <= count; ++n) {
    QString path = root.filePath(QString::asprintf("Data/%03d.jpg", n));
    ok = check(writeJpeg(creaturePicture(n), path), path) && ok;
  }
  QString wav = root.filePath("Data/Quorreltheme.wav");
  ok = check(writeWav(wav, themeSamples(), kThemeRate), wav) && ok;

  const QImage background = backgroundArt();
  PaletteSpec backgroundPalette;
  backgroundPalette.size = kBackgroundColors;
  QString bmp = root.filePath("resources/background.bmp");
  ok = check(writeBmp8(bmp, quantize(background, backgroundPalette)), bmp) && ok;
  QString figure = root.filePath("resources/image1.gif");
  ok = check(writeGif(figure, figureImage(background), kImage1Transparent), figure) && ok;
  PaletteSpec chartPalette;
  chartPalette.size = 256;
  QString chart = root.filePath("resources/chart.gif");
  ok = check(writeGif(chart, quantize(chartPicture(), chartPalette), -1), chart) && ok;
  QString icon = root.filePath("resources/velmora.ico");
  ok = check(writeIco4(icon, {windowIcon()}), icon) && ok;
  QString chartIco = root.filePath("resources/chart.ico");
  ok = check(writeIco4(chartIco, chartIcon()), chartIco) && ok;
  for (int size : {32, 48, 256}) {
    QString png = root.filePath(QString::asprintf("icons/velmora-%d.png", size));
    ok = check(emblemArt(size).save(png, "png"), png) && ok;
  }
  return ok;
}

}  // namespace artgen
