// Global memory blocks: movable handles with a lock count. Every block is zero-filled, so
// GMEM_ZEROINIT always holds. A block is only reached through its handle.
#include <memory>
#include <new>
#include <vector>

#include "platform/win/user/GlobalMemory.h"
#include "platform/win/user/TestHooks.h"
#include "platform/win/user/WinUser.h"

namespace win {
namespace {

struct Block {
  std::vector<BYTE> data;
  UINT flags = 0;
  int locks = 0;
};

// Handles count up from a base far from small integers; a freed handle is never reused.
constexpr uint32_t kHandleBase = 0x10000;
std::vector<std::unique_ptr<Block>> g_blocks;
int g_live = 0;

int g_allowedBeforeFailing = -1;  // < 0: no limit
DWORD g_failAtLeast = 0;
bool g_failAtLeastArmed = false;

Block* Find(HGLOBAL mem) {
  uint32_t v = IndexFromHandle(mem);
  if (v < kHandleBase || v - kHandleBase >= g_blocks.size()) return nullptr;
  return g_blocks[v - kHandleBase].get();
}

// The test hooks decide whether this allocation may happen.
bool AllocationAllowed(DWORD bytes) {
  if (g_failAtLeastArmed && bytes >= g_failAtLeast) {
    g_failAtLeastArmed = false;
    return false;
  }
  if (g_allowedBeforeFailing == 0) return false;
  if (g_allowedBeforeFailing > 0) --g_allowedBeforeFailing;
  return true;
}

bool Resize(Block& b, DWORD bytes) {
  try {
    b.data.resize(bytes, 0);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

}  // namespace

void ResetGlobalMemory() {
  g_blocks.clear();
  g_live = 0;
  test::ResetAllocationFailures();
}

namespace test {

void FailAllocationsAfter(int n) {
  g_allowedBeforeFailing = n < 0 ? 0 : n;
}

void FailNextAllocationOfAtLeast(DWORD bytes) {
  g_failAtLeast = bytes;
  g_failAtLeastArmed = true;
}

void ResetAllocationFailures() {
  g_allowedBeforeFailing = -1;
  g_failAtLeastArmed = false;
  g_failAtLeast = 0;
}

int LiveGlobalBlocks() {
  return g_live;
}

}  // namespace test
}  // namespace win

HGLOBAL GlobalAlloc(UINT flags, DWORD bytes) {
  if (!win::AllocationAllowed(bytes)) return nullptr;
  auto block = std::make_unique<win::Block>();
  block->flags = flags;
  if (!win::Resize(*block, bytes)) return nullptr;
  win::g_blocks.push_back(std::move(block));
  ++win::g_live;
  return HandleFromIndex<HGLOBAL>(win::kHandleBase +
                                  static_cast<uint32_t>(win::g_blocks.size() - 1));
}

HGLOBAL GlobalReAlloc(HGLOBAL mem, DWORD bytes, UINT flags) {
  win::Block* b = win::Find(mem);
  if (!b) return nullptr;
  if (flags & GMEM_MODIFY) {
    b->flags = (b->flags & ~static_cast<UINT>(GMEM_DISCARDABLE)) | (flags & GMEM_DISCARDABLE);
    return mem;
  }
  if (bytes > b->data.size()) {
    // A locked block may only move when the caller says it can; its pointer is in use.
    if (b->locks > 0 && !(flags & GMEM_MOVEABLE) && bytes > b->data.capacity()) return nullptr;
    if (!win::AllocationAllowed(bytes)) return nullptr;
  }
  if (!win::Resize(*b, bytes)) return nullptr;
  return mem;
}

void* GlobalLock(HGLOBAL mem) {
  win::Block* b = win::Find(mem);
  if (!b || b->data.empty()) return nullptr;
  ++b->locks;
  return b->data.data();
}

BOOL GlobalUnlock(HGLOBAL mem) {
  win::Block* b = win::Find(mem);
  if (!b || b->locks == 0) return FALSE;
  --b->locks;
  return b->locks > 0 ? TRUE : FALSE;
}

HGLOBAL GlobalFree(HGLOBAL mem) {
  win::Block* b = win::Find(mem);
  if (!b) return mem;
  win::g_blocks[IndexFromHandle(mem) - win::kHandleBase].reset();
  --win::g_live;
  return nullptr;
}

DWORD GlobalSize(HGLOBAL mem) {
  win::Block* b = win::Find(mem);
  return b ? static_cast<DWORD>(b->data.size()) : 0;
}

UINT GlobalFlags(HGLOBAL mem) {
  win::Block* b = win::Find(mem);
  if (!b) return 0;
  return static_cast<UINT>(b->locks & 0xFF) | (b->flags & GMEM_DISCARDABLE);
}
