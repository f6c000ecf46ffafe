#include "app/TToolBar.h"

TToolBar::TToolBar(TWindow* frame) : TPane(frame, WS_CHILD | WS_BORDER) {}
