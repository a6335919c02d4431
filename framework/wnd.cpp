#include "framework/wnd.h"

#include "framework/afx_functions.h"
#include "framework/app_state.h"
#include "framework/data_exchange.h"

namespace {

framework::WindowMap& Windows() {
  return framework::TheAppState().windows;
}

LONG Width(const RECT& rect) {
  return rect.right - rect.left;
}

LONG Height(const RECT& rect) {
  return rect.bottom - rect.top;
}

// The start of a span of `length` centred on [low, high), kept inside it as
// far as it fits.
LONG CentredStart(LONG low, LONG high, LONG length, LONG boundLow, LONG boundHigh) {
  LONG start = low + (high - low - length) / 2;
  if (start + length > boundHigh) start = boundHigh - length;
  if (start < boundLow) start = boundLow;
  return start;
}

}  // namespace

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

CWnd::~CWnd() {
  if (m_hWnd != nullptr && FromHandlePermanent(m_hWnd) == this) UnsubclassWindow();
}

// ---- Window objects and handles --------------------------------------------

CWnd* CWnd::FromHandle(HWND window) {
  if (window == nullptr) return nullptr;
  CWnd* permanent = FromHandlePermanent(window);
  return permanent != nullptr ? permanent : Windows().Temporary(window);
}

CWnd* CWnd::FromHandlePermanent(HWND window) {
  return window != nullptr ? Windows().FindPermanent(window) : nullptr;
}

BOOL CWnd::Attach(HWND window) {
  if (window == nullptr || m_hWnd != nullptr) return FALSE;
  if (!Windows().AddPermanent(window, this)) return FALSE;
  m_hWnd = window;
  return TRUE;
}

HWND CWnd::Detach() {
  const HWND window = m_hWnd;
  if (window != nullptr) Windows().RemovePermanent(window, this);
  m_hWnd = nullptr;
  return window;
}

BOOL CWnd::SubclassWindow(HWND window) {
  if (!Attach(window)) return FALSE;
  const LONG_PTR original = SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RoutingWindowProc));
  if (original == 0) {
    Detach();
    return FALSE;
  }
  m_pfnSuper = reinterpret_cast<WNDPROC>(original);
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
  if (parent == nullptr || parent->m_hWnd == nullptr) return FALSE;
  return SubclassWindow(::GetDlgItem(parent->m_hWnd, static_cast<int>(id)));
}

HWND CWnd::UnsubclassWindow() {
  if (m_pfnSuper != nullptr && m_hWnd != nullptr) {
    SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
  }
  m_pfnSuper = nullptr;
  return Detach();
}

// ---- Messages ----------------------------------------------------------------

LRESULT CALLBACK CWnd::RoutingWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* object = FromHandlePermanent(window);
  if (object == nullptr) return ::DefWindowProcA(window, message, wParam, lParam);
  return object->RouteMessage(message, wParam, lParam);
}

