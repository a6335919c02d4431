// What the person at the PC saw, in the order it happened: message boxes
// with their answers, dialogs with their results, windows that appeared and
// went, every text a window showed and every text a static control showed
// (the status lines), the positions
// of progress bars, the looks the person took at a dialog's controls, and the
// GDI calls that painted the launcher's pictures.
// Tests read these records; Describe() prints them all for a failure message.
// Their times are the PC's tick count (GetTickCount) when it happened: a
// duration is the DWORD difference of two, which stays right across the
// tick count's wrap.
#ifndef WIN95_SCREEN_H
#define WIN95_SCREEN_H

#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

namespace win95 {

class Pc;

struct MessageBoxRecord {
  std::string text;
  std::string caption;       // "Error" when the program passed none
  UINT style = 0;
  HWND owner = nullptr;      // the top-level window that owned the box, or null
  std::string ownerCaption;
  DWORD shownAt = 0;
  int answer = 0;            // the button the user pressed; 0 while the box is up
  DWORD answeredAt = 0;
};

struct DialogRecord {
  int templateId = 0;        // the RT_DIALOG ordinal; 0 for a template named by a string
  std::string caption;       // as it was when the dialog was about to show (after WM_INITDIALOG)
  DWORD style = 0;           // the template's styles (DS_CENTER, DS_MODALFRAME, WS_SYSMENU, ...)
  DWORD exStyle = 0;
  HWND window = nullptr;
  bool modal = false;        // made by DialogBoxParamA
  DWORD shownAt = 0;
  bool ended = false;        // the window is gone
  DWORD endedAt = 0;
  INT_PTR result = 0;        // what the last EndDialog gave; 0 when it was never called
};

struct VisibilityRecord {
  HWND window = nullptr;
  std::string caption;
  bool visible = false;
  DWORD at = 0;
};

// A text that a static control of a dialog showed: its first text and every
// later one.
struct StaticTextRecord {
  HWND dialog = nullptr;
  std::string dialogCaption;
  int controlId = 0;
  std::string text;
  DWORD at = 0;
};

// A text that a window showed: its text as it appeared, and each text it was
// given while it was shown; a password box's characters masked, as the
// person saw them.
struct WindowTextRecord {
  HWND window = nullptr;
  std::string text;
  DWORD at = 0;
};

struct ProgressRecord {
  HWND dialog = nullptr;
  std::string dialogCaption;
  int controlId = 0;
  int lower = 0;
  int upper = 0;
  int position = 0;
  DWORD at = 0;
};

// One control as the person saw it.
struct ControlView {
  int id = 0;
  std::string className;
  std::string text;                // as shown: a password box's characters masked
  std::vector<std::string> items;  // a combo box's list, in list order
  bool enabled = false;
  bool visible = false;
  bool focused = false;
};

// A look at a dialog and its controls, in the dialog's order (its template's).
struct DialogView {
  HWND dialog = nullptr;
  std::string caption;
  DWORD at = 0;
  std::vector<ControlView> controls;

  // The control with this id; null when the dialog has none.
  const ControlView* Control(int id) const;
};

enum class GdiOp { kBeginPaint, kEndPaint, kCreatePalette, kSelectPalette, kRealizePalette, kSetDIBitsToDevice, kDeleteObject };

// Every argument of one SetDIBitsToDevice call.
struct DibDraw {
  int xDest = 0;
  int yDest = 0;
  DWORD width = 0;
  DWORD height = 0;
  int xSrc = 0;
  int ySrc = 0;
  UINT startScan = 0;
  UINT lines = 0;
  ptrdiff_t bitsOffset = 0;  // the bits pointer minus the header pointer
  BITMAPINFOHEADER header{};
  UINT colorUse = 0;
};

struct GdiCall {
  GdiOp op = GdiOp::kBeginPaint;
  HWND window = nullptr;      // kBeginPaint, kEndPaint
  HDC dc = nullptr;           // every call but kCreatePalette and kDeleteObject
  HGDIOBJ object = nullptr;   // the palette created, selected or deleted
  bool forceBackground = false;     // kSelectPalette
  bool succeeded = true;            // false: the call failed (a second DeleteObject, a dead DC, ...)
  std::vector<PALETTEENTRY> entries;  // kCreatePalette
  DibDraw dib;                        // kSetDIBitsToDevice
};

class Screen {
 public:
  explicit Screen(Pc& pc);

  const std::vector<MessageBoxRecord>& messageBoxes() const { return messageBoxes_; }
  const std::vector<DialogRecord>& dialogs() const { return dialogs_; }
  const std::vector<VisibilityRecord>& visibility() const { return visibility_; }
  const std::vector<StaticTextRecord>& staticTexts() const { return staticTexts_; }
  const std::vector<WindowTextRecord>& windowTexts() const { return windowTexts_; }
  const std::vector<ProgressRecord>& progress() const { return progress_; }
  const std::vector<DialogView>& views() const { return views_; }
  const std::vector<GdiCall>& gdiCalls() const { return gdiCalls_; }

  // The texts that static control `controlId` of dialogs captioned `dialogCaption` showed, in order.
  std::vector<std::string> TextsOf(const std::string& dialogCaption, int controlId) const;

  std::string Describe() const;

  // Recording, for win95's own Win32 functions.
  size_t AddMessageBox(MessageBoxRecord record);
  void Answered(size_t messageBox, int answer);
  size_t AddDialog(DialogRecord record);
  void DialogEnded(size_t dialog, INT_PTR result);
  void AddVisibility(VisibilityRecord record) { visibility_.push_back(std::move(record)); }
  void AddStaticText(StaticTextRecord record) { staticTexts_.push_back(std::move(record)); }
  void AddWindowText(WindowTextRecord record) { windowTexts_.push_back(std::move(record)); }
  void AddProgress(ProgressRecord record) { progress_.push_back(record); }
  void AddView(DialogView view) { views_.push_back(std::move(view)); }
  void AddGdiCall(GdiCall call) { gdiCalls_.push_back(std::move(call)); }

 private:
  DWORD Now() const;
  Pc& pc_;
  std::vector<MessageBoxRecord> messageBoxes_;
  std::vector<DialogRecord> dialogs_;
  std::vector<VisibilityRecord> visibility_;
  std::vector<StaticTextRecord> staticTexts_;
  std::vector<WindowTextRecord> windowTexts_;
  std::vector<ProgressRecord> progress_;
  std::vector<DialogView> views_;
  std::vector<GdiCall> gdiCalls_;
};

}  // namespace win95

#endif  // WIN95_SCREEN_H
