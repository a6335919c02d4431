#include "screen.h"

#include <sstream>

#include "clock.h"
#include "pc.h"

namespace win95 {
namespace {

const char* NameOf(GdiOp op) {
  switch (op) {
    case GdiOp::kBeginPaint: return "BeginPaint";
    case GdiOp::kEndPaint: return "EndPaint";
    case GdiOp::kCreatePalette: return "CreatePalette";
    case GdiOp::kSelectPalette: return "SelectPalette";
    case GdiOp::kRealizePalette: return "RealizePalette";
    case GdiOp::kSetDIBitsToDevice: return "SetDIBitsToDevice";
    case GdiOp::kDeleteObject: return "DeleteObject";
  }
  return "?";
}

void DescribeGdiCall(std::ostream& out, const GdiCall& call) {
  out << NameOf(call.op) << " window=" << call.window << " dc=" << call.dc << " object=" << call.object;
  if (call.op == GdiOp::kCreatePalette) out << " entries=" << call.entries.size();
  if (call.op == GdiOp::kSelectPalette) out << " forceBackground=" << call.forceBackground;
  if (call.op == GdiOp::kSetDIBitsToDevice) {
    const DibDraw& dib = call.dib;
    out << " dest=" << dib.xDest << "," << dib.yDest << " size=" << dib.width << "x" << dib.height
        << " src=" << dib.xSrc << "," << dib.ySrc << " scans=" << dib.startScan << "+" << dib.lines
        << " bitsOffset=" << dib.bitsOffset << " header=" << dib.header.biWidth << "x" << dib.header.biHeight << "x"
        << dib.header.biBitCount << " colorUse=" << dib.colorUse;
  }
  if (!call.succeeded) out << " FAILED";
}

}  // namespace

const ControlView* DialogView::Control(int id) const {
  for (const ControlView& control : controls) {
    if (control.id == id) return &control;
  }
  return nullptr;
}

Screen::Screen(Pc& pc) : pc_(pc) {}

DWORD Screen::Now() const { return pc_.clock().Now(); }

std::vector<std::string> Screen::TextsOf(const std::string& dialogCaption, int controlId) const {
  std::vector<std::string> texts;
  for (const StaticTextRecord& record : staticTexts_) {
    if (record.dialogCaption == dialogCaption && record.controlId == controlId) texts.push_back(record.text);
  }
  return texts;
}

size_t Screen::AddMessageBox(MessageBoxRecord record) {
  messageBoxes_.push_back(std::move(record));
  return messageBoxes_.size() - 1;
}

void Screen::Answered(size_t messageBox, int answer) {
  messageBoxes_.at(messageBox).answer = answer;
  messageBoxes_.at(messageBox).answeredAt = Now();
}

size_t Screen::AddDialog(DialogRecord record) {
  dialogs_.push_back(std::move(record));
  return dialogs_.size() - 1;
}

void Screen::DialogEnded(size_t dialog, INT_PTR result) {
  DialogRecord& record = dialogs_.at(dialog);
  record.ended = true;
  record.endedAt = Now();
  record.result = result;
}

std::string Screen::Describe() const {
  std::ostringstream out;
  out << "What the user saw:\n";
  for (const MessageBoxRecord& box : messageBoxes_) {
    out << "  at " << box.shownAt << " ms: message box \"" << box.caption << "\" style 0x" << std::hex << box.style
        << std::dec << " owner \"" << box.ownerCaption << "\": \"" << box.text << "\" -> ";
    if (box.answer == 0) {
      out << "(still up)\n";
    } else {
      out << box.answer << " at " << box.answeredAt << " ms\n";
    }
  }
  for (const DialogRecord& dialog : dialogs_) {
    out << "  at " << dialog.shownAt << " ms: " << (dialog.modal ? "modal" : "modeless") << " dialog "
        << dialog.templateId << " \"" << dialog.caption << "\" style 0x" << std::hex << dialog.style << std::dec
        << " -> ";
    if (dialog.ended) {
      out << "ended at " << dialog.endedAt << " ms with " << dialog.result << "\n";
    } else {
      out << "(still open)\n";
    }
  }
  for (const VisibilityRecord& change : visibility_) {
    out << "  at " << change.at << " ms: \"" << change.caption << "\" " << (change.visible ? "shown" : "hidden")
        << "\n";
  }
  for (const StaticTextRecord& text : staticTexts_) {
    out << "  at " << text.at << " ms: \"" << text.dialogCaption << "\" control " << text.controlId << " text \""
        << text.text << "\"\n";
  }
  for (const ProgressRecord& bar : progress_) {
    out << "  at " << bar.at << " ms: \"" << bar.dialogCaption << "\" progress " << bar.controlId << " at "
        << bar.position << " of " << bar.lower << ".." << bar.upper << "\n";
  }
  for (const GdiCall& call : gdiCalls_) {
    out << "  ";
    DescribeGdiCall(out, call);
    out << "\n";
  }
  return out.str();
}

}  // namespace win95
