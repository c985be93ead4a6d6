// velmora_bare_entry: the floor of showing an entry through the real
// window. Plain Qt doing the same visible work as the main window: the same
// menu bar and client size, the list of the 151 names where List1 is, and
// for the chosen row the same JPEG decoded and drawn in a box of the
// picture box's size and the same nine captions set in plain labels of the
// same size and font.

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <array>
#include <string>
#include <string_view>

#include "bare_window.h"
#include "catalogue/catalogue.h"
#include "toolkit/layout.h"
#include "toolkit/widgets.h"
#include "windows/frm_velmora_layout.h"

namespace {

const toolkit::ControlSpec& control(std::string_view name) {
  for (const toolkit::ControlSpec& spec : windows::velmoraControls()) {
    if (spec.name == name) return spec;
  }
  qFatal("no control %s in the layout", std::string(name).c_str());
}

QRect pixelRect(const toolkit::ControlSpec& spec) {
  return {toolkit::pixels(spec.left), toolkit::pixels(spec.top), toolkit::pixels(spec.width),
          toolkit::pixels(spec.height)};
}

QString text(std::string_view prefix, std::string_view value) {
  return QString::fromUtf8(prefix.data(), static_cast<int>(prefix.size())) +
         QString::fromUtf8(value.data(), static_cast<int>(value.size()));
}

enum Caption { kName, kKind, kHeight, kWeight, kDescription, kType, kAttacks, kEvolution, kNumber, kCaptions };
constexpr std::array<std::string_view, kCaptions> kLabelNames{"LBLName", "LBLKind",   "LBLHt",     "LBLwt", "LBLQuorrel",
                                                              "LBLType", "LBLAttacks", "LBLEvo", "LBLNum"};

class EntryWindow final : public QMainWindow {
 public:
  EntryWindow() {
    setWindowTitle("Bare Entry");
    addBareMenus(*this);
    auto* client = new QWidget(this);
    client->setFixedSize(toolkit::pixels(windows::velmoraForm().clientWidth),
                         toolkit::pixels(windows::velmoraForm().clientHeight));
    QPalette white = client->palette();
    white.setColor(QPalette::Window, Qt::white);
    list_ = new QListWidget(client);
    list_->setGeometry(pixelRect(control("List1")));
    for (const catalogue::CatalogueEntry& entry : catalogue::Catalogue::entries()) {
      list_->addItem(text("", entry.name));
    }
    picture_ = new PixmapWidget(client);
    picture_->setGeometry(pixelRect(control("PICQuorrel")));
    picture_->setAutoFillBackground(true);
    picture_->setPalette(white);
    for (int i = 0; i < kCaptions; ++i) {
      const toolkit::ControlSpec& spec = control(kLabelNames[i]);
      auto* label = new QLabel(client);
      label->setGeometry(pixelRect(spec));
      label->setFont(toolkit::fontFor(spec.font));
      label->setTextFormat(Qt::PlainText);
      label->setWordWrap(true);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      label->setFrameShape(QFrame::Box);
      label->setAutoFillBackground(true);
      label->setPalette(white);
      labels_[i] = label;
    }
    setCentralWidget(client);
    connect(list_, &QListWidget::currentRowChanged, this, &EntryWindow::showEntry);
  }

 private:
  void showEntry(int row) {
    const catalogue::CatalogueEntry& entry = catalogue::Catalogue::entry(row + 1);
    // Through QImage: QPixmap's own loader would answer from QPixmapCache.
    picture_->setPixmap(QPixmap::fromImage(QImage(QString("Data/%1.jpg").arg(row + 1, 3, 10, QChar('0')))));
    labels_[kName]->setText(text("Name - ", entry.name));
    labels_[kKind]->setText(text("Kind of Quorrel - ", entry.kind));
    labels_[kHeight]->setText(text("Height - ", entry.height));
    labels_[kWeight]->setText(text("Weight - ", entry.weight));
    labels_[kDescription]->setText(text("Descrption - ", entry.description));
    labels_[kType]->setText(text("Type - ", entry.type));
    QString attacks = "Attacks - ";
    for (std::string_view line : entry.attacks) attacks += '\n' + text("", line);
    labels_[kAttacks]->setText(attacks);
    labels_[kEvolution]->setText(text("Evolution - ", entry.evolution));
    labels_[kNumber]->setText(QString("#%1").arg(row + 1));
  }

  QListWidget* list_;
  PixmapWidget* picture_;
  std::array<QLabel*, kCaptions> labels_{};
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The main window's face throughout: its list and menu bar use it too.
  QApplication::setFont(toolkit::defaultFont());
  EntryWindow window;
  window.show();
  return app.exec();
}
