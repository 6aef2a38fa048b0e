// SPDX-License-Identifier: MIT
// The way the fuzz targets report a broken promise: a message on standard
// error, then abort(), which the fuzzer records as a crash with its input.
#ifndef VANTRELXML_FUZZ_CHECK_H
#define VANTRELXML_FUZZ_CHECK_H

#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzzing {

[[noreturn]] inline void fail(const char* what, const std::string& first = std::string(),
                              const std::string& second = std::string()) {
    std::fprintf(stderr, "FUZZ CHECK FAILED: %s\n", what);
    if (!first.empty()) std::fprintf(stderr, "--- first:\n%s\n", first.c_str());
    if (!second.empty()) std::fprintf(stderr, "--- second:\n%s\n", second.c_str());
    std::abort();
}

inline void check(bool ok, const char* what, const std::string& first = std::string(),
                  const std::string& second = std::string()) {
    if (!ok) fail(what, first, second);
}

}  // namespace fuzzing

#endif
