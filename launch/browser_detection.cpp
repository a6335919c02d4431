#include "launch/browser_detection.h"

#include "common/files.h"
#include "common/registry_access.h"

namespace {

constexpr const char kNetscapePathKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\NETSCAPE.EXE";
constexpr const char kHtmlClassKey[] = ".html";
constexpr const char kNetscapeClass[] = "NetscapeMarkup";
constexpr const char kExplorerKey[] = "Software\\Microsoft\\Internet Explorer";
constexpr const char kExplorerVersionValue[] = "IVer";
constexpr const char kFirstUsableExplorer[] = "102";

unsigned char Folded(char c) {
  const unsigned char byte = static_cast<unsigned char>(c);
  return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

// Compares two texts with the letters A to Z folded to lower case, byte by
// byte as unsigned values; a text that begins the other sorts first.
int CompareFolded(const char* left, const char* right) {
  for (;; ++left, ++right) {
    const int difference = Folded(*left) - Folded(*right);
    if (difference != 0 || *left == '\0') return difference;
  }
}

// Up to 260 bytes of a text value, all kept.
bool ReadText(HKEY root, const char* subkey, const char* valueName, char (&text)[261]) {
  return ReadRegText(root, subkey, valueName, text, sizeof(text) - 1) == ERROR_SUCCESS;
}

// Netscape counts when its program exists and it is registered for web pages.
bool NetscapeUsable() {
  char text[261] = {};
  if (!ReadText(HKEY_LOCAL_MACHINE, kNetscapePathKey, "", text) || !FileExists(text)) return false;
  return ReadText(HKEY_CLASSES_ROOT, kHtmlClassKey, "", text) && CompareFolded(text, kNetscapeClass) == 0;
}

}  // namespace

BrowserKind DetectBrowser() {
  if (NetscapeUsable()) return BROWSER_USABLE;
  char version[261] = {};
  if (!ReadText(HKEY_LOCAL_MACHINE, kExplorerKey, kExplorerVersionValue, version)) return BROWSER_NONE;
  return CompareFolded(version, kFirstUsableExplorer) < 0 ? BROWSER_OLD_IE : BROWSER_USABLE;
}
