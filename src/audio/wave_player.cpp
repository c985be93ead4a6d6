#include "audio/wave_player.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>

#include "audio/sound_convert.h"
#include "toolkit/regular_file.h"

namespace audio {

namespace {

class DeviceLock {
 public:
  // With no device there is no audio thread to lock out.
  DeviceLock(const SdlLibrary& sdl, SDL_AudioDeviceID device) : sdl_(sdl), device_(device) {
    if (device_ != 0) sdl_.LockAudioDevice(device_);
  }
  ~DeviceLock() {
    if (device_ != 0) sdl_.UnlockAudioDevice(device_);
  }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

 private:
  const SdlLibrary& sdl_;
  SDL_AudioDeviceID device_;
};

// The rates sound cards run at. A file may claim any rate, but a device
// opened at 7 Hz waits half a minute between callbacks, and closing it waits
// as long: such a sound is resampled to the nearest of these instead.
constexpr int kLowestDeviceRate = 8000;
constexpr int kHighestDeviceRate = 192000;
// No sound is recorded faster. SDL's resampler multiplies the source rate
// by 512 in an int, which overflows past about 4.19 MHz and sizes its
// buffers from the wrapped value: such a file is refused, not converted.
constexpr int kHighestFileRate = 384000;

// About 30 ms a callback: short enough for Stop to feel immediate, long
// enough not to starve on a busy desktop.
Uint16 bufferFrames(int freq) {
  Uint16 frames = 256;
  while (frames < 4096 && frames * 2 <= freq / 30) frames *= 2;
  return frames;
}

using Ticks = std::chrono::steady_clock::rep;
constexpr Ticks kTicksPerMs = std::chrono::steady_clock::duration(std::chrono::milliseconds(1)).count();
Ticks now() { return std::chrono::steady_clock::now().time_since_epoch().count(); }

// SDL's audio start and stop and its wave hints are not made for several
// threads at once. Recursive: a failed open closes its half-made player.
std::recursive_mutex& sdlAudioMutex() {
  static std::recursive_mutex mutex;
  return mutex;
}

}  // namespace

std::unique_ptr<WavePlayer> WavePlayer::open(const std::string& path) {
  std::optional<OpenWave> file = openWave(path);
  if (!file) return nullptr;
  return open(std::move(*file));
}

std::unique_ptr<WavePlayer> WavePlayer::open(OpenWave file) {
  const std::lock_guard<std::recursive_mutex> serial(sdlAudioMutex());
  const SdlLibrary* sdl = audio::sdl();
  if (sdl == nullptr) return nullptr;
  std::optional<Sound> decoded = readWave(file);
  if (!decoded || decoded->spec.freq > kHighestFileRate) return nullptr;

  std::unique_ptr<WavePlayer> player(new WavePlayer);
  player->sdl_ = sdl;
  // SDL's audio brings up its event loop, which would otherwise take SIGINT
  // and SIGTERM for a quit event nobody reads: the program could not be ended.
  sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // How the desktop's mixer lists us, unless the environment says otherwise.
  sdl->SetHintWithPriority(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Velmora", SDL_HINT_DEFAULT);
  sdl->SetHintWithPriority(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, "Theme music", SDL_HINT_DEFAULT);
  if (sdl->InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  player->audioStarted_ = true;

  // Ask for the file's own format; whatever the device gives, the sound is
  // converted to it once, here, and the callback only copies.
  SDL_AudioSpec desired{};
  desired.freq = std::clamp(decoded->spec.freq, kLowestDeviceRate, kHighestDeviceRate);
  desired.format = decoded->spec.format;
  desired.channels = decoded->spec.channels;
  desired.samples = bufferFrames(desired.freq);
  desired.callback = &WavePlayer::fill;
  desired.userdata = player.get();
  SDL_AudioSpec obtained{};
  player->device_ = sdl->OpenAudioDevice(nullptr, 0, &desired, &obtained, SDL_AUDIO_ALLOW_ANY_CHANGE);
  if (player->device_ == 0) return nullptr;
  player->changedAt_ = now();  // the device answered its open just now
  player->spec_ = obtained;
  player->spec_.callback = &WavePlayer::fill;
  player->spec_.userdata = player.get();

  std::optional<Sound> converted = convertSound(std::move(*decoded), obtained);
  if (!converted) return nullptr;
  decoded.reset();
  {
    DeviceLock lock(*sdl, player->device_);
    player->silence_ = obtained.silence;
    player->frameBytes_ = converted->frameBytes();
    player->lengthBytes_ = converted->bytes.size();
    if (converted->fileOffset) {
      player->file_ = std::move(file.fd);
      player->fileOffset_ = *converted->fileOffset;
    } else {
      player->sound_ = std::move(*converted);
    }
  }
  return player;
}

WavePlayer::~WavePlayer() {
  const std::lock_guard<std::recursive_mutex> serial(sdlAudioMutex());
  // Closing joins the audio thread, so the callback is done with us after it.
  if (device_ != 0) sdl_->CloseAudioDevice(device_);
  if (audioStarted_) sdl_->QuitSubSystem(SDL_INIT_AUDIO);
}

void WavePlayer::play() {
  if (stalled()) lost_ = true;
  if (lost() && !reopen()) return;
  bool start = false;
  {
    DeviceLock lock(*sdl_, device_);
    start = cursor_ < lengthBytes_;
    playing_ = start;
  }
  if (!start) return pause();
  // A device that ran a moment ago was calling back then; one paused for
  // longer may have lost its server meanwhile.
  const bool known = running_ || now() - changedAt_ <= kQuietDevice.count() * kTicksPerMs;
  const std::uint64_t fillsBefore = fills_;
  resume();
  if (known || callsBack(fillsBefore)) return;
  // Gone without SDL noticing: opened again, the sound goes on from the cursor.
  if (reopen()) return resume();
  DeviceLock lock(*sdl_, device_);
  playing_ = false;
}

void WavePlayer::stop() {
  if (stalled()) lost_ = true;
  {
    DeviceLock lock(*sdl_, device_);
    playing_ = false;
  }
  pause();
}

void WavePlayer::rewind() {
  if (stalled()) lost_ = true;
  {
    DeviceLock lock(*sdl_, device_);
    playing_ = false;
    cursor_ = 0;
  }
  pause();
}

void WavePlayer::pause() {
  if (running_) changedAt_ = now();
  running_ = false;
  if (device_ != 0) sdl_->PauseAudioDevice(device_, 1);
}

void WavePlayer::resume() {
  changedAt_ = now();
  running_ = true;
  sdl_->PauseAudioDevice(device_, 0);
}

// SDL disables a device whose server or card went away and never enables it
// again; it reports such a device as stopped, a working one as paused or
// playing.
bool WavePlayer::lost() const {
  return device_ == 0 || lost_ || sdl_->GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED;
}

// A running device calls back every buffer, tens of milliseconds apart.
// SDL's PipeWire driver never reports a server that went away: its device
// just stops calling back, and that is how it is told.
bool WavePlayer::stalled() const {
  return running_ && now() - std::max(lastFill_.load(), changedAt_) > kQuietDevice.count() * kTicksPerMs;
}

// A paused device does not call back, so whether it still plays is known
// only once it runs again.
bool WavePlayer::callsBack(std::uint64_t fillsBefore) const {
  const auto end = std::chrono::steady_clock::now() + kQuietDevice;
  while (fills_ == fillsBefore) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

bool WavePlayer::reopen() {
  const std::lock_guard<std::recursive_mutex> serial(sdlAudioMutex());
  lost_ = false;
  running_ = false;
  // SDL's driver keeps the connection it made when the audio started, dead
  // with its server: only starting the audio again finds a server that is
  // back, or another driver. The device is the program's only one, so the
  // audio restarts with it.
  if (device_ != 0) sdl_->CloseAudioDevice(device_);  // joins its audio thread
  device_ = 0;
  if (audioStarted_) sdl_->QuitSubSystem(SDL_INIT_AUDIO);
  audioStarted_ = false;
  if (sdl_->InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  audioStarted_ = true;
  // Exactly the format of the first open, which the sound was converted to
  // (or, read from the file, checked against): SDL converts if the new
  // device differs. Opened paused, as at the open.
  SDL_AudioSpec desired = spec_;
  device_ = sdl_->OpenAudioDevice(nullptr, 0, &desired, nullptr, 0);
  changedAt_ = now();
  return device_ != 0;
}

bool WavePlayer::playing() const {
  if (stalled()) return false;  // nothing is heard
  DeviceLock lock(*sdl_, device_);
  return playing_;
}

std::size_t WavePlayer::positionFrames() const {
  DeviceLock lock(*sdl_, device_);
  return frameBytes_ == 0 ? 0 : cursor_ / frameBytes_;
}

std::size_t WavePlayer::lengthFrames() const {
  DeviceLock lock(*sdl_, device_);
  return frameBytes_ == 0 ? 0 : lengthBytes_ / frameBytes_;
}

bool WavePlayer::playsFromFile() const { return file_.get() >= 0; }

std::size_t WavePlayer::copySound(Uint8* to, std::size_t count) const {
  if (file_.get() < 0) {
    std::memcpy(to, sound_.bytes.data() + cursor_, count);
    return count;
  }
  // Less than asked for: cut short since it was opened, and that is its end now.
  const ssize_t got = toolkit::readAt(file_.get(), to, count, static_cast<off_t>(fileOffset_ + cursor_));
  const std::size_t done = got < 0 ? 0 : static_cast<std::size_t>(got);
  return done - done % frameBytes_;
}

// Runs on SDL's audio thread with the device lock held.
void SDLCALL WavePlayer::fill(void* self, Uint8* stream, int length) {
  auto& player = *static_cast<WavePlayer*>(self);
  player.lastFill_ = now();
  ++player.fills_;
  const std::size_t wanted = static_cast<std::size_t>(length);
  std::size_t copied = 0;
  // A lost device goes on calling us so that timing holds, but nothing
  // reaches a listener: the loss stops the sound where it was cut off, as
  // Stop would, and the next Play goes on from there.
  if (player.playing_ && player.sdl_->GetAudioDeviceStatus(player.device_) == SDL_AUDIO_STOPPED) {
    player.playing_ = false;
  }
  if (player.playing_) {
    const std::size_t due = std::min(wanted, player.lengthBytes_ - player.cursor_);
    copied = player.copySound(stream, due);
    player.cursor_ += copied;
    // The end stops there; the device keeps writing silence until paused.
    if (copied < due || player.cursor_ == player.lengthBytes_) player.playing_ = false;
  }
  std::memset(stream + copied, player.silence_, wanted - copied);
}

}  // namespace audio
