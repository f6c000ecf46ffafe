#include "platform/win/shell/DragDrop.h"

#include <cstring>

#include "platform/win/base/Sjis.h"
#include "platform/win/user/WinUser.h"

namespace {

constexpr DWORD kHeaderSize = 8;

WORD ReadWord(const BYTE* p) {
  return static_cast<WORD>(p[0] | (p[1] << 8));
}
void WriteWord(BYTE* p, WORD v) {
  p[0] = static_cast<BYTE>(v & 0xFF);
  p[1] = static_cast<BYTE>(v >> 8);
}

HGLOBAL AsGlobal(HDROP drop) {
  return reinterpret_cast<HGLOBAL>(drop);
}

// The paths of a locked block, in order.
std::vector<const char*> Paths(const BYTE* block, DWORD size) {
  std::vector<const char*> paths;
  DWORD offset = ReadWord(block);
  while (offset < size && block[offset] != 0) {
    const char* path = reinterpret_cast<const char*>(block + offset);
    size_t len = strnlen(path, size - offset);
    if (offset + len >= size) break;  // unterminated: stop rather than read past the block
    paths.push_back(path);
    offset += static_cast<DWORD>(len) + 1;
  }
  return paths;
}

}  // namespace

void DragAcceptFiles(HWND hwnd, BOOL accept) {
  LONG ex = GetWindowLong(hwnd, GWL_EXSTYLE);
  ex = accept ? (ex | WS_EX_ACCEPTFILES) : (ex & ~WS_EX_ACCEPTFILES);
  SetWindowLong(hwnd, GWL_EXSTYLE, ex);
}

UINT DragQueryFile(HDROP drop, UINT index, LPSTR buffer, UINT size) {
  HGLOBAL mem = AsGlobal(drop);
  auto* block = static_cast<const BYTE*>(GlobalLock(mem));
  if (!block) return 0;
  std::vector<const char*> paths = Paths(block, GlobalSize(mem));
  UINT result = 0;
  if (index == 0xFFFF) {
    result = static_cast<UINT>(paths.size());
  } else if (index < paths.size()) {
    if (!buffer) {
      result = static_cast<UINT>(std::strlen(paths[index]));
    } else if (size > 0) {
      lstrcpyn(buffer, paths[index], static_cast<int>(size));
      result = static_cast<UINT>(std::strlen(buffer));
    }
  }
  GlobalUnlock(mem);
  return result;
}

BOOL DragQueryPoint(HDROP drop, POINT* pt) {
  HGLOBAL mem = AsGlobal(drop);
  auto* block = static_cast<const BYTE*>(GlobalLock(mem));
  if (!block || GlobalSize(mem) < kHeaderSize) {
    if (block) GlobalUnlock(mem);
    return FALSE;
  }
  pt->x = static_cast<SHORT>(ReadWord(block + 2));
  pt->y = static_cast<SHORT>(ReadWord(block + 4));
  BOOL inClient = ReadWord(block + 6) == 0;
  GlobalUnlock(mem);
  return inClient;
}

void DragFinish(HDROP drop) {
  GlobalFree(AsGlobal(drop));
}

namespace win {

HDROP BuildDropBlock(const std::vector<std::string>& paths, POINT pt, bool nonClient) {
  DWORD size = kHeaderSize + 1;
  for (const std::string& p : paths) size += static_cast<DWORD>(p.size()) + 1;
  HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_SHARE, size);
  if (!mem) return nullptr;
  auto* block = static_cast<BYTE*>(GlobalLock(mem));
  WriteWord(block, kHeaderSize);
  WriteWord(block + 2, static_cast<WORD>(pt.x));
  WriteWord(block + 4, static_cast<WORD>(pt.y));
  WriteWord(block + 6, nonClient ? 1 : 0);
  DWORD offset = kHeaderSize;
  for (const std::string& p : paths) {
    std::memcpy(block + offset, p.data(), p.size());
    offset += static_cast<DWORD>(p.size()) + 1;  // the zero comes from the zero fill
  }
  GlobalUnlock(mem);
  return reinterpret_cast<HDROP>(mem);
}

HWND DropTargetAt(POINT pt) {
  for (HWND w = WindowFromPoint(pt); w; w = GetParent(w)) {
    if (GetWindowLong(w, GWL_EXSTYLE) & WS_EX_ACCEPTFILES) return w;
  }
  return nullptr;
}

bool DeliverDrop(POINT pt, const std::vector<std::string>& dosPaths) {
  HWND target = DropTargetAt(pt);
  if (!target || dosPaths.empty()) return false;
  POINT client = pt;
  ScreenToClient(target, &client);
  RECT rc;
  GetClientRect(target, &rc);
  bool nonClient = !PtInRect(&rc, client);
  HDROP drop = BuildDropBlock(dosPaths, client, nonClient);
  if (!drop) return false;
  if (!PostMessage(target, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0)) {
    DragFinish(drop);
    return false;
  }
  return true;
}

}  // namespace win
