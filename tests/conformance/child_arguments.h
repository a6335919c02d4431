// What the conformance tests' child program does, read from its command line
// by the real child (child.cpp) and by its stand-in on the simulated PC alike.
// The arguments are words anywhere on the command line, so that the way
// Windows splits off the program's own name does not matter:
//   exit=N      end with exit code N (default 0)
//   out=PATH    write the command line and then the program's own path into
//               PATH, one per line
//   wait=MS     run for MS milliseconds before ending (default 0)
#ifndef TESTS_CONFORMANCE_CHILD_ARGUMENTS_H
#define TESTS_CONFORMANCE_CHILD_ARGUMENTS_H

#include <cstdlib>
#include <sstream>
#include <string>

struct ChildArguments {
  unsigned long exitCode = 0;
  std::string output;
  unsigned long waitMs = 0;
};

inline ChildArguments ParseChildArguments(const std::string& commandLine) {
  ChildArguments arguments;
  std::istringstream words(commandLine);
  std::string word;
  while (words >> word) {
    if (word.rfind("exit=", 0) == 0) arguments.exitCode = std::strtoul(word.c_str() + 5, nullptr, 10);
    if (word.rfind("out=", 0) == 0) arguments.output = word.substr(4);
    if (word.rfind("wait=", 0) == 0) arguments.waitMs = std::strtoul(word.c_str() + 5, nullptr, 10);
  }
  return arguments;
}

// What the child writes into its output file.
inline std::string ChildReport(const std::string& commandLine, const std::string& ownPath) {
  return commandLine + "\n" + ownPath + "\n";
}

#endif  // TESTS_CONFORMANCE_CHILD_ARGUMENTS_H
