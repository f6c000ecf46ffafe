// What the drive dialogs and the drive check need of a drive table: filled from the platform,
// the kind of each drive (-1 absent, 0 removable, 1 fixed, 2 network).
#pragma once

class DriveKinds {
 public:
  virtual void Fill() = 0;
  virtual int KindOf(int drive) const = 0;

 protected:
  ~DriveKinds() = default;
};
