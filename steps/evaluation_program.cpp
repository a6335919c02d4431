#include "steps/evaluation_program.h"

#include "common/child_program.h"
#include "common/media.h"
#include "common/text.h"

namespace {

constexpr const char kFileName[] = "pxnetsue.exe";
constexpr const char kSubdirectory[] = "plaxium\\";
constexpr const char kErrorText[] = "Unable to run Plaxium network evaluation program (pxnetsue.exe)";

int RunEvaluationProgram(const char* arguments, HWND owner) {
  return RunMediaProgram(kFileName, kSubdirectory, arguments, SW_HIDE, kErrorText, MB_RETRYCANCEL, owner);
}

}  // namespace

int EvaluateComponents(HWND owner) {
  return RunEvaluationProgram("-e", owner);
}

void InstallComponents(int bitSet, HWND owner) {
  char arguments[32];
  FormatText(arguments, sizeof(arguments), "%s %d", "-i", bitSet);
  RunEvaluationProgram(arguments, owner);
}

bool HasComponents(int bitSet, int bits) {
  return (bitSet & bits) == bits;
}

void EnsureServiceNetworkComponent(HWND owner) {
  if (HasComponents(EvaluateComponents(owner), kServiceNetworkComponent)) return;
  InstallComponents(kServiceNetworkComponent, owner);
  CheckMedia(1);
}
