// CM_SORT, the sort, and CM_ATTRIBUTEFILTER, the attribute filter, of the file screen.
#pragma once

class FrameServices;
class TFileWindow;

// Keys from "FileSort" when the file window asks for an automatic sort, else from the dialog.
void SortFiles(FrameServices& frame, TFileWindow* files);
void ChooseAttributeFilter(FrameServices& frame, TFileWindow* files);
