// Dialogs made from a module's RT_DIALOG template: CreateDialogParamA for a
// modeless dialog and DialogBoxParamA, which runs one modally.
#include <cstdlib>
#include <string>

#include "clock.h"
#include "controls.h"
#include "desktop.h"
#include "dialog_manager.h"
#include "dialog_template.h"
#include "faults.h"
#include "modal_loop.h"
#include "pc.h"
#include "screen.h"

namespace {

using win95::CurrentDesktop;
using win95::DialogTemplate;
using win95::Window;

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
constexpr int kFrame = 3;
constexpr int kCaption = 18;

// Pixels per four horizontal and eight vertical dialog units of the template's font.
struct DialogUnits {
  int x;
  int y;
  int Width(int units) const { return units * x / 4; }
  int Height(int units) const { return units * y / 8; }
};

DialogUnits UnitsOf(const DialogTemplate& dialog) {
  if (dialog.fontName == "System" || !(dialog.style & DS_SETFONT)) return DialogUnits{8, 16};
  return DialogUnits{6, 13};
}

int TemplateIdOf(LPCSTR name) {
  if (IS_INTRESOURCE(name)) return LOWORD(reinterpret_cast<ULONG_PTR>(name));
  return name[0] == '#' ? std::atoi(name + 1) : 0;
}

// The system's window memory can run out before a dialog is made.
bool CreationFails(const char* call, LPCSTR templateName) {
  if (!win95::Pc::Current().faults().Fails(win95::Fault::kWindowCreate, call,
                                           std::to_string(TemplateIdOf(templateName)))) {
    return false;
  }
  SetLastError(ERROR_NOT_ENOUGH_MEMORY);
  return true;
}

bool ReadTemplate(HINSTANCE instance, LPCSTR name, DialogTemplate* dialog) {
  const HRSRC resource = FindResourceA(instance, name, RT_DIALOG);
  if (!resource) return false;
  const auto* bytes = static_cast<const uint8_t*>(LockResource(LoadResource(instance, resource)));
  if (!win95::ParseDialogTemplate(bytes, SizeofResource(instance, resource), dialog)) {
    SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
    return false;
  }
  return true;
}

// Where the dialog's window goes: centred on the screen with DS_CENTER, else
// at the template's position in its owner's client area (or the screen's).
RECT DialogRect(const DialogTemplate& dialog, const DialogUnits& units, HWND owner) {
  const int width = units.Width(dialog.rect.cx) + 2 * kFrame;
  const int height =
      units.Height(dialog.rect.cy) + 2 * kFrame + ((dialog.style & WS_CAPTION) == WS_CAPTION ? kCaption : 0);
  int left = units.Width(dialog.rect.x);
  int top = units.Height(dialog.rect.y);
  RECT ownerRect{};
  if (dialog.style & DS_CENTER) {
    left = (kScreenWidth - width) / 2;
    top = (kScreenHeight - height) / 2;
  } else if (owner && GetWindowRect(owner, &ownerRect)) {
    left += ownerRect.left + kFrame;
    top += ownerRect.top + kFrame + kCaption;
  }
  return RECT{left, top, left + width, top + height};
}

bool CreateControls(HWND dialog, const DialogTemplate& dialogTemplate, const DialogUnits& units, HINSTANCE instance) {
  Window* window = CurrentDesktop().windows().Find(dialog);
  bool defaultFound = false;
  for (const win95::DialogItemTemplate& item : dialogTemplate.items) {
    win95::WindowCreation wanted;
    wanted.className = item.className;
    wanted.proc = win95::ProcOfClass(item.className);
    if (!wanted.proc) return false;
    wanted.style = static_cast<LONG>(item.style) | WS_CHILD;
    wanted.exStyle = static_cast<LONG>(item.exStyle);
    wanted.text = item.text;
    wanted.parent = dialog;
    wanted.id = item.id;
    wanted.instance = instance;
    const int left = units.Width(item.rect.x);
    const int top = units.Height(item.rect.y);
    wanted.rect = RECT{left, top, left + units.Width(item.rect.cx), top + units.Height(item.rect.cy)};
    if (!CurrentDesktop().CreateWindowFrom(wanted)) return false;
    const bool isDefault = wanted.proc == win95::ButtonProc && (item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    if (isDefault && !defaultFound) {
      window->dialog->defaultId = item.id;
      defaultFound = true;
    }
  }
  return true;
}

// Makes the dialog and its controls, sends WM_INITDIALOG (focus on the first
// tab stop when it returns TRUE), records the dialog and shows it when the
// template says WS_VISIBLE and it was not ended meanwhile.
HWND CreateFromTemplate(HINSTANCE instance, LPCSTR name, HWND parent, DLGPROC proc, LPARAM param, bool modal,
                        bool ownerDisabled) {
  DialogTemplate dialogTemplate;
  if (!ReadTemplate(instance, name, &dialogTemplate)) return nullptr;
  win95::Desktop& desktop = CurrentDesktop();
  const DialogUnits units = UnitsOf(dialogTemplate);
  win95::WindowCreation wanted;
  wanted.className = dialogTemplate.className.empty() ? "#32770" : dialogTemplate.className;
  wanted.proc = win95::ProcOfClass(wanted.className);
  if (!wanted.proc) return nullptr;
  wanted.style = static_cast<LONG>(dialogTemplate.style) & ~WS_VISIBLE;
  // The window keeps the template's extended styles; a modal frame is one too.
  const LONG modalFrame = (dialogTemplate.style & DS_MODALFRAME) ? WS_EX_DLGMODALFRAME : 0;
  wanted.exStyle = static_cast<LONG>(dialogTemplate.exStyle) | modalFrame;
  wanted.text = dialogTemplate.caption;
  wanted.parent = parent;
  wanted.instance = instance;
  wanted.rect = DialogRect(dialogTemplate, units, parent ? desktop.windows().Root(parent) : nullptr);
  wanted.dialog = true;
  const HWND dialog = desktop.CreateWindowFrom(wanted);
  if (!dialog) return nullptr;
  desktop.windows().Find(dialog)->dialog->proc = proc;
  desktop.windows().Find(dialog)->dialog->ownerDisabled = ownerDisabled;
  if (!CreateControls(dialog, dialogTemplate, units, instance)) {
    DestroyWindow(dialog);
    return nullptr;
  }
  const HWND first = win95::FirstTabStop(dialog);
  const LRESULT setFocus = SendMessageA(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), param);
  Window* window = desktop.windows().Find(dialog);
  if (!window) return nullptr;
  if (setFocus && first && IsWindow(first)) SetFocus(first);
  win95::DialogRecord record;
  record.templateId = TemplateIdOf(name);
  record.caption = window->text;
  record.style = dialogTemplate.style;
  record.exStyle = dialogTemplate.exStyle;
  record.window = dialog;
  record.modal = modal;
  record.shownAt = desktop.pc().clock().Now();
  window->dialog->screenRecord = desktop.pc().screen().AddDialog(record);
  window->dialog->recorded = true;
  if ((dialogTemplate.style & WS_VISIBLE) && !window->dialog->ended) ShowWindow(dialog, SW_SHOWNORMAL);
  return IsWindow(dialog) ? dialog : nullptr;
}

}  // namespace

