#include "framework/window_map.h"

#include <string.h>

#include "framework/wnd.h"

namespace framework {

HandleTable::~HandleTable() {
  delete[] m_entries;
}

CWnd* HandleTable::Find(HWND handle) const {
  for (int n = 0; n < m_count; ++n) {
    if (m_entries[n].handle == handle) return m_entries[n].window;
  }
  return nullptr;
}

void HandleTable::Add(HWND handle, CWnd* window) {
  if (m_count == m_capacity) {
    const int capacity = m_capacity == 0 ? 8 : m_capacity * 2;
    Entry* entries = new Entry[capacity];
    if (m_count > 0) memcpy(entries, m_entries, sizeof(Entry) * static_cast<size_t>(m_count));
    delete[] m_entries;
    m_entries = entries;
    m_capacity = capacity;
  }
  m_entries[m_count++] = Entry{handle, window};
}

CWnd* HandleTable::Remove(HWND handle) {
  for (int n = 0; n < m_count; ++n) {
    if (m_entries[n].handle != handle) continue;
    CWnd* const window = m_entries[n].window;
    m_entries[n] = m_entries[--m_count];
    return window;
  }
  return nullptr;
}

CWnd* HandleTable::TakeLast() {
  return m_entries[--m_count].window;
}

WindowMap::WindowMap() = default;

WindowMap::~WindowMap() {
  Clear();
}

bool WindowMap::AddPermanent(HWND handle, CWnd* window) {
  if (permanent_.Find(handle) != nullptr) return false;
  permanent_.Add(handle, window);
  return true;
}

void WindowMap::RemovePermanent(HWND handle, const CWnd* window) {
  if (permanent_.Find(handle) == window) permanent_.Remove(handle);
}

CWnd* WindowMap::FindPermanent(HWND handle) const {
  return permanent_.Find(handle);
}

CWnd* WindowMap::Temporary(HWND handle) {
  CWnd* temporary = temporary_.Find(handle);
  if (temporary == nullptr) {
    temporary = new CWnd();
    temporary->m_hWnd = handle;
    temporary_.Add(handle, temporary);
  }
  return temporary;
}

void WindowMap::Clear() {
  permanent_.Clear();
  while (!temporary_.IsEmpty()) delete temporary_.TakeLast();
}

}  // namespace framework
