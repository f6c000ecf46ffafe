// A global memory block locked for the length of one operation: the guard unlocks it when it
// goes out of scope, so no early return leaves the block locked. Release unlocks earlier.
#pragma once

#include <cstddef>

#include "platform/win/Windows.h"

template <class T>
class LockedBlock {
 public:
  explicit LockedBlock(HGLOBAL block)
      : m_block(block), m_data(block ? static_cast<T*>(GlobalLock(block)) : nullptr) {}
  ~LockedBlock() { Release(); }
  LockedBlock(const LockedBlock&) = delete;
  LockedBlock& operator=(const LockedBlock&) = delete;

  // Null when there is no block or it could not be locked.
  T* get() const { return m_data; }
  explicit operator bool() const { return m_data != nullptr; }
  T& operator[](std::ptrdiff_t i) const { return m_data[i]; }

  void Release() {
    if (m_data) GlobalUnlock(m_block);
    m_data = nullptr;
  }

 private:
  HGLOBAL m_block;
  T* m_data;
};