LRESULT CWnd::RouteMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  const CurrentMessage outer = m_current;
  m_current = {message, wParam, lParam};
  const LRESULT result = WindowProc(message, wParam, lParam);
  m_current = outer;
  if (message == WM_NCDESTROY) {
    // The window is gone: nothing may reach it through this object any more.
    m_pfnSuper = nullptr;
    Detach();
  }
  return result;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
  return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  LRESULT result = 0;
  if (message == WM_COMMAND) {
    if (!OnCommand(wParam, lParam)) return FALSE;
  } else {
    const MessageMapEntry* entry = FindMessageEntry(message);
    if (entry == nullptr) return FALSE;
    result = entry->thunk(this, wParam, lParam);
  }
  if (pResult != nullptr) *pResult = result;
  return TRUE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  // Menus send code 0 and accelerators code 1, both without a control.
  const UINT code = lParam == 0 ? CN_COMMAND : HIWORD(wParam);
  return OnCmdMsg(LOWORD(wParam), code);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (m_pfnSuper != nullptr) return ::CallWindowProcA(m_pfnSuper, m_hWnd, message, wParam, lParam);
  return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default() {
  return DefWindowProc(m_current.message, m_current.wParam, m_current.lParam);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::SendMessageA(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::PostMessageA(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::IsDialogMessage(LPMSG message) {
  return ::IsDialogMessageA(m_hWnd, message);
}

BOOL CWnd::PreTranslateMessage(MSG*) {
  return FALSE;
}

BOOL CWnd::WalkPreTranslateTree(MSG* pMsg) {
  for (HWND window = pMsg->hwnd; window != nullptr; window = ::GetParent(window)) {
    CWnd* const object = FromHandlePermanent(window);
    if (object != nullptr && object->PreTranslateMessage(pMsg)) return TRUE;
  }
  return FALSE;
}

void CWnd::OnTimer(UINT_PTR) {
  Default();
}

void CWnd::OnPaint() {
  Default();
}

void CWnd::OnClose() {
  Default();
}

void CWnd::OnDestroy() {
  Default();
}

HCURSOR CWnd::OnQueryDragIcon() {
  return reinterpret_cast<HCURSOR>(Default());
}

// ---- The window --------------------------------------------------------------

BOOL CWnd::ShowWindow(int showCommand) {
  return ::ShowWindow(m_hWnd, showCommand);
}

BOOL CWnd::IsWindowVisible() const {
  return ::IsWindowVisible(m_hWnd);
}

BOOL CWnd::EnableWindow(BOOL enable) {
  return ::EnableWindow(m_hWnd, enable);
}

BOOL CWnd::IsWindowEnabled() const {
  return ::IsWindowEnabled(m_hWnd);
}

void CWnd::UpdateWindow() {
  ::UpdateWindow(m_hWnd);
}

BOOL CWnd::DestroyWindow() {
  const HWND window = m_hWnd;
  if (window == nullptr) return FALSE;
  const BOOL destroyed = ::DestroyWindow(window);
  // A window attached without subclassing sent its WM_NCDESTROY elsewhere.
  if (destroyed && m_hWnd == window) Detach();
  return destroyed;
}

CWnd* CWnd::SetFocus() {
  return FromHandle(::SetFocus(m_hWnd));
}

void CWnd::CenterWindow(CWnd* alternateOwner) {
  RECT workArea;
  RECT window;
  if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &workArea, 0) || !::GetWindowRect(m_hWnd, &window)) return;

  const HWND owner = alternateOwner != nullptr ? alternateOwner->m_hWnd : ::GetWindow(m_hWnd, GW_OWNER);
  RECT area = workArea;
  RECT ownerRect;
  if (owner != nullptr && ::IsWindowVisible(owner) && ::GetWindowRect(owner, &ownerRect)) area = ownerRect;

  const LONG x = CentredStart(area.left, area.right, Width(window), workArea.left, workArea.right);
  const LONG y = CentredStart(area.top, area.bottom, Height(window), workArea.top, workArea.bottom);
  ::MoveWindow(m_hWnd, x, y, Width(window), Height(window), FALSE);
}

HICON CWnd::SetIcon(HICON icon, BOOL bigIcon) {
  const WPARAM which = bigIcon ? ICON_BIG : ICON_SMALL;
  return reinterpret_cast<HICON>(SendMessage(WM_SETICON, which, reinterpret_cast<LPARAM>(icon)));
}

void CWnd::SetWindowText(const char* text) {
  ::SetWindowTextA(m_hWnd, text);
}

void CWnd::GetWindowText(CString& text) const {
  const int length = ::GetWindowTextLengthA(m_hWnd);
  char* buffer = text.GetBuffer(length > 0 ? length : 0);
  const int copied = ::GetWindowTextA(m_hWnd, buffer, (length > 0 ? length : 0) + 1);
  text.ReleaseBuffer(copied > 0 ? copied : 0);
}

int CWnd::GetWindowText(char* buffer, int maxCount) const {
  return ::GetWindowTextA(m_hWnd, buffer, maxCount);
}

int CWnd::GetWindowTextLength() const {
  return ::GetWindowTextLengthA(m_hWnd);
}

int CWnd::MessageBox(const char* text, const char* caption, UINT type) {
  return ::MessageBoxA(m_hWnd, text, caption != nullptr ? caption : AfxGetAppName(), type);
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, TIMERPROC timerProc) {
  return ::SetTimer(m_hWnd, id, elapse, timerProc);
}

BOOL CWnd::KillTimer(UINT_PTR id) {
  return ::KillTimer(m_hWnd, id);
}

CWnd* CWnd::GetDlgItem(int id) const {
  return FromHandle(::GetDlgItem(m_hWnd, id));
}

CWnd* CWnd::GetSafeOwner(CWnd* parent) {
  if (parent == nullptr) parent = AfxGetMainWnd();
  HWND window = parent != nullptr ? parent->m_hWnd : nullptr;
  while (window != nullptr && (::GetWindowLongA(window, GWL_STYLE) & WS_CHILD) != 0) window = ::GetParent(window);
  return FromHandle(window);
}

CWnd* CWnd::FindWindow(const char* className, const char* windowName) {
  return FromHandle(::FindWindowA(className, windowName));
}

// ---- Data exchange -----------------------------------------------------------

BOOL CWnd::UpdateData(BOOL saveAndValidate) {
  CDataExchange exchange(this, saveAndValidate);
  DoDataExchange(&exchange);
  return TRUE;
}

void CWnd::DoDataExchange(CDataExchange*) {}
