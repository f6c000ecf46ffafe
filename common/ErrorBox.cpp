#include "common/ErrorBox.h"

#include "common/SoundEvents.h"
#include "platform/win/dlg/WinDlg.h"
#include "platform/win/resource/WinResource.h"

std::string LoadText(UINT id) {
  char buf[100] = {};
  LoadString(nullptr, id, buf, sizeof buf);
  return buf;
}

void ShowError(HWND owner, UINT stringId) {
  ShowErrorText(owner, LoadText(stringId));
}

void ShowErrorText(HWND owner, const std::string& sjisText) {
  PlaySoundEvent(sound::kError);
  char caption[10] = {};
  LoadString(nullptr, kStrErrorCaption, caption, sizeof caption);
  MessageBox(owner, sjisText.c_str(), caption, MB_OK);
}
