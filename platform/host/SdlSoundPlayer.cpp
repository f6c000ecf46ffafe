#include "platform/host/SdlSoundPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace host {

namespace {

constexpr int kChannels = 8;

// Standard error goes to /dev/null while the object lives.
class QuietStderr {
 public:
  QuietStderr() {
    std::fflush(stderr);
    m_saved = dup(STDERR_FILENO);
    int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (m_saved >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStderr() {
    std::fflush(stderr);
    if (m_saved >= 0) {
      dup2(m_saved, STDERR_FILENO);
      close(m_saved);
    }
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int m_saved = -1;
};

class SdlSoundPlayer : public win::SoundPlayer {
 public:
  ~SdlSoundPlayer() override {
    StopAll();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool Play(const std::string& hostPath, bool wait) override {
    FreeFinished();
    Mix_Chunk* chunk = Mix_LoadWAV(hostPath.c_str());
    if (!chunk) return false;
    int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0) {
      Mix_FreeChunk(chunk);
      return false;
    }
    m_playing.push_back(Playing{channel, chunk});
    while (wait && Mix_Playing(channel)) SDL_Delay(5);
    return true;
  }

  void StopAll() override {
    Mix_HaltChannel(-1);
    for (const Playing& p : m_playing) Mix_FreeChunk(p.chunk);
    m_playing.clear();
  }

 private:
  struct Playing {
    int channel;
    Mix_Chunk* chunk;
  };

  // A chunk is freed only once its channel has gone quiet, and before the channel is reused.
  void FreeFinished() {
    std::erase_if(m_playing, [](const Playing& p) {
      if (Mix_Playing(p.channel)) return false;
      Mix_FreeChunk(p.chunk);
      return true;
    });
  }

  std::vector<Playing> m_playing;
};

}  // namespace

std::unique_ptr<win::SoundPlayer> OpenSdlSoundPlayer() {
  bool opened = false;
  std::string why;
  {
    // The sound libraries tried one after another print a dozen lines each when there is no
    // device; what matters is the one line below.
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      why = SDL_GetError();
    } else if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      why = Mix_GetError();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
      opened = true;
    }
  }
  if (!opened) {
    std::fprintf(stderr, "nuvw: no sound device (%s); sounds are off\n", why.c_str());
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  return std::make_unique<SdlSoundPlayer>();
}

}  // namespace host
