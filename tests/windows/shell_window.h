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
#include "toolkit/events.h"
#include "toolkit/runtime.h"
#include "windows/frm_velmora.h"

namespace shell {

using testing_support::MessageSeen;
using testing_support::WindowState;

// A mono 16-bit PCM wave of a rising ramp, never silent.
inline QByteArray shortTune(std::uint32_t frames = 8000, std::uint32_t rate = 8000) {
  QByteArray out;
  auto put = [&out](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.append(static_cast<char>((value >> (8 * i)) & 0xff));
  };
  const std::uint32_t dataBytes = frames * 2;
  out.append("RIFF");
  put(36 + dataBytes, 4);
  out.append("WAVEfmt ");
  put(16, 4);
  put(1, 2);  // PCM
  put(1, 2);  // mono
  put(rate, 4);
  put(rate * 2, 4);  // bytes per second
  put(2, 2);         // block
  put(16, 2);        // bits
  out.append("data");
  put(dataBytes, 4);
  for (std::uint32_t i = 0; i < frames; ++i) put((i * 37) & 0x7fff, 2);
  return out;
}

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
    TuneData(const testing_support::DataFolder& data) { data.writeFile("Data/Quorreltheme.wav", shortTune()); }
  };

  testing_support::DataFolder data;
  TuneData tune{data};
  testing_support::ScriptedDialogHost dialogs;
  int programEnds = 0;
  std::size_t callsWhenEnded = 0;
  FRMVelmora form;
};

}  // namespace shell
