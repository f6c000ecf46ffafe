#include "platform/host/XdndDropSource.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <algorithm>
#include <chrono>

namespace host {
namespace {

constexpr long kVersion = 5;

using Clock = std::chrono::steady_clock;

// Other programs' windows may vanish between two requests, and Xlib's default answer to the
// error that follows is to end the program. While a trap lives, errors on our connection are
// ignored (each request's own result tells of the failure); other connections' (SDL's) are
// handled as before.
class TrapErrors {
 public:
  // Every request of ours that can fail is made under a trap, whose end waits for its errors:
  // none can be pending when the next begins.
  explicit TrapErrors(Display* d) : m_d(d) {
    s_display = d;
    s_previous = XSetErrorHandler(&TrapErrors::Handle);
  }
  ~TrapErrors() {
    XSync(m_d, False);
    XSetErrorHandler(s_previous);
    s_display = nullptr;
  }
  TrapErrors(const TrapErrors&) = delete;
  TrapErrors& operator=(const TrapErrors&) = delete;

 private:
  static int Handle(Display* d, XErrorEvent* e) {
    if (d == s_display) return 0;
    return s_previous ? s_previous(d, e) : 0;
  }

  Display* m_d;
  static inline Display* s_display = nullptr;
  static inline XErrorHandler s_previous = nullptr;
};

struct Atoms {
  Atom aware, selection, enter, position, status, drop, finished, leave, copy, uriList, targets;
};

Atoms InternAtoms(Display* d) {
  auto a = [d](const char* n) { return XInternAtom(d, n, False); };
  return {a("XdndAware"),      a("XdndSelection"), a("XdndEnter"),    a("XdndPosition"),
          a("XdndStatus"),     a("XdndDrop"),      a("XdndFinished"), a("XdndLeave"),
          a("XdndActionCopy"), a("text/uri-list"), a("TARGETS")};
}

class XdndDropSourceImpl : public XdndDropSource {
 public:
  XdndDropSourceImpl(Display* d, Window host) : m_d(d), m_host(host), m_at(InternAtoms(d)) {
    m_root = DefaultRootWindow(d);
    m_source = XCreateSimpleWindow(d, m_root, -10, -10, 1, 1, 0, 0, 0);
    XSelectInput(d, m_source, PropertyChangeMask);
  }
  ~XdndDropSourceImpl() override { XCloseDisplay(m_d); }

  bool PointerAt(int* x, int* y) override;
  bool AwareAt(int x, int y) override {
    TrapErrors trap(m_d);
    return TargetAt(x, y, nullptr) != None;
  }
  bool Drop(int x, int y, const std::string& uriList, int timeoutMs) override;

 private:
  long AwareVersion(Window w);
  Window TargetAt(int x, int y, long* version);
  Time ServerTime();
  void Send(Window target, Atom type, long l0, long l1, long l2, long l3, long l4);
  bool WaitEvent(XEvent* ev, Clock::time_point deadline);
  bool FitsOneRequest(const std::string& data);
  void AnswerSelection(const XSelectionRequestEvent& req, const std::string& uriList);

