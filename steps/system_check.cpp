#include "steps/system_check.h"

#include <windows.h>

#include "common/message_table.h"
#include "common/text.h"

namespace {

constexpr const char kQuestionCaption[] = "Installing Plaxium";
constexpr const char kRefusalCaption[] = "Error Installing Plaxium";

int Refuse(const char* text) {
  MessageBoxA(nullptr, text, kRefusalCaption, MB_OK);
  return 0;
}

int RefuseProcessor(MessageEntry phrase) {
  char text[512];
  FormatText(text, sizeof(text), MessageText(kMsgProcessorRefused), MessageText(phrase));
  return Refuse(text);
}

// The phrase for a refused processor architecture other than Intel.
MessageEntry ArchitecturePhrase(WORD architecture) {
  if (architecture >= 1 && architecture <= 3) return static_cast<MessageEntry>(kMsgEarlierIntelChip + architecture);
  return kMsgUnknownChip;
}

}  // namespace

int CheckSystemRequirements() {
  if (LOBYTE(GetVersion()) < 4) return Refuse(MessageText(kMsgNotWindows95));

  SYSTEM_INFO system;
  GetSystemInfo(&system);
  if (system.wProcessorArchitecture != PROCESSOR_ARCHITECTURE_INTEL) {
    return RefuseProcessor(ArchitecturePhrase(system.wProcessorArchitecture));
  }
  if (system.dwProcessorType == PROCESSOR_INTEL_PENTIUM) return 1;
  if (system.dwProcessorType == PROCESSOR_INTEL_486 &&
      MessageBoxA(nullptr, MessageText(kMsgAsk486), kQuestionCaption, MB_YESNO) == IDYES) {
    return 1;
  }
  return RefuseProcessor(kMsgEarlierIntelChip);
}
