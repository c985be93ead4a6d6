#pragma once

// SDL's audio, loaded when the theme is first opened rather than linked:
// its libraries would otherwise be loaded before the window could show.
// SDL's header still gives the types and the entry points' signatures.

#include <SDL.h>

#include <string>

namespace audio {

// The library's name as the loader looks for it.
inline constexpr const char* kSdlLibraryName = "libSDL2-2.0.so.0";

// The entry points the device uses.
struct SdlLibrary {
  decltype(&::SDL_SetHint) SetHint;
  decltype(&::SDL_SetHintWithPriority) SetHintWithPriority;
  decltype(&::SDL_InitSubSystem) InitSubSystem;
  decltype(&::SDL_QuitSubSystem) QuitSubSystem;
  decltype(&::SDL_TLSCleanup) TLSCleanup;
  decltype(&::SDL_OpenAudioDevice) OpenAudioDevice;
  decltype(&::SDL_CloseAudioDevice) CloseAudioDevice;
  decltype(&::SDL_PauseAudioDevice) PauseAudioDevice;
  decltype(&::SDL_GetAudioDeviceStatus) GetAudioDeviceStatus;
  decltype(&::SDL_LockAudioDevice) LockAudioDevice;
  decltype(&::SDL_UnlockAudioDevice) UnlockAudioDevice;
  decltype(&::SDL_RWFromConstMem) RWFromConstMem;
  decltype(&::SDL_RWclose) RWclose;
  decltype(&::SDL_LoadWAV_RW) LoadWAV_RW;
  decltype(&::SDL_FreeWAV) FreeWAV;
  decltype(&::SDL_NewAudioStream) NewAudioStream;
  decltype(&::SDL_AudioStreamPut) AudioStreamPut;
  decltype(&::SDL_AudioStreamGet) AudioStreamGet;
  decltype(&::SDL_AudioStreamAvailable) AudioStreamAvailable;
  decltype(&::SDL_AudioStreamFlush) AudioStreamFlush;
  decltype(&::SDL_FreeAudioStream) FreeAudioStream;
};

// SDL, loaded on the first call; null when the library or one of its entry
// points is missing, and then the device stays silent. Any thread.
const SdlLibrary* sdl();

// The library the next call to sdl() loads, for tests (a name that does not
// exist stands for a machine without SDL). Only while no sound is open.
void setSdlLibraryName(std::string name);

}  // namespace audio
