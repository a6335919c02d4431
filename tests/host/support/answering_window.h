// A window of the launcher's process that other programs post a message to
// at given times while the launcher waits: it records when each was posted
// and when the launcher's wait dispatched it, so a test can tell a wait that
// keeps the launcher's windows answering from one that does not. Made and
// used inside a launcher process (RunInLauncherProcess), one at a time.
#ifndef TESTS_HOST_SUPPORT_ANSWERING_WINDOW_H
#define TESTS_HOST_SUPPORT_ANSWERING_WINDOW_H

#include <windows.h>

#include <functional>
#include <memory>
#include <vector>

#include "win95/pc.h"

namespace testpc {

class AnsweringWindow {
 public:
  // Opens the window and schedules WM_APP for it `atMs` from now, each after
  // `beforePost` has run.
  AnsweringWindow(win95::Pc& pc, const std::vector<DWORD>& atMs, std::function<void()> beforePost = {});
  ~AnsweringWindow();
  AnsweringWindow(const AnsweringWindow&) = delete;
  AnsweringWindow& operator=(const AnsweringWindow&) = delete;

  HWND window() const { return window_; }
  // The tick counts of each post and each dispatch, in order.
  const std::vector<DWORD>& posted() const { return *posted_; }
  const std::vector<DWORD>& delivered() const;

 private:
  HWND window_ = nullptr;
  // Shared with the scheduled posts, which may outlive the window.
  std::shared_ptr<std::vector<DWORD>> posted_ = std::make_shared<std::vector<DWORD>>();
};

}  // namespace testpc

#endif  // TESTS_HOST_SUPPORT_ANSWERING_WINDOW_H
