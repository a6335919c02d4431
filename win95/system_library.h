// A library of the system directory that a part of the PC stands behind
// (Winsock's "wsock32.dll", RAS's "rasapi32.dll"): provided when the PC is
// built, and a test can take it away or leave one of its functions out.
#ifndef WIN95_SYSTEM_LIBRARY_H
#define WIN95_SYSTEM_LIBRARY_H

#include <string>

#include "libraries.h"

namespace win95 {

class Pc;

class SystemLibrary {
 public:
  SystemLibrary(Pc& pc, const char* fileName, Libraries::Functions (*exports)());

  // ---- Test interface: the library.
  // Provides the library with all its functions to the PC's libraries; the
  // PC does this once all its parts are built.
  void Provide();
  // Takes the library away: loads of it fail from now on.
  void Remove();
  // Provides the library again, without the exported function `name`.
  void ProvideWithout(const std::string& name);

 private:
  Pc& pc_;
  const char* fileName_;
  Libraries::Functions (*exports_)();
};

}  // namespace win95

#endif  // WIN95_SYSTEM_LIBRARY_H
