// Wave sounds named by DOS path (sndPlaySound). The backend supplies the player; every request
// is also recorded, so tests can see what the program asked to hear.
#pragma once

#include <string>
#include <vector>

#include "platform/win/base/WinTypes.h"

#define SND_SYNC 0x0000
#define SND_ASYNC 0x0001
#define SND_NODEFAULT 0x0002
#define SND_MEMORY 0x0004
#define SND_LOOP 0x0008
#define SND_NOSTOP 0x0010

// Plays the wave file `dosPath` (null stops the sound playing). Without SND_NOSTOP a sound
// already playing is stopped first; with it the new sound plays alongside. Returns TRUE when
// the sound started.
BOOL sndPlaySound(LPCSTR dosPath, UINT flags);

namespace win {

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // Plays a host wave file; false when it cannot be played. `wait`: return when it has ended.
  virtual bool Play(const std::string& hostPath, bool wait) = 0;
  virtual void StopAll() = 0;
};

// The player in use (the SDL2 backend's mixer); none means silence.
void SetSoundPlayer(SoundPlayer* player);

struct SoundRequest {
  std::string dosPath;   // as asked, Shift-JIS; empty for a stop request
  std::string hostPath;  // what it resolved to; empty when it did not
  UINT flags;
  bool played;
};
const std::vector<SoundRequest>& RecordedSounds();
void ClearRecordedSounds();

}  // namespace win
