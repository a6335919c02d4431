#include "steps/evaluation_program.h"

#include "common/cd_programs.h"
#include "common/media.h"
#include "common/text.h"

int EvaluateComponents(HWND owner) {
  return RunCdProgram(CdProgram::kEvaluation, owner);
}

void InstallComponents(int bitSet, HWND owner) {
  char arguments[32];
  FormatText(arguments, sizeof(arguments), "%s %d", "-i", bitSet);
  RunCdProgramWith(CdProgram::kEvaluation, arguments, owner);
}

bool HasComponents(int bitSet, int bits) {
  return (bitSet & bits) == bits;
}

void EnsureServiceNetworkComponent(HWND owner) {
  if (HasComponents(EvaluateComponents(owner), kServiceNetworkComponent)) return;
  InstallComponents(kServiceNetworkComponent, owner);
  CheckMedia(1);
}
