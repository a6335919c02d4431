// The system version: prints what GetVersion reports to a 32-bit program, as
// one line "major.minor platform", the platform being "Win32s", "Windows"
// (the Windows 95 family) or "NT" by the top bits of the result. The
// harness runs it to see which Windows a prefix claims to be.
#include <windows.h>

#include <cstdio>

int main() {
  const DWORD version = GetVersion();
  // Bit 31 marks the Windows 95 family and Win32s; with bit 30 as well it is
  // the Windows 95 family.
  const char* platform = "NT";
  if (version & 0x80000000u) platform = (version & 0x40000000u) ? "Windows" : "Win32s";
  std::printf("%u.%u %s\n", static_cast<unsigned>(LOBYTE(LOWORD(version))),
              static_cast<unsigned>(HIBYTE(LOWORD(version))), platform);
  return 0;
}
