// A PC that has been up for 49.7 days when the test starts: the tick count to
// start its clock at (Clock::StartAt) so that GetTickCount wraps `ms` later.
#ifndef TESTS_HOST_SUPPORT_UPTIME_H
#define TESTS_HOST_SUPPORT_UPTIME_H

#include <windows.h>

namespace testpc {

constexpr DWORD WrapsAfter(DWORD ms) { return 0u - ms; }

}  // namespace testpc

#endif  // TESTS_HOST_SUPPORT_UPTIME_H
