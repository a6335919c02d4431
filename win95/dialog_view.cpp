// A person's look at a dialog: each control's text as it shows on the screen
// (a password box masked), a combo box's list, whether the control is enabled,
// visible and focused.
#include "clock.h"
#include "controls.h"
#include "desktop.h"
#include "pc.h"

namespace win95 {

std::optional<DialogView> Desktop::Look(HWND dialog) const {
  const Window* window = windows_.Find(dialog);
  if (!window) return std::nullopt;
  DialogView view;
  view.dialog = dialog;
  view.caption = window->text;
  view.at = pc_.clock().Now();
  for (HWND handle : windows_.Children(dialog)) {
    const Window* control = windows_.Find(handle);
    ControlView seen;
    seen.id = static_cast<int>(control->id);
    seen.className = control->className;
    seen.text = ShownTextOf(handle);
    if (IsClass(*control, "ComboBox")) seen.items = ItemsOf(handle);
    seen.enabled = !(control->style & WS_DISABLED);
    seen.visible = IsVisible(handle);
    seen.focused = handle == focus_;
    view.controls.push_back(std::move(seen));
  }
  return view;
}

}  // namespace win95
