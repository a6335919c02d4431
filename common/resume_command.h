// The command that starts the launcher again at the next log-on, after a step
// that restarts Windows: the launcher's path (quoted when it has a space), one
// space and its command line as Windows reports it.
#ifndef COMMON_RESUME_COMMAND_H
#define COMMON_RESUME_COMMAND_H

class SequenceHost;

// Builds the resume command. When the whole command does not fit, the path
// alone is written (the launcher reads no arguments). False when not even the
// path fits: no command that starts this launcher can be written.
bool BuildResumeCommand(char (&command)[260]);

// Builds the resume command for a step that restarts Windows; when none fits
// the user is told (a box owned by the main dialog) and false returned: the
// step then stops, as a cancel does, because the launcher would not come
// back after the restart.
bool PrepareResumeCommand(SequenceHost& host, char (&command)[260]);

#endif  // COMMON_RESUME_COMMAND_H
