// The launcher thread's message queue: posted messages in order, the quit
// request of PostQuitMessage, and the messages other programs send to the
// thread's windows, which are delivered the next time the thread looks at
// its queue.
#ifndef WIN95_MESSAGE_QUEUE_H
#define WIN95_MESSAGE_QUEUE_H

#include <windows.h>

#include <algorithm>
#include <deque>
#include <functional>

namespace win95 {

class MessageQueue {
 public:
  void Post(const MSG& msg) { posted_.push_back(msg); }

  // The first posted message that `accepts` takes, copied into `msg`; with
  // `remove` it leaves the queue.
  template <typename Accepts>
  bool TakePosted(const Accepts& accepts, bool remove, MSG* msg) {
    const auto it = std::find_if(posted_.begin(), posted_.end(), accepts);
    if (it == posted_.end()) return false;
    *msg = *it;
    if (remove) posted_.erase(it);
    return true;
  }
  // Forgets the posted messages of a window that is destroyed.
  void DropMessagesOf(const std::function<bool(HWND)>& destroyed);

  void PostQuit(int exitCode);
  // WM_QUIT waits once PostQuitMessage was called and until it is retrieved.
  bool QuitWaits() const { return quitPosted_; }
  // Copies WM_QUIT into `msg`; with `remove` the request is taken.
  void TakeQuit(bool remove, MSG* msg);

  void AddIncoming(std::function<void()> delivery) { incoming_.push_back(std::move(delivery)); }
  // Delivers every message other programs sent, including those sent while delivering.
  void DeliverIncoming();

  template <typename Kind>
  bool HasPosted(const Kind& kind) const {
    return std::any_of(posted_.begin(), posted_.end(), kind);
  }
  bool HasIncoming() const { return !incoming_.empty(); }

  void Clear();

 private:
  std::deque<MSG> posted_;
  bool quitPosted_ = false;
  int quitCode_ = 0;
  std::deque<std::function<void()>> incoming_;
};

}  // namespace win95

#endif  // WIN95_MESSAGE_QUEUE_H
