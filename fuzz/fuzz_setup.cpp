// libFuzzer target: any bytes as a setup file. Whatever the editor accepts must save and
// load back as the same tree; a difference aborts with both trees.

#include "tests/support/setup_round_trip.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string difference = setup_round_trip(reinterpret_cast<const char*>(data), size);
    if (!difference.empty()) {
        std::fprintf(stderr, "%s\n", difference.c_str());
        std::abort();
    }
    return 0;
}
