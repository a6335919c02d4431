#include "gdi_objects.h"

namespace win95 {

GdiObjects::GdiObjects() : defaultPalette_(reinterpret_cast<HPALETTE>(NextHandle())) {}

uintptr_t GdiObjects::NextHandle() {
  const uintptr_t handle = nextHandle_;
  nextHandle_ += 4;
  return handle;
}

HPALETTE GdiObjects::AddPalette(std::vector<PALETTEENTRY> entries) {
  const HPALETTE palette = reinterpret_cast<HPALETTE>(NextHandle());
  palettes_.emplace(palette, std::move(entries));
  return palette;
}

const std::vector<PALETTEENTRY>* GdiObjects::Palette(HPALETTE palette) const {
  const auto it = palettes_.find(palette);
  return it == palettes_.end() ? nullptr : &it->second;
}

bool GdiObjects::Delete(HGDIOBJ object) {
  if (object == defaultPalette_) return true;
  return palettes_.erase(static_cast<HPALETTE>(object)) != 0;
}

HDC GdiObjects::OpenPaintDc(HWND window) {
  const HDC dc = reinterpret_cast<HDC>(NextHandle());
  dcs_.emplace(dc, Dc{window, defaultPalette_});
  return dc;
}

void GdiObjects::ClosePaintDc(HDC dc) { dcs_.erase(dc); }

HWND GdiObjects::WindowOf(HDC dc) const {
  const auto it = dcs_.find(dc);
  return it == dcs_.end() ? nullptr : it->second.window;
}

HPALETTE GdiObjects::Select(HDC dc, HPALETTE palette) {
  Dc& state = dcs_.at(dc);
  const HPALETTE previous = state.palette;
  state.palette = palette;
  return previous;
}

HPALETTE GdiObjects::Selected(HDC dc) const {
  const auto it = dcs_.find(dc);
  return it == dcs_.end() ? nullptr : it->second.palette;
}

}  // namespace win95
