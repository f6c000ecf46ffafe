#include "ops/TrashWording.h"

#include "common/ErrorBox.h"
#include "common/Settings.h"
#include "common/StringIds.h"
#include "ops/ReplaceTrashTexts.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/base/Wsprintf.h"
#include "platform/win/dlg/WinDlg.h"

namespace {

struct Wording {
  const char* deleteText;  // UTF-8, as the delete's own dialogs and strings have it
  UINT trashText;
};

constexpr Wording kWordings[] = {
    {"ファイルを削除します", kStrTrashFileCaption},
    {"全て削除(\x1e"
     "A\x1f"
     "ｽ)",
     kStrTrashAllButton},
    {"] を削除しますか？", kStrTrashItClose},
    {"ディレクトリ削除", kStrTrashDirectoryCaption},
    {"ディレクトリを削除します。", kStrTrashDirectory},
    {"階層下のディレクトリも全て削除されます。", kStrTrashSubdirectories},
    {"削除してよろしいですか", kStrTrashQuestion},
};

BOOL WordChild(HWND child, LPARAM) {
  char text[256] = {};
  GetWindowText(child, text, sizeof text);
  const std::string worded = TrashWording(text);
  if (worded != text) SetWindowText(child, worded.c_str());
  return TRUE;
}

}  // namespace

bool DeletesToTrash() {
  return settings::Flag("Gomibako", true);
}

std::string TrashWording(const std::string& text) {
  for (const Wording& w : kWordings)
    if (text == win::ToCp932(w.deleteText)) return LoadText(w.trashText);
  return text;
}

void WordDialogForTrash(HWND dialog) {
  WordChild(dialog, 0);
  EnumChildWindows(dialog, WordChild, 0);
}

bool AskDeleteForGood(HWND owner, const std::string& name) {
  char text[WSPRINTF_LIMIT];
  wsprintf(text, LoadText(kStrNoTrashQuestion).c_str(), name.c_str());
  return MessageBox(owner, text, LoadText(kStrTrashCaption).c_str(), MB_YESNO) == IDYES;
}
