#include "toolkit/widgets.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QScrollBar>

#include "toolkit/controls.h"
#include "toolkit/events.h"

namespace toolkit {

namespace {
constexpr const char* kDefaultFamily = "Liberation Sans";
// The layout's fonts are given in points of its 8.25-point default face,
// which this size stands for.
constexpr int kDefaultPixelSize = 10;
constexpr double kDefaultPoints = 8.25;
}  // namespace

QFont defaultFont() {
  QFont font(QString::fromLatin1(kDefaultFamily));
  font.setStyleHint(QFont::SansSerif);
  // Our texts are plain Latin: shaping them adds nothing but time to every
  // caption change.
  font.setStyleStrategy(QFont::PreferNoShaping);
  font.setPixelSize(kDefaultPixelSize);
  return font;
}

QFont fontFor(const std::optional<FontSpec>& spec) {
  QFont font = defaultFont();
  if (!spec) return font;
  // Every face maps to the toolkit's own sans serif, scaled from the
  // default size.
  font.setPixelSize(static_cast<int>(spec->points / kDefaultPoints * kDefaultPixelSize + 0.5));
  font.setWeight(spec->weight >= 700 ? QFont::Bold : QFont::Normal);
  font.setUnderline(spec->underline);
  return font;
}

QColor toQColor(Color color) { return QColor(color.r, color.g, color.b); }

// --- the classic look

namespace {

// Each role as shown enabled (active or not) and greyed.
struct ClassicRole {
  QPalette::ColorRole role;
  QRgb shown;
  QRgb greyed;
};
constexpr ClassicRole kClassicRoles[] = {
    {QPalette::WindowText, 0xff000000, 0xffbebebe},      {QPalette::Button, 0xffefefef, 0xffefefef},
    {QPalette::Light, 0xffffffff, 0xffffffff},           {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
    {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},            {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
    {QPalette::Text, 0xff000000, 0xffbebebe},            {QPalette::BrightText, 0xffffffff, 0xffffffff},
    {QPalette::ButtonText, 0xff000000, 0xffbebebe},      {QPalette::Base, 0xffffffff, 0xffefefef},
    {QPalette::Window, 0xffefefef, 0xffefefef},          {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
    {QPalette::Highlight, 0xff308cc6, 0xff919191},       {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
    {QPalette::Link, 0xff0000ff, 0xff0000ff},            {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
    {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},   {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
    {QPalette::ToolTipText, 0xff000000, 0xff000000},     {QPalette::PlaceholderText, 0x80000000, 0x80000000},
};

QStyle* classicStyle() {
  static QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"));
  return style;
}

}  // namespace

QPalette classicPalette() {
  QPalette palette;
  for (const ClassicRole& r : kClassicRoles) {
    palette.setColor(QPalette::Active, r.role, QColor::fromRgba(r.shown));
    palette.setColor(QPalette::Inactive, r.role, QColor::fromRgba(r.shown));
    palette.setColor(QPalette::Disabled, r.role, QColor::fromRgba(r.greyed));
  }
  return palette;
}

void useClassicLook(QWidget* window) {
  // The drop-down menus are windows of their own, which take no palette
  // from the window they belong to.
  window->setPalette(classicPalette());
  const QList<QWidget*> inside = window->findChildren<QWidget*>();
  for (QWidget* widget : inside) {
    if (widget->isWindow()) widget->setPalette(classicPalette());
  }
  // A desktop's style may draw its own colours whatever the palette says;
  // controls that chose a style of their own keep it.
  if (!window->testAttribute(Qt::WA_SetStyle)) window->setStyle(classicStyle());
  for (QWidget* widget : inside) {
    if (!widget->testAttribute(Qt::WA_SetStyle)) widget->setStyle(classicStyle());
  }
}

void applyColors(QWidget* widget, const ControlSpec& spec) {
  QPalette palette = widget->palette();
  if (spec.backColor) {
    const QColor back = toQColor(*spec.backColor);
    palette.setColor(QPalette::Window, back);
    palette.setColor(QPalette::Base, back);
    palette.setColor(QPalette::Button, back);
    widget->setAutoFillBackground(true);
  }
  if (spec.foreColor) {
    const QColor fore = toQColor(*spec.foreColor);
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
      palette.setColor(group, QPalette::WindowText, fore);
      palette.setColor(group, QPalette::Text, fore);
      palette.setColor(group, QPalette::ButtonText, fore);
    }
  }
  widget->setPalette(palette);
  if (spec.font) widget->setFont(fontFor(spec.font));
}

// --- CheckWidget

namespace {

class CompactStyle final : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    if (metric == PM_CheckBoxLabelSpacing) return 3;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

QStyle* flatScrollBarStyle() {
  static QStyle* style = QStyleFactory::create(QStringLiteral("Windows"));
  return style;
}

QStyle* compactStyle() {
  static QStyle* style = new CompactStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  return style;
}

}  // namespace

CheckWidget::CheckWidget(const QString& caption, QWidget* parent) : QCheckBox(parent) {
  setStyle(compactStyle());
  // Set here rather than by QCheckBox: a caption set while the box is still
  // a plain QCheckBox has Qt make its accessible interface before ours can
  // be chosen for it.
  setText(caption);
}

void CheckWidget::nextCheckState() { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }

CheckWidget::Look CheckWidget::look() const {
  return {checkState(), isEnabled(), hasFocus(), underMouse(), isDown()};
}

void CheckWidget::holdRepaint() { holdRepaint(look()); }

void CheckWidget::holdRepaint(const Look& shown) {
  // Updates someone else turned off stay theirs to turn back on.
  if (held_ || !updatesEnabled()) return;
  held_ = true;
  shown_ = shown;
  setAttribute(Qt::WA_UpdatesDisabled, true);
  // Posted events come before the low-priority repaint request.
  QMetaObject::invokeMethod(this, [this] { releaseRepaint(); }, Qt::QueuedConnection);
}

void CheckWidget::releaseRepaint() {
  held_ = false;
  setAttribute(Qt::WA_UpdatesDisabled, false);
  if (look() != shown_) update();
}

void CheckWidget::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange) {
    // Sent after the change: the box was shown with the other state.
    Look before = look();
    before.enabled = !before.enabled;
    holdRepaint(before);
  }
  QCheckBox::changeEvent(event);
}

// --- LabelWidget

LabelWidget::LabelWidget(QWidget* parent) : QFrame(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void LabelWidget::setShownText(QString text) {
  if (text == text_) return;
  text_ = std::move(text);
  update();
}

void LabelWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (frameShape() == QFrame::Box) {
    // A one-pixel line: four filled edges cost far less than a stroked frame,
    // and every display repaints nine of these labels.
    const QColor line = palette().color(QPalette::WindowText);
    const QRect r = rect();
    painter.fillRect(r.left(), r.top(), r.width(), 1, line);
    painter.fillRect(r.left(), r.bottom(), r.width(), 1, line);
    painter.fillRect(r.left(), r.top(), 1, r.height(), line);
    painter.fillRect(r.right(), r.top(), 1, r.height(), line);
  }
  const QRect area = contentsRect().adjusted(1, 0, -1, 0);
  painter.setClipRect(contentsRect());
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text_);
}

// --- ListWidget

ListWidget::ListWidget(ListBox& owner, QWidget* parent) : QListWidget(parent), owner_(owner) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setSortingEnabled(false);
  // Flat scroll bar: the gradient one is repainted on every move of the
  // selection, and its tall gradient fills are handed to worker threads.
  verticalScrollBar()->setStyle(flatScrollBarStyle());
  // Its buttons, pages and slider cover it: with it opaque, a move of the
  // slider no longer repaints the list and the window background below it.
  verticalScrollBar()->setAttribute(Qt::WA_OpaquePaintEvent);
  // The selection, not the current row: focus alone moves the current row
  // onto the first item without selecting it, and that is no click.
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    if (fromCode_) return;
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.size() == 1) owner_.userSelected(selected.front().row());
  });
}

