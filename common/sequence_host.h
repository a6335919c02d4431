// What the install sequence and its steps need of the main dialog that
// carries them: the window that owns their message boxes and the messages of
// the CD's programs, the end of the dialog with a result, and its showing
// while the dial-up drivers go in. The main dialog implements it; the
// sequence and the steps have no window of their own.
#ifndef COMMON_SEQUENCE_HOST_H
#define COMMON_SEQUENCE_HOST_H

#include <windows.h>

class SequenceHost {
 public:
  // The window that owns the sequence's message boxes and the CD programs'
  // messages.
  virtual HWND Owner() const = 0;
  // A message box owned by the main dialog: the button pressed, 0 when the
  // box could not be shown.
  virtual int ShowMessage(const char* text, const char* caption, UINT type) = 0;
  // Ends the main dialog with `result`; the first end decides what the
  // dialog's modal run returns.
  virtual void EndSequence(int result) = 0;
  // With `shown` the main dialog stays on screen, showing "Installing
  // Internet Drivers"; without, it hides again.
  virtual void ShowDriversInstalling(bool shown) = 0;

 protected:
  ~SequenceHost() = default;
};

#endif  // COMMON_SEQUENCE_HOST_H
