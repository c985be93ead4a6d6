#include <string>

#include "windows/frm_velmora.h"

// The theme music: opened once when the window loads, played, stopped and
// rewound from the Music menu, closed when the window unloads. Nothing is
// read back from the device, and its failures stay silent.

void FRMVelmora::Form_Load() {
  MMControl1.setProperty("Notify", false);
  MMControl1.setProperty("Wait", true);
  MMControl1.setProperty("Shareable", false);
  MMControl1.setProperty("DeviceType", std::string("WaveAudio"));
  MMControl1.setProperty("FileName", std::string("Data\\Quorreltheme.wav"));
  MMControl1.setProperty("Command", std::string("Open"));
}

void FRMVelmora::Form_Unload(std::int16_t& /*Cancel*/) { MMControl1.setProperty("Command", std::string("Close")); }

void FRMVelmora::MNUPlay_Click() { MMControl1.setProperty("Command", std::string("Play")); }

void FRMVelmora::MNUStop_Click() { MMControl1.setProperty("Command", std::string("Stop")); }

void FRMVelmora::MNURewind_Click() { MMControl1.setProperty("Command", std::string("Prev")); }
