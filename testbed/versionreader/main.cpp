// The version reader: prints what a file's version resource says, the way
// the file's properties show it, read through the system's version library.
// Lines "name=value": the fixed part first ("File Version", "Product
// Version" as four dotted numbers, "File OS", "File Type" and "File Flags" in
// hexadecimal), then "Translation" (language and code page as the eight hex
// digits that name the string block), then each standard string of that
// block that the file holds. Exit code 0 when the file has a version
// resource with a fixed part and a translation, 1 when it has not (the line
// says what is missing), 2 when the command line names no file.
#include <windows.h>

#include <cstdio>
#include <vector>

namespace {

constexpr int kNoVersion = 1;
constexpr int kUsage = 2;

// The strings the properties of a file list, in their order.
constexpr const char* kStringNames[] = {
    "CompanyName",  "FileDescription",  "FileVersion", "InternalName",
    "LegalCopyright", "OriginalFilename", "ProductName", "ProductVersion",
};

struct Translation {
  WORD language;
  WORD codePage;
};

int Missing(const char* what, const char* file) {
  std::printf("%s: no %s\n", file, what);
  return kNoVersion;
}

void PrintVersion(const char* name, DWORD high, DWORD low) {
  std::printf("%s=%lu.%lu.%lu.%lu\n", name, static_cast<unsigned long>(HIWORD(high)),
              static_cast<unsigned long>(LOWORD(high)), static_cast<unsigned long>(HIWORD(low)),
              static_cast<unsigned long>(LOWORD(low)));
}

void PrintFixed(const VS_FIXEDFILEINFO& fixed) {
  PrintVersion("File Version", fixed.dwFileVersionMS, fixed.dwFileVersionLS);
  PrintVersion("Product Version", fixed.dwProductVersionMS, fixed.dwProductVersionLS);
  std::printf("File OS=%08lX\n", static_cast<unsigned long>(fixed.dwFileOS));
  std::printf("File Type=%08lX\n", static_cast<unsigned long>(fixed.dwFileType));
  std::printf("File Flags=%08lX\n", static_cast<unsigned long>(fixed.dwFileFlags & fixed.dwFileFlagsMask));
}

void PrintStrings(std::vector<char>& block, const char* blockName) {
  for (const char* name : kStringNames) {
    char path[64];
    std::snprintf(path, sizeof(path), "\\StringFileInfo\\%s\\%s", blockName, name);
    void* value = nullptr;
    UINT length = 0;
    if (VerQueryValueA(block.data(), path, &value, &length) && value != nullptr) {
      std::printf("%s=%s\n", name, static_cast<const char*>(value));
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::printf("usage: versionreader FILE\n");
    return kUsage;
  }
  char* file = argv[1];
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeA(file, &handle);
  if (size == 0) return Missing("version resource", file);
  std::vector<char> block(size);
  if (!GetFileVersionInfoA(file, 0, size, block.data())) return Missing("readable version resource", file);

  void* value = nullptr;
  UINT length = 0;
  if (!VerQueryValueA(block.data(), "\\", &value, &length) || length < sizeof(VS_FIXEDFILEINFO)) {
    return Missing("fixed version part", file);
  }
  const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
  if (fixed->dwSignature != VS_FFI_SIGNATURE) return Missing("fixed version part signature", file);
  PrintFixed(*fixed);

  if (!VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", &value, &length) ||
      length < sizeof(Translation)) {
    return Missing("translation", file);
  }
  const auto* translation = static_cast<const Translation*>(value);
  char blockName[9];
  std::snprintf(blockName, sizeof(blockName), "%04X%04X", translation->language, translation->codePage);
  std::printf("Translation=%s\n", blockName);
  PrintStrings(block, blockName);
  return 0;
}
