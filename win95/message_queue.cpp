#include "message_queue.h"

#include <algorithm>
#include <utility>

namespace win95 {

void MessageQueue::DropMessagesOf(const std::function<bool(HWND)>& destroyed) {
  posted_.erase(std::remove_if(posted_.begin(), posted_.end(),
                               [&](const MSG& msg) { return msg.hwnd && destroyed(msg.hwnd); }),
                posted_.end());
}

void MessageQueue::PostQuit(int exitCode) {
  quitPosted_ = true;
  quitCode_ = exitCode;
}

void MessageQueue::TakeQuit(bool remove, MSG* msg) {
  *msg = MSG{};
  msg->message = WM_QUIT;
  msg->wParam = static_cast<WPARAM>(quitCode_);
  if (remove) quitPosted_ = false;
}

void MessageQueue::DeliverIncoming() {
  while (!incoming_.empty()) {
    std::function<void()> delivery = std::move(incoming_.front());
    incoming_.pop_front();
    delivery();
  }
}

void MessageQueue::Clear() {
  posted_.clear();
  quitPosted_ = false;
  quitCode_ = 0;
  incoming_.clear();
}

}  // namespace win95
