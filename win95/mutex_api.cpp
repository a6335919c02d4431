// CreateMutexA of the host build, answered by the current PC.
#include <windows.h>

#include <string>

#include "faults.h"
#include "mutexes.h"
#include "pc.h"

using win95::Pc;

// Windows 95 keeps no security on its objects: the attributes change nothing.
HANDLE WINAPI CreateMutexA(LPSECURITY_ATTRIBUTES, BOOL bInitialOwner, LPCSTR lpName) {
  if (bInitialOwner) throw win95::Stuck("CreateMutexA with an initial owner is not modelled");
  if (Pc::Current().faults().Fails(win95::Fault::kMutex, "CreateMutexA", lpName ? lpName : "")) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  return Pc::Current().mutexes().Create(lpName);
}
