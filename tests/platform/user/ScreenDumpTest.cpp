// The screen text dump: its exact form, escaping, and which text runs it lists.
#include <cstring>
#include <sstream>

#include "UserTestSupport.h"
#include "platform/win/user/Screen.h"

namespace usertest {
namespace {

using ScreenDumpTest = UserTest;

std::string Dump() {
  std::ostringstream out;
  win::WriteScreenDump(out);
  return out.str();
}

std::string Index(HWND h) {
  return std::to_string(IndexFromHandle(h));
}

TEST_F(ScreenDumpTest, BlocksInZOrderWithChildrenAfterTheirParent) {
  HWND below = Popup(0, 0, 100, 50);
  SetWindowText(below, "say \"hi\" C:\\");
  HWND child = Child(below, 7, 10, 5, 20, 10);
  HWND hidden = CreateWindow("Probe", "\x93\xFA", WS_CHILD, 0, 0, 5, 5, child,
                             reinterpret_cast<HMENU>(8), nullptr, nullptr);
  HWND above = Popup(200, 100, 30, 30);
  std::string expected =
      "window hwnd=" + Index(above) +
      " parent=0 class=\"Probe\" id=0 rect=200,100,230,130 "
      "visible=1 caption=\"popup\"\n"
      "window hwnd=" +
      Index(below) +
      " parent=0 class=\"Probe\" id=0 rect=0,0,100,50 "
      "visible=1 caption=\"say \\\"hi\\\" C:\\\\\"\n"
      "window hwnd=" +
      Index(child) + " parent=" + Index(below) +
      " class=\"Probe\" id=7 rect=10,5,30,15 visible=1 caption=\"child\"\n"
      "window hwnd=" +
      Index(hidden) + " parent=" + Index(child) +
      " class=\"Probe\" id=8 rect=10,5,15,10 visible=0 caption=\"\xE6\x97\xA5\"\n";
  EXPECT_EQ(Dump(), expected);
}

TEST_F(ScreenDumpTest, TextRunsInDrawingOrderWithoutPaintedOverOnes) {
  HWND w = Popup(0, 0, 300, 100, 0, nullptr, "ProbeNoErase");
  Pump();
  HDC dc = GetDC(w);
  TextOut(dc, 0, 0, "first \"q\" \\", 11);
  TextOut(dc, 0, 20, "gone", 4);
  TextOut(dc, 0, 40, "\x95\x5C", 2);  // 表: its second byte is a backslash
  RECT over{0, 18, 100, 38};
  FillRect(dc, &over, reinterpret_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  // A thin line through a run leaves it readable.
  MoveTo(dc, 0, 47);
  LineTo(dc, 100, 47);
  TextOut(dc, 0, 20, "new", 3);
  ReleaseDC(w, dc);
  std::string dump = Dump();
  std::string runs = dump.substr(dump.find('\n') + 1);
  EXPECT_EQ(runs,
            "  text 0 0 \"first \\\"q\\\" \\\\\"\n"
            "  text 0 40 \"\xE8\xA1\xA8\"\n"
            "  text 0 20 \"new\"\n");
}

TEST_F(ScreenDumpTest, WideRunsAreListedInTheirUtf8BesideShiftJisOnes) {
  HWND w = Popup(0, 0, 300, 100, 0, nullptr, "ProbeNoErase");
  Pump();
  HDC dc = GetDC(w);
  TextOut(dc, 0, 0, "\x93\xFA\x96\x7B", 4);  // 日本 in Shift-JIS
  TextOutW(dc, 0, 20, "\xE6\x97\xA5\xE6\x9C\xAC", -1);
  TextOutW(dc, 0, 40, "caf\xC3\xA9 \xED\x95\x9C \xF0\x9F\x98\x80 \xCD\xB8 \"q\"\t\xFF", -1);
  // Painting over a wide run removes it as it removes any other.
  TextOutW(dc, 0, 60, "gone", -1);
  RECT over{0, 58, 100, 78};
  FillRect(dc, &over, reinterpret_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  ReleaseDC(w, dc);
  std::string dump = Dump();
  EXPECT_EQ(dump.substr(dump.find('\n') + 1),
            "  text 0 0 \"\xE6\x97\xA5\xE6\x9C\xAC\"\n"
            "  text 0 20 \"\xE6\x97\xA5\xE6\x9C\xAC\"\n"
            "  text 0 40 \"caf\xC3\xA9 \xED\x95\x9C \xF0\x9F\x98\x80 \xCD\xB8 \\\"q\\\"\\t"
            "\xEF\xBF\xBD\"\n");
}

TEST_F(ScreenDumpTest, ControlCharactersAreEscapedSoEveryRecordIsOneLine) {
  struct Case {
    const char* text;
    const char* quoted;
  } cases[] = {
      {"two\r\nlines", "\"two\\r\\nlines\""},
      {"a\tb", "\"a\\tb\""},
      {"bell\x07 esc\x1B del\x7F", "\"bell\\x07 esc\\x1B del\\x7F\""},
      {"\x93\xFA\n\"q\"", "\"\xE6\x97\xA5\\n\\\"q\\\"\""},
  };
  for (const Case& c : cases) {
    HWND w = Popup(0, 0, 300, 100, 0, nullptr, "ProbeNoErase");
    SetWindowText(w, c.text);
    Pump();
    HDC dc = GetDC(w);
    TextOut(dc, 0, 0, c.text, static_cast<int>(std::strlen(c.text)));
    ReleaseDC(w, dc);
    std::string dump = Dump();
    EXPECT_EQ(dump, "window hwnd=" + Index(w) +
                        " parent=0 class=\"ProbeNoErase\" id=0 rect=0,0,300,100 visible=1 "
                        "caption=" +
                        c.quoted + "\n  text 0 0 " + c.quoted + "\n")
        << c.text;
    DestroyWindow(w);
  }
}

TEST_F(ScreenDumpTest, APaintOfTheWholeClientStartsAfresh) {
  HWND w = Popup(0, 0, 200, 100);
  int paints = 0;
  Probe::Handler() = [&](HWND hwnd, UINT msg, WPARAM, LPARAM, LRESULT*) {
    if (msg != WM_PAINT) return false;
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    ++paints;
    if (paints == 1) TextOut(dc, 0, 0, "one", 3);
    if (paints == 2) TextOut(dc, 0, 60, "two", 3);
    EndPaint(hwnd, &ps);
    return true;
  };
  Pump();
  HDC dc = GetDC(w);
  TextOut(dc, 100, 30, "direct", 6);
  ReleaseDC(w, dc);
  InvalidateRect(w, nullptr, FALSE);
  Pump();
  std::string dump = Dump();
  EXPECT_EQ(dump.substr(dump.find('\n') + 1), "  text 0 60 \"two\"\n");
}

}  // namespace
}  // namespace usertest