HWND WINAPI CreateDialogParamA(HINSTANCE hInstance, LPCSTR lpTemplateName, HWND hWndParent, DLGPROC lpDialogFunc,
                               LPARAM dwInitParam) {
  if (CreationFails("CreateDialogParamA", lpTemplateName)) return nullptr;
  return CreateFromTemplate(hInstance, lpTemplateName, hWndParent, lpDialogFunc, dwInitParam, false, false);
}

// The owner is disabled before the dialog is made and enabled again when it
// ends; the dialog shows at the latest when its loop first finds nothing to do.
INT_PTR WINAPI DialogBoxParamA(HINSTANCE hInstance, LPCSTR lpTemplateName, HWND hWndParent, DLGPROC lpDialogFunc,
                               LPARAM dwInitParam) {
  if (CreationFails("DialogBoxParamA", lpTemplateName)) return -1;
  if (!FindResourceA(hInstance, lpTemplateName, RT_DIALOG)) return -1;
  win95::Desktop& desktop = CurrentDesktop();
  const HWND owner = hWndParent ? desktop.windows().Root(hWndParent) : nullptr;
  const bool disableOwner = owner && IsWindowEnabled(owner);
  if (disableOwner) EnableWindow(owner, FALSE);
  const HWND dialog =
      CreateFromTemplate(hInstance, lpTemplateName, hWndParent, lpDialogFunc, dwInitParam, true, disableOwner);
  if (!dialog) {
    if (disableOwner) EnableWindow(owner, TRUE);
    return -1;
  }
  win95::RunModalLoop(dialog);
  const Window* window = desktop.windows().Find(dialog);
  // A loop that WM_QUIT ended gives the default button's id, as Wine does.
  const INT_PTR result = !window ? 0 : window->dialog->ended ? window->dialog->result : window->dialog->defaultId;
  win95::CloseModal(dialog, owner, disableOwner);
  return result;
}
