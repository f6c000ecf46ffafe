#include "app/ContextMenus.h"

#include "platform/win/base/Cp932.h"
#include "platform/win/menu/WinMenu.h"

namespace {

struct Item {
  UINT command;
  const char* text;  // UTF-8 here, Shift-JIS in the menu
};

constexpr Item kTreeItems[] = {
    {109,
     "ディレクトリのコピー(\x1E"
     "C\x1F"
     "ｺ)..."},
    {113,
     "ディレクトリの削除(\x1E"
     "D\x1F"
     "ｻ)..."},
    {112,
     "ディレクトリの作成(\x1E"
     "M\x1F"
     "ﾒ)..."},
    {106,
     "ディレクトリ名の変更(\x1E"
     "R\x1F"
     "ﾘ)..."},
    {102,
     "ドライブの変更(\x1E"
     "L\x1F"
     "ﾚ)..."},
    {110,
     "現ドライブの再検索(\x1E"
     "F\x1F"
     "ｹ)"},
    {107,
     "ファイルを検索(\x1E"
     "I\x1F"
     "ﾌ)..."},
    {163,
     "ツリーのファイル出力(\x1E"
     "T\x1F"
     "ﾂ)..."},
};

constexpr Item kFileItems[] = {
    {109,
     "ﾌｧｲﾙのｺﾋﾟｰ(\x1E"
     "C\x1F"
     "ｺ)..."},
    {131,
     "ﾌｧｲﾙの移動(\x1E"
     "M\x1F"
     "ｲ)..."},
    {113,
     "ﾌｧｲﾙの削除(\x1E"
     "D\x1F"
     "ｻ)..."},
    {106,
     "ﾌｧｲﾙ名の変更(\x1E"
     "R\x1F"
     "ﾘ)..."},
    {46,
     "ﾌｧｲﾙの表示(\x1E"
     "T\x1F"
     "ﾋ)..."},
    {129,
     "ﾌｧｲﾙの編集(\x1E"
     "I\x1F"
     "ｴ)..."},
    {125,
     "LHAファイルの操作(\x1E"
     "L\x1F"
     "ﾙ)..."},
    {134,
     "新規LHAファイルの操作(\x1E"
     "H\x1F"
     "ｷ)..."},
    {110,
     "ファイルの再検索(\x1E"
     "F\x1F"
     "ﾌ)"},
    {41,
     "ﾌｧｲﾙのﾏｰｸ(\x1E"
     "A\x1F"
     "ﾏ)..."},
    {120,
     "ﾌｧｲﾙのｿｰﾄ(\x1E"
     "O\x1F"
     "ｿ)..."},
    {121,
     "ﾌｧｲﾙのｸﾞﾙｰﾌﾟ(\x1E"
     "G\x1F"
     "ｸ)..."},
    {123,
     "関連付け(\x1E"
     "S\x1F"
     "ｶ)..."},
    {119,
     "ﾂﾘｰ画面に戻る(\x1E"
     "N\x1F"
     "ﾓ)"},
};

template <size_t N>
HMENU Build(const Item (&items)[N]) {
  HMENU menu = CreatePopupMenu();
  for (const Item& item : items)
    AppendMenu(menu, MF_STRING, item.command, win::ToCp932(item.text).c_str());
  return menu;
}

}  // namespace

HMENU BuildTreeContextMenu() {
  return Build(kTreeItems);
}

HMENU BuildFileContextMenu() {
  return Build(kFileItems);
}

void ShowContextMenu(HMENU menu, POINT screenPt, HWND frame) {
  TrackPopupMenu(menu, TPM_LEFTBUTTON, screenPt.x, screenPt.y, 0, frame, nullptr);
}
