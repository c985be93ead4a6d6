// The one dispatcher of user events: an error its handler does not catch
// ends the handler at that step and goes to the default error report, a
// modal box naming the error, and the program keeps running.

#include "toolkit/events.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <array>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "support/data_folder.h"
#include "support/scripted_dialogs.h"
#include "toolkit/error.h"
#include "toolkit/form.h"
#include "toolkit/picture.h"
#include "widget_probe.h"

namespace {

using toolkit::ControlKind;
using toolkit::ControlSpec;
using toolkit_tests::ModalDriver;

const std::array<std::string_view, 3> kItems{"Embergeist", "Tidewhelp", "Mr. Rime"};
const toolkit::FormSpec kForm{.name = "FRMEvents", .caption = "Events", .clientWidth = 6000, .clientHeight = 4500};
const std::array kControls{
    ControlSpec{.name = "PICQuorrel",
                .kind = ControlKind::PictureBox,
                .caption = "",
                .left = 3000,
                .top = 150,
                .width = 2775,
                .height = 3135,
                .tabIndex = 0,
                .backColor = toolkit::kWhite},
    ControlSpec{.name = "List1",
                .kind = ControlKind::ListBox,
                .caption = "",
                .left = 150,
                .top = 150,
                .width = 1800,
                .height = 2010,
                .tabIndex = 1,
                .items = kItems},
};

bool contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

class EventsTest : public ::testing::Test {
 protected:
  EventsTest()
      : form(kForm, kControls, {}),
        picture(form.control<toolkit::PictureBox>("PICQuorrel")),
        list(form.control<toolkit::ListBox>("List1")) {
    data.writePicture(1);
    data.writePicture(3);  // and none for entry 2
    form.onUnload = [this](std::int16_t&) { ++unloads; };
    // Shows the picture of the entry whose number is the index plus one.
    list.onClick = [this] {
      steps.push_back("load " + list.text());
      picture.setPicture(toolkit::loadPicture("Data\\00" + std::to_string(list.listIndex() + 1) + ".jpg"));
      steps.push_back("shown " + list.text());
    };
    EXPECT_TRUE(toolkit_tests::showActive(form));
  }

  void clickPicture() { QTest::mouseClick(picture.widget(), Qt::LeftButton, {}, picture.widget()->rect().center()); }

  testing_support::DataFolder data{false};
  toolkit::Form form;
  toolkit::PictureBox& picture;
  toolkit::ListBox& list;
  std::vector<std::string> steps;
  int unloads = 0;
};

TEST_F(EventsTest, AMissingPictureIsReportedAndTheWindowKeepsWorking) {
  testing_support::ScriptedDialogHost dialogs;
  // The user selects the entry whose picture is missing, with the keyboard.
  list.setListIndex(0);
  steps.clear();
  list.setFocus();
  QTest::keyClick(list.widget(), Qt::Key_Down);

  EXPECT_EQ(steps, std::vector<std::string>{"load Tidewhelp"}) << "the handler ended at the failing step";
  ASSERT_EQ(dialogs.messages().size(), 1u);
  const testing_support::DialogCall report = dialogs.messages().front();
  EXPECT_TRUE(contains(report.prompt, "53")) << report.prompt;
  EXPECT_TRUE(contains(report.prompt, "Data\\002.jpg")) << report.prompt;
  EXPECT_EQ(report.title, "Velmora");

  // And the program goes on: the window stays, the next selection shows.
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(unloads, 0);
  QTest::keyClick(list.widget(), Qt::Key_Down);
  EXPECT_EQ(steps.back(), "shown Mr. Rime");
  ASSERT_NE(picture.picture().image(), nullptr);
  EXPECT_TRUE(testing_support::looksLikePicture(*picture.picture().image(), 3));
  EXPECT_EQ(dialogs.messages().size(), 1u);
}

TEST_F(EventsTest, ANestedClickThatFailsEndsTheOuterHandlerAndIsReportedOnce) {
  testing_support::ScriptedDialogHost dialogs;
  std::vector<std::string> outer;
  picture.onClick = [&] {
    outer.push_back("select");
    list.setListIndex(1);  // its click fails on the missing picture
    outer.push_back("after the selection");
  };
  clickPicture();
  EXPECT_EQ(outer, std::vector<std::string>{"select"});
  EXPECT_EQ(list.listIndex(), 1) << "what ran before the failure stays";
  EXPECT_EQ(dialogs.messages().size(), 1u);
}

TEST_F(EventsTest, WhateverAHandlerThrowsIsReportedNeverLetThrough) {
  struct Case {
    const char* name;
    std::function<void()> handler;
    std::vector<std::string_view> named;  // what the report must say
  };
  const Case cases[] = {
      {"a toolkit error",
       [] { throw toolkit::Error(481, "Invalid picture: Data\\003.jpg"); },
       {"481", "Invalid picture: Data\\003.jpg"}},
      {"out of memory", [] { throw std::bad_alloc(); }, {"7"}},
      {"a standard exception", [] { throw std::out_of_range("index 151"); }, {"index 151"}},
      {"anything else", [] { throw 42; }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::ScriptedDialogHost dialogs;
    picture.onClick = c.handler;
    clickPicture();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    for (std::string_view part : c.named) EXPECT_TRUE(contains(dialogs.messages().front().prompt, part));
  }
}

TEST_F(EventsTest, AReportThatFailsItselfStillLeavesTheProgramRunning) {
  testing_support::ScriptedDialogHost dialogs;
  dialogs.onCall = [](const testing_support::DialogCall&) { throw std::runtime_error("no box today"); };
  picture.onClick = [] { throw toolkit::Error(53, "File not found: Data\\001.jpg"); };
  clickPicture();  // would end the program if anything left the dispatcher
  EXPECT_EQ(dialogs.calls.size(), 1u);
  EXPECT_TRUE(form.isVisible());
}

TEST_F(EventsTest, TheRealReportIsAModalBoxAndTheEventLoopRunsOnAfterIt) {
  // Inside the program's own event loop: a user's click fails, the real box
  // names the error and is closed, then the loop carries on until told.
  QString shown;
  bool wasModal = false;
  ModalDriver driver([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box) return;
    shown = box->text();
    wasModal = box->isModal();
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
  });
  bool stillShown = false;
  std::vector<std::string> later;
  list.setListIndex(0);
  QTimer::singleShot(0, [&] {
    list.setFocus();
    QTest::keyClick(list.widget(), Qt::Key_Down);  // entry 2: missing picture, the box
    QTimer::singleShot(50, [&] {
      stillShown = form.isVisible();
      steps.clear();
      QTest::keyClick(list.widget(), Qt::Key_Down);  // entry 3: fine
      later = steps;
      QCoreApplication::exit(42);
    });
  });
  QTimer guard;  // dies with the test, unlike a single shot
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  guard.start(10000);
  QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
  const int code = QApplication::exec();

  EXPECT_EQ(code, 42) << "the loop ended only when the test said so";
  ASSERT_TRUE(driver.acted());
  EXPECT_TRUE(wasModal);
  EXPECT_TRUE(shown.contains("53")) << shown.toStdString();
  EXPECT_TRUE(shown.contains("Data\\002.jpg")) << shown.toStdString();
  EXPECT_TRUE(stillShown);
  EXPECT_EQ(later, (std::vector<std::string>{"load Mr. Rime", "shown Mr. Rime"}));
  EXPECT_EQ(unloads, 0);
}

}  // namespace
