#include "tree/DriveTree.h"

#include "platform/dos/Dos.h"

void DriveTree::SetDrive(int drive) {
  m_drive = drive;
  dos::_chdrive(drive + 1);
  char root[4] = {static_cast<char>('A' + drive), ':', '\\', 0};
  dos::_chdir(root);
}

std::string DriveTree::PathOf(int /*index*/) const {
  return std::string();
}
