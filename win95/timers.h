// SetTimer's timers on the PC's virtual clock. A timer that expires leaves
// one WM_TIMER waiting for its window (expiries that pile up meanwhile are
// one message), which goes with KillTimer and with the window.
#ifndef WIN95_TIMERS_H
#define WIN95_TIMERS_H

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace win95 {

class Pc;

class Timers {
 public:
  explicit Timers(Pc& pc) : pc_(pc) {}
  Timers(const Timers&) = delete;
  Timers& operator=(const Timers&) = delete;

  // A window's timer with an id it already has is replaced; the result is the
  // id (1 for id 0). A timer without a window gets a new id unless `id` names
  // one of the thread's timers, which is then replaced.
  UINT_PTR Set(HWND window, UINT_PTR id, UINT elapse, TIMERPROC proc);
  bool Kill(HWND window, UINT_PTR id);
  // The timers of a destroyed window stop, and their waiting messages go.
  void DropWindow(HWND window);
  void Clear();

  // The first waiting WM_TIMER whose window `accepts`, copied into `msg`;
  // with `remove` it is taken.
  bool TakeExpired(const std::function<bool(HWND)>& accepts, bool remove, MSG* msg);
  bool AnyExpired() const { return !expired_.empty(); }

 private:
  struct Timer {
    HWND window;
    UINT_PTR id;
    UINT interval;
    TIMERPROC proc;
    uint64_t event;
  };
  struct Expired {
    HWND window;
    UINT_PTR id;
    TIMERPROC proc;
  };
  void Schedule(Timer& timer);
  void Expire(HWND window, UINT_PTR id);
  Timer* Find(HWND window, UINT_PTR id);
  // Ends the timer and takes back its waiting message.
  void Stop(std::vector<Timer>::iterator timer);

  Pc& pc_;
  std::vector<Timer> timers_;
  std::vector<Expired> expired_;
  UINT_PTR nextThreadTimerId_ = 0x7FFF;
  // Goes with the timers, so that clock events left behind do nothing.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace win95

#endif  // WIN95_TIMERS_H
