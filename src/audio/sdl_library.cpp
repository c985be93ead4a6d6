#include "audio/sdl_library.h"

#include <dlfcn.h>

#include <list>
#include <mutex>
#include <optional>

namespace audio {

namespace {

constexpr const char* kAlsaLibrary = "libasound.so.2";

template <class Function>
bool find(void* library, const char* name, Function& entry) {
  entry = reinterpret_cast<Function>(dlsym(library, name));
  return entry != nullptr;
}

std::optional<SdlLibrary> load(const std::string& name) {
  // Never closed: SDL's own threads may still be ending when we are.
  void* library = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return std::nullopt;
  SdlLibrary api{};
  // Each entry point by the name SDL exports it under.
#define VELMORA_SDL_ENTRY(name) find(library, "SDL_" #name, api.name)
  const bool complete =
      VELMORA_SDL_ENTRY(SetHint) &&
      VELMORA_SDL_ENTRY(SetHintWithPriority) &&
      VELMORA_SDL_ENTRY(InitSubSystem) &&
      VELMORA_SDL_ENTRY(QuitSubSystem) &&
      VELMORA_SDL_ENTRY(TLSCleanup) &&
      VELMORA_SDL_ENTRY(OpenAudioDevice) &&
      VELMORA_SDL_ENTRY(CloseAudioDevice) &&
      VELMORA_SDL_ENTRY(PauseAudioDevice) &&
      VELMORA_SDL_ENTRY(GetAudioDeviceStatus) &&
      VELMORA_SDL_ENTRY(LockAudioDevice) &&
      VELMORA_SDL_ENTRY(UnlockAudioDevice) &&
      VELMORA_SDL_ENTRY(RWFromConstMem) &&
      VELMORA_SDL_ENTRY(RWclose) &&
      VELMORA_SDL_ENTRY(LoadWAV_RW) &&
      VELMORA_SDL_ENTRY(FreeWAV) &&
      VELMORA_SDL_ENTRY(NewAudioStream) &&
      VELMORA_SDL_ENTRY(AudioStreamPut) &&
      VELMORA_SDL_ENTRY(AudioStreamGet) &&
      VELMORA_SDL_ENTRY(AudioStreamAvailable) &&
      VELMORA_SDL_ENTRY(AudioStreamFlush) &&
      VELMORA_SDL_ENTRY(FreeAudioStream);
#undef VELMORA_SDL_ENTRY
  if (!complete) return std::nullopt;
  return api;
}

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// ALSA prints its errors on stderr, eight lines of them on a machine with no
// sound card, and SDL tries ALSA when no sound server answers. The device
// fails silently instead: ALSA's error handler is replaced before SDL opens
// it. SDL loads ALSA by this same name, so both share the handler; our
// reference stays, so that the library, and the handler, outlive SDL's.
void quietAlsaErrors() {
  void* alsa = dlopen(kAlsaLibrary, RTLD_NOW | RTLD_LOCAL);
  if (alsa == nullptr) return;
  using Handler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
  using SetHandler = int (*)(Handler);
  auto setHandler = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (setHandler == nullptr) return;
  setHandler(&ignoreAlsaError);
}

struct Loader {
  std::mutex mutex;
  std::string name = kSdlLibraryName;
  bool tried = false;
  const SdlLibrary* current = nullptr;
  // Every table handed out stays valid: a player keeps its own.
  std::list<SdlLibrary> loaded;
};

Loader& loader() {
  static Loader instance;
  return instance;
}

}  // namespace

const SdlLibrary* sdl() {
  Loader& state = loader();
  const std::lock_guard<std::mutex> lock(state.mutex);
  if (!state.tried) {
    state.tried = true;
    if (std::optional<SdlLibrary> api = load(state.name)) {
      quietAlsaErrors();
      state.current = &state.loaded.emplace_back(*api);
    }
  }
  return state.current;
}

void setSdlLibraryName(std::string name) {
  Loader& state = loader();
  const std::lock_guard<std::mutex> lock(state.mutex);
  state.name = std::move(name);
  state.tried = false;
  state.current = nullptr;
}

}  // namespace audio
