// A window kept open for a long session: what it keeps does not grow with
// the number of clicks (found by velmora-soak: the music device logged
// every command for as long as the window lived).

#include <gtest/gtest.h>

#include <string>

#include "support/window_fixture.h"

namespace windows_test {
namespace {

using LongSession = WindowTest;

TEST_F(LongSession, MusicCommandsDoNotPileUpInTheDevice) {
  const char* const items[] = {"MNUPlay", "MNUStop", "MNURewind"};
  constexpr int kCommands = 5000;
  for (int i = 0; i < kCommands; ++i) chooseMenu(form, items[i % 3]);

  const auto& log = form.MMControl1.log();
  EXPECT_LT(log.size(), 1000u) << "the device keeps every command it was given";
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back().property, "Command");
  EXPECT_EQ(log.back().value, audio::PropertyValue(std::string("Stop")));  // the last of them, number 4999
  EXPECT_TRUE(dialogs.calls.empty());
}

}  // namespace
}  // namespace windows_test
