#include "files/TFileHeader.h"

TFileHeader::TFileHeader(TWindow* frame) : TPane(frame, WS_CHILD | WS_BORDER) {}
