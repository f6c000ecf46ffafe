// GDI: device contexts over 32-bit software surfaces, pens, brushes, fonts, bitmaps and text,
// with the Windows 3.1 semantics the system relies on. All text is Shift-JIS (CP932) bytes.
#pragma once

#include "platform/win/base/WinTypes.h"

// Stock objects.
#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define OEM_FIXED_FONT 10
#define ANSI_FIXED_FONT 11
#define ANSI_VAR_FONT 12
#define SYSTEM_FONT 13
#define DEVICE_DEFAULT_FONT 14
#define SYSTEM_FIXED_FONT 16

// Pen styles.
#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
#define PS_NULL 5
#define PS_INSIDEFRAME 6

// Background modes.
#define TRANSPARENT 1
#define OPAQUE 2

// Raster operations used with BitBlt / StretchBlt / PatBlt.
#define SRCCOPY 0x00CC0020
#define SRCPAINT 0x00EE0086
#define SRCAND 0x008800C6
#define SRCINVERT 0x00660046
#define NOTSRCCOPY 0x00330008
#define PATCOPY 0x00F00021
#define PATINVERT 0x005A0049
#define DSTINVERT 0x00550009
#define BLACKNESS 0x00000042
#define WHITENESS 0x00FF0062

// ExtTextOut options.
#define ETO_OPAQUE 0x0002
#define ETO_CLIPPED 0x0004

// Font description.
#define LF_FACESIZE 32
#define FW_DONTCARE 0
#define FW_NORMAL 400
#define FW_BOLD 700
#define ANSI_CHARSET 0
#define DEFAULT_CHARSET 1
#define SHIFTJIS_CHARSET 128
#define OEM_CHARSET 255
#define DEFAULT_PITCH 0
#define FIXED_PITCH 1
#define VARIABLE_PITCH 2
#define FF_DONTCARE 0x00
#define FF_MODERN 0x30

struct LOGFONT {
  SHORT lfHeight;  // < 0: character height; > 0: cell height; 0: default
  SHORT lfWidth;   // average character width; 0: default for the height
  SHORT lfEscapement;
  SHORT lfOrientation;
  SHORT lfWeight;
  BYTE lfItalic;
  BYTE lfUnderline;
  BYTE lfStrikeOut;
  BYTE lfCharSet;
  BYTE lfOutPrecision;
  BYTE lfClipPrecision;
  BYTE lfQuality;
  BYTE lfPitchAndFamily;
  char lfFaceName[LF_FACESIZE];  // Shift-JIS
};
using LPLOGFONT = LOGFONT*;

struct TEXTMETRIC {
  SHORT tmHeight;
  SHORT tmAscent;
  SHORT tmDescent;
  SHORT tmInternalLeading;
  SHORT tmExternalLeading;
  SHORT tmAveCharWidth;
  SHORT tmMaxCharWidth;
  SHORT tmWeight;
  BYTE tmItalic;
  BYTE tmUnderlined;
  BYTE tmStruckOut;
  BYTE tmFirstChar;
  BYTE tmLastChar;
  BYTE tmDefaultChar;
  BYTE tmBreakChar;
  BYTE tmPitchAndFamily;
  BYTE tmCharSet;
  SHORT tmOverhang;
  SHORT tmDigitizedAspectX;
  SHORT tmDigitizedAspectY;
};
using LPTEXTMETRIC = TEXTMETRIC*;

struct LOGPEN {
  UINT lopnStyle;
  POINT lopnWidth;
  COLORREF lopnColor;
};

struct LOGBRUSH {
  UINT lbStyle;
  COLORREF lbColor;
  LONG lbHatch;
};
#define BS_SOLID 0
#define BS_NULL 1
#define BS_HOLLOW BS_NULL
#define BS_HATCHED 2
#define BS_PATTERN 3  // lbHatch: the HBITMAP of the pattern
#define HS_HORIZONTAL 0
#define HS_VERTICAL 1
#define HS_FDIAGONAL 2
#define HS_BDIAGONAL 3
#define HS_CROSS 4
#define HS_DIAGCROSS 5

struct BITMAP {
  LONG bmType;
  LONG bmWidth;
  LONG bmHeight;
  LONG bmWidthBytes;
  WORD bmPlanes;
  WORD bmBitsPixel;
  void* bmBits;
};

