// Thin window objects for the standard controls. Each sends the control's own
// messages to m_hWnd; bind one to a dialog's control with DDX_Control.
#ifndef FRAMEWORK_CONTROLS_H
#define FRAMEWORK_CONTROLS_H

#include <windows.h>

#include "framework/cstring.h"
#include "framework/wnd.h"

class CButton : public CWnd {
 public:
  // BST_UNCHECKED, BST_CHECKED (or BST_INDETERMINATE).
  int GetCheck() const;
  void SetCheck(int nCheck);
};

class CStatic : public CWnd {};

class CEdit : public CWnd {
 public:
  // The most characters the user may type.
  void SetLimitText(UINT nMax);
  // Writes over the box's text, where the control keeps it, with as many
  // filler characters, then empties the box: the buffer the control frees
  // with its window then holds nothing of what was typed (a password).
  void WipeText();
};

class CComboBox : public CWnd {
 public:
  // Adds an item; returns its index, CB_ERR or CB_ERRSPACE.
  int AddString(const char* text);
  // The selected item's index; CB_ERR when none.
  int GetCurSel() const;
  // Selects item `index` (-1: none); returns it, or CB_ERR when out of range.
  int SetCurSel(int index);
  // The whole text of item `index`; empty when there is no such item.
  void GetLBText(int index, CString& text) const;
  int GetLBTextLen(int index) const;
  int GetCount() const;
  void ResetContent();
  // The first item after `startAfter` (-1: from the start) whose text begins
  // with `text` (FindString) or equals it (FindStringExact), letter case
  // ignored; CB_ERR when none.
  int FindString(int startAfter, const char* text) const;
  int FindStringExact(int startAfter, const char* text) const;
};

// The progress bar ("msctls_progress32"). Positions are 16-bit values; each
// operation returns the bar's previous position (the low word of its answer).
class CProgressCtrl : public CWnd {
 public:
  void SetRange(short nLower, short nUpper);
  int SetPos(int nPos);
  int SetStep(int nStep);
  // Advances the position by the step.
  int StepIt();
};

#endif  // FRAMEWORK_CONTROLS_H
