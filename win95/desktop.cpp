#include "desktop.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>

#include "clock.h"
#include "controls.h"
#include "pc.h"
#include "programs.h"
#include "screen.h"
#include "user.h"

namespace win95 {
namespace {

constexpr UINT kFirstRegisteredMessage = 0xC100;
const HWND kThreadMessagesOnly = reinterpret_cast<HWND>(static_cast<intptr_t>(-1));

bool InRange(UINT message, UINT first, UINT last) {
  return (first == 0 && last == 0) || (message >= first && message <= last);
}

bool IsKeyMessage(const MSG& msg) { return msg.message >= WM_KEYDOWN && msg.message <= WM_SYSKEYUP; }
bool IsMouseButtonMessage(const MSG& msg) { return msg.message >= WM_LBUTTONDOWN && msg.message <= 0x0209; }

// Another program's window answers for its text; what else it does is its own business.
LRESULT CALLBACK ForeignWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_GETTEXT || message == WM_GETTEXTLENGTH) return DefWindowProcA(window, message, wParam, lParam);
  return 0;
}

// The taskbar shows a button, and so asks for the text, of unowned windows and
// of windows that ask for one.
bool HasTaskbarButton(const Window& window) {
  return !window.foreign && !window.IsChild() && (!window.owner || (window.exStyle & WS_EX_APPWINDOW));
}

}  // namespace

Desktop& CurrentDesktop() { return Pc::Current().desktop(); }

Desktop::Desktop(Pc& pc) : pc_(pc), timers_(pc) {}

bool Desktop::HasWaitingInput(DWORD wakeMask) const {
  const auto anyMessage = [](const MSG&) { return true; };
  if ((wakeMask & QS_SENDMESSAGE) && queue_.HasIncoming()) return true;
  if ((wakeMask & QS_POSTMESSAGE) && (queue_.QuitWaits() || queue_.HasPosted(anyMessage))) return true;
  if ((wakeMask & QS_KEY) && queue_.HasPosted(IsKeyMessage)) return true;
  if ((wakeMask & QS_MOUSEBUTTON) && queue_.HasPosted(IsMouseButtonMessage)) return true;
  if ((wakeMask & QS_TIMER) && timers_.AnyExpired()) return true;
  HWND toPaint = nullptr;
  return (wakeMask & QS_PAINT) && FindWindowToPaint(nullptr, &toPaint);
}

UINT Desktop::RegisterMessage(const std::string& name) {
  if (registrationRefused_) return 0;
  std::string key = name;
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
  const auto it = registeredMessages_.find(key);
  if (it != registeredMessages_.end()) return it->second;
  const UINT id = kFirstRegisteredMessage + static_cast<UINT>(registeredMessages_.size());
  registeredMessages_.emplace(key, id);
  return id;
}

HWND Desktop::CreateWindowFrom(WindowCreation wanted) {
  pc_.RequireOutermostRun("A new window (" + wanted.className + " \"" + wanted.text + "\")");
  if (wanted.parent && !windows_.Find(wanted.parent)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  if ((wanted.style & WS_CHILD) && !wanted.parent) {
    SetLastError(ERROR_TLW_WITH_WSCHILD);
    return nullptr;
  }
  auto window = std::make_unique<Window>();
  window->className = std::move(wanted.className);
  window->proc = wanted.proc;
  window->style = wanted.style & ~WS_VISIBLE;
  window->exStyle = wanted.exStyle;
  window->text = std::move(wanted.text);
  window->id = wanted.id;
  window->instance = wanted.instance;
  window->rect = wanted.rect;
  window->processId = pc_.programs().CurrentProcessId();
  if (window->IsChild()) {
    window->parent = wanted.parent;
  } else {
    window->owner = windows_.Root(wanted.parent);
  }
  if (wanted.dialog) window->dialog = std::make_unique<DialogState>();
  const HWND handle = windows_.Add(std::move(window)).handle;
  if (!SendMessageA(handle, WM_NCCREATE, 0, 0) || SendMessageA(handle, WM_CREATE, 0, 0) == -1) {
    if (windows_.Find(handle)) Destroy(handle);
    return nullptr;
  }
  if ((wanted.style & WS_VISIBLE) && windows_.Find(handle)) ShowWindow(handle, SW_SHOW);
  return windows_.Find(handle) ? handle : nullptr;
}

bool Desktop::Destroy(HWND handle) {
  Window* window = windows_.Find(handle);
  if (!window) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return false;
  }
  if (window->foreign) {
    SetLastError(ERROR_ACCESS_DENIED);
    return false;
  }
  if (window->destroying) return true;
  for (HWND owned : windows_.OwnedBy(handle)) {
    if (!windows_.Find(owned)->foreign) Destroy(owned);
  }
  if (!windows_.Find(handle)) return true;
  SetVisible(handle, false, false);
  window = windows_.Find(handle);
  if (!window) return true;
  window->destroying = true;
  if (active_ == handle) HandActivationOn(handle);
  if (windows_.Find(handle)) DestroyTree(handle);
  return true;
}

