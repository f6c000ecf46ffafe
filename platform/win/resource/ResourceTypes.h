// Resources as the loader holds them after parsing: texts already in Shift-JIS, positions of
// dialog templates still in dialog units (the dialog code converts them with its font).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win/base/WinTypes.h"

namespace win::res {

// A resource is named by number or by name (names compared without regard to case).
struct ResourceName {
  WORD id = 0;
  std::string name;  // empty when named by number

  static ResourceName From(LPCSTR name);
  bool operator==(const ResourceName& other) const;
};

struct MenuTemplateItem {
  std::string text;  // Shift-JIS; mnemonics as the bytes 0x1E letter 0x1F
  UINT id = 0;
  UINT flags = 0;  // MF_ flags: MF_POPUP, MF_SEPARATOR, MF_GRAYED, MF_CHECKED, ...
  std::vector<MenuTemplateItem> items;  // a popup's items
};

struct MenuTemplate {
  ResourceName name;
  std::vector<MenuTemplateItem> items;
};

struct AccelEntry {
  BYTE flags = 0;  // FVIRTKEY, FSHIFT, FCONTROL, FALT
  WORD key = 0;    // a virtual key with FVIRTKEY, else a character
  WORD cmd = 0;
};

struct AccelTemplate {
  ResourceName name;
  std::vector<AccelEntry> entries;
};

struct DialogItemTemplate {
  std::string className;  // "BUTTON", "EDIT", ... or any registered class
  int id = 0;
  std::string text;  // Shift-JIS
  DWORD style = 0;   // WS_CHILD | WS_VISIBLE are included unless taken away with NOT
  DWORD exStyle = 0;
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
};

struct DialogTemplate {
  ResourceName name;
  DWORD style = 0;
  DWORD exStyle = 0;
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  std::string caption;               // Shift-JIS
  std::string className;             // empty: the dialog class
  int fontPoints = 0;                // 0: the system font
  std::string fontFace;              // Shift-JIS
  std::vector<DialogItemTemplate> items;
};

// Bitmaps, cursors and icons as pixels. A pixel of `transparent` shows what lies below (cursor
// and icon masks); bitmaps have none.
struct ImageTemplate {
  enum class Kind { Bitmap, Cursor, Icon };
  Kind kind = Kind::Bitmap;
  ResourceName name;
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // 0x00RRGGBB, rows top to bottom
  std::vector<bool> transparent;
  POINT hotspot{0, 0};
};

struct StringEntry {
  UINT id = 0;
  std::string text;  // Shift-JIS
};

// Everything one resource text defines.
struct ResourceSet {
  std::vector<StringEntry> strings;
  std::vector<MenuTemplate> menus;
  std::vector<AccelTemplate> accelerators;
  std::vector<DialogTemplate> dialogs;
  std::vector<ImageTemplate> images;
};

}  // namespace win::res
