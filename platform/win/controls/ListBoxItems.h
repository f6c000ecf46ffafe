// The items of a list box: texts (Shift-JIS) or item data, the byte-wise sorted order, the
// selection marks, and the capacity.
//
// Capacity: like the 16-bit list box, whose items lived in one 64 KB heap, the items share
// 65,535 bytes; each takes a 12-byte record plus, when the list keeps strings, its text and
// the terminating zero. An item that would not fit is refused (LB_ERRSPACE). So a list of
// empty strings holds 5,041 items, one of 80-byte lines 704.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/base/WinTypes.h"

namespace win::ctl {

class ListBoxItems {
 public:
  static constexpr size_t kHeapBytes = 65535;
  static constexpr size_t kRecordBytes = 12;

  void Configure(bool sorted, bool hasStrings);
  bool HasStrings() const { return m_hasStrings; }

  int Count() const { return static_cast<int>(m_items.size()); }
  bool Valid(int index) const { return index >= 0 && index < Count(); }
  size_t BytesUsed() const { return m_bytes; }

  // Index of the new item, or LB_ERRSPACE. Sorted lists place it after equal texts.
  int Add(std::string_view text, LPARAM data);
  // At `index` (-1: the end), never sorted; LB_ERR for an index past the end.
  int Insert(int index, std::string_view text, LPARAM data);
  bool Erase(int index);
  void Clear();

  const std::string& Text(int index) const { return m_items[static_cast<size_t>(index)].text; }
  LPARAM Data(int index) const { return m_items[static_cast<size_t>(index)].data; }
  void SetData(int index, LPARAM data) { m_items[static_cast<size_t>(index)].data = data; }
  bool Selected(int index) const { return m_items[static_cast<size_t>(index)].selected; }
  void SetSelected(int index, bool on) { m_items[static_cast<size_t>(index)].selected = on; }
  int SelectedCount() const;

  // The first item after `after` (-1: from the top), wrapping round, whose text starts with
  // `prefix` (or equals it, when `exact`), ASCII letters without regard to case. Lists
  // without strings compare item data with `data`. LB_ERR when none.
  int Find(int after, std::string_view prefix, bool exact, LPARAM data) const;

 private:
  struct Item {
    std::string text;
    LPARAM data = 0;
    bool selected = false;
  };
  size_t Cost(std::string_view text) const;
  bool Fits(std::string_view text) const;
  std::vector<Item> m_items;
  size_t m_bytes = 0;
  bool m_sorted = false;
  bool m_hasStrings = true;
};

// Whether `text` starts with `prefix` (or equals it), ASCII letters compared without regard
// to case; trail bytes of double-byte characters are compared as they are.
bool MatchesNoCase(std::string_view text, std::string_view prefix, bool exact);

}  // namespace win::ctl
