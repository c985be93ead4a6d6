#pragma once

// The main window with the test pictures, a short theme tune, scripted
// dialogs and an end of the program that only throws, so that a faulty
// Exit cannot end the test program.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QTest>
#include <cstdint>
#include <string>

#include "support/data_folder.h"
#include "support/main_window_probe.h"
#include "support/scripted_dialogs.h"
#include "support/wave_bytes.h"
#include "toolkit/events.h"
#include "toolkit/runtime.h"
#include "windows/frm_velmora.h"

namespace shell {

using testing_support::MessageSeen;
using testing_support::WindowState;

// The theme as a second of a rising ramp, never silent.
inline std::vector<std::uint8_t> shortTune() { return audio::testing::waveBytes({}, audio::testing::rampSamples(8000)); }

// The device commands given so far, in order.
inline std::vector<std::string> deviceCommands(const audio::MMControl& device) {
  std::vector<std::string> commands;
  for (const auto& entry : device.log()) {
    if (entry.property == "Command") commands.push_back(std::get<std::string>(entry.value));
  }
  return commands;
}

class ShellTest : public ::testing::Test {
 protected:
  ShellTest() {
    toolkit::setEndProgramHandler([this] {
      ++programEnds;
      callsWhenEnded = dialogs.calls.size();
      throw toolkit::ProgramEnded{};
    });
    form.show();
  }
  ~ShellTest() override { toolkit::setEndProgramHandler({}); }

  void select(int number) {
    toolkit::runEvent([&] { form.List1.setListIndex(static_cast<std::int16_t>(number - 1)); });
  }
  WindowState state() const { return testing_support::captureState(form); }
  std::vector<MessageSeen> messages() const { return testing_support::messagesSeen(dialogs); }

  struct TuneData {
    TuneData(const testing_support::DataFolder& data) {
      audio::testing::writeFile(data.path("Data/Quorreltheme.wav").toStdString(), shortTune());
    }
  };

  testing_support::DataFolder data;
  TuneData tune{data};
  testing_support::ScriptedDialogHost dialogs;
  int programEnds = 0;
  std::size_t callsWhenEnded = 0;
  FRMVelmora form;
};

}  // namespace shell
