#pragma once

// The multimedia control: a wave-audio device driven only by setting its
// properties, the command being one more property. It never reports a
// failure: a device that could not open stays not open and ignores the rest.

#include <cstddef>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace audio {

class WavePlayer;
struct OpenWave;

using PropertyValue = std::variant<bool, std::string>;

class MMControl {
 public:
  MMControl();
  ~MMControl();  // as "Close"
  MMControl(const MMControl&) = delete;
  MMControl& operator=(const MMControl&) = delete;

  // "Notify", "Wait", "Shareable" (Boolean), "DeviceType", "FileName",
  // "Command" (text), or their dispatch ids 24, 25, 26, 21, 22, 23. An unknown
  // property or a value of the wrong type is ignored.
  void setProperty(std::string_view name, const PropertyValue& value) noexcept;
  void setProperty(int dispatchId, const PropertyValue& value) noexcept;

  // Holds the work of the opens that follow (reading, decoding, loading SDL
  // and starting the output) until releaseOpens(), so that a window can
  // have its first paint to itself. Any command or query releases them as
  // well and waits for them: none can tell a held open from another.
  void holdOpens();
  void releaseOpens() const;

  // For tests; the program reads nothing back.
  enum class Mode { NotOpen, Stopped, Playing, Closed };
  Mode mode() const;
  std::size_t positionFrames() const;
  std::size_t lengthFrames() const;
  struct LogEntry {
    std::string property;
    PropertyValue value;
  };
  // The accepted settings in order, the latest kLogKept of them: the device
  // lives as long as the window, and a log of every click would only grow.
  static constexpr std::size_t kLogKept = 256;
  const std::vector<LogEntry>& log() const;
  int openCount() const;  // "Open" commands given

 private:
  enum class Property { Notify, Wait, Shareable, DeviceType, FileName, Command };

  void set(Property property, const PropertyValue& value) noexcept;
  void run(std::string_view command);
  void open();
  // Starts a held open, then waits for an open still running on its worker.
  void settle() const;
  // Reads, decodes and starts the output on a worker.
  void startOpen(std::shared_ptr<OpenWave> file) const;

  bool notify_ = false;
  bool wait_ = false;
  bool shareable_ = false;
  std::string deviceType_;
  std::string fileName_;
  bool closed_ = false;
  int openCount_ = 0;
  std::vector<LogEntry> log_;
  // The open reads, decodes and starts the output on a worker, so that the
  // window goes on being built; every command and query waits for it
  // first, so none can tell it from an open that had finished at once.
  mutable std::future<std::unique_ptr<WavePlayer>> opening_;
  mutable bool holding_ = false;
  mutable std::shared_ptr<OpenWave> held_;  // an open's file, while held
  mutable std::unique_ptr<WavePlayer> player_;  // set while open
};

}  // namespace audio
