#include "bare_entry.h"

#include <QFrame>
#include <QImage>
#include <string>
#include <string_view>

#include "catalogue/catalogue.h"
#include "toolkit/layout.h"
#include "toolkit/qt_text.h"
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

QString text(std::string_view prefix, std::string_view value) { return toolkit::toQt(prefix) + toolkit::toQt(value); }

enum Caption { kName, kKind, kHeight, kWeight, kDescription, kType, kAttacks, kEvolution, kNumber };
constexpr std::array<std::string_view, 9> kLabelNames{"LBLName", "LBLKind",    "LBLHt",  "LBLwt", "LBLQuorrel",
                                                      "LBLType", "LBLAttacks", "LBLEvo", "LBLNum"};

}  // namespace

BareEntryWindow::BareEntryWindow() {
  setWindowTitle("Bare Entry");
  setFont(toolkit::defaultFont());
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
  connect(list_, &QListWidget::currentRowChanged, this, &BareEntryWindow::showEntry);
}

void BareEntryWindow::showEntry(int row) {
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
