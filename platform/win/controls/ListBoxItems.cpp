#include "platform/win/controls/ListBoxItems.h"

#include <algorithm>

#include "platform/win/base/Sjis.h"
#include "platform/win/controls/WinControls.h"

namespace win::ctl {

namespace {
char FoldAscii(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
}  // namespace

bool MatchesNoCase(std::string_view text, std::string_view prefix, bool exact) {
  if (text.size() < prefix.size() || (exact && text.size() != prefix.size())) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (IsDBCSLeadByte(prefix[i]) && i + 1 < prefix.size()) {
      if (text[i] != prefix[i] || text[i + 1] != prefix[i + 1]) return false;
      ++i;
      continue;
    }
    if (FoldAscii(text[i]) != FoldAscii(prefix[i])) return false;
  }
  return true;
}

void ListBoxItems::Configure(bool sorted, bool hasStrings) {
  m_sorted = sorted && hasStrings;
  m_hasStrings = hasStrings;
}

size_t ListBoxItems::Cost(std::string_view text) const {
  return kRecordBytes + (m_hasStrings ? text.size() + 1 : 0);
}

bool ListBoxItems::Fits(std::string_view text) const {
  return m_bytes + Cost(text) <= kHeapBytes;
}

int ListBoxItems::Add(std::string_view text, LPARAM data) {
  if (!m_sorted) return Insert(-1, text, data);
  if (!Fits(text)) return LB_ERRSPACE;
  // std::string compares bytes as unsigned char: the byte-wise order of Shift-JIS.
  auto at = std::upper_bound(m_items.begin(), m_items.end(), text,
                             [](std::string_view t, const Item& item) { return t < item.text; });
  auto index = static_cast<int>(at - m_items.begin());
  m_items.insert(at, Item{std::string(text), data, false});
  m_bytes += Cost(text);
  return index;
}

int ListBoxItems::Insert(int index, std::string_view text, LPARAM data) {
  if (index < -1 || index > Count()) return LB_ERR;
  if (!Fits(text)) return LB_ERRSPACE;
  if (index == -1) index = Count();
  Item item;
  if (m_hasStrings) item.text.assign(text);
  item.data = data;
  m_items.insert(m_items.begin() + index, std::move(item));
  m_bytes += Cost(text);
  return index;
}

bool ListBoxItems::Erase(int index) {
  if (!Valid(index)) return false;
  m_bytes -= Cost(m_items[static_cast<size_t>(index)].text);
  m_items.erase(m_items.begin() + index);
  return true;
}

void ListBoxItems::Clear() {
  m_items.clear();
  m_bytes = 0;
}

int ListBoxItems::SelectedCount() const {
  return static_cast<int>(
      std::count_if(m_items.begin(), m_items.end(), [](const Item& i) { return i.selected; }));
}

int ListBoxItems::Find(int after, std::string_view prefix, bool exact, LPARAM data) const {
  int n = Count();
  if (n == 0) return LB_ERR;
  int start = (after < 0 || after >= n) ? 0 : after + 1;
  for (int k = 0; k < n; ++k) {
    int i = (start + k) % n;
    const Item& item = m_items[static_cast<size_t>(i)];
    bool hit = m_hasStrings ? MatchesNoCase(item.text, prefix, exact) : item.data == data;
    if (hit) return i;
  }
  return LB_ERR;
}

}  // namespace win::ctl
