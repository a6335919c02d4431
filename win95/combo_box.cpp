// The combo box class: a list of texts and the selected one, which a
// drop-down list shows as its window text. The program cannot set a drop-down
// list's text other than by selecting an item.
#include <strings.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "controls.h"

namespace win95 {
namespace {

struct ComboState : ControlState {
  std::vector<std::string> items;
  int selected = CB_ERR;
};

ComboState& StateOf(HWND combo) { return ControlStateOf<ComboState>(combo); }

LONG StyleOf(HWND combo) { return CurrentDesktop().windows().Find(combo)->style; }
bool IsSorted(HWND combo) { return (StyleOf(combo) & CBS_SORT) != 0; }
bool IsDropDownList(HWND combo) { return (StyleOf(combo) & CBS_DROPDOWNLIST) == CBS_DROPDOWNLIST; }

bool InList(const ComboState& state, WPARAM index) { return index < state.items.size(); }

void ShowSelection(HWND combo) {
  const ComboState& state = StateOf(combo);
  CurrentDesktop().windows().Find(combo)->text = state.selected == CB_ERR ? "" : state.items[state.selected];
}

LRESULT Insert(HWND combo, WPARAM at, const char* text) {
  ComboState& state = StateOf(combo);
  const std::string item = text ? text : "";
  size_t index = at == static_cast<WPARAM>(-1) ? state.items.size() : at;
  if (index > state.items.size()) return CB_ERR;
  if (IsSorted(combo)) {
    index = 0;
    while (index < state.items.size() && strcasecmp(state.items[index].c_str(), item.c_str()) <= 0) ++index;
  }
  state.items.insert(state.items.begin() + static_cast<std::ptrdiff_t>(index), item);
  if (state.selected != CB_ERR && static_cast<size_t>(state.selected) >= index) ++state.selected;
  return static_cast<LRESULT>(index);
}

LRESULT Delete(HWND combo, WPARAM index) {
  ComboState& state = StateOf(combo);
  if (!InList(state, index)) return CB_ERR;
  state.items.erase(state.items.begin() + static_cast<std::ptrdiff_t>(index));
  if (state.selected == static_cast<int>(index)) state.selected = CB_ERR;
  if (state.selected > static_cast<int>(index)) --state.selected;
  ShowSelection(combo);
  return static_cast<LRESULT>(state.items.size());
}

// An index past the list changes nothing; -1 clears the selection.
LRESULT Select(HWND combo, WPARAM index) {
  ComboState& state = StateOf(combo);
  if (index == static_cast<WPARAM>(-1)) state.selected = CB_ERR;
  if (!InList(state, index)) {
    ShowSelection(combo);
    return CB_ERR;
  }
  state.selected = static_cast<int>(index);
  ShowSelection(combo);
  return state.selected;
}

// The first item after `start` (all items when -1), going round the list
// once, that begins with `text` (`exact`: that is `text`), ignoring case. An
// empty text is found nowhere.
LRESULT Find(HWND combo, WPARAM start, const char* text, bool exact) {
  const ComboState& state = StateOf(combo);
  const size_t count = state.items.size();
  if (count == 0 || !text || !*text) return CB_ERR;
  const size_t first = start == static_cast<WPARAM>(-1) || start >= count ? 0 : start + 1;
  const size_t length = std::strlen(text);
  for (size_t step = 0; step < count; ++step) {
    const size_t index = (first + step) % count;
    const std::string& item = state.items[index];
    const bool matches = exact ? strcasecmp(item.c_str(), text) == 0 : strncasecmp(item.c_str(), text, length) == 0;
    if (matches) return static_cast<LRESULT>(index);
  }
  return CB_ERR;
}

LRESULT CopyItem(HWND combo, WPARAM index, char* buffer) {
  const ComboState& state = StateOf(combo);
  if (!InList(state, index)) return CB_ERR;
  const std::string& item = state.items[index];
  std::memcpy(buffer, item.c_str(), item.size() + 1);
  return static_cast<LRESULT>(item.size());
}

}  // namespace

std::vector<std::string> ItemsOf(HWND combo) { return StateOf(combo).items; }

LRESULT CALLBACK ComboBoxProc(HWND combo, UINT message, WPARAM wParam, LPARAM lParam) {
  char* const text = reinterpret_cast<char*>(lParam);
  switch (message) {
    case WM_CREATE:
      StateOf(combo);
      return 0;
    case CB_ADDSTRING:
      return Insert(combo, static_cast<WPARAM>(-1), text);
    case CB_INSERTSTRING:
      return Insert(combo, wParam, text);
    case CB_DELETESTRING:
      return Delete(combo, wParam);
    case CB_RESETCONTENT:
      StateOf(combo).items.clear();
      Select(combo, static_cast<WPARAM>(-1));
      return CB_OKAY;
    case CB_GETCOUNT:
      return static_cast<LRESULT>(StateOf(combo).items.size());
    case CB_GETCURSEL:
      return StateOf(combo).selected;
    case CB_SETCURSEL:
      return Select(combo, wParam);
    case CB_GETLBTEXT:
      return CopyItem(combo, wParam, text);
    case CB_GETLBTEXTLEN:
      return InList(StateOf(combo), wParam) ? static_cast<LRESULT>(StateOf(combo).items[wParam].size()) : CB_ERR;
    case CB_FINDSTRING:
      return Find(combo, wParam, text, false);
    case CB_FINDSTRINGEXACT:
      return Find(combo, wParam, text, true);
    case CB_SELECTSTRING: {
      const LRESULT found = Find(combo, wParam, text, false);
      return found == CB_ERR ? CB_ERR : Select(combo, static_cast<WPARAM>(found));
    }
    case WM_SETTEXT:
      if (IsDropDownList(combo)) return CB_ERR;
      return DefWindowProcA(combo, message, wParam, lParam);
    case kComboPickItem:
      Select(combo, wParam);
      NotifyParent(combo, CBN_SELCHANGE);
      return 0;
    case WM_LBUTTONDOWN:
      SetFocus(combo);
      return 0;
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    default:
      return DefWindowProcA(combo, message, wParam, lParam);
  }
}

}  // namespace win95
