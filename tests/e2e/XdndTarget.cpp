// A small drop target for tests: a window that speaks XDND (version 5), takes text/uri-list
// and writes what it received to a file, the way a desktop program takes dropped files.
//   xdnd-target OUTPUT-FILE X Y WIDTH HEIGHT [vanish]
// With "vanish" the window is destroyed as soon as a drag enters it, the file then says
// "vanished", and the program ends: a source must live through that.
// The file gets the URI list as received, then a line "cursor WxH" with the size of the
// cursor shown when the drop arrived (when the server can tell), and appears whole at once.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "PatientDisplay.h"

namespace {

struct Atoms {
  Atom aware, selection, enter, position, status, drop, finished, copy, uriList, property;
};

Atoms InternAtoms(Display* d) {
  auto a = [d](const char* n) { return XInternAtom(d, n, False); };
  return {a("XdndAware"),     a("XdndSelection"), a("XdndEnter"),    a("XdndPosition"),
          a("XdndStatus"),    a("XdndDrop"),      a("XdndFinished"), a("XdndActionCopy"),
          a("text/uri-list"), a("NUVW_DROPPED")};
}

void Reply(Display* d, Window source, Window self, Atom type, long l1, long l4) {
  XEvent ev{};
  ev.xclient.type = ClientMessage;
  ev.xclient.display = d;
  ev.xclient.window = source;
  ev.xclient.message_type = type;
  ev.xclient.format = 32;
  ev.xclient.data.l[0] = static_cast<long>(self);
  ev.xclient.data.l[1] = l1;
  ev.xclient.data.l[4] = l4;
  XSendEvent(d, source, False, NoEventMask, &ev);
  XFlush(d);
}

std::string CursorLine(Display* d) {
  int event = 0, error = 0;
  if (!XFixesQueryExtension(d, &event, &error)) return "";
  XFixesCursorImage* c = XFixesGetCursorImage(d);
  if (!c) return "";
  std::string line = "cursor " + std::to_string(c->width) + "x" + std::to_string(c->height) + "\n";
  XFree(c);
  return line;
}

std::string TakeProperty(Display* d, Window w, Atom prop) {
  Atom type = None;
  int format = 0;
  unsigned long n = 0, after = 0;
  unsigned char* data = nullptr;
  std::string text;
  if (XGetWindowProperty(d, w, prop, 0, 1 << 20, True, AnyPropertyType, &type, &format, &n, &after,
                         &data) == Success &&
      data && format == 8)
    text.assign(reinterpret_cast<char*>(data), n);
  if (data) XFree(data);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 6) {
    std::fprintf(stderr, "usage: xdnd-target OUTPUT-FILE X Y WIDTH HEIGHT\n");
    return 2;
  }
  const std::string out = argv[1];
  const bool vanish = argc > 6 && std::string(argv[6]) == "vanish";
  Display* d = OpenDisplayPatiently();
  if (!d) {
    std::fprintf(stderr, "xdnd-target: no display\n");
    return 1;
  }
  Atoms at = InternAtoms(d);
  Window self = XCreateSimpleWindow(d, DefaultRootWindow(d), std::atoi(argv[2]), std::atoi(argv[3]),
                                    std::atoi(argv[4]), std::atoi(argv[5]), 0, 0, 0xFFFFFF);
  XStoreName(d, self, "xdnd-target");
  const long version = 5;
  XChangeProperty(d, self, at.aware, XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&version), 1);
  XMapWindow(d, self);
  XFlush(d);

  Window source = None;
  std::string cursor;
  for (;;) {
    XEvent ev;
    XNextEvent(d, &ev);
    if (ev.type == ClientMessage) {
      const XClientMessageEvent& m = ev.xclient;
      if (m.message_type == at.enter && vanish) {
        XDestroyWindow(d, self);
        XSync(d, False);
        std::ofstream(out) << "vanished\n";
        XCloseDisplay(d);
        return 0;
      }
      if (m.message_type == at.enter) {
        source = static_cast<Window>(m.data.l[0]);
      } else if (m.message_type == at.position && source) {
        Reply(d, source, self, at.status, 1, static_cast<long>(at.copy));
      } else if (m.message_type == at.drop && source) {
        cursor = CursorLine(d);
        XConvertSelection(d, at.selection, at.uriList, at.property, self,
                          static_cast<Time>(m.data.l[2]));
        XFlush(d);
      }
    } else if (ev.type == SelectionNotify && source) {
      const bool got = ev.xselection.property != None;
      std::string uris = got ? TakeProperty(d, self, at.property) : "";
      {
        std::ofstream f(out + ".tmp", std::ios::binary);
        f << uris << cursor;
      }
      std::rename((out + ".tmp").c_str(), out.c_str());
      Reply(d, source, self, at.finished, got ? 1 : 0, got ? static_cast<long>(at.copy) : 0);
      source = None;
    }
  }
}