void Desktop::DestroyTree(HWND window) {
  SendDestroy(window);
  SendNcDestroy(window);
}

// WM_DESTROY to the window, then to its children and theirs.
void Desktop::SendDestroy(HWND window) {
  SendMessageA(window, WM_DESTROY, 0, 0);
  for (HWND child : windows_.Children(window)) {
    windows_.Find(child)->destroying = true;
    SendDestroy(child);
  }
}

// WM_NCDESTROY to the children first; each window goes after its message.
void Desktop::SendNcDestroy(HWND window) {
  for (HWND child : windows_.Children(window)) SendNcDestroy(child);
  if (!windows_.Find(window)) return;
  SendMessageA(window, WM_NCDESTROY, 0, 0);
  ForgetWindow(window);
}

void Desktop::ForgetWindow(HWND handle) {
  Window* window = windows_.Find(handle);
  for (HWND child : windows_.Children(handle)) ForgetWindow(child);
  if (window->dialog && window->dialog->recorded) {
    pc_.screen().DialogEnded(window->dialog->screenRecord, window->dialog->ended ? window->dialog->result : 0);
  }
  timers_.DropWindow(handle);
  queue_.DropMessagesOf([handle](HWND target) { return target == handle; });
  if (focus_ == handle) focus_ = nullptr;
  if (active_ == handle) active_ = nullptr;
  windows_.Remove(handle);
}

void Desktop::HandActivationOn(HWND going) {
  const Window* window = windows_.Find(going);
  HWND next = nullptr;
  if ((window->style & WS_POPUP) && CanTakeActivation(window->owner)) {
    next = window->owner;
  } else {
    const std::vector<HWND> topLevel = windows_.TopLevel();
    const auto at = std::find(topLevel.begin(), topLevel.end(), going);
    const auto canTake = [this](HWND candidate) { return CanTakeActivation(candidate); };
    const auto below = std::find_if(at, topLevel.end(), canTake);
    const auto above = std::find_if(topLevel.begin(), at, canTake);
    next = below != topLevel.end() ? *below : above != at ? *above : nullptr;
  }
  if (next) {
    SetForegroundWindow(next);
  } else {
    set_active(nullptr);
  }
}

bool Desktop::CanTakeActivation(HWND handle) const {
  const Window* window = windows_.Find(handle);
  return window && !window->IsChild() && !window->destroying && (window->style & WS_VISIBLE) &&
         !(window->style & WS_DISABLED);
}

void Desktop::set_focus(HWND handle) {
  focus_ = handle;
  Window* root = windows_.Find(windows_.Root(handle));
  if (root && root->handle != handle) root->lastFocus = handle;
}

