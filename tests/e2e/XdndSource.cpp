// A small drag source for tests: drops host files onto an X window the way a desktop file
// manager does (the XDND protocol, version 5, type text/uri-list), moving the pointer there
// with XTest first.
//   xdnd-source WINDOW-ID X Y FILE...     (X, Y in the window's coordinates)
// Exit 0 when the target finished the drop, 1 when it refused or did not answer.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "PatientDisplay.h"

namespace {

struct Atoms {
  Atom aware, selection, enter, position, status, drop, finished, leave, copy, uriList;
};

Atoms InternAtoms(Display* d) {
  auto a = [d](const char* n) { return XInternAtom(d, n, False); };
  return {a("XdndAware"),      a("XdndSelection"), a("XdndEnter"),    a("XdndPosition"),
          a("XdndStatus"),     a("XdndDrop"),      a("XdndFinished"), a("XdndLeave"),
          a("XdndActionCopy"), a("text/uri-list")};
}

bool IsAware(Display* d, Window w, Atom aware) {
  Atom type;
  int format;
  unsigned long n, after;
  unsigned char* data = nullptr;
  bool ok = XGetWindowProperty(d, w, aware, 0, 1, False, AnyPropertyType, &type, &format, &n,
                               &after, &data) == Success &&
            n > 0;
  if (data) XFree(data);
  return ok;
}

// The window itself when it speaks XDND, else the first child that does.
Window FindAware(Display* d, Window w, Atom aware) {
  if (IsAware(d, w, aware)) return w;
  Window root, parent, *children = nullptr;
  unsigned n = 0;
  Window found = 0;
  if (XQueryTree(d, w, &root, &parent, &children, &n)) {
    for (unsigned i = 0; i < n && !found; ++i) found = FindAware(d, children[i], aware);
    if (children) XFree(children);
  }
  return found;
}

void Send(Display* d, Window target, Atom type, long l0, long l1, long l2, long l3, long l4) {
  XEvent ev{};
  ev.xclient.type = ClientMessage;
  ev.xclient.display = d;
  ev.xclient.window = target;
  ev.xclient.message_type = type;
  ev.xclient.format = 32;
  ev.xclient.data.l[0] = l0;
  ev.xclient.data.l[1] = l1;
  ev.xclient.data.l[2] = l2;
  ev.xclient.data.l[3] = l3;
  ev.xclient.data.l[4] = l4;
  XSendEvent(d, target, False, NoEventMask, &ev);
  XFlush(d);
}

std::string UriList(int argc, char** argv, int first) {
  std::string out;
  for (int i = first; i < argc; ++i) {
    out += "file://";
    for (const unsigned char* p = reinterpret_cast<unsigned char*>(argv[i]); *p; ++p) {
      if (std::isalnum(*p) || std::strchr("/-_.~", *p)) {
        out += static_cast<char>(*p);
      } else {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%%%02X", *p);
        out += hex;
      }
    }
    out += "\r\n";
  }
  return out;
}

// Waits up to `ms` for the next event.
bool NextEvent(Display* d, XEvent* ev, int ms) {
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (!XPending(d)) {
    int left = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                    end - std::chrono::steady_clock::now())
                                    .count());
    if (left <= 0) return false;
    pollfd p{ConnectionNumber(d), POLLIN, 0};
    poll(&p, 1, left);
  }
  XNextEvent(d, ev);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: xdnd-source WINDOW-ID X Y FILE...\n");
    return 2;
  }
  Display* d = OpenDisplayPatiently();
  if (!d) {
    std::fprintf(stderr, "xdnd-source: no display\n");
    return 1;
  }
  Atoms at = InternAtoms(d);
  Window root = DefaultRootWindow(d);
  Window given = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
  Window target = FindAware(d, given, at.aware);
  if (!target) {
    std::fprintf(stderr, "xdnd-source: window 0x%lx does not accept drops\n", given);
    return 1;
  }
  int rx = 0, ry = 0;
  Window child;
  XTranslateCoordinates(d, given, root, std::atoi(argv[2]), std::atoi(argv[3]), &rx, &ry, &child);
  Window source = XCreateSimpleWindow(d, root, 0, 0, 1, 1, 0, 0, 0);
  XSetSelectionOwner(d, at.selection, source, CurrentTime);
  std::string uris = UriList(argc, argv, 4);

  // The pointer goes where the drop happens: the receiver reads the position from it.
  XTestFakeMotionEvent(d, -1, rx, ry, CurrentTime);
  XSync(d, False);
  Send(d, target, at.enter, static_cast<long>(source), 5L << 24, static_cast<long>(at.uriList), 0,
       0);
  Send(d, target, at.position, static_cast<long>(source), 0, (rx << 16) | ry, CurrentTime,
       static_cast<long>(at.copy));

  bool dropped = false;
  XEvent ev;
  while (NextEvent(d, &ev, 5000)) {
    if (ev.type == ClientMessage && ev.xclient.message_type == at.status && !dropped) {
      if (!(ev.xclient.data.l[1] & 1)) {
        std::fprintf(stderr, "xdnd-source: the target refused the drop\n");
        Send(d, target, at.leave, static_cast<long>(source), 0, 0, 0, 0);
        return 1;
      }
      Send(d, target, at.drop, static_cast<long>(source), 0, CurrentTime, 0, 0);
      dropped = true;
    } else if (ev.type == SelectionRequest) {
      XSelectionRequestEvent& req = ev.xselectionrequest;
      XEvent reply{};
      reply.xselection.type = SelectionNotify;
      reply.xselection.requestor = req.requestor;
      reply.xselection.selection = req.selection;
      reply.xselection.target = req.target;
      reply.xselection.time = req.time;
      reply.xselection.property = None;
      if (req.target == at.uriList) {
        Atom prop = req.property ? req.property : req.target;
        XChangeProperty(d, req.requestor, prop, at.uriList, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(uris.data()),
                        static_cast<int>(uris.size()));
        reply.xselection.property = prop;
      }
      XSendEvent(d, req.requestor, False, NoEventMask, &reply);
      XFlush(d);
    } else if (ev.type == ClientMessage && ev.xclient.message_type == at.finished) {
      XCloseDisplay(d);
      return 0;
    }
  }
  std::fprintf(stderr, "xdnd-source: no answer from the target\n");
  XCloseDisplay(d);
  return 1;
}
