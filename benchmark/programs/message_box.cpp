// Shows a message box and ends when it is closed: the benchmark's measure of
// how soon a program can show its first window at all.
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  MessageBoxA(nullptr, "The benchmark's first window.", "Message Box", MB_OK);
  return 0;
}
