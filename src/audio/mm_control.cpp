#include "audio/mm_control.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <thread>
#include <utility>

#include "audio/sdl_library.h"
#include "audio/wave_player.h"
#include "toolkit/on_worker.h"
#include "toolkit/plain_text.h"

namespace audio {

namespace {

struct PropertyInfo {
  std::string_view name;
  int dispatchId;
  bool boolean;  // else text
};

// Property and command names are matched as the platform matches them:
// without regard to letter case.
constexpr std::array<PropertyInfo, 6> kProperties{{
    {"Notify", 24, true},
    {"Wait", 25, true},
    {"Shareable", 26, true},
    {"DeviceType", 21, false},
    {"FileName", 22, false},
    {"Command", 23, false},
}};

}  // namespace

MMControl::MMControl() = default;

MMControl::~MMControl() {
  held_.reset();  // a held open ends with its file, never started
  settle();
  player_.reset();
}

void MMControl::holdOpens() { holding_ = true; }

void MMControl::releaseOpens() const {
  holding_ = false;
  if (held_) startOpen(std::move(held_));
}

void MMControl::settle() const {
  if (held_) releaseOpens();
  if (!opening_.valid()) return;
  try {
    player_ = opening_.get();
  } catch (...) {
    player_.reset();  // out of memory on the worker: not open, silently
  }
}

void MMControl::setProperty(std::string_view name, const PropertyValue& value) noexcept {
  for (std::size_t i = 0; i < kProperties.size(); ++i) {
    if (toolkit::equalIgnoringCase(name, kProperties[i].name)) return set(static_cast<Property>(i), value);
  }
}

void MMControl::setProperty(int dispatchId, const PropertyValue& value) noexcept {
  for (std::size_t i = 0; i < kProperties.size(); ++i) {
    if (dispatchId == kProperties[i].dispatchId) return set(static_cast<Property>(i), value);
  }
}

void MMControl::set(Property property, const PropertyValue& value) noexcept {
  const PropertyInfo& info = kProperties[static_cast<std::size_t>(property)];
  if (std::holds_alternative<bool>(value) != info.boolean) return;
  try {
    if (log_.size() == kLogKept) log_.erase(log_.begin());
    log_.push_back({std::string(info.name), value});
    switch (property) {
      case Property::Notify:
        notify_ = std::get<bool>(value);
        break;
      case Property::Wait:
        wait_ = std::get<bool>(value);
        break;
      case Property::Shareable:
        shareable_ = std::get<bool>(value);
        break;
      case Property::DeviceType:
        deviceType_ = std::get<std::string>(value);
        break;
      case Property::FileName:
        fileName_ = std::get<std::string>(value);
        break;
      case Property::Command:
        run(std::get<std::string>(value));
        break;
    }
  } catch (...) {
    // Out of memory mid-command: the control reports nothing, as always.
  }
}

void MMControl::run(std::string_view command) {
  // Wait and Notify hold for the one command that follows them. Nothing
  // listens for a notice, so Notify only has to be used up.
  const bool wait = std::exchange(wait_, false);
  notify_ = false;
  if (toolkit::equalIgnoringCase(command, "Close")) {
    // A held open is dropped with its file: started only to be closed, it
    // would load SDL and open the device for nothing.
    held_.reset();
    settle();
    player_.reset();
    closed_ = true;
    return;
  }
  settle();

  if (toolkit::equalIgnoringCase(command, "Open")) {
    ++openCount_;
    if (player_) return;
    closed_ = false;
    open();
    return;
  }
  if (!player_) return;
  if (toolkit::equalIgnoringCase(command, "Play")) {
    player_->play();
    while (wait && player_->playing()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  } else if (toolkit::equalIgnoringCase(command, "Stop")) {
    player_->stop();
  } else if (toolkit::equalIgnoringCase(command, "Prev")) {
    player_->rewind();
  }
}

void MMControl::open() {
  // The one device type this control drives; an empty one is told by the file.
  if (!deviceType_.empty() && !toolkit::equalIgnoringCase(deviceType_, "WaveAudio")) return;
  // Shareable only matters to a driver that shares devices; SDL opens its
  // own stream either way.
  // The file is opened here: what becomes of its name afterwards, a
  // removal included, does not change what is played.
  std::optional<OpenWave> file = openWave(toolkit::mapPath(fileName_));
  if (!file) return;
  auto opened = std::make_shared<OpenWave>(std::move(*file));
  if (holding_) {
    held_ = std::move(opened);
    return;
  }
  startOpen(std::move(opened));
}

void MMControl::startOpen(std::shared_ptr<OpenWave> opened) const {
  opening_ = toolkit::startOnWorker([opened] {
    std::unique_ptr<WavePlayer> player = WavePlayer::open(std::move(*opened));
    // SDL keeps data per thread (its error text) that only its own threads
    // free when they end; a worker is not one of them.
    if (const SdlLibrary* sdl = audio::sdl()) sdl->TLSCleanup();
    return player;
  });
}

MMControl::Mode MMControl::mode() const {
  settle();
  if (player_) return player_->playing() ? Mode::Playing : Mode::Stopped;
  return closed_ ? Mode::Closed : Mode::NotOpen;
}

std::size_t MMControl::positionFrames() const {
  settle();
  return player_ ? player_->positionFrames() : 0;
}

std::size_t MMControl::lengthFrames() const {
  settle();
  return player_ ? player_->lengthFrames() : 0;
}

const std::vector<MMControl::LogEntry>& MMControl::log() const { return log_; }

int MMControl::openCount() const { return openCount_; }

}  // namespace audio
