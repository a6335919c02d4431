#include "steps/system_check.h"

#include <windows.h>

#include "common/message_table.h"
#include "common/text.h"

namespace {

int Refuse(const char* text) {
  MessageBoxA(nullptr, text, MessageText(kMsgCaptionSystemRefusal), MB_OK);
  return 0;
}

int RefuseProcessor(WORD architecture) {
  char text[512];
  FormatText(text, sizeof(text), MessageText(kMsgProcessorRefused), ProcessorPhrase(architecture));
  return Refuse(text);
}

}  // namespace

int CheckSystemRequirements() {
  if (LOBYTE(GetVersion()) < 4) return Refuse(MessageText(kMsgNotWindows95));

  SYSTEM_INFO system;
  GetSystemInfo(&system);
  if (system.wProcessorArchitecture != PROCESSOR_ARCHITECTURE_INTEL) {
    return RefuseProcessor(system.wProcessorArchitecture);
  }
  if (system.dwProcessorType == PROCESSOR_INTEL_PENTIUM) return 1;
  if (system.dwProcessorType == PROCESSOR_INTEL_486 &&
      MessageBoxA(nullptr, MessageText(kMsgAsk486), MessageText(kMsgCaptionSystemQuestion), MB_YESNO) == IDYES) {
    return 1;
  }
  return RefuseProcessor(PROCESSOR_ARCHITECTURE_INTEL);
}
