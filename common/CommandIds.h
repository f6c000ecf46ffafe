// The program's command numbers and resource numbers. Menus, accelerators, the key tables,
// the toolbar, the context menus and the panes all name commands by these constants.
#pragma once

#include "platform/win/Windows.h"

// ---- Commands (the exit command CM_EXIT, 24340, is the platform's)
constexpr UINT CM_MARK = 41;
constexpr UINT CM_VIEWTEXT = 46;
constexpr UINT CM_SEARCHLEVEL = 101;
constexpr UINT CM_DRIVECHANGE = 102;
constexpr UINT CM_ABOUT = 103;
constexpr UINT CM_RENAME = 106;  // directory on the tree screen, file on the file screen
constexpr UINT CM_FILESEARCH = 107;
constexpr UINT CM_DISPLAYSETTINGS = 108;
constexpr UINT CM_COPY = 109;  // directory on the tree screen, files on the file screen
constexpr UINT CM_RESCAN = 110;
constexpr UINT CM_DIRINFOSOURCE = 111;
constexpr UINT CM_MAKEDIRECTORY = 112;
constexpr UINT CM_DELETE = 113;  // directory on the tree screen, files on the file screen
constexpr UINT CM_OPTIONS = 116;
constexpr UINT CM_ATTRIBUTES = 117;
constexpr UINT CM_EXECUTE = 118;
constexpr UINT CM_RETURNTOTREE = 119;
constexpr UINT CM_SORT = 120;
constexpr UINT CM_DISPLAYMASK = 121;
constexpr UINT CM_ATTRIBUTEFILTER = 122;
constexpr UINT CM_ASSOCIATIONS = 123;
constexpr UINT CM_KEYASSIGN = 124;
constexpr UINT CM_ARCHIVE = 125;
constexpr UINT CM_CONTROLPANEL = 126;
constexpr UINT CM_MARKALL = 128;
constexpr UINT CM_EDIT = 129;
constexpr UINT CM_EDITORSETTING = 130;
constexpr UINT CM_MOVE = 131;
constexpr UINT CM_VIEWER = 132;
constexpr UINT CM_VIEWERSETTING = 133;
constexpr UINT CM_NEWARCHIVE = 134;
constexpr UINT CM_HELPCONTENTS = 154;
constexpr UINT CM_HELPONHELP = 155;
constexpr UINT CM_HELPEXTENDED = 156;
constexpr UINT CM_NETWORK = 160;
constexpr UINT CM_DISPLAYFONT = 161;
constexpr UINT CM_SOUNDS = 162;
constexpr UINT CM_TREEOUTPUT = 163;
constexpr UINT CM_RUN = 164;
constexpr UINT CM_FLOPPYSETUP = 165;

// ---- Resources
constexpr int IDM_TREESCREEN = 1;               // menu of the tree screen
constexpr int IDM_FILESCREEN = 26;              // menu of the file screen
constexpr int IDA_FRAME = 5;                    // accelerator table
constexpr int IDI_PROGRAM = 2;                  // the frame's class icon
constexpr int IDCUR_DRAG[3] = {209, 210, 212};  // cursors while dragging
// Dialog templates
constexpr int IDD_ABOUT = 4;
constexpr int IDD_SEARCHRESULT = 13;
constexpr int IDD_DRIVESELECT = 24;
constexpr int IDD_SORT = 28;
constexpr int IDD_TEXTVIEWER = 44;
constexpr int IDD_ASSOCIATIONS = 102;
constexpr int IDD_ASSOCIATIONEDIT = 111;
constexpr int IDD_EDITOR = 200;
constexpr int IDD_VIEWER = 220;
constexpr int IDD_RUN = 304;
constexpr int IDD_ATTRIBUTEFILTER = 90;
constexpr int IDD_DIRINFOSOURCE = 96;
constexpr int IDD_KEYASSIGN = 118;
constexpr int IDD_SEARCHLEVEL = 208;
constexpr int IDD_SOUNDS = 221;
constexpr int IDD_TREEOUTPUT = 235;
constexpr int IDD_DIRCOPY = 17;   // the directory copy's target
constexpr int IDD_FILECOPY = 47;  // the file copy's target
constexpr int IDD_ARCHIVE = 120;
constexpr int IDD_EXTRACTTARGET = 127;
constexpr int IDD_NEWARCHIVE = 234;
constexpr int IDD_DISPLAYSETTINGS = 16;
constexpr int IDD_OPTIONS = 88;
