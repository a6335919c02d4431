// The launcher's CD: finding it at start-up, making sure it is still in the
// drive, and copying from it.
#ifndef COMMON_MEDIA_H
#define COMMON_MEDIA_H

// Finds the media: the executable's directory when it holds
// "plaxium\pxnetsue.exe", else the first CD-ROM drive (in the order Windows
// lists the drives) that holds it, asking for the CD until one does. Sets the
// media root and the media probe path. Returns 1 when found, 0 when the user
// cancelled the prompt.
int LocateMedia();

// Makes sure the media probe path exists, prompting with the CD request
// phrase until it does. With askFirst 1 and the media on a CD-ROM drive the
// user is asked once before looking. Returns 1 when present, 0 when the user
// cancelled a prompt.
int CheckMedia(int askFirst);

// Copies media root + `sourcePath` to `destinationPath`. With failIfExists 0
// an existing destination is kept and counts as success, without touching the
// media. Returns non-zero on success, 0 on failure or a cancelled media check.
int CopyFromMedia(const char* sourcePath, const char* destinationPath, int failIfExists);

#endif  // COMMON_MEDIA_H
