#include "common/library_binding.h"

#include "framework/system_library.h"

LibraryBinding::LibraryBinding(const char* fileName, const char* const* names, int count)
    : m_pszFileName(fileName), m_names(names), m_nCount(count < kMostSlots ? count : kMostSlots) {}

LibraryBinding::~LibraryBinding() { Free(); }

bool LibraryBinding::Load() {
  if (IsLoaded()) return true;
  m_hModule = LoadSystemLibrary(m_pszFileName);
  if (m_hModule == nullptr) return false;
  for (int slot = 0; slot < m_nCount; ++slot) {
    m_functions[slot] = GetProcAddress(m_hModule, m_names[slot]);
    if (m_functions[slot] == nullptr) return false;
  }
  return true;
}

void LibraryBinding::Free() {
  if (m_hModule != nullptr) FreeLibrary(m_hModule);
  m_hModule = nullptr;
  for (FARPROC& function : m_functions) function = nullptr;
}

bool LibraryBinding::AllBound() const {
  if (!IsLoaded()) return false;
  for (int slot = 0; slot < m_nCount; ++slot) {
    if (m_functions[slot] == nullptr) return false;
  }
  return true;
}
