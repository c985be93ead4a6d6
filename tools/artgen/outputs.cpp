#include "outputs.h"

#include <QDir>
#include <cstdio>

#include "catalogue/catalogue.h"
#include "pictures.h"

namespace artgen {

namespace {

bool fail(const QString& path) {
  std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path));
  return false;
}

}  // namespace

bool writeAll(const QString& dir) {
  QDir root(dir);
  for (const char* sub : {"Data", "resources", "icons"})
    if (!root.mkpath(sub)) return fail(root.filePath(sub));
  bool ok = true;
  const int count = static_cast<int>(catalogue::Catalogue::entries().size());
  for (int n = 1; n <= count; ++n) {
    QString path = root.filePath(QString::asprintf("Data/%03d.jpg", n));
    if (!writeJpeg(creaturePicture(n), path)) ok = fail(path);
  }
  return ok;
}

}  // namespace artgen
