// A system library bound at run time: loaded from the Windows system
// directory by its full path, its functions looked up by name in the order of
// a table, one slot each, up to the first name the library lacks. The
// binding knows which slots are bound, so that a function the library lacks
// is never called through; it frees the library when it is freed or
// destroyed.
#ifndef COMMON_LIBRARY_BINDING_H
#define COMMON_LIBRARY_BINDING_H

#include <windows.h>

class LibraryBinding {
 public:
  static constexpr int kMostSlots = 16;

  // `names`: the exported names, in slot order (at most kMostSlots; the
  // table must outlive the binding).
  LibraryBinding(const char* fileName, const char* const* names, int count);
  ~LibraryBinding();
  LibraryBinding(const LibraryBinding&) = delete;
  LibraryBinding& operator=(const LibraryBinding&) = delete;

  // Loads the library unless it is loaded and looks up the slots' functions
  // in slot order, stopping at the first name the library lacks. True when
  // the library was loaded already, or when it loaded and every slot is
  // bound. False when the library could not be loaded (nothing is bound) or a
  // function is missing: the library then stays loaded, the slots before the
  // missing one are bound and the later ones are not.
  bool Load();
  // Frees the library, when loaded; no slot is bound afterwards.
  void Free();

  bool IsLoaded() const { return m_hModule != nullptr; }
  bool IsBound(int slot) const { return slot >= 0 && slot < m_nCount && m_functions[slot] != nullptr; }
  // True when the library is loaded and every slot is bound.
  bool AllBound() const;

  // The function of `slot` as the type the library declares it with; null
  // when the slot is not bound.
  template <typename Function>
  Function Get(int slot) const {
    return IsBound(slot) ? reinterpret_cast<Function>(reinterpret_cast<void (*)()>(m_functions[slot])) : nullptr;
  }

 private:
  const char* m_pszFileName;
  const char* const* m_names;
  int m_nCount;
  HMODULE m_hModule = nullptr;
  FARPROC m_functions[kMostSlots] = {};
};

#endif  // COMMON_LIBRARY_BINDING_H
