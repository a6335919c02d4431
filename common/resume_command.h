// The command that starts the launcher again at the next log-on, after a step
// that restarts Windows: the launcher's path (quoted when it has a space), one
// space and its command line as Windows reports it.
#ifndef COMMON_RESUME_COMMAND_H
#define COMMON_RESUME_COMMAND_H

// What the user is told when not even the launcher's path fits a command.
extern const char kNoResumeCommandText[];

// Builds the resume command. When the whole command does not fit, the path
// alone is written (the launcher reads no arguments). False when not even the
// path fits: no command that starts this launcher can be written.
bool BuildResumeCommand(char (&command)[260]);

#endif  // COMMON_RESUME_COMMAND_H
