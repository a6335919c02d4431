#include "dialog_template.h"

#include "resource_reader.h"

namespace win95 {
namespace {

constexpr WORD kExtendedSignature = 0xFFFF;

// The classes a template names by atom.
std::string ClassOfAtom(WORD atom) {
  switch (atom) {
    case 0x80: return "Button";
    case 0x81: return "Edit";
    case 0x82: return "Static";
    case 0x83: return "ListBox";
    case 0x84: return "ScrollBar";
    case 0x85: return "ComboBox";
    default: return "#" + std::to_string(atom);
  }
}

bool ReadRect(ResourceReader& reader, DialogUnitRect* rect) {
  return reader.Short(&rect->x) && reader.Short(&rect->y) && reader.Short(&rect->cx) && reader.Short(&rect->cy);
}

bool ReadHeader(ResourceReader& reader, DialogTemplate* dialog, WORD* itemCount) {
  WORD version = 0;
  WORD signature = 0;
  if (!reader.Word(&version) || !reader.Word(&signature)) return false;
  dialog->extended = version == 1 && signature == kExtendedSignature;
  if (dialog->extended) {
    DWORD helpId = 0;
    if (!reader.Dword(&helpId) || !reader.Dword(&dialog->exStyle) || !reader.Dword(&dialog->style)) return false;
  } else {
    dialog->style = version | (static_cast<DWORD>(signature) << 16);
    if (!reader.Dword(&dialog->exStyle)) return false;
  }
  ResourceName menu;
  ResourceName className;
  if (!reader.Word(itemCount) || !ReadRect(reader, &dialog->rect) ||
      !reader.NameOrOrdinal(&menu) || !reader.NameOrOrdinal(&className) || !reader.String(&dialog->caption)) {
    return false;
  }
  dialog->className = className.isOrdinal ? ClassOfAtom(className.ordinal) : className.text;
  if (!(dialog->style & DS_SETFONT)) return true;
  if (!reader.Word(&dialog->pointSize)) return false;
  if (dialog->extended) {
    WORD weight = 0;
    WORD italicAndCharset = 0;
    if (!reader.Word(&weight) || !reader.Word(&italicAndCharset)) return false;
  }
  return reader.String(&dialog->fontName);
}

bool ReadItem(ResourceReader& reader, bool extended, DialogItemTemplate* item) {
  if (!reader.AlignToDword()) return false;
  if (extended) {
    DWORD helpId = 0;
    DWORD id = 0;
    if (!reader.Dword(&helpId) || !reader.Dword(&item->exStyle) || !reader.Dword(&item->style) ||
        !ReadRect(reader, &item->rect) || !reader.Dword(&id)) {
      return false;
    }
    item->id = static_cast<int>(id);
  } else {
    WORD id = 0;
    if (!reader.Dword(&item->style) || !reader.Dword(&item->exStyle) ||
        !ReadRect(reader, &item->rect) || !reader.Word(&id)) {
      return false;
    }
    item->id = id;
  }
  ResourceName className;
  ResourceName text;
  WORD extraBytes = 0;
  if (!reader.NameOrOrdinal(&className) || !reader.NameOrOrdinal(&text) || !reader.Word(&extraBytes) ||
      !reader.Skip(extraBytes)) {
    return false;
  }
  item->className = className.isOrdinal ? ClassOfAtom(className.ordinal) : className.text;
  item->text = text.text;
  return true;
}

}  // namespace

bool ParseDialogTemplate(const uint8_t* bytes, size_t size, DialogTemplate* dialog) {
  *dialog = DialogTemplate{};
  ResourceReader reader(bytes, bytes + size);
  WORD itemCount = 0;
  if (!ReadHeader(reader, dialog, &itemCount)) return false;
  dialog->items.resize(itemCount);
  for (DialogItemTemplate& item : dialog->items) {
    if (!ReadItem(reader, dialog->extended, &item)) return false;
  }
  return true;
}

}  // namespace win95
