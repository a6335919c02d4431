// The launcher's one question about files: does a file of this exact name
// exist.
#ifndef COMMON_FILES_H
#define COMMON_FILES_H

// 1 when `path` names a file that exists, else 0. A path that holds a
// pattern character names no file of its own, so it is never looked up, and
// a folder is no file.
int FileExists(const char* path);

#endif  // COMMON_FILES_H
