// A table of owned objects reached by opaque handle values. A handle is its slot plus a
// generation, so a freed slot comes back with a new value: a stale handle never names the
// object that took its place, and calls on it fail quietly.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace gdi {

template <typename T>
class HandleTable {
 public:
  uint32_t Add(std::unique_ptr<T> object) {
    uint32_t slot;
    if (m_free.size() > kReuseDelay) {
      slot = m_free.front();
      m_free.pop_front();
    } else {
      if (m_slots.size() >= kSlotMask) return 0;  // table full: creation fails
      slot = static_cast<uint32_t>(m_slots.size());
      m_slots.emplace_back();
    }
    Slot& s = m_slots[slot];
    s.object = std::move(object);
    return (static_cast<uint32_t>(s.generation) << kSlotBits) | slot;
  }

  T* Get(uint32_t handle) const {
    uint32_t slot = handle & kSlotMask;
    if (slot >= m_slots.size()) return nullptr;
    const Slot& s = m_slots[slot];
    if (!s.object || s.generation != (handle >> kSlotBits)) return nullptr;
    return s.object.get();
  }

  // Takes the object out of the table; the handle is dead from now on.
  std::unique_ptr<T> Remove(uint32_t handle) {
    if (!Get(handle)) return nullptr;
    Slot& s = m_slots[handle & kSlotMask];
    std::unique_ptr<T> object = std::move(s.object);
    s.generation = s.generation >= kMaxGeneration ? 1 : s.generation + 1;
    m_free.push_back(handle & kSlotMask);
    return object;
  }

 private:
  // Handles stay clear of the small numbers (1..COLOR_COUNT) that stand for system-colour
  // brushes, because the generation starts at 1 above the slot bits.
  static constexpr uint32_t kSlotBits = 16;
  static constexpr uint32_t kSlotMask = (1u << kSlotBits) - 1;
  static constexpr uint32_t kMaxGeneration = 0x7FFF;
  // A slot waits in the free list this long before it is used again.
  static constexpr size_t kReuseDelay = 64;

  struct Slot {
    uint32_t generation = 1;
    std::unique_ptr<T> object;
  };
  std::vector<Slot> m_slots;
  std::deque<uint32_t> m_free;
};

}  // namespace gdi
