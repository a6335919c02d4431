// The common controls' progress bar "msctls_progress32": a range, a position
// inside it and a step. The screen records each position the bar shows while
// it is visible.
#include <commctrl.h>

#include <algorithm>

#include "clock.h"
#include "controls.h"
#include "pc.h"
#include "screen.h"

namespace win95 {
namespace {

struct ProgressState : ControlState {
  int lower = 0;
  int upper = 100;
  int position = 0;
  int step = 10;
};

ProgressState& StateOf(HWND bar) { return ControlStateOf<ProgressState>(bar); }

// Moves the bar and returns the position it had.
LRESULT MoveTo(HWND bar, int position) {
  ProgressState& state = StateOf(bar);
  const int previous = state.position;
  state.position = std::clamp(position, state.lower, std::max(state.lower, state.upper));
  if (CurrentDesktop().IsVisible(bar)) RecordProgress(bar);
  return previous;
}

LRESULT SetRange(HWND bar, int lower, int upper) {
  ProgressState& state = StateOf(bar);
  const LRESULT previous = MAKELONG(state.lower, state.upper);
  state.lower = lower;
  state.upper = upper;
  state.position = std::clamp(state.position, lower, std::max(lower, upper));
  return previous;
}

// A step past the end starts the bar over from the beginning.
LRESULT StepIt(HWND bar) {
  const ProgressState& state = StateOf(bar);
  int next = state.position + state.step;
  if (next > state.upper) next = state.lower + (next - state.upper);
  if (next < state.lower) next = state.upper - (state.lower - next);
  return MoveTo(bar, next);
}

}  // namespace

void RecordProgress(HWND bar) {
  Desktop& desktop = CurrentDesktop();
  const Window* window = desktop.windows().Find(bar);
  const Window* dialog = desktop.windows().Find(desktop.windows().Root(bar));
  const ProgressState& state = StateOf(bar);
  desktop.pc().screen().AddProgress(ProgressRecord{dialog->handle, dialog->text, static_cast<int>(window->id),
                                                   state.lower, state.upper, state.position,
                                                   desktop.pc().clock().Now()});
}

LRESULT CALLBACK ProgressBarProc(HWND bar, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      StateOf(bar);
      return 0;
    case PBM_SETRANGE:
      return SetRange(bar, LOWORD(lParam), HIWORD(lParam));
    case PBM_SETRANGE32:
      return SetRange(bar, static_cast<int>(wParam), static_cast<int>(lParam));
    case PBM_GETRANGE: {
      const ProgressState& state = StateOf(bar);
      return wParam ? state.lower : state.upper;
    }
    case PBM_SETPOS:
      return MoveTo(bar, static_cast<int>(wParam));
    case PBM_DELTAPOS:
      return MoveTo(bar, StateOf(bar).position + static_cast<int>(wParam));
    case PBM_GETPOS:
      return StateOf(bar).position;
    case PBM_SETSTEP: {
      ProgressState& state = StateOf(bar);
      const int previous = state.step;
      state.step = static_cast<int>(wParam);
      return previous;
    }
    case PBM_STEPIT:
      return StepIt(bar);
    default:
      return DefWindowProcA(bar, message, wParam, lParam);
  }
}

}  // namespace win95
