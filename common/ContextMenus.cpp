#include "common/ContextMenus.h"

#include "common/CommandIds.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/menu/WinMenu.h"

namespace {

struct Item {
  UINT command;
  const char* text;  // UTF-8 here, Shift-JIS in the menu
};

constexpr Item kTreeItems[] = {
    {CM_COPY,
     "ディレクトリのコピー(\x1E"
     "C\x1F"
     "ｺ)..."},
    {CM_DELETE,
     "ディレクトリの削除(\x1E"
     "D\x1F"
     "ｻ)..."},
    {CM_MAKEDIRECTORY,
     "ディレクトリの作成(\x1E"
     "M\x1F"
     "ﾒ)..."},
    {CM_RENAME,
     "ディレクトリ名の変更(\x1E"
     "R\x1F"
     "ﾘ)..."},
    {CM_DRIVECHANGE,
     "ドライブの変更(\x1E"
     "L\x1F"
     "ﾚ)..."},
    {CM_RESCAN,
     "現ドライブの再検索(\x1E"
     "F\x1F"
     "ｹ)"},
    {CM_FILESEARCH,
     "ファイルを検索(\x1E"
     "I\x1F"
     "ﾌ)..."},
    {CM_TREEOUTPUT,
     "ツリーのファイル出力(\x1E"
     "T\x1F"
     "ﾂ)..."},
};

constexpr Item kFileItems[] = {
    {CM_COPY,
     "ﾌｧｲﾙのｺﾋﾟｰ(\x1E"
     "C\x1F"
     "ｺ)..."},
    {CM_MOVE,
     "ﾌｧｲﾙの移動(\x1E"
     "M\x1F"
     "ｲ)..."},
    {CM_DELETE,
     "ﾌｧｲﾙの削除(\x1E"
     "D\x1F"
     "ｻ)..."},
    {CM_RENAME,
     "ﾌｧｲﾙ名の変更(\x1E"
     "R\x1F"
     "ﾘ)..."},
    {CM_VIEWTEXT,
     "ﾌｧｲﾙの表示(\x1E"
     "T\x1F"
     "ﾋ)..."},
    {CM_EDIT,
     "ﾌｧｲﾙの編集(\x1E"
     "I\x1F"
     "ｴ)..."},
    {CM_ARCHIVE,
     "LHAファイルの操作(\x1E"
     "L\x1F"
     "ﾙ)..."},
    {CM_NEWARCHIVE,
     "新規LHAファイルの操作(\x1E"
     "H\x1F"
     "ｷ)..."},
    {CM_RESCAN,
     "ファイルの再検索(\x1E"
     "F\x1F"
     "ﾌ)"},
    {CM_MARK,
     "ﾌｧｲﾙのﾏｰｸ(\x1E"
     "A\x1F"
     "ﾏ)..."},
    {CM_SORT,
     "ﾌｧｲﾙのｿｰﾄ(\x1E"
     "O\x1F"
     "ｿ)..."},
    {CM_DISPLAYMASK,
     "ﾌｧｲﾙのｸﾞﾙｰﾌﾟ(\x1E"
     "G\x1F"
     "ｸ)..."},
    {CM_ASSOCIATIONS,
     "関連付け(\x1E"
     "S\x1F"
     "ｶ)..."},
    {CM_RETURNTOTREE,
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
