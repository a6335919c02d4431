#include "registry.h"

#include <cstring>
#include <utility>

namespace win95 {

namespace {

bool NoSubKey(LPCSTR subKey) {
  return subKey == nullptr || *subKey == '\0';
}

const char* RootName(HKEY root) {
  if (root == HKEY_CLASSES_ROOT) return "HKEY_CLASSES_ROOT";
  if (root == HKEY_CURRENT_USER) return "HKEY_CURRENT_USER";
  if (root == HKEY_LOCAL_MACHINE) return "HKEY_LOCAL_MACHINE";
  return "HKEY_USERS";
}

bool IsPredefined(HKEY key) {
  return key == HKEY_CLASSES_ROOT || key == HKEY_CURRENT_USER || key == HKEY_LOCAL_MACHINE || key == HKEY_USERS;
}

}  // namespace

Registry::Registry(Pc&) {
  for (HKEY root : {HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_USERS}) {
    auto key = std::make_unique<Key>();
    key->path = RootName(root);
    roots_.emplace(root, std::move(key));
  }
}

Registry::~Registry() = default;

Registry::Key* Registry::RootOf(HKEY root) const {
  auto it = roots_.find(root);
  return it == roots_.end() ? nullptr : it->second.get();
}

Registry::Key* Registry::KeyOf(HKEY handle) const {
  if (Key* root = RootOf(handle)) return root;
  auto it = handles_.find(handle);
  return it == handles_.end() ? nullptr : it->second;
}

Registry::Key* Registry::Find(Key* from, const std::string& path) const {
  Key* key = from;
  ForEachPathPart(path, [&key](std::string_view part) {
    auto it = key->subkeys.find(part);
    key = it == key->subkeys.end() ? nullptr : it->second.get();
    return key != nullptr;
  });
  return key;
}

Registry::Key* Registry::FindOrCreate(Key* from, const std::string& path, bool* created) {
  Key* key = from;
  ForEachPathPart(path, [&](std::string_view part) {
    auto it = key->subkeys.find(part);
    if (it == key->subkeys.end()) {
      auto child = std::make_unique<Key>();
      child->path = key->path + "\\" + std::string(part);
      child->parent = key;
      it = key->subkeys.emplace(std::string(part), std::move(child)).first;
      if (created != nullptr) *created = true;
    }
    key = it->second.get();
    return true;
  });
  return key;
}

Registry::Key* Registry::FindForTest(HKEY root, const std::string& path) const {
  Key* from = RootOf(root);
  return from == nullptr ? nullptr : Find(from, path);
}

bool Registry::RefusesWrites(const Key* key) {
  for (; key != nullptr; key = key->parent) {
    if (key->writesDenied) return true;
  }
  return false;
}

// A create is refused when it would open or make a key at or below a key
// that refuses writes.
bool Registry::WouldRefuseCreate(const Key* from, const std::string& path) {
  if (RefusesWrites(from)) return true;
  const Key* key = from;
  bool refused = false;
  ForEachPathPart(path, [&](std::string_view part) {
    auto it = key->subkeys.find(part);
    if (it == key->subkeys.end()) return false;
    key = it->second.get();
    refused = key->writesDenied;
    return !refused;
  });
  return refused;
}

std::pair<std::string, RegistryValue>* Registry::FindValue(Key* key, const std::string& name) {
  for (auto& entry : key->values) {
    if (SameName(entry.first, name)) return &entry;
  }
  return nullptr;
}

HKEY Registry::NewHandle(Key* key) {
  HKEY handle = reinterpret_cast<HKEY>(nextHandle_);
  nextHandle_ += 4;
  handles_.emplace(handle, key);
  return handle;
}

// ---- Test interface --------------------------------------------------------

void Registry::SetValue(HKEY root, const std::string& path, const std::string& name, DWORD type,
                        std::vector<uint8_t> data) {
  Key* key = FindOrCreate(RootOf(root), path, nullptr);
  if (auto* entry = FindValue(key, name)) {
    entry->second = RegistryValue{type, std::move(data)};
  } else {
    key->values.emplace_back(name, RegistryValue{type, std::move(data)});
  }
}

void Registry::SetString(HKEY root, const std::string& path, const std::string& name, const std::string& text) {
  std::vector<uint8_t> data(text.begin(), text.end());
  data.push_back(0);
  SetValue(root, path, name, REG_SZ, std::move(data));
}

std::optional<RegistryValue> Registry::GetValue(HKEY root, const std::string& path, const std::string& name) const {
  Key* key = FindForTest(root, path);
  if (key == nullptr) return std::nullopt;
  auto* entry = FindValue(key, name);
  if (entry == nullptr) return std::nullopt;
  return entry->second;
}

bool Registry::DeleteValue(HKEY root, const std::string& path, const std::string& name) {
  Key* key = FindForTest(root, path);
  if (key == nullptr) return false;
  auto* entry = FindValue(key, name);
  if (entry == nullptr) return false;
  key->values.erase(key->values.begin() + (entry - key->values.data()));
  return true;
}

std::vector<std::string> Registry::ValueNames(HKEY root, const std::string& path) const {
  std::vector<std::string> names;
  if (Key* key = FindForTest(root, path)) {
    for (const auto& entry : key->values) names.push_back(entry.first);
  }
  return names;
}

bool Registry::KeyExists(HKEY root, const std::string& path) const {
  return FindForTest(root, path) != nullptr;
}

void Registry::DenyWrites(HKEY root, const std::string& path) {
  FindOrCreate(RootOf(root), path, nullptr)->writesDenied = true;
}

// ---- Win32 calls -----------------------------------------------------------

LONG Registry::CreateKey(HKEY parent, LPCSTR subKey, PHKEY result, LPDWORD disposition) {
  if (result == nullptr) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  Key* from = KeyOf(parent);
  if (from == nullptr) return ERROR_INVALID_HANDLE;
  const std::string path = NoSubKey(subKey) ? std::string() : std::string(subKey);
  if (WouldRefuseCreate(from, path)) return ERROR_ACCESS_DENIED;
  bool created = false;
  Key* key = FindOrCreate(from, path, &created);
  *result = NewHandle(key);
  if (disposition != nullptr) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
  return ERROR_SUCCESS;
}

LONG Registry::OpenKey(HKEY parent, LPCSTR subKey, PHKEY result, bool sameHandleForNoSubKey) {
  if (result == nullptr) return ERROR_INVALID_PARAMETER;
  *result = nullptr;
  Key* from = KeyOf(parent);
  if (from == nullptr) return ERROR_INVALID_HANDLE;
  if (NoSubKey(subKey) && sameHandleForNoSubKey) {
    *result = parent;
    return ERROR_SUCCESS;
  }
  Key* key = NoSubKey(subKey) ? from : Find(from, subKey);
  if (key == nullptr) return ERROR_FILE_NOT_FOUND;
  *result = NewHandle(key);
  return ERROR_SUCCESS;
}

LONG Registry::EnumKey(HKEY handle, DWORD index, LPSTR name, DWORD nameSize) {
  Key* key = KeyOf(handle);
  if (key == nullptr) return ERROR_INVALID_HANDLE;
  if (index >= key->subkeys.size()) return ERROR_NO_MORE_ITEMS;
  auto it = key->subkeys.begin();
  std::advance(it, index);
  const std::string& found = it->first;
  if (name == nullptr || found.size() + 1 > nameSize) return ERROR_MORE_DATA;
  std::memcpy(name, found.c_str(), found.size() + 1);
  return ERROR_SUCCESS;
}

// A missing value sets the type to REG_NONE and leaves the size alone; a
// buffer too small gets nothing and the size needed. String data comes back
// exactly as stored: no terminator is added after data stored without one.
LONG Registry::QueryValue(HKEY handle, LPCSTR name, LPDWORD reserved, LPDWORD type, LPBYTE data,
                          LPDWORD dataSize) {
  Key* key = KeyOf(handle);
  if (key == nullptr) return ERROR_INVALID_HANDLE;
  if (reserved != nullptr || (data != nullptr && dataSize == nullptr)) return ERROR_INVALID_PARAMETER;
  auto* entry = FindValue(key, name == nullptr ? "" : name);
  if (entry == nullptr) {
    if (type != nullptr) *type = REG_NONE;
    return ERROR_FILE_NOT_FOUND;
  }
  const RegistryValue& value = entry->second;
  const DWORD size = static_cast<DWORD>(value.data.size());
  if (type != nullptr) *type = value.type;
  if (dataSize == nullptr) return ERROR_SUCCESS;
  const DWORD room = *dataSize;
  *dataSize = size;
  if (data == nullptr) return ERROR_SUCCESS;
  if (room < size) return ERROR_MORE_DATA;
  if (size > 0) std::memcpy(data, value.data.data(), size);
  return ERROR_SUCCESS;
}

// Windows 95 ignores cbData for REG_SZ and stores the text up to and with
// its terminator; every other type keeps exactly cbData bytes.
LONG Registry::SetValueFromProgram(HKEY handle, LPCSTR name, DWORD type, const BYTE* data, DWORD dataSize) {
  Key* key = KeyOf(handle);
  RegistryWrite write;
  write.key = key == nullptr ? std::string() : key->path;
  write.name = name == nullptr ? "" : name;
  write.type = type;
  if (data != nullptr) write.data.assign(data, data + dataSize);

  if (key == nullptr) {
    write.result = ERROR_INVALID_HANDLE;
  } else if (RefusesWrites(key)) {
    write.result = ERROR_ACCESS_DENIED;
  } else if (data == nullptr && (type == REG_SZ || dataSize > 0)) {
    write.result = ERROR_INVALID_PARAMETER;
  } else {
    const size_t kept = type == REG_SZ ? std::strlen(reinterpret_cast<const char*>(data)) + 1 : dataSize;
    std::vector<uint8_t> stored;
    if (data != nullptr) stored.assign(data, data + kept);
    if (auto* entry = FindValue(key, write.name)) {
      entry->second = RegistryValue{type, std::move(stored)};
    } else {
      key->values.emplace_back(write.name, RegistryValue{type, std::move(stored)});
    }
    write.result = ERROR_SUCCESS;
  }
  writes_.push_back(write);
  return write.result;
}

LONG Registry::DeleteValueFromProgram(HKEY handle, LPCSTR name) {
  Key* key = KeyOf(handle);
  if (key == nullptr) return ERROR_INVALID_HANDLE;
  if (RefusesWrites(key)) return ERROR_ACCESS_DENIED;
  auto* entry = FindValue(key, name == nullptr ? "" : name);
  if (entry == nullptr) return ERROR_FILE_NOT_FOUND;
  key->values.erase(key->values.begin() + (entry - key->values.data()));
  return ERROR_SUCCESS;
}

LONG Registry::CloseKey(HKEY handle) {
  if (IsPredefined(handle)) return ERROR_SUCCESS;
  return handles_.erase(handle) == 1 ? ERROR_SUCCESS : static_cast<LONG>(ERROR_INVALID_HANDLE);
}

}  // namespace win95
