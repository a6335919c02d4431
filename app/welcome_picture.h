// The welcome dialog's picture: bitmap resource 106, a device-independent
// bitmap drawn through a palette built from its own colour table.
#ifndef APP_WELCOME_PICTURE_H
#define APP_WELCOME_PICTURE_H

#include <windows.h>

// Builds the palette from the bitmap's colour table and keeps it in the
// process-wide values with its entry count. Without the bitmap no palette is
// made and the dialog works on without its picture.
void CreateWelcomePalette();

// Draws the picture at 12, 14 of the dialog's client area.
void PaintWelcomePicture(HWND window);

// Deletes the palette; later calls do nothing.
void DeleteWelcomePalette();

// Palette entries for a bitmap header: its colour-used count when non-zero,
// else by bits per pixel (1: 2, 4: 16, 8: 256, 24: none); any other bit count
// gives `current`.
int PaletteEntryCount(const BITMAPINFOHEADER& header, int current);

#endif  // APP_WELCOME_PICTURE_H
