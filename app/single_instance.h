// One launcher at a time on the PC, whichever way it was started (by hand,
// by AutoPlay, by the resume entry at a log-on) and from wherever.
#ifndef APP_SINGLE_INSTANCE_H
#define APP_SINGLE_INSTANCE_H

// Claims the launcher's mutex for this process. Returns true when no other
// launcher holds it, or when the mutex cannot be made at all (then nothing
// tells a second launcher apart, and this one runs as it always did); the
// mutex stays this process's until it ends. Returns false when another
// launcher runs: its window that waits for the user has been brought to the
// front, and this start must end without touching anything else.
bool ClaimSingleInstance();

#endif  // APP_SINGLE_INSTANCE_H
