// What the launcher must never do on any road, checked over the simulated
// PC's records once a road has run: load a library by anything but its full
// path in the system directory, start a program whose path holds an
// unquoted space, write a resume command that is too long or cut short, or
// let a password out anywhere but into the RAS call that dials with it.
#ifndef TESTS_HOST_SUPPORT_SECURITY_PROPERTIES_H
#define TESTS_HOST_SUPPORT_SECURITY_PROPERTIES_H

#include <functional>
#include <string>
#include <vector>

#include "win95/pc.h"

namespace testpc {

// The command line each run of the launcher on the road was given, as
// GetCommandLineA reported it.
using LauncherCommandLines = std::vector<std::string>;

// One property: what it requires, and the breaches of it in the records of
// a PC after a road (one text each; none when it holds).
struct SecurityProperty {
  const char* name;
  std::function<std::vector<std::string>(win95::Pc& pc, const LauncherCommandLines& launches)> breaches;
};

const std::vector<SecurityProperty>& SecurityProperties();

}  // namespace testpc

#endif  // TESTS_HOST_SUPPORT_SECURITY_PROPERTIES_H
