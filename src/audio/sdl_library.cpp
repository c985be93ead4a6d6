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
  const bool complete =
      find(library, "SDL_SetHint", api.SetHint) && find(library, "SDL_SetHintWithPriority", api.SetHintWithPriority) &&
      find(library, "SDL_InitSubSystem", api.InitSubSystem) && find(library, "SDL_QuitSubSystem", api.QuitSubSystem) &&
      find(library, "SDL_TLSCleanup", api.TLSCleanup) && find(library, "SDL_Delay", api.Delay) &&
      find(library, "SDL_OpenAudioDevice", api.OpenAudioDevice) &&
      find(library, "SDL_CloseAudioDevice", api.CloseAudioDevice) &&
      find(library, "SDL_PauseAudioDevice", api.PauseAudioDevice) &&
      find(library, "SDL_LockAudioDevice", api.LockAudioDevice) &&
      find(library, "SDL_UnlockAudioDevice", api.UnlockAudioDevice) &&
      find(library, "SDL_RWFromConstMem", api.RWFromConstMem) && find(library, "SDL_RWclose", api.RWclose) &&
      find(library, "SDL_LoadWAV_RW", api.LoadWAV_RW) && find(library, "SDL_FreeWAV", api.FreeWAV) &&
      find(library, "SDL_NewAudioStream", api.NewAudioStream) &&
      find(library, "SDL_AudioStreamPut", api.AudioStreamPut) &&
      find(library, "SDL_AudioStreamGet", api.AudioStreamGet) &&
      find(library, "SDL_AudioStreamAvailable", api.AudioStreamAvailable) &&
      find(library, "SDL_AudioStreamFlush", api.AudioStreamFlush) &&
      find(library, "SDL_FreeAudioStream", api.FreeAudioStream);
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
