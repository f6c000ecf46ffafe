#include "app/TSoundDialog.h"

#include <string>

#include "app/SoundCommand.h"
#include "common/BrowseForFile.h"
#include "common/CommandIds.h"
#include "common/ErrorBox.h"
#include "common/LockedBlock.h"
#include "common/Settings.h"
#include "common/SoundEvents.h"
#include "common/StringIds.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/shell/Sound.h"

namespace {

constexpr int kEventList = 222;
constexpr int kPathText = 223;
constexpr int kBrowse = 224;
constexpr int kNoSound = 225;
constexpr int kTest = 226;

const std::string& NoSoundText() {
  static const std::string text = win::ToCp932("ｻｳﾝﾄﾞなし");
  return text;
}

}  // namespace

NUVW_RESPONSE_TABLE(TSoundDialog, TDialog)
ON_CHILD_NOTIFY(kEventList, CBN_SELCHANGE, EventChanged);
ON_CHILD_NOTIFY(kBrowse, BN_CLICKED, Browse);
ON_CHILD_NOTIFY(kNoSound, BN_CLICKED, NoSound);
ON_CHILD_NOTIFY(kTest, BN_CLICKED, Test);
NUVW_END_RESPONSE_TABLE;

TSoundDialog::TSoundDialog(TWindow* parent, char* slots)
    : TDialog(parent, IDD_SOUNDS), m_slots(slots) {}

void TSoundDialog::SetupWindow() {
  TDialog::SetupWindow();
  SendDlgItemMessage(HWindow, kEventList, CB_LIMITTEXT, 40, 0);
  for (int e = 0; e < sound::kEventCount; ++e) {
    SendDlgItemMessage(HWindow, kEventList, CB_ADDSTRING, 0,
                       reinterpret_cast<LPARAM>(sound::EventName(e)));
    GetPrivateProfileString(settings::kSound, sound::EventName(e), "", Slot(e), kSlotSize,
                            settings::kFile);
  }
  SendDlgItemMessage(HWindow, kEventList, CB_SETCURSEL, 0, 0);
  ShowSlot(0);
}

int TSoundDialog::SelectedEvent() {
  LRESULT sel = SendDlgItemMessage(HWindow, kEventList, CB_GETCURSEL, 0, 0);
  return sel >= 0 && sel < sound::kEventCount ? static_cast<int>(sel) : -1;
}

void TSoundDialog::ShowSlot(int event) {
  const char* text = Slot(event)[0] ? Slot(event) : NoSoundText().c_str();
  SetDlgItemText(HWindow, kPathText, text);
}

void TSoundDialog::EventChanged(TMessage&) {
  int e = SelectedEvent();
  if (e >= 0) ShowSlot(e);
}

void TSoundDialog::Browse(TMessage&) {
  char path[80] = "*.wav";
  std::string title = win::ToCp932("ｻｳﾝﾄﾞファイルの選択");
  std::string filter = win::ToCp932("ｻｳﾝﾄﾞﾌｧｲﾙ (*.wav)");
  filter.push_back('\0');
  filter += "*.*";
  filter.push_back('\0');
  filter.push_back('\0');
  if (!BrowseForFile(HWindow, path, title.c_str(), filter.c_str(), 1)) return;
  int e = SelectedEvent();
  if (e < 0) return;
  lstrcpyn(Slot(e), path, kSlotSize);
  ShowSlot(e);
}

void TSoundDialog::NoSound(TMessage&) {
  int e = SelectedEvent();
  if (e < 0) return;
  Slot(e)[0] = '\0';
  ShowSlot(e);
}

// Plays what the dialog shows, alongside a sound already playing.
void TSoundDialog::Test(TMessage&) {
  if (SelectedEvent() < 0) return;
  char text[80] = {};
  GetDlgItemText(HWindow, kPathText, text, sizeof text);
  sndPlaySound(text, SND_ASYNC | SND_NODEFAULT | SND_NOSTOP);
}

void TSoundDialog::Ok(TMessage& msg) {
  for (int e = 0; e < sound::kEventCount; ++e)
    settings::WriteString(settings::kSound, sound::EventName(e), Slot(e));
  TDialog::Ok(msg);
}

void RunSoundSettings(HWND frame, TWindow* parent) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sound::kEventCount * TSoundDialog::kSlotSize);
  LockedBlock<char> slots(block);
  if (slots) TSoundDialog(parent, slots.get()).Execute();
  const bool shown = static_cast<bool>(slots);
  slots.Release();
  if (block) GlobalFree(block);
  if (!shown) ShowError(frame, kStrNoMemory);
}
