#include "toolkit/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QMenuBar>
#include <QTimer>
#include <algorithm>
#include <future>
#include <stdexcept>
#include <vector>

#include "toolkit/events.h"
#include "toolkit/form_window.h"
#include "toolkit/on_worker.h"
#include "toolkit/picture.h"
#include "toolkit/qt_text.h"
#include "toolkit/tiling.h"
#include "toolkit/widgets.h"

namespace toolkit {

namespace {

Qt::WindowFlags flagsFor(const FormSpec& spec) {
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (spec.minButton) flags |= Qt::WindowMinimizeButtonHint;
  if (spec.maxButton) flags |= Qt::WindowMaximizeButtonHint;
  return flags;
}

// A background picture as the window keeps it: the tile that repeats across
// and down it, and the picture's own size.
struct Background {
  QImage tile;
  QSize size;
};

// Whole periods up to a tenth of the side: a paint copies the tile at most
// about ten times across and down, even where the period is one pixel.
int keptSide(int period, int side) {
  const int wanted = (side + 9) / 10;
  return std::min(side, (wanted + period - 1) / period * period);
}

// Every size an icon file holds, as QIcon would read them from it.
std::vector<QImage> iconImages(const QString& path) {
  std::vector<QImage> images;
  QImageReader reader(path);
  for (QImage image; reader.read(&image); image = QImage()) {
    images.push_back(std::move(image));
    if (!reader.jumpToNextImage()) break;
  }
  return images;
}

// The icon's sizes, and on a screen of a higher density those of its
// rendition at twice the density that are twice one of them, which the icon
// then picks by their pixels.
std::vector<QImage> iconImagesAt(const std::string& path, double density) {
  std::vector<QImage> images = iconImages(toQt(path));
  if (density <= 1) return images;
  const std::size_t normal = images.size();
  for (QImage& image : iconImages(toQt(denseRenditionName(path)))) {
    const bool twice = std::any_of(images.begin(), images.begin() + static_cast<std::ptrdiff_t>(normal),
                                   [&](const QImage& small) { return image.size() == small.size() * 2; });
    image.setDevicePixelRatio(1);
    if (twice) images.push_back(std::move(image));
  }
  return images;
}

// The tile is found in the picture as decoded (an indexed one at a byte a
// pixel) and only the tile converted for the screen.
Background decodeBackground(const std::string& path, double density) {
  QImage picture = layoutImage(path, density);
  if (picture.isNull()) return {};
  const QSize pixels = picture.size();
  const qreal ratio = picture.devicePixelRatio();
  const QSize period = repeatingTile(picture);
  const QSize tile(keptSide(period.width(), pixels.width()), keptSide(period.height(), pixels.height()));
  // The window steps from tile to tile in logical pixels: a tile is kept
  // only when its sides are whole numbers of them.
  const QSizeF logical = QSizeF(tile) / ratio;
  const bool whole = logical.toSize() == logical;
  // The full picture is freed here: the window holds one tile of it.
  if (tile != pixels && whole) picture = picture.copy(QRect(QPoint(0, 0), tile));
  return {picture.convertToFormat(QImage::Format_RGB32), (QSizeF(pixels) / ratio).toSize()};
}

std::unique_ptr<Control> makeControl(const ControlSpec& spec, QWidget* parent) {
  switch (spec.kind) {
    case ControlKind::Label: return std::make_unique<Label>(spec, parent);
    case ControlKind::ListBox: return std::make_unique<ListBox>(spec, parent);
    case ControlKind::PictureBox: return std::make_unique<PictureBox>(spec, parent);
    case ControlKind::CheckBox: return std::make_unique<CheckBox>(spec, parent);
    case ControlKind::TextBox: return std::make_unique<TextBox>(spec, parent);
    case ControlKind::CommandButton: return std::make_unique<CommandButton>(spec, parent);
    case ControlKind::Frame:
    case ControlKind::Image:
    case ControlKind::MultimediaControl: return std::make_unique<StaticControl>(spec, parent);
  }
  throw std::logic_error("unknown control kind");
}

// Our captions carry no access keys: an ampersand is shown as itself.
QString menuText(std::string_view caption) { return toQt(caption).replace(QLatin1Char('&'), QStringLiteral("&&")); }

}  // namespace

// --- FormWindow

FormWindow::FormWindow(Form& form, Qt::WindowFlags flags) : QMainWindow(nullptr, flags), form_(form) {}

void FormWindow::closeEvent(QCloseEvent* event) {
  if (!form_.raiseUnload()) {
    event->ignore();
    return;
  }
  event->accept();
  // The owner may destroy the unloaded form; it defers that past this event.
  if (form_.onUnloaded) form_.onUnloaded();
}

void FormWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange && !form_.spec().maxButton && (windowState() & Qt::WindowMaximized)) {
    // Window managers may maximize on a double click of the title bar.
    QTimer::singleShot(0, this, [this] { setWindowState(windowState() & ~Qt::WindowMaximized); });
  }
}

