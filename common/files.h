// The launcher's one question about files: does anything match a path.
#ifndef COMMON_FILES_H
#define COMMON_FILES_H

// 1 when at least one file or directory matches `path` (wildcards allowed),
// else 0.
int FileExists(const char* path);

#endif  // COMMON_FILES_H
