// The resource functions on a module's compiled resources (Programs knows
// each module's .res bytes). An HRSRC names where its entry starts in those
// bytes, an HGLOBAL of a resource its data.
#include <algorithm>
#include <cstring>

#include "desktop.h"
#include "pc.h"
#include "programs.h"
#include "resource_file.h"

namespace {

using win95::ResourceEntry;
using win95::ResourceFile;
using win95::ResourceKey;

const ResourceFile* ModuleResources(HMODULE module) {
  win95::Programs& programs = win95::Pc::Current().programs();
  return programs.ResourcesOf(module ? module : programs.CurrentInstance());
}

bool FindEntry(HMODULE module, LPCSTR name, LPCSTR type, ResourceEntry* entry) {
  const ResourceFile* resources = ModuleResources(module);
  if (!resources) {
    SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
    return false;
  }
  const DWORD result = resources->Find(ResourceKey(type), ResourceKey(name), entry);
  if (result != ERROR_SUCCESS) SetLastError(result);
  return result == ERROR_SUCCESS;
}

bool EntryOf(HMODULE module, HRSRC resource, ResourceEntry* entry) {
  const ResourceFile* resources = ModuleResources(module);
  if (!resources || !resources->EntryAt(resource, entry)) {
    SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
    return false;
  }
  return true;
}

}  // namespace

HRSRC WINAPI FindResourceA(HMODULE hModule, LPCSTR lpName, LPCSTR lpType) {
  ResourceEntry entry;
  if (!FindEntry(hModule, lpName, lpType, &entry)) return nullptr;
  return reinterpret_cast<HRSRC>(const_cast<uint8_t*>(entry.header));
}

HGLOBAL WINAPI LoadResource(HMODULE hModule, HRSRC hResInfo) {
  ResourceEntry entry;
  if (!EntryOf(hModule, hResInfo, &entry)) return nullptr;
  return const_cast<uint8_t*>(entry.data);
}

LPVOID WINAPI LockResource(HGLOBAL hResData) { return hResData; }

DWORD WINAPI SizeofResource(HMODULE hModule, HRSRC hResInfo) {
  ResourceEntry entry;
  return EntryOf(hModule, hResInfo, &entry) ? entry.size : 0;
}

// Strings live in blocks of sixteen (block id / 16 + 1), each a WORD length
// and that many UTF-16 characters. The copy is cut to fit and always ends in
// its terminator; the result is the number of characters copied.
int WINAPI LoadStringA(HINSTANCE hInstance, UINT uID, LPSTR lpBuffer, int cchBufferMax) {
  if (cchBufferMax <= 0) return 0;
  lpBuffer[0] = '\0';
  ResourceEntry entry;
  if (!FindEntry(hInstance, MAKEINTRESOURCEA(uID / 16 + 1), RT_STRING, &entry)) return 0;
  win95::ResourceReader block(entry.data, entry.data + entry.size);
  WORD length = 0;
  for (UINT index = 0; index < uID % 16; ++index) {
    if (!block.Word(&length) || !block.Skip(2u * length)) return 0;
  }
  if (!block.Word(&length) || block.remaining() < 2u * length) return 0;
  const std::string text = win95::AnsiFromUtf16(block.position(), length);
  const size_t count = std::min(text.size(), static_cast<size_t>(cchBufferMax) - 1);
  std::memcpy(lpBuffer, text.data(), count);
  lpBuffer[count] = '\0';
  return static_cast<int>(count);
}

// The same shared icon for every load of a module's icon; system icons with
// no module.
HICON WINAPI LoadIconA(HINSTANCE hInstance, LPCSTR lpIconName) {
  win95::Icons& icons = win95::CurrentDesktop().icons();
  if (!hInstance) return icons.Shared(nullptr, lpIconName);
  ResourceEntry entry;
  if (!FindEntry(hInstance, lpIconName, RT_GROUP_ICON, &entry)) return nullptr;
  return icons.Shared(hInstance, entry.header);
}

BOOL WINAPI DestroyIcon(HICON hIcon) {
  if (win95::CurrentDesktop().icons().IsIcon(hIcon)) return TRUE;
  SetLastError(ERROR_INVALID_ICON_HANDLE);
  return FALSE;
}
