#pragma once

#include <QMainWindow>
#include <QPixmap>
#include <QWidget>
#include <memory>

// The floor window: a QMainWindow with a nine-item menu bar and one list of
// 151 items, nothing else.
std::unique_ptr<QMainWindow> makeBareWindow();

// The menus alone, as the floor window has them.
void addBareMenus(QMainWindow& window);

// A widget that draws one pixmap at (1, 1): the floor of the picture box.
class PixmapWidget final : public QWidget {
 public:
  using QWidget::QWidget;
  void setPixmap(QPixmap pixmap);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QPixmap pixmap_;
};
