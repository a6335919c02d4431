// The PC's virtual clock. Every notion of time on the simulated PC runs on it:
// GetTickCount, Sleep, timers, child run times. Events are scheduled at a
// virtual time; a wait with nothing to do moves the clock to the next event,
// so long waits take no real time.
//
// The clock keeps two readings: the milliseconds elapsed since it began,
// which never wrap and on which events are ordered, and the tick count that
// GetTickCount reports, which starts wherever the test puts it and wraps at
// 2^32 ms (49.7 days) as on Windows.
#ifndef WIN95_CLOCK_H
#define WIN95_CLOCK_H

#include <windows.h>

#include <cstdint>
#include <functional>
#include <map>

namespace win95 {

class Clock {
 public:
  using EventId = uint64_t;

  // The tick count, as GetTickCount reports it: the start (StartAt) plus the
  // milliseconds elapsed, modulo 2^32. Only a DWORD difference of two
  // readings is a duration; an order of two readings means nothing across
  // the wrap.
  DWORD Now() const { return static_cast<DWORD>(start_ + elapsed_); }

  // Milliseconds elapsed since the clock began; never wraps. What the PC
  // itself times (the user's delays, how long a run lasts) runs on it.
  uint64_t Elapsed() const { return elapsed_; }

  // The PC has been up `ticks` ms: Now() reports `ticks` at once and counts
  // on from there. Meant for before the program runs; called later, only
  // the reading jumps, and everything scheduled still falls due after its
  // delay.
  void StartAt(DWORD ticks) { start_ = ticks - static_cast<DWORD>(elapsed_); }

  // Moves the clock on by `ms`, running every event that falls due on the way
  // in time order.
  void Advance(DWORD ms);

  // Runs `action` when `delayMs` have elapsed from now. Events due at the
  // same time run in the order they were scheduled.
  EventId Schedule(DWORD delayMs, std::function<void()> action);
  void Cancel(EventId id);

  // Moves the clock to the next scheduled event and runs it. Returns false
  // when nothing is scheduled.
  bool RunNextEvent();
  bool HasEvents() const { return !events_.empty(); }

 private:
  struct Key {
    uint64_t at;
    EventId id;
    bool operator<(const Key& other) const { return at != other.at ? at < other.at : id < other.id; }
  };
  uint64_t elapsed_ = 0;
  DWORD start_ = 0;
  EventId nextId_ = 1;
  std::map<Key, std::function<void()>> events_;
};

}  // namespace win95

#endif  // WIN95_CLOCK_H