void ListWidget::selectRow(int row) {
  fromCode_ = true;
  if (row < 0) {
    setCurrentRow(-1);
    clearSelection();
  } else {
    setCurrentRow(row);
  }
  fromCode_ = false;
}

void ListWidget::setItemDescription(int row, const QString& text) {
  if (QListWidgetItem* it = item(row)) it->setData(Qt::AccessibleDescriptionRole, text);
}

void ListWidget::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  // The list view tells a screen reader that its new current item has the
  // focus even when the list has not: a search that selects from code made
  // the reader announce the list while the focus stayed in the search box.
  // Only a list that has the focus says so.
  if (hasFocus()) {
    QListWidget::currentChanged(current, previous);
  } else {
    QAbstractItemView::currentChanged(current, previous);
  }
}

QItemSelectionModel::SelectionFlags ListWidget::selectionCommand(const QModelIndex& index,
                                                                 const QEvent* event) const {
  // One item is always selected once chosen: a ctrl-click must not leave
  // the list without a selection while its index still names an item.
  if (index.isValid()) return QItemSelectionModel::ClearAndSelect;
  return QListWidget::selectionCommand(index, event) & ~QItemSelectionModel::Clear;
}

void ListWidget::focusInEvent(QFocusEvent* event) {
  QListWidget::focusInEvent(event);
  // Focus alone puts the current row on the first item; with nothing
  // selected, leave no current row, so that the first Down selects the
  // first item rather than the second.
  if (selectedItems().isEmpty() && currentIndex().isValid()) {
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  }
  // The list says it has the focus (after this handler returns); then its
  // current item, which a screen reader reads with its description, says
  // it has it too.
  if (QAccessible::isActive() && currentIndex().isValid()) {
    QMetaObject::invokeMethod(
        this,
        [this, row = currentIndex().row()] {
          if (!hasFocus() || currentIndex().row() != row) return;
          QAccessibleEvent focus(this, QAccessible::Focus);
          focus.setChild(row);
          QAccessible::updateAccessibility(&focus);
        },
        Qt::QueuedConnection);
  }
}

// --- PictureWidget