void Desktop::set_active(HWND handle) {
  active_ = handle;
  Window* window = windows_.Find(handle);
  if (!window) return;
  Window* topOwner = window;
  while (Window* owner = windows_.Find(topOwner->owner)) topOwner = owner;
  topOwner->lastActive = handle;
}

bool Desktop::IsVisible(HWND handle) const {
  const Window* window = windows_.Find(handle);
  if (!window) return false;
  for (; window; window = window->IsChild() ? windows_.Find(window->parent) : nullptr) {
    if (!(window->style & WS_VISIBLE)) return false;
  }
  return true;
}

bool Desktop::SetVisible(HWND handle, bool visible, bool activate) {
  Window* window = windows_.Find(handle);
  const bool wasVisible = (window->style & WS_VISIBLE) != 0;
  if (wasVisible == visible) return wasVisible;
  if (visible) {
    window->style |= WS_VISIBLE;
    InvalidateTree(handle);
  } else {
    window->style &= ~WS_VISIBLE;
    if (focus_ == handle || windows_.IsDescendant(handle, focus_)) focus_ = nullptr;
  }
  if (visible) RecordControlsShown(handle);
  if (window->IsChild()) return wasVisible;
  pc_.screen().AddVisibility(VisibilityRecord{handle, window->text, visible, pc_.clock().Now()});
  if (!visible) {
    // Another program's window that goes leaves the activation to its own
    // program's thread.
    if (active_ == handle && window->foreign) active_ = nullptr;
    if (active_ == handle) HandActivationOn(handle);
    return wasVisible;
  }
  if (activate && !window->foreign) SetForegroundWindow(handle);
  if (HasTaskbarButton(*window)) {
    queue_.AddIncoming([this, handle] {
      char text[256];
      if (windows_.Find(handle)) SendMessageA(handle, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    });
  }
  if (!window->foreign) pc_.user().WindowShown(handle);
  return wasVisible;
}

void Desktop::InvalidateTree(HWND handle) {
  windows_.Find(handle)->needsPaint = true;
  windows_.ForEachChild(handle, [this](const Window& child) { InvalidateTree(child.handle); });
}

void Desktop::RecordControlsShown(HWND handle) {
  if (!IsVisible(handle)) return;
  RecordWhatControlShows(handle);
  windows_.ForEachChild(handle, [this](const Window& child) { RecordControlsShown(child.handle); });
}

bool Desktop::AcceptsWindow(HWND filter, HWND window) const {
  if (!filter) return true;
  if (filter == kThreadMessagesOnly) return window == nullptr;
  return window == filter || windows_.IsDescendant(filter, window);
}

bool Desktop::FindWindowToPaint(HWND filter, HWND* found) const {
  if (!windows_.AnyNeedsPaint()) return false;
  HWND toPaint = nullptr;
  windows_.FindTopLevel([&](const Window& window) { return (toPaint = WindowToPaintIn(window, filter)) != nullptr; });
  *found = toPaint;
  return toPaint != nullptr;
}

HWND Desktop::WindowToPaintIn(const Window& window, HWND filter) const {
  if (!(window.style & WS_VISIBLE) || window.foreign) return nullptr;
  if (window.needsPaint && AcceptsWindow(filter, window.handle)) return window.handle;
  HWND toPaint = nullptr;
  windows_.FindChild(window.handle, [&](const Window& child) { return (toPaint = WindowToPaintIn(child, filter)) != nullptr; });
  return toPaint;
}

bool Desktop::Retrieve(MSG* msg, HWND window, UINT first, UINT last, bool remove) {
  pc_.RequireOutermostRun("Asking for a message");
  queue_.DeliverIncoming();
  MSG found{};
  bool got = queue_.TakePosted(
      [&](const MSG& posted) { return AcceptsWindow(window, posted.hwnd) && InRange(posted.message, first, last); },
      remove, &found);
  // WM_QUIT comes whatever the filters ask for.
  if (!got && queue_.QuitWaits()) {
    queue_.TakeQuit(remove, &found);
    found.time = pc_.clock().Now();
    got = true;
  }
  HWND toPaint = nullptr;
  if (!got && InRange(WM_PAINT, first, last) && FindWindowToPaint(window, &toPaint)) {
    found = MSG{};
    found.hwnd = toPaint;
    found.message = WM_PAINT;
    found.time = pc_.clock().Now();
    got = true;
  }
  if (!got && InRange(WM_TIMER, first, last)) {
    got = timers_.TakeExpired([&](HWND timerWindow) { return AcceptsWindow(window, timerWindow); }, remove, &found);
    found.time = pc_.clock().Now();
  }
  if (got) *msg = found;
  return got;
}

void Desktop::WaitForMessage(MSG* msg, HWND window, UINT first, UINT last) {
  while (!Retrieve(msg, window, first, last, true)) pc_.Idle();
}

HWND Desktop::OpenForeignWindow(const std::string& caption, const std::string& className, DWORD processId) {
  auto window = std::make_unique<Window>();
  window->processId = processId;
  window->className = className;
  window->proc = ForeignWindowProc;
  window->style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
  window->text = caption;
  window->foreign = true;
  window->rect = RECT{100, 100, 500, 400};
  const HWND handle = windows_.Add(std::move(window)).handle;
  SetVisible(handle, true, false);
  return handle;
}

void Desktop::CloseForeignWindow(HWND handle) {
  const Window* window = windows_.Find(handle);
  if (!window || !window->foreign) throw std::invalid_argument("CloseForeignWindow: no foreign window is open there");
  SetVisible(handle, false, false);
  ForgetWindow(handle);
}

bool Desktop::IsForeignWindowOpen(HWND handle) const {
  const Window* window = windows_.Find(handle);
  return window != nullptr && window->foreign;
}

void Desktop::CloseForeignWindows() {
  for (HWND handle : windows_.TopLevel()) {
    if (IsForeignWindowOpen(handle)) CloseForeignWindow(handle);
  }
}

void Desktop::SendFromOutside(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                              std::function<void()> returned) {
  queue_.AddIncoming([this, window, message, wParam, lParam, returned] {
    if (windows_.Find(window)) SendMessageA(window, message, wParam, lParam);
    if (returned) returned();
  });
}

void Desktop::EndProcess() {
  // No window of the ended process takes activation or the focus any more.
  focus_ = nullptr;
  active_ = nullptr;
  for (HWND handle : windows_.TopLevel()) {
    const Window* window = windows_.Find(handle);
    if (window && !window->foreign) {
      SetVisible(handle, false, false);
      ForgetWindow(handle);
    }
  }
  queue_.Clear();
  timers_.Clear();
  icons_.Clear();
  memory_.Clear();
}

void Desktop::DescribeWindow(std::string& out, HWND handle, int depth) const {
  const Window* window = windows_.Find(handle);
  std::ostringstream line;
  line << std::string(2 * depth + 2, ' ');
  if (window->IsChild()) line << "control " << window->id << " ";
  line << window->className << " \"" << (window->IsChild() ? ShownTextOf(handle) : window->text) << "\"";
  line << (IsVisible(handle) ? " visible" : " hidden");
  line << ((window->style & WS_DISABLED) ? " disabled" : " enabled");
  if (window->foreign) line << " (another program's)";
  if (handle == active_) line << " active";
  if (handle == focus_) line << " focused";
  if (window->dialog && window->dialog->ended) line << " ended";
  out += line.str() + "\n";
  if (!IsVisible(handle)) return;
  for (HWND child : windows_.Children(handle)) DescribeWindow(out, child, depth + 1);
}

std::string Desktop::Describe() const {
  std::string out = "Windows on the desktop, top first:\n";
  const std::vector<HWND> topLevel = windows_.TopLevel();
  if (topLevel.empty()) out += "  (none)\n";
  for (HWND handle : topLevel) DescribeWindow(out, handle, 0);
  return out;
}

}  // namespace win95
