#include "platform/win/shell/Sound.h"

#include <filesystem>

#include "platform/win/base/DosCalls.h"

namespace win {
namespace {

SoundPlayer* g_player = nullptr;

std::vector<SoundRequest>& Recorded() {
  static std::vector<SoundRequest> requests;
  return requests;
}

}  // namespace

void SetSoundPlayer(SoundPlayer* player) {
  g_player = player;
}

const std::vector<SoundRequest>& RecordedSounds() {
  return Recorded();
}

void ClearRecordedSounds() {
  Recorded().clear();
}

}  // namespace win

BOOL sndPlaySound(LPCSTR dosPath, UINT flags) {
  using win::g_player;
  if (!dosPath) {
    win::Recorded().push_back({"", "", flags, false});
    if (g_player) g_player->StopAll();
    return TRUE;
  }
  win::SoundRequest request{dosPath, "", flags, false};
  if (auto host = win::Dos().HostPathOf(dosPath)) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(*host, ec)) request.hostPath = *host;
  }
  // There is no system default sound here, so SND_NODEFAULT and its absence both give silence
  // for a file that cannot be played.
  if (!request.hostPath.empty() && g_player) {
    if (!(flags & SND_NOSTOP)) g_player->StopAll();
    request.played = g_player->Play(request.hostPath, !(flags & SND_ASYNC));
  }
  win::Recorded().push_back(request);
  return request.played ? TRUE : FALSE;
}
