#include "bare_window.h"

#include <QListWidget>
#include <QMenuBar>
#include <QPainter>

void addBareMenus(QMainWindow& window) {
  QMenuBar* bar = window.menuBar();
  bar->addAction("Search");
  QMenu* music = bar->addMenu("Music");
  music->addAction("Play");
  music->addAction("Stop");
  music->addAction("Rewind");
  bar->addAction("Chart");
  bar->addAction("Random");
  bar->addAction("About");
  bar->addAction("Exit");
}

std::unique_ptr<QMainWindow> makeBareWindow() {
  auto window = std::make_unique<QMainWindow>();
  addBareMenus(*window);
  QMenuBar* bar = window->menuBar();
  auto* list = new QListWidget(window.get());
  QStringList items;
  for (int i = 1; i <= 151; ++i) items << QString("Creature %1").arg(i);
  list->addItems(items);
  window->setCentralWidget(list);
  window->resize(527, 474 + bar->sizeHint().height());
  return window;
}

void PixmapWidget::setPixmap(QPixmap pixmap) {
  pixmap_ = std::move(pixmap);
  update();
}

void PixmapWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(1, 1, pixmap_);
}
