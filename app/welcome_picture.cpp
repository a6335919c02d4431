#include "app/welcome_picture.h"

#include <string.h>

#include "common/process_values.h"
#include "res/resource.h"

namespace {

constexpr int kPictureLeft = 12;
constexpr int kPictureTop = 14;
constexpr DWORD kColourTableOffset = 40;

// The locked bytes of bitmap 106 and their size; null when it cannot be read.
const BYTE* LockWelcomeBitmap(DWORD* size) {
  HRSRC found = FindResourceA(g_process.hResourceInstance, MAKEINTRESOURCEA(IDB_WELCOME), RT_BITMAP);
  if (found == nullptr) return nullptr;
  HGLOBAL loaded = LoadResource(g_process.hResourceInstance, found);
  if (loaded == nullptr) return nullptr;
  *size = SizeofResource(g_process.hResourceInstance, found);
  if (*size < sizeof(BITMAPINFOHEADER)) return nullptr;
  return static_cast<const BYTE*>(LockResource(loaded));
}

BITMAPINFOHEADER HeaderOf(const BYTE* bitmap) {
  BITMAPINFOHEADER header;
  memcpy(&header, bitmap, sizeof(header));
  return header;
}

}  // namespace

int PaletteEntryCount(const BITMAPINFOHEADER& header, int current) {
  if (header.biClrUsed != 0) return static_cast<int>(header.biClrUsed);
  switch (header.biBitCount) {
    case 1:
      return 2;
    case 4:
      return 16;
    case 8:
      return 256;
    case 24:
      return 0;
  }
  return current;
}

void CreateWelcomePalette() {
  DWORD size = 0;
  const BYTE* bitmap = LockWelcomeBitmap(&size);
  if (bitmap == nullptr) return;
  const int count = PaletteEntryCount(HeaderOf(bitmap), g_process.nPaletteEntries);
  // A colour table that runs past the end of the resource cannot be read.
  if (count < 0 || count > 256 || kColourTableOffset + 4u * static_cast<DWORD>(count) > size) return;
  g_process.nPaletteEntries = count;

  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 4u * static_cast<SIZE_T>(count) + 8u);
  if (block == nullptr) return;
  LOGPALETTE* palette = static_cast<LOGPALETTE*>(GlobalLock(block));
  if (palette != nullptr) {
    palette->palVersion = 0x300;
    palette->palNumEntries = static_cast<WORD>(count);
    const BYTE* colours = bitmap + kColourTableOffset;
    for (int i = 0; i < count; ++i) {
      const BYTE* quad = colours + 4 * i;  // blue, green, red, reserved
      palette->palPalEntry[i].peRed = quad[2];
      palette->palPalEntry[i].peGreen = quad[1];
      palette->palPalEntry[i].peBlue = quad[0];
    }
    g_process.hWelcomePalette = CreatePalette(palette);
    GlobalUnlock(block);
  }
  GlobalFree(block);
}

void PaintWelcomePicture(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  if (g_process.hWelcomePalette != nullptr) {
    SelectPalette(dc, g_process.hWelcomePalette, FALSE);
    RealizePalette(dc);
  }
  DWORD size = 0;
  const BYTE* bitmap = LockWelcomeBitmap(&size);
  if (bitmap != nullptr) {
    const BITMAPINFOHEADER header = HeaderOf(bitmap);
    const DWORD bitsOffset = header.biSize + 4u * static_cast<DWORD>(g_process.nPaletteEntries);
    if (bitsOffset < size) {
      const DWORD height = static_cast<DWORD>(header.biHeight < 0 ? -header.biHeight : header.biHeight);
      SetDIBitsToDevice(dc, kPictureLeft, kPictureTop, static_cast<DWORD>(header.biWidth), height, 0, 0, 0, height,
                        bitmap + bitsOffset, reinterpret_cast<const BITMAPINFO*>(bitmap), DIB_RGB_COLORS);
    }
  }
  EndPaint(window, &paint);
}

void DeleteWelcomePalette() {
  if (g_process.hWelcomePalette == nullptr) return;
  DeleteObject(g_process.hWelcomePalette);
  g_process.hWelcomePalette = nullptr;
}
