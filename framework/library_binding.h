// The one way the program binds a run-time library. Each library has one
// list of the functions the program calls, each named once, as it is
// exported and declared, in the order they are bound. The list is an X-macro
// that hands every name to the macro it is given:
//
//   #define WINSOCK_FUNCTIONS(FUNCTION) FUNCTION(WSAStartup) FUNCTION(WSACleanup)
//   LIBRARY_FUNCTIONS(WinsockFunctions, WINSOCK_FUNCTIONS);
//
// LIBRARY_FUNCTIONS makes of it a struct (an aggregate) with one member per
// function, in list order, named pfn and the function's name
// (pfnWSAStartup), typed as the function is declared and null while it is
// not bound. A LibraryBinding of that struct loads the library from the
// system directory and binds the members.
#ifndef FRAMEWORK_LIBRARY_BINDING_H
#define FRAMEWORK_LIBRARY_BINDING_H

#include <windows.h>

#include "framework/system_library.h"

#define LIBRARY_FUNCTION_POINTER(name) decltype(&name) pfn##name = nullptr;
#define LIBRARY_FUNCTION_FOUND(name) &&library.Find(#name, pfn##name)

// BindFrom binds the members from `library` in list order, up to the first
// function the library lacks; that one and the later ones stay null. True
// when every one is bound.
#define LIBRARY_FUNCTIONS(Functions, LIST)         \
  struct Functions {                               \
    LIST(LIBRARY_FUNCTION_POINTER)                 \
    bool BindFrom(const SystemLibrary& library) {  \
      *this = Functions();                         \
      return true LIST(LIBRARY_FUNCTION_FOUND);    \
    }                                              \
  }

// A library and the functions of its list (`Functions`, made by
// LIBRARY_FUNCTIONS), freed by its owner (Free).
template <typename Functions>
class LibraryBinding {
 public:
  // `fileName` ("rasapi32.dll") must outlive the binding.
  explicit LibraryBinding(const char* fileName) : m_library(fileName) {}

  // Loads the library unless it is loaded and binds its functions in list
  // order, stopping at the first one it lacks. True when the library was
  // loaded already, or when it loaded and every function is bound. False
  // when the library could not be loaded (nothing is bound) or a function is
  // missing: the library then stays loaded, the functions before the missing
  // one are bound and the later ones are not.
  bool Load() {
    if (m_library.IsLoaded()) return true;
    return m_library.Load() && m_functions.BindFrom(m_library);
  }
  // Frees the library, when loaded; nothing is bound afterwards.
  void Free() {
    m_library.Free();
    m_functions = Functions();
  }
  // Lets go of the library without freeing it, nothing bound: the binding
  // was made by a run of the program that has ended.
  void Forget() {
    m_library.Forget();
    m_functions = Functions();
  }
  bool IsLoaded() const { return m_library.IsLoaded(); }
  // The functions; a null member is one the binding does not hold.
  const Functions& Bound() const { return m_functions; }

 private:
  SystemLibrary m_library;
  Functions m_functions;
};

// Calls `function` with `arguments`; when it is not bound, answers `missing`
// and calls nothing.
template <typename Function, typename Result, typename... Arguments>
Result CallBound(Function function, Result missing, Arguments... arguments) {
  return function != nullptr ? function(arguments...) : missing;
}

#endif  // FRAMEWORK_LIBRARY_BINDING_H
