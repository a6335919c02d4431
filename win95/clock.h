// The PC's virtual clock. Every notion of time on the simulated PC runs on it:
// GetTickCount, Sleep, timers, child run times. Events are scheduled at a
// virtual time; a wait with nothing to do moves the clock to the next event,
// so long waits take no real time.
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

  // Milliseconds since the PC started, as GetTickCount reports them.
  DWORD Now() const { return static_cast<DWORD>(now_); }

  // Moves the clock on by `ms`, running every event that falls due on the way
  // in time order.
  void Advance(DWORD ms);

  // Runs `action` when the clock reaches `Now() + delayMs`. Events due at the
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
  uint64_t now_ = 0;
  EventId nextId_ = 1;
  std::map<Key, std::function<void()>> events_;
};

}  // namespace win95

#endif  // WIN95_CLOCK_H
