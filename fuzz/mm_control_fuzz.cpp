// Opening the theme device on arbitrary bytes, then the Music menu's
// commands: the device either opens or stays silent, and never fails
// loudly, whatever the file holds.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "audio/mm_control.h"

namespace {

std::string themePath;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string pattern = (std::filesystem::temp_directory_path() / "velmora-fuzz-XXXXXX").string();
  if (!mkdtemp(pattern.data())) std::abort();
  themePath = pattern + "/Quorreltheme.wav";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    std::ofstream out(themePath, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) std::abort();
  }
  audio::MMControl device;
  device.setProperty("Notify", false);
  device.setProperty("Wait", true);
  device.setProperty("Shareable", false);
  device.setProperty("DeviceType", std::string("WaveAudio"));
  device.setProperty("FileName", themePath);
  device.setProperty("Command", std::string("Open"));

  using Mode = audio::MMControl::Mode;
  const Mode opened = device.mode();
  if (opened != Mode::Stopped && opened != Mode::NotOpen) {
    std::fprintf(stderr, "the open left the device in mode %d\n", static_cast<int>(opened));
    std::abort();
  }
  for (const char* command : {"Play", "Stop", "Play", "Prev", "Play"}) {
    device.setProperty("Command", std::string(command));
    if (device.positionFrames() > device.lengthFrames()) {
      std::fprintf(stderr, "the cursor passed the end after %s\n", command);
      std::abort();
    }
  }
  device.setProperty("Command", std::string("Close"));
  if (device.mode() != Mode::Closed) std::abort();
  return 0;
}
