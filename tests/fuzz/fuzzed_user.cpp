#include "fuzzed_user.h"

#include <stdint.h>

#include <algorithm>
#include <string>
#include <vector>

#include "res/resource.h"
#include "support/launcher_texts.h"

namespace fuzz {
namespace {

using testpc::kProbeCaption;
using testpc::kWelcomeCaption;

// How long the user takes, from at once to longer than the probe's time-out.
constexpr DWORD kDelaysMs[8] = {0, 10, 300, 999, 1000, 2500, 5999, 20000};
constexpr DWORD kGiveUpAfterMs = 60000;

// One byte of input per decision; nothing left is the user giving up.
struct Decision {
  bool givenUp;
  uint8_t byte;
};

Decision Decide(FuzzedDataProvider& input) {
  if (input.remaining_bytes() == 0) return Decision{true, 0};
  return Decision{false, input.ConsumeIntegral<uint8_t>()};
}

DWORD DelayOf(uint8_t byte) { return kDelaysMs[(byte >> 5) & 7]; }

int GiveUpButton(const std::vector<int>& buttons) {
  for (int button : {IDCANCEL, IDNO}) {
    if (std::find(buttons.begin(), buttons.end(), button) != buttons.end()) return button;
  }
  return buttons.back();
}

win95::BoxChoice AnswerBox(FuzzedDataProvider& input, const std::vector<int>& buttons) {
  const Decision decision = Decide(input);
  if (decision.givenUp) return win95::BoxChoice{GiveUpButton(buttons), 0};
  return win95::BoxChoice{buttons[(decision.byte & 0x1F) % buttons.size()], DelayOf(decision.byte)};
}

// Ends a dialog the way a person can: a button, a key or, where the dialog
// has one, the close box (way 4). The first way is the one of giving up.
void EndDialogSomehow(win95::DialogScript& script, int way) {
  switch (way) {
    case 0: script.Click(IDCANCEL); break;
    case 1: script.Click(IDOK); break;
    case 2: script.PressEnter(); break;
    case 3: script.PressEscape(); break;
    default: script.CloseBox(); break;
  }
}

// What the user first does in a dialog, as the input says.
void FirstGoAt(win95::DialogScript& script, const std::string& caption, uint8_t byte) {
  script.Wait(DelayOf(byte));
  if (caption == kWelcomeCaption) {
    // The welcome dialog has no close box.
    if (byte & 1) script.Click(IDC_DONT_SHOW);
    EndDialogSomehow(script, (byte >> 1) % 4);
  } else if (caption == kProbeCaption) {
    // The probe's progress has no Continue: the user may just watch it.
    const int way = byte % 6;
    if (way != 1) EndDialogSomehow(script, way);
  } else {
    // A dialog this user does not know yet: they escape from it.
    script.PressEscape();
  }
}

// A dialog still there a minute after the user's first go (the key went
// astray, say) gets Cancel, or Escape where the user knows of no Cancel.
void GiveUpOn(win95::DialogScript& script, const std::string& caption) {
  script.Wait(kGiveUpAfterMs);
  if (caption == kWelcomeCaption || caption == kProbeCaption) {
    script.Click(IDCANCEL);
  } else {
    script.PressEscape();
  }
}

void WorkThroughDialog(FuzzedDataProvider& input, const std::string& caption, win95::DialogScript& script) {
  FirstGoAt(script, caption, Decide(input).byte);
  GiveUpOn(script, caption);
}

}  // namespace

void LetInputAnswer(win95::User& user, FuzzedDataProvider& input) {
  user.AnswerOtherBoxes([&input](const std::string&, const std::vector<int>& buttons) {
    return AnswerBox(input, buttons);
  });
  user.ScriptOtherDialogs([&input](const std::string& caption, win95::DialogScript& script) {
    WorkThroughDialog(input, caption, script);
  });
}

}  // namespace fuzz
