// The file screen's controller: entering and leaving the screen, its built-in keys, the
// letter jump, the commands that read, sort and mark the listing, and the text viewer.
#pragma once

#include "common/ScreenController.h"

class FrameServices;
class TFileWindow;

class FileController : public ScreenController {
 public:
  explicit FileController(FrameServices& frame) : m_frame(frame) {}

  // The file list, once the frame has made it.
  void SetWindow(TFileWindow* files) { m_files = files; }

  bool Command(UINT id) override;
  void KeyDown(UINT vk) override;
  void Char(char c) override;
  void Activated() override {}
  void Leave() override;
  void Enter() override;

 private:
  void CmRescan();
  void CmSort();
  void CmAttributeFilter();
  void CmMark();
  void CmMarkAll();
  void CmDisplayMask();
  void CmViewText();

  FrameServices& m_frame;
  TFileWindow* m_files = nullptr;
};