// Objects.
HGDIOBJ GetStockObject(int index);
HGDIOBJ SelectObject(HDC dc, HGDIOBJ obj);
BOOL DeleteObject(HGDIOBJ obj);
int GetObject(HGDIOBJ obj, int size, void* out);
// Every kind of GDI handle passes where an HGDIOBJ is asked for, as it does in Windows.
#define NUVW_GDIOBJ_OVERLOADS(H)                                 \
  inline HGDIOBJ SelectObject(HDC dc, H obj) {                   \
    return SelectObject(dc, reinterpret_cast<HGDIOBJ>(obj));     \
  }                                                              \
  inline BOOL DeleteObject(H obj) {                              \
    return DeleteObject(reinterpret_cast<HGDIOBJ>(obj));         \
  }                                                              \
  inline int GetObject(H obj, int size, void* out) {             \
    return GetObject(reinterpret_cast<HGDIOBJ>(obj), size, out); \
  }
NUVW_GDIOBJ_OVERLOADS(HPEN)
NUVW_GDIOBJ_OVERLOADS(HBRUSH)
NUVW_GDIOBJ_OVERLOADS(HFONT)
NUVW_GDIOBJ_OVERLOADS(HBITMAP)
#undef NUVW_GDIOBJ_OVERLOADS
HPEN CreatePen(int style, int width, COLORREF color);
HPEN CreatePenIndirect(const LOGPEN* pen);
HBRUSH CreateSolidBrush(COLORREF color);
HBRUSH CreateBrushIndirect(const LOGBRUSH* brush);
// A brush of the bitmap's top-left 8 x 8 pixels (a monochrome bitmap's 0 bits take the text
// colour and 1 bits the background colour of the DC it fills in).
HBRUSH CreatePatternBrush(HBITMAP bitmap);
// Lines in `color`; between them the background colour in OPAQUE mode, nothing otherwise.
HBRUSH CreateHatchBrush(int style, COLORREF color);
HFONT CreateFontIndirect(const LOGFONT* font);
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                 BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision,
                 BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, LPCSTR face);

// Device contexts.
HDC CreateCompatibleDC(HDC dc);
BOOL DeleteDC(HDC dc);
// Device capabilities: sizes of the DC's surface, 96 pixels per inch, 32-bit colour.
#define HORZSIZE 4
#define VERTSIZE 6
#define HORZRES 8
#define VERTRES 10
#define BITSPIXEL 12
#define PLANES 14
#define NUMCOLORS 24
#define LOGPIXELSX 88
#define LOGPIXELSY 90
int GetDeviceCaps(HDC dc, int index);
int SaveDC(HDC dc);
BOOL RestoreDC(HDC dc, int saved);

// Attributes.
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetBkColor(HDC dc);
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);
// Mixing of pen colour and screen for lines (R2_NOT draws lines that a second pass removes).
#define R2_BLACK 1
#define R2_NOTMERGEPEN 2
#define R2_MASKNOTPEN 3
#define R2_NOTCOPYPEN 4
#define R2_MASKPENNOT 5
#define R2_NOT 6
#define R2_XORPEN 7
#define R2_NOTMASKPEN 8
#define R2_MASKPEN 9
#define R2_NOTXORPEN 10
#define R2_NOP 11
#define R2_MERGENOTPEN 12
#define R2_COPYPEN 13
#define R2_MERGEPENNOT 14
#define R2_MERGEPEN 15
#define R2_WHITE 16
int SetROP2(HDC dc, int mode);
int GetROP2(HDC dc);
DWORD SetWindowOrg(HDC dc, int x, int y);  // previous origin, MAKELONG(x, y)
DWORD GetWindowOrg(HDC dc);
// Where brush patterns start, in device coordinates.
DWORD SetBrushOrg(HDC dc, int x, int y);
DWORD GetBrushOrg(HDC dc);
BOOL UnrealizeObject(HGDIOBJ obj);
DWORD SetViewportOrg(HDC dc, int x, int y);
DWORD GetViewportOrg(HDC dc);
BOOL SetWindowOrgEx(HDC dc, int x, int y, POINT* previous);
BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT* previous);
BOOL DPtoLP(HDC dc, POINT* points, int count);
BOOL LPtoDP(HDC dc, POINT* points, int count);

