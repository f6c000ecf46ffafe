#include "tree/TreeViewColours.h"

#include "app/TMainFrame.h"

DriveTree* FrameTreeStore(TWindow* frame) {
  auto* main = dynamic_cast<TMainFrame*>(frame);
  return main ? &main->Tree() : nullptr;
}

TreeViewColours FrameColours(TWindow* frame) {
  auto* main = dynamic_cast<TMainFrame*>(frame);
  if (main && main->WindowBrush() && main->HighlightBrush()) {
    return {main->WindowBrush(), main->HighlightBrush(), main->WindowText(), main->HighlightText()};
  }
  return {reinterpret_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)),
          reinterpret_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)), GetSysColor(COLOR_WINDOWTEXT),
          GetSysColor(COLOR_HIGHLIGHTTEXT)};
}
