// About and Exit from the menu bar: their boxes byte for byte, and what
// they leave alone.

#include <QThread>
#include <algorithm>
#include <string>
#include <vector>

#include "support/window_fixture.h"

namespace windows_test {
namespace {

const MessageSeen kAbout{
    "Velmora 1.0 is the pocket guide to all 151 Quorrel of Velmora.  Made for everyone who explores Velmora.  Enjoy!"
    "\rVisit My Quorrel Page Often for updates and new Quorrel Programs:"
    "\rhttps://velmora.example/quorrel/",
    0, "About"};
const MessageSeen kAreYouSure{"Are You Sure You Want To Exit?", 4, "Exit"};
const MessageSeen kThankYou{"Thank you for using Velmora 1.0!", 0, "Velmora"};

// Something to disturb: an entry shown, both quick-search boxes holding
// text, the tune played for a moment and stopped part-way.
class ShellInUse : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    select(23);
    QTest::keyClicks(form.Text1.widget(), "Tend");
    QTest::keyClicks(form.Text2.widget(), "9");
    chooseMenu(form, "MNUPlay");
    QThread::msleep(30);
    chooseMenu(form, "MNUStop");
  }
};

TEST_F(ShellInUse, AboutShowsItsThreeLinesAndChangesNothing) {
  const Shown before = shown();
  const auto* picture = form.PICQuorrel.picture().image();
  const auto commands = deviceCommands(form.MMControl1);
  const auto position = form.MMControl1.positionFrames();

  chooseMenu(form, "MNUAbout");

  ASSERT_EQ(messages(), std::vector<MessageSeen>{kAbout});
  const std::string prompt = messages()[0].prompt;
  EXPECT_EQ(std::count(prompt.begin(), prompt.end(), '\r'), 2);
  EXPECT_EQ(prompt.find('\n'), std::string::npos);
  EXPECT_EQ(shown(), before);
  EXPECT_EQ(form.PICQuorrel.picture().image(), picture) << "the picture was loaded again";
  EXPECT_EQ(deviceCommands(form.MMControl1), commands);
  EXPECT_EQ(form.MMControl1.positionFrames(), position);
  EXPECT_EQ(programEnds, 0);
}

TEST_F(ShellInUse, ExitNoChangesNothing) {
  ASSERT_EQ(form.MMControl1.mode(), audio::MMControl::Mode::Stopped) << "the test tune did not open";
  const Shown before = shown();
  const auto* picture = form.PICQuorrel.picture().image();
  const auto commands = deviceCommands(form.MMControl1);
  const auto position = form.MMControl1.positionFrames();
  dialogs.messageAnswers = {toolkit::answer::kNo};

  chooseMenu(form, "MNUExit");

  EXPECT_EQ(messages(), std::vector<MessageSeen>{kAreYouSure});
  EXPECT_EQ(programEnds, 0);
  EXPECT_EQ(shown(), before);
  EXPECT_EQ(form.PICQuorrel.picture().image(), picture);
  EXPECT_EQ(deviceCommands(form.MMControl1), commands);
  EXPECT_EQ(form.MMControl1.mode(), audio::MMControl::Mode::Stopped);
  EXPECT_EQ(form.MMControl1.positionFrames(), position);
  EXPECT_TRUE(form.isVisible());

  // And the window goes on: the next choice of the menu works as before.
  chooseMenu(form, "MNUPlay");
  EXPECT_EQ(deviceCommands(form.MMControl1).back(), "Play");
}

// Yes: the thank-you box with the application's title, then the end,
// with nothing run after it: the unload handler never closes the device.
TEST_F(ShellInUse, ExitYesThanksThenEndsWithoutUnloading) {
  const auto commands = deviceCommands(form.MMControl1);
  dialogs.messageAnswers = {toolkit::answer::kYes};

  chooseMenu(form, "MNUExit");

  EXPECT_EQ(messages(), (std::vector<MessageSeen>{kAreYouSure, kThankYou}));
  EXPECT_EQ(programEnds, 1);
  EXPECT_EQ(callsWhenEnded, 2u) << "the program must end after the thank-you box, not before";
  EXPECT_EQ(deviceCommands(form.MMControl1), commands);
  const auto all = deviceCommands(form.MMControl1);
  EXPECT_EQ(std::find(all.begin(), all.end(), "Close"), all.end());
  EXPECT_NE(form.MMControl1.mode(), audio::MMControl::Mode::Closed);
}

}  // namespace
}  // namespace windows_test