// --- Form

Form::Form(const FormSpec& spec, std::span<const ControlSpec> controls, std::span<const MenuSpec> menus)
    : spec_(spec), window_(std::make_unique<FormWindow>(*this, flagsFor(spec))) {
  installAccessibility();
  window_->setObjectName(toQt(spec.name));
  window_->setWindowTitle(toQt(spec.caption));
  window_->setFont(defaultFont());
  // The pictures are decoded on workers while the controls are built: each
  // format's plugin loads there too, off the window's way to the screen.
  for (const ControlSpec& control : controls) {
    if (!control.picture.empty()) preloadResourcePicture(control.picture);
  }
  const double density = pictureDensity();
  std::future<std::vector<QImage>> icon;
  if (!spec.icon.empty()) icon = startOnWorker([path = std::string(spec.icon), density] { return iconImagesAt(path, density); });

  // The background is decoded on a worker while the controls are built
  // (the first text box loads the font database meanwhile): decoding it and
  // converting it for the screen took 2.5 ms of the window's start-up.
  std::future<Background> background;
  if (!spec.background.empty()) {
    background = startOnWorker([path = std::string(spec.background), density] { return decodeBackground(path, density); });
  }
  auto* client = new ClientArea(window_.get());
  client->setObjectName(QStringLiteral("client"));
  window_->setCentralWidget(client);

  controls_.reserve(controls.size());
  for (const ControlSpec& control : controls) controls_.push_back(makeControl(control, client));

  if (icon.valid()) {
    QIcon shown;
    for (const QImage& image : icon.get()) shown.addPixmap(QPixmap::fromImage(image));
    window_->setWindowIcon(shown);
  }
  if (background.valid()) {
    Background decoded = background.get();
    client->setBackground(QPixmap::fromImage(std::move(decoded.tile)), decoded.size);
  }

  // Stacking: an earlier control lies above a later one, and the windowless
  // ones (labels, images) lie below every windowed control.
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    if (isWindowless((*it)->spec().kind)) (*it)->widget()->raise();
  }
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    if (!isWindowless((*it)->spec().kind)) (*it)->widget()->raise();
  }

  // A control drawn inside a frame is the frame's to a screen reader, so
  // that entering it names the frame.
  for (auto& frame : controls_) {
    if (frame->spec().kind != ControlKind::Frame) continue;
    const QRect area = frame->widget()->geometry();
    for (auto& control : controls_) {
      if (control == frame || isWindowless(control->spec().kind) || !control->widget()->isVisibleTo(client)) continue;
      if (area.contains(control->widget()->geometry())) holdInFrame(frame->widget(), control->widget());
    }
  }

  // Tab order follows the tab indices.
  for (auto& control : controls_) {
    if (control->spec().tabIndex != kNoTabIndex && control->widget()->focusPolicy() != Qt::NoFocus) {
      tabOrder_.push_back(control.get());
    }
  }
  std::stable_sort(tabOrder_.begin(), tabOrder_.end(),
                   [](const Control* a, const Control* b) { return a->spec().tabIndex < b->spec().tabIndex; });
  for (std::size_t i = 1; i < tabOrder_.size(); ++i) {
    QWidget::setTabOrder(tabOrder_[i - 1]->widget(), tabOrder_[i]->widget());
  }

  // Menus: a top-level item with children opens a drop-down; one without
  // acts as soon as it is chosen on the bar.
  if (!menus.empty()) {
    QMenuBar* bar = window_->menuBar();
    for (const MenuSpec& item : menus) {
      if (!item.parent.empty()) continue;
      auto& top = *menus_.emplace_back(std::make_unique<MenuItem>(item));
      const bool dropDown = std::any_of(menus.begin(), menus.end(), [&](const MenuSpec& m) { return m.parent == item.name; });
      if (!dropDown) {
        QAction* action = bar->addAction(menuText(item.caption));
        action->setObjectName(toQt(item.name));
        QObject::connect(action, &QAction::triggered, window_.get(), [&top] { runEvent(top.onClick); });
        continue;
      }
      QMenu* menu = bar->addMenu(menuText(item.caption));
      menu->setObjectName(toQt(item.name));
      menu->menuAction()->setObjectName(toQt(item.name));
      for (const MenuSpec& child : menus) {
        if (child.parent != item.name) continue;
        auto& sub = *menus_.emplace_back(std::make_unique<MenuItem>(child));
        QAction* action = menu->addAction(menuText(child.caption));
        action->setObjectName(toQt(child.name));
        QObject::connect(action, &QAction::triggered, window_.get(), [&sub] { runEvent(sub.onClick); });
      }
    }
    reachFromKeyboard(bar);
  }

  // The layout was drawn in the classic colours: under a dark scheme the
  // desktop's light text would meet the white the layout sets.
  useClassicLook(window_.get());

  const QSize client_size(pixels(spec.clientWidth), pixels(spec.clientHeight));
  const int bar_height = menus.empty() ? 0 : window_->menuBar()->sizeHint().height();
  const QSize size(client_size.width(), client_size.height() + bar_height);
  if (spec.border == FormBorder::FixedSingle) {
    window_->setFixedSize(size);
  } else {
    window_->resize(size);
  }
}

