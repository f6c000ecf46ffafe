// The file screen's archive commands: the operations dialog on the file under the cursor
// (command 125), and on a new archive named in dialog 234 (command 134).
#pragma once

#include <string>

class DriveTree;
class FrameServices;
class TFileWindow;
class TWindow;

struct ArchiveCommandContext {
  TWindow* frame;
  FrameServices* services;
  TFileWindow* files;
  DriveTree* tree;
  bool busy;
  bool fileScreen;
};

void OpenArchive(const ArchiveCommandContext& c);
void NewArchive(const ArchiveCommandContext& c);

// The name a new archive gets: ".LZH" appended when its last component has no extension.
std::string WithArchiveExtension(const std::string& name);
