// How the running program's process ends from inside a Win32 call: it called
// ExitProcess, or Windows restarted under it. The call throws a ProcessEnd;
// only Pc::Run catches it. It is deliberately not a std::exception, so that no
// handler in the program for those can swallow the end of its own process.
#ifndef WIN95_PROCESS_END_H
#define WIN95_PROCESS_END_H

namespace win95 {

struct ProcessEnd {
  int exitCode = 0;
  bool restartedWindows = false;
};

}  // namespace win95

#endif  // WIN95_PROCESS_END_H