  Display* m_d;
  Window m_host;
  Atoms m_at;
  Window m_root = None;
  Window m_source = None;
};

bool XdndDropSourceImpl::PointerAt(int* x, int* y) {
  Window root = None, child = None;
  int wx = 0, wy = 0;
  unsigned mask = 0;
  // The root window cannot vanish: no trap needed.
  return XQueryPointer(m_d, m_root, &root, &child, x, y, &wx, &wy, &mask) == True;
}

// 0 when the window does not speak XDND.
long XdndDropSourceImpl::AwareVersion(Window w) {
  Atom type = None;
  int format = 0;
  unsigned long n = 0, after = 0;
  unsigned char* data = nullptr;
  long version = 0;
  if (XGetWindowProperty(m_d, w, m_at.aware, 0, 1, False, AnyPropertyType, &type, &format, &n,
                         &after, &data) == Success &&
      data && n > 0 && format == 32) {
    version = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
  }
  if (data) XFree(data);
  return version;
}

// Walks down from the root through the windows under the point to the first that speaks
// XDND; the host window and everything inside it are ours, never a target.
Window XdndDropSourceImpl::TargetAt(int x, int y, long* version) {
  Window w = m_root;
  for (int depth = 0; depth < 64; ++depth) {
    int cx = 0, cy = 0;
    Window child = None;
    if (!XTranslateCoordinates(m_d, m_root, w, x, y, &cx, &cy, &child) || child == None)
      return None;
    w = child;
    if (w == m_host || w == m_source) return None;
    if (long v = AwareVersion(w); v >= 3) {
      if (version) *version = std::min(v, kVersion);
      return w;
    }
  }
  return None;
}

// A real timestamp for the selection: some targets ignore owners set with CurrentTime.
Time XdndDropSourceImpl::ServerTime() {
  XChangeProperty(m_d, m_source, XA_WM_NAME, XA_STRING, 8, PropModeAppend, nullptr, 0);
  XEvent ev;
  auto deadline = Clock::now() + std::chrono::milliseconds(500);
  while (WaitEvent(&ev, deadline)) {
    if (ev.type == PropertyNotify && ev.xproperty.window == m_source) return ev.xproperty.time;
  }
  return CurrentTime;
}

void XdndDropSourceImpl::Send(Window target, Atom type, long l0, long l1, long l2, long l3,
                              long l4) {
  XEvent ev{};
  ev.xclient.type = ClientMessage;
  ev.xclient.display = m_d;
  ev.xclient.window = target;
  ev.xclient.message_type = type;
  ev.xclient.format = 32;
  ev.xclient.data.l[0] = l0;
  ev.xclient.data.l[1] = l1;
  ev.xclient.data.l[2] = l2;
  ev.xclient.data.l[3] = l3;
  ev.xclient.data.l[4] = l4;
  XSendEvent(m_d, target, False, NoEventMask, &ev);
  XFlush(m_d);
}

bool XdndDropSourceImpl::WaitEvent(XEvent* ev, Clock::time_point deadline) {
  while (!XPending(m_d)) {
    auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd p{ConnectionNumber(m_d), POLLIN, 0};
    poll(&p, 1, static_cast<int>(left));
  }
  XNextEvent(m_d, ev);
  return true;
}

// Longer lists would need the incremental transfer, which this source does not speak.
bool XdndDropSourceImpl::FitsOneRequest(const std::string& data) {
  long words = XExtendedMaxRequestSize(m_d);
  if (words == 0) words = XMaxRequestSize(m_d);
  return static_cast<long>(data.size()) < (words - 64) * 4;
}

void XdndDropSourceImpl::AnswerSelection(const XSelectionRequestEvent& req,
                                         const std::string& uriList) {
  XEvent reply{};
  reply.xselection.type = SelectionNotify;
  reply.xselection.requestor = req.requestor;
  reply.xselection.selection = req.selection;
  reply.xselection.target = req.target;
  reply.xselection.time = req.time;
  reply.xselection.property = None;
  // Old requestors leave the property out: the target's name is used then.
  const Atom prop = req.property != None ? req.property : req.target;
  if (req.selection == m_at.selection && req.target == m_at.uriList && FitsOneRequest(uriList)) {
    XChangeProperty(m_d, req.requestor, prop, m_at.uriList, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(uriList.data()),
                    static_cast<int>(uriList.size()));
    reply.xselection.property = prop;
  } else if (req.selection == m_at.selection && req.target == m_at.targets) {
    const Atom offered[] = {m_at.targets, m_at.uriList};
    XChangeProperty(m_d, req.requestor, prop, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(offered), 2);
    reply.xselection.property = prop;
  }
  XSendEvent(m_d, req.requestor, False, NoEventMask, &reply);
  XFlush(m_d);
}

// The exchange of a drop, as a source whose pointer was released over the target: enter,
// one position, and the drop once the target says it accepts; then the target fetches the
// URI list through the selection and says it has finished.
bool XdndDropSourceImpl::Drop(int x, int y, const std::string& uriList, int timeoutMs) {
  TrapErrors trap(m_d);
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  long version = 0;
  const Window target = TargetAt(x, y, &version);
  if (target == None || uriList.empty()) return false;
  const Time time = ServerTime();
  XSetSelectionOwner(m_d, m_at.selection, m_source, time);
  if (XGetSelectionOwner(m_d, m_at.selection) != m_source) return false;
  const long src = static_cast<long>(m_source);
  Send(target, m_at.enter, src, version << 24, static_cast<long>(m_at.uriList), 0, 0);
  Send(target, m_at.position, src, 0, (static_cast<long>(x) << 16) | (y & 0xFFFF),
       static_cast<long>(time), static_cast<long>(m_at.copy));
  bool dropped = false;
  XEvent ev;
  while (WaitEvent(&ev, deadline)) {
    if (ev.type == SelectionRequest) {
      AnswerSelection(ev.xselectionrequest, uriList);
      continue;
    }
    if (ev.type != ClientMessage || static_cast<Window>(ev.xclient.data.l[0]) != target) continue;
    if (ev.xclient.message_type == m_at.status && !dropped) {
      if (!(ev.xclient.data.l[1] & 1)) {
        Send(target, m_at.leave, src, 0, 0, 0, 0);
        return false;
      }
      Send(target, m_at.drop, src, 0, static_cast<long>(time), 0, 0);
      dropped = true;
    } else if (ev.xclient.message_type == m_at.finished && dropped) {
      // Before version 5 a finish carries no verdict: taken as done.
      return version < 5 || (ev.xclient.data.l[1] & 1);
    }
  }
  if (!dropped) Send(target, m_at.leave, src, 0, 0, 0, 0);
  return false;
}

}  // namespace

std::unique_ptr<XdndDropSource> XdndDropSource::Open(const char* displayName,
                                                     unsigned long hostWindow) {
  Display* d = XOpenDisplay(displayName);
  if (!d) return nullptr;
  return std::make_unique<XdndDropSourceImpl>(d, static_cast<Window>(hostWindow));
}

}  // namespace host
