#include "platform/host/SdlSoundPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <vector>

namespace host {

namespace {

constexpr int kChannels = 8;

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
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  return std::make_unique<SdlSoundPlayer>();
}

}  // namespace host
