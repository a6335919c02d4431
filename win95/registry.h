// The PC's registry: keys under the predefined roots, each holding named
// values of a type and bytes, and the Win32 registry calls over them with
// the result codes Windows 95 gives (as Wine in its Windows 95 mode gives
// them, our reference).
#ifndef WIN95_REGISTRY_H
#define WIN95_REGISTRY_H

#include <windows.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "win95/names.h"

namespace win95 {

class Pc;

struct RegistryValue {
  DWORD type = REG_NONE;
  std::vector<uint8_t> data;
};

// One RegSetValueExA call as the program made it: the bytes it handed over
// (cbData of them), whatever the registry then kept.
struct RegistryWrite {
  std::string key;  // full path, "HKEY_LOCAL_MACHINE\Software\..."
  std::string name;
  DWORD type = REG_NONE;
  std::vector<uint8_t> data;
  LONG result = ERROR_SUCCESS;
};

class Registry {
 public:
  explicit Registry(Pc& pc);
  ~Registry();
  Registry(const Registry&) = delete;
  Registry& operator=(const Registry&) = delete;

  // ---- Test interface. `path` is a key path below `root` with backslashes
  // ("Software\Orvex"); "" is the root itself. Names ignore letter case.

  // Stores `data` exactly as given, creating the keys on the way.
  void SetValue(HKEY root, const std::string& path, const std::string& name, DWORD type, std::vector<uint8_t> data);
  // Stores `text` and its terminator as REG_SZ.
  void SetString(HKEY root, const std::string& path, const std::string& name, const std::string& text);
  std::optional<RegistryValue> GetValue(HKEY root, const std::string& path, const std::string& name) const;
  // True when the value was there.
  bool DeleteValue(HKEY root, const std::string& path, const std::string& name);
  // The value names of a key in the order they were first set; empty for a
  // missing key.
  std::vector<std::string> ValueNames(HKEY root, const std::string& path) const;
  bool KeyExists(HKEY root, const std::string& path) const;
  // From now on the key (created if missing) and every key below it refuse
  // writes: RegSetValueExA and RegDeleteValueA on them, and RegCreateKeyA /
  // RegCreateKeyExA of them or below them, fail with ERROR_ACCESS_DENIED.
  // Opening and reading still work.
  void DenyWrites(HKEY root, const std::string& path);
  // Every RegSetValueExA call so far, in order.
  const std::vector<RegistryWrite>& Writes() const { return writes_; }
  // Key handles the program holds open (the predefined roots not counted).
  size_t OpenHandleCount() const { return handles_.size(); }

  // ---- The Win32 calls (registry_api.cpp forwards to these).
  LONG CreateKey(HKEY parent, LPCSTR subKey, PHKEY result, LPDWORD disposition);
  // `sameHandleForNoSubKey`: RegOpenKeyA hands back `parent` itself for a
  // null or empty subkey; RegOpenKeyExA opens a new handle.
  LONG OpenKey(HKEY parent, LPCSTR subKey, PHKEY result, bool sameHandleForNoSubKey);
  LONG EnumKey(HKEY key, DWORD index, LPSTR name, DWORD nameSize);
  LONG QueryValue(HKEY key, LPCSTR name, LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD dataSize);
  LONG SetValueFromProgram(HKEY key, LPCSTR name, DWORD type, const BYTE* data, DWORD dataSize);
  LONG DeleteValueFromProgram(HKEY key, LPCSTR name);
  LONG CloseKey(HKEY key);

 private:
  struct Key {
    std::string path;  // full path from the root's name
    Key* parent = nullptr;
    bool writesDenied = false;
    std::map<std::string, std::unique_ptr<Key>, NameLess> subkeys;
    std::vector<std::pair<std::string, RegistryValue>> values;
  };

  Key* RootOf(HKEY root) const;
  Key* KeyOf(HKEY handle) const;
  Key* Find(Key* from, const std::string& path) const;
  Key* FindOrCreate(Key* from, const std::string& path, bool* created);
  Key* FindForTest(HKEY root, const std::string& path) const;
  static bool RefusesWrites(const Key* key);
  static bool WouldRefuseCreate(const Key* from, const std::string& path);
  static std::pair<std::string, RegistryValue>* FindValue(Key* key, const std::string& name);
  HKEY NewHandle(Key* key);

  std::map<HKEY, std::unique_ptr<Key>> roots_;
  std::map<HKEY, Key*> handles_;
  uintptr_t nextHandle_ = 0x100;
  std::vector<RegistryWrite> writes_;
};

}  // namespace win95

#endif  // WIN95_REGISTRY_H
