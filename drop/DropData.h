// The dropped-file block the program hands another window when it is the drag source: the
// 8-byte header (offset of the names, the drop point, the non-client flag) and the full
// paths, each with its zero, closed by one more zero.
#pragma once

#include <string>
#include <vector>

#include "platform/win/Windows.h"

namespace drop {

class DropData {
 public:
  // The header and an empty list; Ok() is false when memory ran out.
  DropData(POINT pt, bool nonClient);
  ~DropData();
  DropData(const DropData&) = delete;
  DropData& operator=(const DropData&) = delete;

  // Appends one path; false (and the block gone) when the block cannot grow.
  bool Append(const std::string& path);
  bool Ok() const { return m_block != nullptr; }
  // Posts the block with WM_DROPFILES to `target`, which releases it; false when nothing
  // was posted (no memory, or the post failed, and then the block is freed here).
  bool PostTo(HWND target);

 private:
  HGLOBAL m_block = nullptr;
};

// Builds the block for `paths` and posts it; false when nothing was posted.
bool PostDropData(HWND target, POINT pt, bool nonClient, const std::vector<std::string>& paths);

}  // namespace drop
