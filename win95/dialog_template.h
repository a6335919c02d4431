// A dialog template as a module's RT_DIALOG resource holds it: the classic
// DLGTEMPLATE or the extended DLGTEMPLATEEX, with its controls. Positions and
// sizes are in dialog units.
#ifndef WIN95_DIALOG_TEMPLATE_H
#define WIN95_DIALOG_TEMPLATE_H

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace win95 {

// A position and size in dialog units.
struct DialogUnitRect {
  short x = 0;
  short y = 0;
  short cx = 0;
  short cy = 0;
};

struct DialogItemTemplate {
  DWORD style = 0;
  DWORD exStyle = 0;
  DialogUnitRect rect;
  int id = 0;             // a classic template's WORD id: -1 reads as 65535
  std::string className;  // a predefined class atom is read as its name ("Button", "Edit", ...)
  std::string text;       // empty when the template gives an ordinal (an icon) or nothing
};

struct DialogTemplate {
  bool extended = false;
  DWORD style = 0;
  DWORD exStyle = 0;
  DialogUnitRect rect;
  std::string className;  // empty: the dialog class
  std::string caption;
  WORD pointSize = 0;     // with DS_SETFONT
  std::string fontName;
  std::vector<DialogItemTemplate> items;
};

// Reads the template in [bytes, bytes + size). Returns false when it is cut
// short or malformed.
bool ParseDialogTemplate(const uint8_t* bytes, size_t size, DialogTemplate* dialog);

}  // namespace win95

#endif  // WIN95_DIALOG_TEMPLATE_H
