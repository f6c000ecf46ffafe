// The path bar: the current path on a light grey bar, and after it the host name of the file
// under the cursor where that is not its 8.3 name. When its directory has vanished it asks
// the frame to rebuild the tree instead of painting.
#pragma once

#include <string>

#include "common/TPane.h"

class TPathBar : public TPane {
 public:
  explicit TPathBar(TWindow* frame);

  // Up to 99 characters; the host name goes with the old path.
  void SetPath(const std::string& path);
  const std::string& Path() const { return m_path; }
  // UTF-8, drawn through the wide-character calls; "" for none.
  void SetHostName(const std::string& utf8) { m_hostName = utf8; }
  const std::string& HostName() const { return m_hostName; }

  void Paint(HDC dc, BOOL erase, PAINTSTRUCT& ps) override;

 private:
  std::string m_path;
  std::string m_hostName;
};