PictureWidget::PictureWidget(PictureBox& owner, QWidget* parent) : QFrame(parent), owner_(owner) {
  setFocusPolicy(Qt::StrongFocus);
  // paintEvent covers every pixel (fill, picture, frame), so the window's
  // background below need not be repainted at each new picture.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureWidget::setImage(const QImage* image) {
  image_ = image;
  update(contentsRect());
}

void PictureWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect inside = contentsRect();
  painter.fillRect(inside, palette().color(QPalette::Window));
  if (image_) {
    painter.setClipRect(inside);
    painter.drawImage(inside.topLeft(), *image_);
  }
  painter.end();
  QFrame::paintEvent(event);
}

void PictureWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pressed_ = true;
  QFrame::mousePressEvent(event);
}

void PictureWidget::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  QFrame::mouseReleaseEvent(event);
  if (click) runEvent(owner_.onClick);
}

// --- text boxes

namespace {

// The character code of a key press: Enter (either key) is 13; a key that
// types nothing has none.
std::int16_t keyAsciiOf(const QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return 13;
  const QString text = event->text();
  if (text.isEmpty()) return 0;
  return static_cast<std::int16_t>(text.at(0).unicode());
}

}  // namespace

bool deliverKeyPress(TextBox& owner, QKeyEvent* event, QWidget* target) {
  const std::int16_t typed = keyAsciiOf(event);
  if (typed == 0 || !owner.onKeyPress) return true;
  std::int16_t keyAscii = typed;
  runEvent([&] { owner.onKeyPress(keyAscii); });
  if (keyAscii == 0) {
    event->accept();
    return false;
  }
  if (keyAscii != typed) {
    // The handler replaced the key: type the new character instead.
    QKeyEvent replaced(QEvent::KeyPress, 0, event->modifiers(), QString(QChar(static_cast<char16_t>(keyAscii))));
    if (auto* edit = qobject_cast<QLineEdit*>(target)) edit->insert(replaced.text());
    if (auto* plain = qobject_cast<QPlainTextEdit*>(target)) plain->insertPlainText(replaced.text());
    return false;
  }
  return true;
}

LineEditWidget::LineEditWidget(TextBox& owner, QWidget* parent) : QLineEdit(parent), owner_(owner) {}

void LineEditWidget::keyPressEvent(QKeyEvent* event) {
  if (deliverKeyPress(owner_, event, this)) QLineEdit::keyPressEvent(event);
}

MultiLineWidget::MultiLineWidget(TextBox& owner, QWidget* parent) : QPlainTextEdit(parent), owner_(owner) {
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  document()->setDocumentMargin(1);
}

void MultiLineWidget::keyPressEvent(QKeyEvent* event) {
  if (deliverKeyPress(owner_, event, this)) QPlainTextEdit::keyPressEvent(event);
}

// --- ImageWidget, ClientArea

ImageWidget::ImageWidget(QPixmap pixmap, QWidget* parent) : QWidget(parent), pixmap_(std::move(pixmap)) {
  setFocusPolicy(Qt::NoFocus);
}

void ImageWidget::paintEvent(QPaintEvent*) {
  if (pixmap_.isNull()) return;
  QPainter painter(this);
  painter.drawPixmap(0, 0, pixmap_);
}

ClientArea::ClientArea(QWidget* parent) : QWidget(parent) {
  // paintEvent fills every dirty pixel itself, so Qt need not fill first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ClientArea::setBackground(QPixmap tile, QSize pictureSize) {
  tile_ = std::move(tile);
  pictureSize_ = tile_.isNull() ? QSize() : pictureSize;
  update();
}

void ClientArea::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect picture(QPoint(0, 0), pictureSize_);
  const QSize step = tile_.deviceIndependentSize().toSize();
  const qreal density = tile_.devicePixelRatio();
  const QColor window = palette().color(QPalette::Window);
  // One rectangle of the dirty region at a time: under a plain clip the
  // picture is a straight copy, where the whole region's clip would draw it
  // span by span, handed out to worker threads.
  for (const QRect& dirty : event->region()) {
    const QRect shown = dirty & picture;
    for (const QRect& rest : QRegion(dirty).subtracted(shown)) {
      painter.setClipRect(rest);
      painter.fillRect(rest, window);
    }
    if (shown.isEmpty()) continue;
    painter.setClipRect(shown);
    // Tile by tile from the window's 0, 0, each a straight copy: with Qt's
    // own tiled drawing the first paint took longer in wall time, not in
    // processor time, as if it waited for worker threads.
    for (int y = shown.top() - shown.top() % step.height(); y <= shown.bottom(); y += step.height()) {
      for (int x = shown.left() - shown.left() % step.width(); x <= shown.right(); x += step.width()) {
        const QRect piece = QRect(QPoint(x, y), step) & shown;
        // The part of the tile is given in its own pixels, which a tile of
        // a higher density has more of to the logical pixel.
        const QRectF from(QRectF(piece.translated(-x, -y)).topLeft() * density,
                          QSizeF(piece.size()) * density);
        painter.drawPixmap(QRectF(piece), tile_, from);
      }
    }
  }
}

}  // namespace toolkit
