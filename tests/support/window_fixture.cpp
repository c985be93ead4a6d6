#include "support/window_fixture.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <algorithm>

#include "catalogue/catalogue.h"
#include "toolkit/controls.h"
#include "toolkit/runtime.h"

namespace windows_test {

namespace {

QRgb centreOf(const QImage* image) {
  if (!image || image->isNull()) return 0;
  return image->pixel(image->width() / 2, image->height() / 2);
}

}  // namespace

std::string visible(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\r') {
      out += "\\r";
    } else {
      out += c;
    }
  }
  return out;
}

void PrintTo(const Shown& shown, std::ostream* out) {
  *out << "{index " << shown.listIndex << " \"" << shown.listText << "\"";
  for (std::size_t i = 0; i < kShownLabels.size(); ++i) {
    *out << ", " << kShownLabels[i] << " \"" << visible(shown.captions[i]) << "\"";
  }
  *out << ", hover \"" << shown.hover << "\", picture centre " << std::hex << shown.pictureCentre << std::dec
       << ", Check1 " << shown.check1 << (shown.check1Enabled ? " enabled" : " disabled") << ", Check2 " << shown.check2
       << (shown.check2Enabled ? " enabled" : " disabled") << "}";
}

Shown shownOn(const FRMVelmora& form) {
  Shown shown;
  shown.listIndex = form.List1.listIndex();
  shown.listText = form.List1.text();
  for (std::size_t i = 0; i < kShownLabels.size(); ++i) {
    shown.captions[i] = form.control<toolkit::Label>(kShownLabels[i]).caption();
  }
  shown.hover = form.PICQuorrel.toolTipText();
  shown.pictureCentre = centreOf(form.PICQuorrel.picture().image());
  shown.check1 = form.Check1.value();
  shown.check2 = form.Check2.value();
  shown.check1Enabled = form.Check1.enabled();
  shown.check2Enabled = form.Check2.enabled();
  return shown;
}

Shown expectedShown(int number) {
  const catalogue::CatalogueEntry& entry = catalogue::Catalogue::entry(number);
  const std::string name(entry.name);
  std::string attacks = "Attacks - ";
  for (std::string_view line : entry.attacks) attacks += "\r" + std::string(line);

  Shown shown;
  shown.listIndex = static_cast<std::int16_t>(number - 1);
  shown.listText = name;
  shown.captions = {"# " + std::to_string(number),
                    "Name - " + name,
                    "Kind of Quorrel - " + std::string(entry.kind),
                    "Height - " + std::string(entry.height),
                    "Weight - " + std::string(entry.weight),
                    "Descrption - " + std::string(entry.description),
                    "Type - " + std::string(entry.type),
                    attacks,
                    "Evolution - " + std::string(entry.evolution)};
  shown.hover = name;
  const QImage file(testing_support::DataFolder::pictureName(number));
  shown.pictureCentre = centreOf(&file);
  const catalogue::Edition edition = catalogue::editionOf(number);
  // A box is enabled exactly when it is checked.
  shown.check1Enabled = edition == catalogue::Edition::Both || edition == catalogue::Edition::VeshOnly;
  shown.check2Enabled = edition == catalogue::Edition::Both || edition == catalogue::Edition::KarnOnly;
  shown.check1 = shown.check1Enabled ? 1 : 0;
  shown.check2 = shown.check2Enabled ? 1 : 0;
  return shown;
}

int catalogueCount() { return static_cast<int>(catalogue::Catalogue::entries().size()); }

std::unique_ptr<testing_support::DataFolder> WindowTest::data_;

void WindowTest::SetUpTestSuite() { data_ = std::make_unique<testing_support::DataFolder>(); }

void WindowTest::TearDownTestSuite() { data_.reset(); }

void WindowTest::SetUp() {
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.window()));
}

void WindowTest::TearDown() { toolkit::setRandomSource({}); }

QListWidget* WindowTest::listWidget() const { return qobject_cast<QListWidget*>(form.List1.widget()); }

void WindowTest::clickItem(int position) {
  QListWidget* list = listWidget();
  QListWidgetItem* item = list->item(position);
  ASSERT_NE(item, nullptr) << "no list item " << position;
  list->scrollToItem(item);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

void WindowTest::selectQuietly(std::int16_t position) {
  auto handler = std::move(form.List1.onClick);
  form.List1.onClick = nullptr;
  form.List1.setListIndex(position);
  form.List1.onClick = std::move(handler);
}

}  // namespace windows_test
