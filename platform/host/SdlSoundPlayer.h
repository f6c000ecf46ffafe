// Wave files played through SDL_mixer for the SDL2 backend; several may sound at once.
#pragma once

#include <memory>

#include "platform/win/shell/Sound.h"

namespace host {

// The player when the audio device opens, else null (the program stays silent).
std::unique_ptr<win::SoundPlayer> OpenSdlSoundPlayer();

}  // namespace host
