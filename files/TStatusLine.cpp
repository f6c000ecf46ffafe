#include "files/TStatusLine.h"

TStatusLine::TStatusLine(TWindow* frame) : TPane(frame, WS_CHILD | WS_BORDER) {}