Form::~Form() = default;

void Form::show() {
  if (!loaded_) {
    loaded_ = true;
    runEvent(onLoad);
  }
  const bool first = !window_->isVisible();
  window_->show();
  window_->raise();
  window_->activateWindow();
  if (first) {
    // The focus starts on the first control in tab order that can take it.
    for (Control* control : tabOrder_) {
      QWidget* w = control->widget();
      if (w->isHidden() || !w->isEnabled()) continue;
      w->setFocus(Qt::OtherFocusReason);
      break;
    }
  }
}

bool Form::isVisible() const { return window_->isVisible(); }

void Form::close() { window_->close(); }

void Form::announce(std::string_view text) { announceAtFocus(window_.get(), toQt(text)); }

void Form::setDetails(std::function<std::vector<std::string>()> details) {
  std::vector<QWidget*> steppers;
  for (auto& control : controls_) {
    const ControlSpec& spec = control->spec();
    const bool editBox = spec.kind == ControlKind::TextBox && !spec.multiLine && !spec.locked;
    if (spec.kind == ControlKind::ListBox || spec.kind == ControlKind::PictureBox || editBox) {
      steppers.push_back(control->widget());
    }
  }
  stepThroughDetails(steppers, [details = std::move(details)] {
    std::vector<QString> texts;
    for (const std::string& text : details()) texts.push_back(toQt(text));
    return texts;
  });
}

QWidget* Form::window() const { return window_.get(); }

QWidget* Form::clientArea() const { return window_->centralWidget(); }

Control& Form::findControl(std::string_view name) const {
  for (auto& control : controls_) {
    if (control->name() == name) return *control;
  }
  throw std::logic_error("no control named " + std::string(name));
}

MenuItem& Form::menu(std::string_view name) const {
  for (auto& item : menus_) {
    if (item->name() == name) return *item;
  }
  throw std::logic_error("no menu item named " + std::string(name));
}

bool Form::raiseUnload() {
  std::int16_t cancel = 0;
  runEvent([&] {
    if (onUnload) onUnload(cancel);
  });
  return cancel == 0;
}

void destroyLater(std::function<void()> destroy) { QTimer::singleShot(0, qApp, std::move(destroy)); }

}  // namespace toolkit
