#include "timers.h"

#include <algorithm>

#include "clock.h"
#include "pc.h"

namespace win95 {
namespace {

constexpr UINT kShortestInterval = 10;  // USER_TIMER_MINIMUM

}  // namespace

UINT_PTR Timers::Set(HWND window, UINT_PTR id, UINT elapse, TIMERPROC proc) {
  if (!window && !Find(nullptr, id)) id = nextThreadTimerId_--;
  if (window && id == 0) id = 1;
  const UINT interval = std::max(elapse, kShortestInterval);
  if (Timer* existing = Find(window, id)) {
    pc_.clock().Cancel(existing->event);
    existing->interval = interval;
    existing->proc = proc;
    Schedule(*existing);
    return id;
  }
  timers_.push_back(Timer{window, id, interval, proc, 0});
  Schedule(timers_.back());
  return id;
}

bool Timers::Kill(HWND window, UINT_PTR id) {
  const auto it = std::find_if(timers_.begin(), timers_.end(),
                               [&](const Timer& timer) { return timer.window == window && timer.id == id; });
  if (it == timers_.end()) return false;
  Stop(it);
  return true;
}

void Timers::DropWindow(HWND window) {
  for (auto it = timers_.begin(); it != timers_.end();) {
    if (it->window == window) {
      Stop(it);
      it = timers_.begin();
    } else {
      ++it;
    }
  }
}

void Timers::Clear() {
  while (!timers_.empty()) Stop(timers_.begin());
  expired_.clear();
}

bool Timers::TakeExpired(const std::function<bool(HWND)>& accepts, bool remove, MSG* msg) {
  const auto it = std::find_if(expired_.begin(), expired_.end(),
                               [&](const Expired& expired) { return accepts(expired.window); });
  if (it == expired_.end()) return false;
  *msg = MSG{};
  msg->hwnd = it->window;
  msg->message = WM_TIMER;
  msg->wParam = it->id;
  msg->lParam = reinterpret_cast<LPARAM>(it->proc);
  if (remove) expired_.erase(it);
  return true;
}

void Timers::Schedule(Timer& timer) {
  const std::weak_ptr<bool> alive = alive_;
  const HWND window = timer.window;
  const UINT_PTR id = timer.id;
  timer.event = pc_.clock().Schedule(timer.interval, [this, alive, window, id] {
    if (!alive.expired()) Expire(window, id);
  });
}

void Timers::Expire(HWND window, UINT_PTR id) {
  Timer* timer = Find(window, id);
  if (!timer) return;
  const bool waiting = std::any_of(expired_.begin(), expired_.end(), [&](const Expired& expired) {
    return expired.window == window && expired.id == id;
  });
  if (!waiting) expired_.push_back(Expired{window, id, timer->proc});
  Schedule(*timer);
}

Timers::Timer* Timers::Find(HWND window, UINT_PTR id) {
  const auto it = std::find_if(timers_.begin(), timers_.end(),
                               [&](const Timer& timer) { return timer.window == window && timer.id == id; });
  return it == timers_.end() ? nullptr : &*it;
}

void Timers::Stop(std::vector<Timer>::iterator timer) {
  pc_.clock().Cancel(timer->event);
  const HWND window = timer->window;
  const UINT_PTR id = timer->id;
  expired_.erase(std::remove_if(expired_.begin(), expired_.end(),
                                [&](const Expired& expired) { return expired.window == window && expired.id == id; }),
                 expired_.end());
  timers_.erase(timer);
}

}  // namespace win95
