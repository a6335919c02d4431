// CPaintDC: the device context of one WM_PAINT, from BeginPaint to EndPaint.
#ifndef FRAMEWORK_PAINT_DC_H
#define FRAMEWORK_PAINT_DC_H

#include <windows.h>

class CWnd;

class CPaintDC {
 public:
  // BeginPaint on `pWnd`'s window; m_hDC is null when that failed.
  explicit CPaintDC(CWnd* pWnd);
  // EndPaint, when BeginPaint succeeded.
  ~CPaintDC();
  CPaintDC(const CPaintDC&) = delete;
  CPaintDC& operator=(const CPaintDC&) = delete;

  HDC m_hDC = nullptr;
  PAINTSTRUCT m_ps = {};

 private:
  HWND m_hWnd = nullptr;
};

#endif  // FRAMEWORK_PAINT_DC_H
