#include "app/TDriveBar.h"

TDriveBar::TDriveBar(TWindow* frame) : TPane(frame, WS_CHILD | WS_BORDER) {}
