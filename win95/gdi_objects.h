// The display's GDI objects: palettes with their entries and the device
// contexts that BeginPaint hands out, each with the palette selected into it.
// Handles are distinct and never given out twice; a deleted palette is gone,
// so deleting it again fails.
#ifndef WIN95_GDI_OBJECTS_H
#define WIN95_GDI_OBJECTS_H

#include <windows.h>

#include <cstdint>
#include <map>
#include <vector>

namespace win95 {

class GdiObjects {
 public:
  GdiObjects();

  HPALETTE AddPalette(std::vector<PALETTEENTRY> entries);
  const std::vector<PALETTEENTRY>* Palette(HPALETTE palette) const;
  // The palette every device context starts with; it cannot be deleted.
  HPALETTE DefaultPalette() const { return defaultPalette_; }
  bool Delete(HGDIOBJ object);
  size_t LivePalettes() const { return palettes_.size(); }

  HDC OpenPaintDc(HWND window);
  void ClosePaintDc(HDC dc);
  bool IsDc(HDC dc) const { return dcs_.count(dc) != 0; }
  HWND WindowOf(HDC dc) const;
  // Selects `palette` into `dc` and returns the one it held.
  HPALETTE Select(HDC dc, HPALETTE palette);
  HPALETTE Selected(HDC dc) const;

 private:
  struct Dc {
    HWND window;
    HPALETTE palette;
  };
  uintptr_t NextHandle();
  uintptr_t nextHandle_ = 0x00400010;
  HPALETTE defaultPalette_;
  std::map<HPALETTE, std::vector<PALETTEENTRY>> palettes_;
  std::map<HDC, Dc> dcs_;
};

}  // namespace win95

#endif  // WIN95_GDI_OBJECTS_H
