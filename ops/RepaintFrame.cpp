/*
 * Invalidates the frame, then its descendants through EnumChildWindows, whose callback returns
 * TRUE to continue.
 */
#include "ops/RepaintFrame.h"

namespace {

BOOL RepaintChild(HWND child, LPARAM) {
  InvalidateRect(child, nullptr, TRUE);
  return TRUE;
}

}  // namespace

void RepaintWholeFrame(HWND frame) {
  InvalidateRect(frame, nullptr, TRUE);
  EnumChildWindows(frame, RepaintChild, 0);
}
