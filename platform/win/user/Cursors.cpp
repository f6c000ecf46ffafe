#include "platform/win/user/Cursors.h"

#include <memory>
#include <vector>

#include "platform/win/user/Backend.h"

namespace win {
namespace {

struct CursorEntry {
  HINSTANCE instance = nullptr;
  int shape = 0;
  bool system = true;
  std::unique_ptr<CursorImage> image;
};

std::vector<CursorEntry> g_cursors;  // handle = index + 1
HCURSOR g_current = nullptr;
int g_showCount = 0;
int g_shownShape = -1;  // what the backend was told last

CursorEntry* Entry(HCURSOR c) {
  uint32_t index = IndexFromHandle(c);
  if (index == 0 || index > g_cursors.size()) return nullptr;
  return &g_cursors[index - 1];
}

HCURSOR Add(CursorEntry entry) {
  g_cursors.push_back(std::move(entry));
  return HandleFromIndex<HCURSOR>(static_cast<uint32_t>(g_cursors.size()));
}

void TellBackend() {
  int shape = g_showCount >= 0 ? CursorShapeOf(g_current) : 0;
  if (shape == g_shownShape) return;
  g_shownShape = shape;
  if (Backend* b = GetBackend()) b->SetCursorShape(shape);
}

bool IsSystemCursorId(uintptr_t id) {
  switch (id) {
    case 32512:
    case 32513:
    case 32514:
    case 32515:
    case 32516:
    case 32644:
    case 32645:
    case 32648:
      return true;
    default:
      return false;
  }
}

}  // namespace

HCURSOR RegisterCursorResource(HINSTANCE instance, int id, const CursorImage& image) {
  for (size_t i = 0; i < g_cursors.size(); ++i) {
    CursorEntry& e = g_cursors[i];
    if (!e.system && e.instance == instance && e.shape == id) {
      e.image = std::make_unique<CursorImage>(image);
      return HandleFromIndex<HCURSOR>(static_cast<uint32_t>(i + 1));
    }
  }
  CursorEntry e;
  e.instance = instance;
  e.shape = id;
  e.system = false;
  e.image = std::make_unique<CursorImage>(image);
  return Add(std::move(e));
}

int CursorShapeOf(HCURSOR cursor) {
  CursorEntry* e = Entry(cursor);
  return e ? e->shape : 0;
}

const CursorImage* CursorImageOf(HCURSOR cursor) {
  CursorEntry* e = Entry(cursor);
  return e && !e->system ? e->image.get() : nullptr;
}

void ResetCursors() {
  g_cursors.clear();
  g_current = nullptr;
  g_showCount = 0;
  g_shownShape = -1;
}

}  // namespace win

HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name) {
  if (!IS_INTRESOURCE(name)) return nullptr;
  auto id = reinterpret_cast<uintptr_t>(name);
  bool system = instance == nullptr && win::IsSystemCursorId(id);
  for (size_t i = 0; i < win::g_cursors.size(); ++i) {
    win::CursorEntry& e = win::g_cursors[i];
    if (e.shape == static_cast<int>(id) && e.system == system &&
        (system || e.instance == instance)) {
      return HandleFromIndex<HCURSOR>(static_cast<uint32_t>(i + 1));
    }
  }
  if (!system) return nullptr;
  win::CursorEntry e;
  e.shape = static_cast<int>(id);
  return win::Add(std::move(e));
}

HCURSOR SetCursor(HCURSOR cursor) {
  HCURSOR old = win::g_current;
  win::g_current = cursor;
  win::TellBackend();
  return old;
}

HCURSOR GetCursor() {
  return win::g_current;
}

int ShowCursor(BOOL show) {
  win::g_showCount += show ? 1 : -1;
  win::TellBackend();
  return win::g_showCount;
}

BOOL DestroyCursor(HCURSOR cursor) {
  return win::Entry(cursor) ? TRUE : FALSE;
}

HICON LoadIcon(HINSTANCE, LPCSTR name) {
  // Icons are never drawn by this window system; a handle is enough for the class.
  if (!IS_INTRESOURCE(name)) return nullptr;
  return HandleFromIndex<HICON>(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(name)));
}

BOOL DestroyIcon(HICON icon) {
  return icon ? TRUE : FALSE;
}
