#pragma once

// A failed property stops the fuzzer with the input that broke it.

#include <cstdio>
#include <cstdlib>

#define FUZZ_REQUIRE(condition, what)                                                              \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "property failed: %s (%s)\n", what, #condition);                  \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
