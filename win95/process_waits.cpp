// Waiting for processes, and for input together with them, on the virtual
// clock.
#include <optional>

#include "clock.h"
#include "desktop.h"
#include "pc.h"
#include "programs.h"

namespace win95 {

namespace {

// The wake-up a finite wait schedules for itself, cancelled however the
// wait ends (the PC's idling may throw out of it).
class Alarm {
 public:
  Alarm(Clock& clock, DWORD timeoutMs) : clock_(clock) {
    if (timeoutMs != 0 && timeoutMs != INFINITE) id_ = clock_.Schedule(timeoutMs, [this] { rang_ = true; });
  }
  ~Alarm() {
    if (id_) clock_.Cancel(*id_);
  }
  Alarm(const Alarm&) = delete;
  Alarm& operator=(const Alarm&) = delete;
  bool Rang() const { return rang_; }

 private:
  Clock& clock_;
  std::optional<Clock::EventId> id_;
  bool rang_ = false;
};

}  // namespace

// The handles are checked at every look, as what ran while the PC idled may
// have closed one.
DWORD Programs::Wait(const HANDLE* handles, DWORD count, DWORD timeoutMs, std::optional<DWORD> wakeMask) {
  Alarm alarm(pc_.clock(), timeoutMs);
  for (;;) {
    for (DWORD i = 0; i < count; ++i) {
      if (HandleOf(handles[i]) == nullptr) {
        Fail(ERROR_INVALID_HANDLE);
        return WAIT_FAILED;
      }
    }
    for (DWORD i = 0; i < count; ++i) {
      if (!processes_[HandleOf(handles[i])->process].running) return WAIT_OBJECT_0 + i;
    }
    if (wakeMask && pc_.desktop().HasWaitingInput(*wakeMask)) return WAIT_OBJECT_0 + count;
    if (timeoutMs == 0 || alarm.Rang()) return WAIT_TIMEOUT;
    pc_.Idle();
  }
}

}  // namespace win95
