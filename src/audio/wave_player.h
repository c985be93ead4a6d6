#pragma once

// One decoded sound on one open SDL output device, with a play cursor that
// SDL's audio thread advances. A sound that the device plays as the file
// holds it is read from the file as it plays, not kept in memory: the
// theme is megabytes that most sessions never play.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>

#include "audio/sdl_library.h"
#include "audio/wave_file.h"

namespace audio {

class WavePlayer {
 public:
  // Decodes the file, starts SDL's audio and opens a paused output device;
  // nothing on any failure, SDL's library missing included.
  static std::unique_ptr<WavePlayer> open(const std::string& path);
  // The same for a file already opened. Opens may run on any thread, one
  // at a time with every other open and close.
  static std::unique_ptr<WavePlayer> open(OpenWave file);
  ~WavePlayer();  // closes the device and releases SDL's audio
  WavePlayer(const WavePlayer&) = delete;
  WavePlayer& operator=(const WavePlayer&) = delete;

  // From the cursor; at the end it stays stopped. A device that was lost
  // (its sound server went away, its card was unplugged), whether SDL said
  // so or it just stopped calling back, is opened again first; while none
  // answers, Play does nothing.
  void play();
  void stop();    // keeps the cursor
  void rewind();  // cursor to the start, stopped

  bool playing() const;
  std::size_t positionFrames() const;
  std::size_t lengthFrames() const;
  bool playsFromFile() const;

 private:
  WavePlayer() = default;
  static void SDLCALL fill(void* self, Uint8* stream, int length);
  bool lost() const;
  // Running, but no callback for longer than any buffer takes.
  bool stalled() const;
  // Whether the callback ran since it had run fillsBefore times, waiting
  // up to kQuietDevice.
  bool callsBack(std::uint64_t fillsBefore) const;
  // Restarts SDL's audio and opens the device as it was; false while no
  // driver or device answers.
  bool reopen();
  void pause();
  void resume();

  // Far longer than a callback takes to come, short enough for a click.
  static constexpr std::chrono::milliseconds kQuietDevice{250};
  // Up to `count` bytes of sound from the cursor on, whole frames only; fewer
  // when the file has lost them since it was opened.
  std::size_t copySound(Uint8* to, std::size_t count) const;

  const SdlLibrary* sdl_ = nullptr;
  bool audioStarted_ = false;
  SDL_AudioDeviceID device_ = 0;  // 0 after a reopen that failed
  SDL_AudioSpec spec_{};          // as obtained at the open, callback and all
  Uint8 silence_ = 0;
  std::size_t frameBytes_ = 0;
  Sound sound_;  // in the device's format; empty when read from the file
  FileDescriptor file_;       // set when read from the file
  std::uint64_t fileOffset_ = 0;  // where the sound's bytes begin in it
  std::size_t lengthBytes_ = 0;
  // Shared with the audio thread; guarded by the device lock.
  std::size_t cursor_ = 0;  // bytes
  bool playing_ = false;
  // Whether the device runs (not paused), since when it runs, is paused or
  // was opened (steady clock ticks), and when and how many times the
  // callback last ran: a device that stopped calling back is lost.
  bool running_ = false;
  std::chrono::steady_clock::rep changedAt_ = 0;
  std::atomic<std::chrono::steady_clock::rep> lastFill_ = 0;
  std::atomic<std::uint64_t> fills_ = 0;
  bool lost_ = false;  // until opened again
};

}  // namespace audio
