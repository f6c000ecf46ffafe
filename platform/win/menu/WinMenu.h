// Menus, the menu bar, popup menus and accelerator tables, with Windows 3.1 semantics.
// Texts are Shift-JIS; a mnemonic is written as the bytes 0x1E, the Latin letter, 0x1F.
#pragma once

#include "platform/win/base/MenuFlags.h"
#include "platform/win/base/WinTypes.h"
#include "platform/win/user/WinUser.h"

// TrackPopupMenu flags.
#define TPM_LEFTBUTTON 0x0000
#define TPM_LEFTALIGN 0x0000
#define TPM_RIGHTBUTTON 0x0002
#define TPM_CENTERALIGN 0x0004
#define TPM_RIGHTALIGN 0x0008

// WM_SYSCOMMAND codes the menu code sends.
#define SC_KEYMENU 0xF100

HMENU CreateMenu();
HMENU CreatePopupMenu();
BOOL DestroyMenu(HMENU menu);  // destroys its popups too
BOOL IsMenu(HMENU menu);
HMENU LoadMenu(HINSTANCE instance, LPCSTR name);

BOOL AppendMenu(HMENU menu, UINT flags, UINT idOrPopup, LPCSTR text);
// Inserts before the item `position` names (a command with MF_BYCOMMAND, searched in popups
// too; an index with MF_BYPOSITION, -1 or past the end appends).
BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT idOrPopup, LPCSTR text);
BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT idOrPopup, LPCSTR text);
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags);   // destroys a popup it removes
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags);   // keeps a popup it removes
UINT CheckMenuItem(HMENU menu, UINT item, UINT check);    // previous state or (UINT)-1
BOOL EnableMenuItem(HMENU menu, UINT item, UINT enable);  // previous state or -1
UINT GetMenuState(HMENU menu, UINT item, UINT flags);     // flags, (UINT)-1 when absent
int GetMenuItemCount(HMENU menu);
UINT GetMenuItemID(HMENU menu, int position);  // (UINT)-1 for a popup or separator
HMENU GetSubMenu(HMENU menu, int position);
int GetMenuString(HMENU menu, UINT item, LPSTR buffer, int size, UINT flags);

// The menu bar of a top-level window.
BOOL SetMenu(HWND hwnd, HMENU menu);
HMENU GetMenu(HWND hwnd);
BOOL DrawMenuBar(HWND hwnd);

// A popup menu at screen point (x, y); runs until an item is chosen or the menu is dismissed,
// then posts WM_COMMAND with the item's command to `owner`. Returns TRUE when one was chosen.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner,
                    const RECT* reserved2);

// Accelerator tables.
struct ACCEL {
  BYTE fVirt;
  WORD key;
  WORD cmd;
};
HACCEL LoadAccelerators(HINSTANCE instance, LPCSTR name);
HACCEL CreateAcceleratorTable(const ACCEL* entries, int count);
BOOL DestroyAcceleratorTable(HACCEL table);
// A key message matching an entry becomes WM_COMMAND (HIWORD(wParam) 1) sent to `hwnd`.
int TranslateAccelerator(HWND hwnd, HACCEL table, MSG* msg);

namespace win {
// Installs the menu bar in the window system's non-client area; called once at start-up.
void InstallMenuBar();
}  // namespace win
