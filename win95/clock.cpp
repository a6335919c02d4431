#include "clock.h"

#include <utility>

namespace win95 {

void Clock::Advance(DWORD ms) {
  const uint64_t target = elapsed_ + ms;
  while (!events_.empty() && events_.begin()->first.at <= target) {
    RunNextEvent();
  }
  elapsed_ = target;
}

Clock::EventId Clock::Schedule(DWORD delayMs, std::function<void()> action) {
  const EventId id = nextId_++;
  events_.emplace(Key{elapsed_ + delayMs, id}, std::move(action));
  return id;
}

void Clock::Cancel(EventId id) {
  for (auto it = events_.begin(); it != events_.end(); ++it) {
    if (it->first.id == id) {
      events_.erase(it);
      return;
    }
  }
}

bool Clock::RunNextEvent() {
  if (events_.empty()) return false;
  auto it = events_.begin();
  elapsed_ = it->first.at;
  std::function<void()> action = std::move(it->second);
  events_.erase(it);
  action();
  return true;
}

}  // namespace win95
