// The application object: makes the frame, loads the accelerators and builds the first tree.
#pragma once

#include "platform/owl/TApplication.h"

class TMainApp : public TApplication {
 public:
  using TApplication::TApplication;

  void InitMainWindow() override;
  void InitInstance() override;
};
