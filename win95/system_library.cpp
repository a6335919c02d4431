// Providing, withdrawing and trimming a library of the system directory.
#include "system_library.h"

#include "pc.h"

namespace win95 {

SystemLibrary::SystemLibrary(Pc& pc, const char* fileName, Libraries::Functions (*exports)())
    : pc_(pc), fileName_(fileName), exports_(exports) {}

void SystemLibrary::Provide() { pc_.libraries().Provide(fileName_, exports_()); }

void SystemLibrary::Remove() { pc_.libraries().Withdraw(fileName_); }

void SystemLibrary::ProvideWithout(const std::string& name) {
  Libraries::Functions functions = exports_();
  functions.erase(name);
  pc_.libraries().Provide(fileName_, std::move(functions));
}

}  // namespace win95
