// Texts of the sizes Windows allows, out of a few input bytes: registry
// values and lines of PLAXINOW.INI reach 64 KB, far beyond what the input
// itself holds, so a long text is a fuzzed head stretched by one repeated
// byte.
#ifndef TESTS_FUZZ_FUZZED_TEXT_H
#define TESTS_FUZZ_FUZZED_TEXT_H

#include <fuzzer/FuzzedDataProvider.h>
#include <stddef.h>

#include <string>

namespace fuzz {

// The longest registry value and PLAXINOW.INI line the targets make.
constexpr size_t kLongestText = 65536;

// A text of 1 to kLongestText bytes: a head of up to 300 input bytes, cut or
// followed by one byte repeated up to the length the input gives.
std::string LongText(FuzzedDataProvider& input);

// The text of a PLAXINOW.INI: up to four pieces, each either up to 600 input
// bytes as they come or a line (a long text and CR LF).
std::string ConfigFileText(FuzzedDataProvider& input);

}  // namespace fuzz

#endif  // TESTS_FUZZ_FUZZED_TEXT_H
