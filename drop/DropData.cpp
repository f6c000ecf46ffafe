#include "drop/DropData.h"

#include <cstring>

namespace drop {

namespace {

constexpr UINT kShared = GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_DDESHARE;
constexpr DWORD kHeader = 8;

void PutWord(unsigned char* p, WORD w) {
  p[0] = static_cast<unsigned char>(w & 0xFF);
  p[1] = static_cast<unsigned char>(w >> 8);
}

}  // namespace

DropData::DropData(POINT pt, bool nonClient) {
  m_block = GlobalAlloc(kShared, kHeader + 1);
  if (!m_block) return;
  auto* p = static_cast<unsigned char*>(GlobalLock(m_block));
  PutWord(p, static_cast<WORD>(kHeader));
  PutWord(p + 2, static_cast<WORD>(pt.x));
  PutWord(p + 4, static_cast<WORD>(pt.y));
  PutWord(p + 6, nonClient ? 1 : 0);
  GlobalUnlock(m_block);
}

DropData::~DropData() {
  if (m_block) GlobalFree(m_block);
}

bool DropData::Append(const std::string& path) {
  if (!m_block) return false;
  // The list's closing zero: the first empty string after the names.
  const DWORD size = GlobalSize(m_block);
  auto* p = static_cast<const char*>(GlobalLock(m_block));
  DWORD end = kHeader;
  while (end < size && p[end]) end += static_cast<DWORD>(std::strlen(p + end)) + 1;
  GlobalUnlock(m_block);
  // The block ends two bytes after the path's last character: its zero and the list's.
  const DWORD needed = end + static_cast<DWORD>(path.size()) + 2;
  HGLOBAL grown = GlobalReAlloc(m_block, needed, kShared);
  if (!grown) {
    GlobalFree(m_block);
    m_block = nullptr;
    return false;
  }
  m_block = grown;
  auto* q = static_cast<char*>(GlobalLock(m_block));
  std::memcpy(q + end, path.c_str(), path.size() + 1);
  GlobalUnlock(m_block);
  return true;
}

bool DropData::PostTo(HWND target) {
  if (!m_block) return false;
  if (!PostMessage(target, WM_DROPFILES, reinterpret_cast<WPARAM>(m_block), 0)) return false;
  m_block = nullptr;  // the receiver's now
  return true;
}

bool PostDropData(HWND target, POINT pt, bool nonClient, const std::vector<std::string>& paths) {
  DropData data(pt, nonClient);
  for (const std::string& path : paths)
    if (!data.Append(path)) return false;
  return data.PostTo(target);
}

}  // namespace drop
