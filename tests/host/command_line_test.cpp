// What WinMain is handed of the process's command line: everything after the
// program's own name and the blanks that follow it.
#include <gtest/gtest.h>

#include <string>

#include "runtime/command_line.h"

namespace {

struct CommandLineCase {
  const char* commandLine;
  const char* arguments;
};

const CommandLineCase kCases[] = {
    {"D:\\PlaxiNow.exe", ""},
    {"D:\\PlaxiNow.exe -resume", "-resume"},
    {"D:\\PlaxiNow.exe \t  -resume  x", "-resume  x"},
    {"\"C:\\Program Files\\PlaxiNow\\PlaxiNow.exe\" -resume", "-resume"},
    {"\"C:\\Program Files\\PlaxiNow.exe\"-resume", "-resume"},
    {"\"C:\\unclosed quote -resume", ""},
    {"", ""},
};

TEST(CommandLine, WinMainGetsWhatFollowsTheProgramName) {
  for (const CommandLineCase& c : kCases) {
    std::string line = c.commandLine;
    EXPECT_STREQ(ArgumentsOf(line.data()), c.arguments) << c.commandLine;
  }
}

}  // namespace
