// libFuzzer target: any bytes as a setup file, opened in the main window, every station
// confirmed in its dialogs, saved. Whatever the editor accepts must save and load back as
// the same tree; a difference aborts with both trees.

#include "tests/support/setup_round_trip.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

namespace {

// the file the main window opens, one per process, removed at exit; in the folder named by
// OSTREL_FUZZ_WORK_DIR (where a crashed run leaves it), else in /tmp
struct work_file {
    std::string path;
    work_file() {
        const char* folder = std::getenv("OSTREL_FUZZ_WORK_DIR");
        path = std::string(folder && *folder ? folder : "/tmp") + "/ostrel-fuzz-" +
               std::to_string(::getpid()) + ".xml";
    }
    ~work_file() { std::remove(path.c_str()); }
};
work_file work;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string difference = setup_round_trip(reinterpret_cast<const char*>(data), size, work.path);
    if (!difference.empty()) {
        std::fprintf(stderr, "%s\n", difference.c_str());
        std::abort();
    }
    return 0;
}
