#include "bare_window.h"

#include <QListWidget>
#include <QMenuBar>

std::unique_ptr<QMainWindow> makeBareWindow() {
  auto window = std::make_unique<QMainWindow>();
  QMenuBar* bar = window->menuBar();
  bar->addAction("Search");
  QMenu* music = bar->addMenu("Music");
  music->addAction("Play");
  music->addAction("Stop");
  music->addAction("Rewind");
  bar->addAction("Chart");
  bar->addAction("Random");
  bar->addAction("About");
  bar->addAction("Exit");
  auto* list = new QListWidget(window.get());
  QStringList items;
  for (int i = 1; i <= 151; ++i) items << QString("Creature %1").arg(i);
  list->addItems(items);
  window->setCentralWidget(list);
  window->resize(527, 474 + bar->sizeHint().height());
  return window;
}
