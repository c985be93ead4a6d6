#include "support/window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QString>
#include <QTest>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <variant>

#include "catalogue/catalogue.h"
#include "support/wave_bytes.h"
#include "toolkit/controls.h"
#include "toolkit/events.h"
#include "toolkit/runtime.h"

namespace windows_test {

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
  *out << ", Label1 \"" << visible(shown.note) << "\", hover \"" << shown.hover << "\", picture " << shown.picture
       << ", Check1 " << shown.check1 << (shown.check1Enabled ? " enabled" : " disabled") << ", Check2 " << shown.check2
       << (shown.check2Enabled ? " enabled" : " disabled") << ", Text1 \"" << shown.text1 << "\", Text2 \""
       << shown.text2 << "\", caption \"" << shown.windowCaption << "\"}";
}

int shownPictureNumber(const QImage* image) {
  if (image == nullptr || image->isNull()) return 0;
  const QColor seen = image->pixelColor(image->width() / 2, image->height() / 2);
  int best = -1;
  int bestDistance = std::numeric_limits<int>::max();
  for (int n = 1; n <= catalogue::Catalogue::kCount; ++n) {
    if (!testing_support::looksLikePicture(*image, n)) continue;
    const QColor want = testing_support::DataFolder::colorOf(n);
    const int distance =
        std::abs(seen.red() - want.red()) + std::abs(seen.green() - want.green()) + std::abs(seen.blue() - want.blue());
    if (distance < bestDistance) {
      best = n;
      bestDistance = distance;
    }
  }
  return best;
}

Shown shownOn(const FRMVelmora& form) {
  Shown shown;
  shown.listIndex = form.List1.listIndex();
  shown.listText = form.List1.text();
  for (std::size_t i = 0; i < kShownLabels.size(); ++i) {
    shown.captions[i] = form.control<toolkit::Label>(kShownLabels[i]).caption();
  }
  shown.note = form.Label1.caption();
  shown.hover = form.PICQuorrel.toolTipText();
  shown.picture = shownPictureNumber(form.PICQuorrel.picture().image());
  shown.check1 = form.Check1.value();
  shown.check2 = form.Check2.value();
  shown.check1Enabled = form.Check1.enabled();
  shown.check2Enabled = form.Check2.enabled();
  shown.text1 = form.Text1.text();
  shown.text2 = form.Text2.text();
  shown.windowCaption = form.window()->windowTitle().toStdString();
  return shown;
}

Shown shownAfterListClick(int number) {
  FRMVelmora reference;
  toolkit::runEvent([&] { reference.List1.setListIndex(static_cast<std::int16_t>(number - 1)); });
  return shownOn(reference);
}

void PrintTo(const MessageSeen& message, std::ostream* out) {
  *out << "{\"" << message.prompt << "\", style " << message.style << ", \"" << message.title << "\"}";
}

std::vector<MessageSeen> messagesSeen(const testing_support::ScriptedDialogHost& host) {
  std::vector<MessageSeen> seen;
  for (const testing_support::DialogCall& call : host.messages()) seen.push_back({call.prompt, call.style, call.title});
  return seen;
}

std::string nameOf(int number) { return std::string(catalogue::Catalogue::entry(number).name); }

void clickItem(FRMVelmora& form, int position) {
  auto* list = qobject_cast<QListWidget*>(form.List1.widget());
  if (list == nullptr || position < 0 || position >= list->count()) {
    throw std::logic_error("no list item " + std::to_string(position));
  }
  QListWidgetItem* item = list->item(position);
  list->scrollToItem(item);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

void chooseMenu(const toolkit::Form& form, const char* name) {
  for (QAction* action : form.window()->findChildren<QAction*>()) {
    if (action->objectName() == QLatin1String(name) && action->menu() == nullptr) {
      action->trigger();
      return;
    }
  }
  throw std::logic_error(std::string("no menu item ") + name);
}

void type(toolkit::TextBox& box, const std::string& text) {
  for (const QChar c : QString::fromStdString(text)) {
    if (c.unicode() < 0x80) {
      QTest::keyClick(box.widget(), c.toLatin1());
    } else {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(box.widget(), &press);
      QApplication::sendEvent(box.widget(), &release);
    }
  }
}

void pressEnter(toolkit::TextBox& box) { QTest::keyClick(box.widget(), Qt::Key_Return); }

std::vector<std::string> deviceCommands(const audio::MMControl& device) {
  std::vector<std::string> commands;
  for (const auto& entry : device.log()) {
    if (entry.property == "Command") commands.push_back(std::get<std::string>(entry.value));
  }
  return commands;
}

std::unique_ptr<testing_support::DataFolder> WindowTest::data_;

void WindowTest::SetUpTestSuite() {
  data_ = std::make_unique<testing_support::DataFolder>();
  // A second of a rising ramp, never silent.
  audio::testing::writeFile(data_->path("Data/Quorreltheme.wav").toStdString(),
                            audio::testing::waveBytes({}, audio::testing::rampSamples(8000)));
}

void WindowTest::TearDownTestSuite() { data_.reset(); }

void WindowTest::SetUp() {
  toolkit::setEndProgramHandler([this] {
    ++programEnds;
    callsWhenEnded = dialogs.calls.size();
    throw toolkit::ProgramEnded{};
  });
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.window()));
}

void WindowTest::TearDown() {
  toolkit::setRandomSource({});
  toolkit::setEndProgramHandler({});
  for (int number : removed_) data_->writePicture(number);
}

QListWidget* WindowTest::listWidget() const { return qobject_cast<QListWidget*>(form.List1.widget()); }

void WindowTest::select(int number) {
  toolkit::runEvent([&] { form.List1.setListIndex(static_cast<std::int16_t>(number - 1)); });
}

void WindowTest::selectQuietly(std::int16_t position) {
  auto handler = std::move(form.List1.onClick);
  form.List1.onClick = nullptr;
  form.List1.setListIndex(position);
  form.List1.onClick = std::move(handler);
}

void WindowTest::removePicture(int number) {
  data_->removePicture(number);
  removed_.push_back(number);
}

}  // namespace windows_test
