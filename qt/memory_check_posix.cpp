// The program's first check, on a POSIX system: enough memory for the libraries' start-up.
#include <cstdlib>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Runs before any library's initialisation: under a low address-space limit the first
// allocation of a library's start-up fails, and the library would print its own message
// and end the program with status 1 ("errors found" for --check and --diff). The program
// says so itself and ends with 2, as every mode does when memory runs out.
[[maybe_unused]] void check_memory_at_start(int, char**, char**) {
    static const char text[] = "ostrel-editor: error: not enough memory to start\n";
    bool enough = true;
    rlimit limit;
    if (::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        // the libraries are mapped by now (77 MB); their start-up and the allocator's first
        // reservation need about 33 MB more: below their map and start_room, the program
        // would not get to its own handling
        constexpr unsigned long long start_room = 48ull << 20;
        char numbers[64] = {0};
        int fd = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            ssize_t got = ::read(fd, numbers, sizeof numbers - 1);
            ::close(fd);
            unsigned long long pages = 0;
            for (ssize_t i = 0; i < got && numbers[i] >= '0' && numbers[i] <= '9'; ++i)
                pages = pages * 10 + static_cast<unsigned>(numbers[i] - '0');
            const unsigned long long mapped =
                pages * static_cast<unsigned long long>(::sysconf(_SC_PAGESIZE));
            if (pages > 0 && static_cast<unsigned long long>(limit.rlim_cur) < mapped + start_room)
                enough = false;
        }
    }
    void* probe = enough ? std::malloc(4096) : nullptr;
    if (probe) {
        std::free(probe);
        return;
    }
    if (::write(STDERR_FILENO, text, sizeof text - 1) < 0) {
    }
    ::_exit(2);
}

} // namespace

// the address sanitizer's own start-up comes first in its builds
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define OSTREL_UNDER_ADDRESS_SANITIZER 1
#endif
#endif
#if !defined(__SANITIZE_ADDRESS__) && !defined(OSTREL_UNDER_ADDRESS_SANITIZER)
__attribute__((section(".preinit_array"),
               used)) static void (*const start_memory_check)(int, char**, char**) = check_memory_at_start;
#endif
