// Painting and the GDI calls of the launcher's pictures. Nothing is drawn:
// every call is checked against the live objects and recorded on the screen,
// in order, with its arguments.
#include <vector>

#include "desktop.h"
#include "pc.h"
#include "screen.h"

namespace {

using win95::CurrentDesktop;
using win95::GdiCall;
using win95::GdiOp;

void Record(GdiCall call) { CurrentDesktop().pc().screen().AddGdiCall(std::move(call)); }

GdiCall Call(GdiOp op, HDC dc, HGDIOBJ object, bool succeeded) {
  GdiCall call;
  call.op = op;
  call.dc = dc;
  call.object = object;
  call.succeeded = succeeded;
  return call;
}

// A window that does not clip its children paints over them, so they are
// invalidated with it.
void Invalidate(win95::WindowTable& windows, HWND handle) {
  win95::Window* window = windows.Find(handle);
  window->needsPaint = true;
  if (window->style & WS_CLIPCHILDREN) return;
  for (HWND child : windows.Children(handle)) Invalidate(windows, child);
}

// WM_PAINT to the window when it needs painting, then the same for its
// children and theirs; a window gone meanwhile is passed over.
void PaintNow(win95::Desktop& desktop, HWND handle) {
  const win95::Window* window = desktop.windows().Find(handle);
  if (!window || !desktop.IsVisible(handle)) return;
  if (window->needsPaint) SendMessageA(handle, WM_PAINT, 0, 0);
  for (HWND child : desktop.windows().Children(handle)) PaintNow(desktop, child);
}

}  // namespace

BOOL WINAPI InvalidateRect(HWND hWnd, const RECT*, BOOL) {
  win95::WindowTable& windows = CurrentDesktop().windows();
  if (!hWnd) {
    for (HWND window : windows.TopLevel()) Invalidate(windows, window);
    return TRUE;
  }
  if (!windows.Find(hWnd)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  Invalidate(windows, hWnd);
  return TRUE;
}

BOOL WINAPI UpdateWindow(HWND hWnd) {
  win95::Desktop& desktop = CurrentDesktop();
  const win95::Window* window = desktop.windows().Find(hWnd);
  if (!window) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  PaintNow(desktop, hWnd);
  return TRUE;
}

HDC WINAPI BeginPaint(HWND hWnd, LPPAINTSTRUCT lpPaint) {
  win95::Desktop& desktop = CurrentDesktop();
  win95::Window* window = desktop.windows().Find(hWnd);
  if (!window) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  window->needsPaint = false;
  *lpPaint = PAINTSTRUCT{};
  lpPaint->hdc = desktop.gdi().OpenPaintDc(hWnd);
  lpPaint->fErase = TRUE;
  GetClientRect(hWnd, &lpPaint->rcPaint);
  GdiCall call = Call(GdiOp::kBeginPaint, lpPaint->hdc, nullptr, true);
  call.window = hWnd;
  Record(call);
  return lpPaint->hdc;
}

BOOL WINAPI EndPaint(HWND hWnd, const PAINTSTRUCT* lpPaint) {
  win95::GdiObjects& gdi = CurrentDesktop().gdi();
  const bool open = gdi.IsDc(lpPaint->hdc) && gdi.WindowOf(lpPaint->hdc) == hWnd;
  GdiCall call = Call(GdiOp::kEndPaint, lpPaint->hdc, nullptr, open);
  call.window = hWnd;
  Record(call);
  if (open) gdi.ClosePaintDc(lpPaint->hdc);
  return TRUE;
}

HPALETTE WINAPI CreatePalette(const LOGPALETTE* plpal) {
  if (!plpal) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  const PALETTEENTRY* first = &plpal->palPalEntry[0];
  std::vector<PALETTEENTRY> entries(first, first + plpal->palNumEntries);
  const HPALETTE palette = CurrentDesktop().gdi().AddPalette(entries);
  GdiCall call = Call(GdiOp::kCreatePalette, nullptr, palette, true);
  call.entries = std::move(entries);
  Record(call);
  return palette;
}

HPALETTE WINAPI SelectPalette(HDC hdc, HPALETTE hPal, BOOL bForceBkgd) {
  win95::GdiObjects& gdi = CurrentDesktop().gdi();
  const bool valid = gdi.IsDc(hdc) && (gdi.Palette(hPal) || hPal == gdi.DefaultPalette());
  GdiCall call = Call(GdiOp::kSelectPalette, hdc, hPal, valid);
  call.forceBackground = bForceBkgd != FALSE;
  Record(call);
  return valid ? gdi.Select(hdc, hPal) : nullptr;
}

// The number of the palette's entries mapped into the system palette.
UINT WINAPI RealizePalette(HDC hdc) {
  win95::GdiObjects& gdi = CurrentDesktop().gdi();
  const bool valid = gdi.IsDc(hdc);
  Record(Call(GdiOp::kRealizePalette, hdc, valid ? gdi.Selected(hdc) : nullptr, valid));
  if (!valid) return GDI_ERROR;
  const std::vector<PALETTEENTRY>* entries = gdi.Palette(gdi.Selected(hdc));
  return entries ? static_cast<UINT>(entries->size()) : 0;
}

int WINAPI SetDIBitsToDevice(HDC hdc, int xDest, int yDest, DWORD w, DWORD h, int xSrc, int ySrc, UINT StartScan,
                             UINT cLines, const void* lpvBits, const BITMAPINFO* lpbmi, UINT ColorUse) {
  const bool valid = CurrentDesktop().gdi().IsDc(hdc) && lpvBits && lpbmi;
  GdiCall call = Call(GdiOp::kSetDIBitsToDevice, hdc, nullptr, valid);
  call.dib.xDest = xDest;
  call.dib.yDest = yDest;
  call.dib.width = w;
  call.dib.height = h;
  call.dib.xSrc = xSrc;
  call.dib.ySrc = ySrc;
  call.dib.startScan = StartScan;
  call.dib.lines = cLines;
  if (lpvBits && lpbmi) {
    call.dib.bitsOffset = static_cast<const char*>(lpvBits) - reinterpret_cast<const char*>(lpbmi);
    call.dib.header = lpbmi->bmiHeader;
  }
  call.dib.colorUse = ColorUse;
  Record(call);
  return valid ? static_cast<int>(cLines) : 0;
}

BOOL WINAPI DeleteObject(HGDIOBJ ho) {
  const bool deleted = CurrentDesktop().gdi().Delete(ho);
  Record(Call(GdiOp::kDeleteObject, nullptr, ho, deleted));
  return deleted;
}
