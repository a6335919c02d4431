// The PC's desktop: its windows, the launcher thread's message queue and
// timers, keyboard focus and the active window, registered messages, and the
// user and graphics objects of the running process (icons, GDI objects,
// memory blocks). The Win32 window, message and dialog functions of win95/
// work on the desktop of the current PC.
#ifndef WIN95_DESKTOP_H
#define WIN95_DESKTOP_H

#include <windows.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "gdi_objects.h"
#include "global_memory.h"
#include "icons.h"
#include "message_queue.h"
#include "screen.h"
#include "timers.h"
#include "window_table.h"

namespace win95 {

class Pc;

// A window's creation record: what a new window is made of; see
// Desktop::CreateWindowFrom.
struct WindowCreation {
  std::string className;
  WNDPROC proc = nullptr;
  LONG style = 0;
  LONG exStyle = 0;
  std::string text;
  HWND parent = nullptr;  // the parent of a child window, the owner of a top-level one
  LONG_PTR id = 0;
  HINSTANCE instance = nullptr;
  RECT rect{};
  bool dialog = false;  // the window gets the dialog manager's bytes (DWLP_*)
};

class Desktop {
 public:
  explicit Desktop(Pc& pc);
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  // True when something waits for the launcher thread that a wait with
  // `wakeMask` (QS_* bits) wakes for: a posted or quit message, a message
  // another program sent, an expired timer, or a visible window to paint.
  bool HasWaitingInput(DWORD wakeMask) const;

  // Every top-level window, top of the Z order first, with class, caption and
  // state, and the controls of the visible ones with their texts: what a
  // person would see, for the message of a test that is stuck.
  std::string Describe() const;

  // The launcher's process has ended: its windows go without a message (no
  // code of it runs any more), and so do its timers, queue, focus, icons and
  // memory blocks. Windows of other programs stay.
  void EndProcess();

  // A visible top-level window of another program, for stand-ins (the setup
  // program's "Plaxium Setup"). FindWindowA sees it; the launcher cannot
  // destroy it. `processId` is the process that owns it, as
  // GetWindowThreadProcessId reports it (0: a program not modelled as a
  // process). Closing a window that is not open is a fault of the test.
  HWND OpenForeignWindow(const std::string& caption, const std::string& className, DWORD processId = 0);
  void CloseForeignWindow(HWND window);
  bool IsForeignWindowOpen(HWND window) const;
  // Windows shuts down: the windows of other programs go without a message.
  void CloseForeignWindows();

  // Another program, or Windows itself (WM_QUERYENDSESSION at shut-down),
  // sends `message` to a window of the launcher: it is delivered the next
  // time the launcher's thread looks at its queue, as Windows delivers a
  // message sent from another thread. A window gone by then gets nothing.
  // `returned`, when given, runs after the delivery, as the sender's
  // SendMessage returns; a queue dropped with its process never runs it.
  void SendFromOutside(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                       std::function<void()> returned = nullptr);

  // From now on RegisterWindowMessageA answers 0, as when the table of
  // registered names is full.
  void RefuseMessageRegistration() { registrationRefused_ = true; }

  // What a person sees of `dialog` now: its caption and each control's text
  // as shown, list, state and focus. Nothing for a handle that names no window.
  std::optional<DialogView> Look(HWND dialog) const;

  // ---- For win95's Win32 functions --------------------------------------
  Pc& pc() { return pc_; }
  WindowTable& windows() { return windows_; }
  const WindowTable& windows() const { return windows_; }
  MessageQueue& queue() { return queue_; }
  Timers& timers() { return timers_; }
  Icons& icons() { return icons_; }
  GdiObjects& gdi() { return gdi_; }
  GlobalMemory& memory() { return memory_; }

  HWND focus() const { return focus_; }
  // The window gets the focus, and its top-level window remembers it as the
  // one to give the focus back to when it is activated again.
  void set_focus(HWND window);
  HWND active() const { return active_; }
  // The window becomes the active one, and the last active popup of the
  // window at the top of its owners (GetLastActivePopup).
  void set_active(HWND window);

  // Shows or hides a window without WM_SHOWWINDOW (ShowWindow sends that);
  // returns whether it was visible. A top-level window that appears becomes
  // the active window with `activate`; the active window hidden hands
  // activation on (HandActivationOn) unless it is another program's. Its
  // appearance and going are recorded on the screen, and the shell's taskbar
  // asks an application window that
  // appears for its text (WM_GETTEXT, delivered as a message another program
  // sent).
  bool SetVisible(HWND window, bool visible, bool activate);
  // WS_VISIBLE on the window and on every parent up to its top-level window.
  bool IsVisible(HWND window) const;

  // The same id ≥ 0xC000 for names that differ only in case, for the whole
  // session; 0 once registration is refused.
  UINT RegisterMessage(const std::string& name);

  // Makes a window: WM_NCCREATE and WM_CREATE go to its procedure, then it is
  // shown when `wanted` has WS_VISIBLE. Null when the procedure refuses
  // creation (the window is destroyed again) or the parent is no window.
  HWND CreateWindowFrom(WindowCreation wanted);
  // DestroyWindow: the windows it owns first, then the window is hidden (an
  // active one hands activation on), then WM_DESTROY to the window and its
  // children (parents first) and WM_NCDESTROY (children first); the window's
  // timers and posted messages go with it.
  bool Destroy(HWND window);

  // The next message for the thread, by the priorities Windows uses: messages
  // other programs sent are delivered first, then posted messages in order,
  // WM_QUIT, WM_PAINT, WM_TIMER. `window` null takes all messages, (HWND)-1
  // only those without a window; otherwise that window's and its children's.
  // `first`..`last` limits the message numbers (0, 0: all). WM_QUIT is taken
  // whatever the filters say.
  bool Retrieve(MSG* msg, HWND window, UINT first, UINT last, bool remove);
  // Retrieve, letting the PC idle (the user acts, the clock runs) until a
  // message comes.
  void WaitForMessage(MSG* msg, HWND window, UINT first, UINT last);

 private:
  // The active window `going` is hidden or being destroyed: its owner becomes
  // the active window when it can take activation (a popup's owner that is
  // visible and enabled), else the next top-level window down the Z order
  // that can, else the first from the top that can; none when no window can.
  void HandActivationOn(HWND going);
  bool CanTakeActivation(HWND window) const;
  void DestroyTree(HWND window);
  void SendDestroy(HWND window);
  void SendNcDestroy(HWND window);
  void InvalidateTree(HWND window);
  // The screen records what the controls of a window that appears show.
  void RecordControlsShown(HWND window);
  void ForgetWindow(HWND window);
  bool AcceptsWindow(HWND filter, HWND window) const;
  bool FindWindowToPaint(HWND filter, HWND* window) const;
  // The window FindWindowToPaint finds at `window` or below it; null for none.
  HWND WindowToPaintIn(const Window& window, HWND filter) const;
  void DescribeWindow(std::string& out, HWND window, int depth) const;

  Pc& pc_;
  WindowTable windows_;
  MessageQueue queue_;
  Timers timers_;
  Icons icons_;
  GdiObjects gdi_;
  GlobalMemory memory_;
  HWND focus_ = nullptr;
  HWND active_ = nullptr;
  std::map<std::string, UINT> registeredMessages_;
  bool registrationRefused_ = false;
};

// The desktop of the PC the calling thread works on.
Desktop& CurrentDesktop();

}  // namespace win95

#endif  // WIN95_DESKTOP_H