// Clipping.
#define NULLREGION 1
#define SIMPLEREGION 2
#define COMPLEXREGION 3
#define ERROR 0
int GetClipBox(HDC dc, RECT* rect);  // logical coordinates
int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);
// Only rectangular clipping: excluding a rectangle keeps the largest part of the clip box
// that lies outside it.
int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom);
BOOL RectVisible(HDC dc, const RECT* rect);
BOOL PtVisible(HDC dc, int x, int y);

// Drawing. Rectangles are right/bottom exclusive, as Windows draws them.
DWORD MoveTo(HDC dc, int x, int y);  // previous position, MAKELONG(x, y)
BOOL MoveToEx(HDC dc, int x, int y, POINT* previous);
BOOL LineTo(HDC dc, int x, int y);
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
BOOL Polyline(HDC dc, const POINT* points, int count);
BOOL Polygon(HDC dc, const POINT* points, int count);  // alternate (even-odd) filling
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
int FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
void InvertRect(HDC dc, const RECT* rect);
BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop);
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);
COLORREF GetPixel(HDC dc, int x, int y);
void DrawFocusRect(HDC dc, const RECT* rect);

// Text. Counts are bytes of Shift-JIS text.
BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int count);
BOOL ExtTextOut(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT count,
                const int* dx);
DWORD GetTextExtent(HDC dc, LPCSTR text, int count);  // MAKELONG(width, height)
BOOL GetTextExtentPoint(HDC dc, LPCSTR text, int count, SIZE* size);
BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics);
// Advances of the characters first..last (a code above 0xFF is a double-byte character).
BOOL GetCharWidth(HDC dc, UINT first, UINT last, int* widths);
// Text with tabs: no stops given, a stop every 8 average character widths; one stop, a stop
// every that many pixels; more, the stops at those pixels from `tabOrigin` (a tab past the
// last one moves as a blank does). Returns MAKELONG(width, height).
DWORD TabbedTextOut(HDC dc, int x, int y, LPCSTR text, int count, int tabCount, const int* tabStops,
                    int tabOrigin);
DWORD GetTabbedTextExtent(HDC dc, LPCSTR text, int count, int tabCount, const int* tabStops);
int GetTextFace(HDC dc, int count, LPSTR face);

// Wide-character text, for host names. The text is UTF-8, as the host's names are, so a
// name goes from the file system to the screen unconverted; counts are bytes (-1: up to the
// NUL), and a byte that starts no valid sequence draws as U+FFFD. Each character takes its
// glyph's own width (in the system font 8 or 16 pixels); one no installed font has is a box
// of its proper width. Alignment, clipping, colours and background mode as TextOut; the
// screen text dump lists the run in UTF-8.
BOOL TextOutW(HDC dc, int x, int y, LPCSTR utf8, int count);
// ETO_OPAQUE and ETO_CLIPPED as ExtTextOut; no advances.
BOOL ExtTextOutW(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR utf8, int count);
BOOL GetTextExtentPoint32W(HDC dc, LPCSTR utf8, int count, SIZE* size);
DWORD GetTextExtentW(HDC dc, LPCSTR utf8, int count);  // MAKELONG(width, height)
#define TA_LEFT 0
#define TA_TOP 0
#define TA_UPDATECP 1
#define TA_RIGHT 2
#define TA_CENTER 6
#define TA_BOTTOM 8
#define TA_BASELINE 24
UINT SetTextAlign(HDC dc, UINT align);
UINT GetTextAlign(HDC dc);
DWORD GetCurrentPosition(HDC dc);  // MAKELONG(x, y)
#define DT_LEFT 0x0000
#define DT_CENTER 0x0001
#define DT_RIGHT 0x0002
#define DT_VCENTER 0x0004
#define DT_BOTTOM 0x0008
#define DT_WORDBREAK 0x0010
#define DT_SINGLELINE 0x0020
#define DT_EXPANDTABS 0x0040
#define DT_NOCLIP 0x0100
#define DT_CALCRECT 0x0400
#define DT_NOPREFIX 0x0800
int DrawText(HDC dc, LPCSTR text, int count, RECT* rect, UINT format);

// Bitmaps.
BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop);
BOOL StretchBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY,
                int srcWidth, int srcHeight, DWORD rop);
