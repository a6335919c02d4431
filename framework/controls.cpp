#include "framework/controls.h"

#include <commctrl.h>
#include <string.h>

namespace {

// What a wiped box's text is written over with.
constexpr char kWipeFiller = '#';

int LowWord(LRESULT answer) {
  return static_cast<int>(LOWORD(answer));
}

}  // namespace

int CButton::GetCheck() const {
  return static_cast<int>(SendMessage(BM_GETCHECK));
}

void CButton::SetCheck(int nCheck) {
  SendMessage(BM_SETCHECK, static_cast<WPARAM>(nCheck));
}

void CEdit::SetLimitText(UINT nMax) {
  SendMessage(EM_LIMITTEXT, nMax);
}

void CEdit::WipeText() {
  const int length = GetWindowTextLength();
  if (length > 0) {
    // A text of the same length takes the old one's place in the control's
    // buffer instead of a new buffer.
    CString filler;
    memset(filler.GetBuffer(length), kWipeFiller, static_cast<size_t>(length));
    filler.ReleaseBuffer(length);
    SetWindowText(filler);
  }
  SetWindowText("");
}

int CComboBox::AddString(const char* text) {
  return static_cast<int>(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
}

int CComboBox::GetCurSel() const {
  return static_cast<int>(SendMessage(CB_GETCURSEL));
}

int CComboBox::SetCurSel(int index) {
  return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(index)));
}

void CComboBox::GetLBText(int index, CString& text) const {
  const int length = GetLBTextLen(index);
  if (length == CB_ERR) {
    text.Empty();
    return;
  }
  // CB_GETLBTEXT has no buffer size: the buffer holds the length it reported
  // and a terminator.
  char* buffer = text.GetBuffer(length);
  const int copied = static_cast<int>(SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer)));
  text.ReleaseBuffer(copied == CB_ERR ? 0 : -1);
}

int CComboBox::GetLBTextLen(int index) const {
  return static_cast<int>(SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(index)));
}

int CComboBox::GetCount() const {
  return static_cast<int>(SendMessage(CB_GETCOUNT));
}

void CComboBox::ResetContent() {
  SendMessage(CB_RESETCONTENT);
}

int CComboBox::FindString(int startAfter, const char* text) const {
  return static_cast<int>(SendMessage(CB_FINDSTRING, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(text)));
}

int CComboBox::FindStringExact(int startAfter, const char* text) const {
  return static_cast<int>(
      SendMessage(CB_FINDSTRINGEXACT, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(text)));
}

void CProgressCtrl::SetRange(short nLower, short nUpper) {
  SendMessage(PBM_SETRANGE, 0, MAKELPARAM(nLower, nUpper));
}

int CProgressCtrl::SetPos(int nPos) {
  return LowWord(SendMessage(PBM_SETPOS, static_cast<WPARAM>(nPos)));
}

int CProgressCtrl::SetStep(int nStep) {
  return LowWord(SendMessage(PBM_SETSTEP, static_cast<WPARAM>(nStep)));
}

int CProgressCtrl::StepIt() {
  return LowWord(SendMessage(PBM_STEPIT));
}
