// The common dialogs: opening a file and choosing a font, in their Windows 3.1 form.
#pragma once

#include "platform/win/base/WinTypes.h"
#include "platform/win/gdi/WinGdi.h"

struct OPENFILENAME {
  DWORD lStructSize;
  HWND hwndOwner;
  HINSTANCE hInstance;
  LPCSTR lpstrFilter;  // pairs of description and pattern, each zero-ended, then a zero
  LPSTR lpstrCustomFilter;
  DWORD nMaxCustFilter;
  DWORD nFilterIndex;  // 1 is the first pair
  LPSTR lpstrFile;     // in: the initial name (may hold a path); out: the full DOS path
  DWORD nMaxFile;
  LPSTR lpstrFileTitle;  // out: the name without its path (may be null)
  DWORD nMaxFileTitle;
  LPCSTR lpstrInitialDir;
  LPCSTR lpstrTitle;  // null: "ファイルを開く"
  DWORD Flags;
  WORD nFileOffset;     // out: where the name starts in lpstrFile
  WORD nFileExtension;  // out: where the extension starts (after the dot)
  LPCSTR lpstrDefExt;   // appended, after a dot, to a typed name without an extension
  LPARAM lCustData;
  void* lpfnHook;
  LPCSTR lpTemplateName;
};
using LPOPENFILENAME = OPENFILENAME*;

#define OFN_READONLY 0x00000001
#define OFN_OVERWRITEPROMPT 0x00000002
#define OFN_HIDEREADONLY 0x00000004
#define OFN_NOCHANGEDIR 0x00000008
#define OFN_SHOWHELP 0x00000010
#define OFN_NOVALIDATE 0x00000100
#define OFN_PATHMUSTEXIST 0x00000800
#define OFN_FILEMUSTEXIST 0x00001000

// TRUE with the chosen path; FALSE when cancelled (CommDlgExtendedError 0) or on an error.
BOOL GetOpenFileName(OPENFILENAME* ofn);

struct CHOOSEFONT {
  DWORD lStructSize;
  HWND hwndOwner;
  HDC hDC;
  LOGFONT* lpLogFont;
  int iPointSize;  // out: tenths of a point
  DWORD Flags;
  COLORREF rgbColors;
  LPARAM lCustData;
  void* lpfnHook;
  LPCSTR lpTemplateName;
  HINSTANCE hInstance;
  LPSTR lpszStyle;
  WORD nFontType;
  int nSizeMin;
  int nSizeMax;
};
using LPCHOOSEFONT = CHOOSEFONT*;

#define CF_SCREENFONTS 0x00000001
#define CF_PRINTERFONTS 0x00000002
#define CF_BOTH 0x00000003
#define CF_SHOWHELP 0x00000004
#define CF_INITTOLOGFONTSTRUCT 0x00000040
#define CF_USESTYLE 0x00000080
#define CF_EFFECTS 0x00000100
#define CF_LIMITSIZE 0x00002000
#define CF_FIXEDPITCHONLY 0x00004000
#define CF_FORCEFONTEXIST 0x00010000
#define SCREEN_FONTTYPE 0x2000  // nFontType of a screen font

// TRUE with the chosen font in *lpLogFont; FALSE when cancelled or on an error.
BOOL ChooseFont(CHOOSEFONT* cf);

// Why the last common dialog returned FALSE (0: the user cancelled).
DWORD CommDlgExtendedError();
#define CDERR_DIALOGFAILURE 0xFFFF
#define CDERR_STRUCTSIZE 0x0001
#define CDERR_INITIALIZATION 0x0002
#define CDERR_NOTEMPLATE 0x0003
#define CDERR_FINDRESFAILURE 0x0006
#define FNERR_SUBCLASSFAILURE 0x3001
#define FNERR_INVALIDFILENAME 0x3002
#define FNERR_BUFFERTOOSMALL 0x3003
#define CFERR_NOFONTS 0x2001
#define CFERR_MAXLESSTHANMIN 0x2002

namespace win::dlg {
// Control ids of the open-file dialog, as Windows numbers them.
inline constexpr int kFileNameEdit = 0x480;   // edt1
inline constexpr int kFileList = 0x460;       // lst1
inline constexpr int kDirList = 0x461;        // lst2
inline constexpr int kDirText = 0x440;        // stc1
inline constexpr int kTypeCombo = 0x470;      // cmb1
inline constexpr int kDriveCombo = 0x471;     // cmb2
inline constexpr int kReadOnlyCheck = 0x410;  // chx1
inline constexpr WORD kOpenFileTemplate = 1536;
// The font dialog.
inline constexpr int kFaceList = 0x470;
inline constexpr int kStyleList = 0x471;
inline constexpr int kSizeList = 0x472;
inline constexpr int kSampleFrame = 0x444;
inline constexpr WORD kFontTemplate = 1543;
}  // namespace win::dlg
