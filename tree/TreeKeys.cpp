#include "tree/TreeKeys.h"

#include "common/FrameMessages.h"
#include "common/FrameServices.h"
#include "common/Settings.h"
#include "tree/DriveTree.h"
#include "tree/THorzTreeView.h"
#include "tree/TVertTreeView.h"

namespace {

void PostDirChanged(FrameServices& frame) {
  PostMessage(frame.FrameObject()->HWindow, WM_DIRCHANGED, 0, 0);
}

bool HorizontalKey(FrameServices& frame, THorzTreeView* view, UINT vk) {
  switch (vk) {
    case VK_TAB:
      view->MoveNext();
      break;
    case VK_LEFT:
      view->MoveLeft();
      break;
    case VK_UP:
      view->MoveToParent();
      break;
    case VK_RIGHT:
      view->MoveRight();
      break;
    case VK_DOWN:
      view->MoveToChild();
      break;
    default:
      return false;
  }
  PostDirChanged(frame);
  return true;
}

// Left goes down and Right up in the outline, as the keys always have here.
bool VerticalKey(FrameServices& frame, TVertTreeView* view, UINT vk) {
  int n = GetKeyState(VK_SHIFT) < 0 ? 5 : 1;
  int down = 0;
  switch (vk) {
    case VK_TAB:
    case VK_LEFT:
    case VK_DOWN:
      down = n;
      break;
    case VK_UP:
    case VK_RIGHT:
      down = -n;
      break;
    case VK_PRIOR:
      down = -15;
      break;
    case VK_NEXT:
      down = 15;
      break;
    default:
      return false;
  }
  for (int i = 0; i < down; ++i) view->LineDown();
  for (int i = 0; i < -down; ++i) view->LineUp();
  PostDirChanged(frame);
  return true;
}

}  // namespace

void TreeKeyDown(FrameServices& frame, DriveTree& tree, THorzTreeView& horz, TVertTreeView& vert,
                 UINT vk) {
  bool horizontal = settings::Int("Treemode", 1) == 1;
  if (horizontal ? HorizontalKey(frame, &horz, vk) : VerticalKey(frame, &vert, vk)) return;
  switch (vk) {
    case VK_HOME:
      frame.ShowEntry(0);
      break;
    case VK_END:
      frame.ShowEntry(tree.Count() - 2);
      break;
    case VK_RETURN:
      PostMessage(frame.FrameObject()->HWindow, WM_FILEMODE, 0, 0);
      break;
    default:
      break;
  }
}
