// The system the launcher accepts: Windows 95 (major version 4 or later) on a
// Pentium, or on a 486 when the user chooses to go on.
#ifndef STEPS_SYSTEM_CHECK_H
#define STEPS_SYSTEM_CHECK_H

// Returns 1 when the launcher may go on, 0 when the system was refused and
// the refusal was shown.
int CheckSystemRequirements();

#endif  // STEPS_SYSTEM_CHECK_H
