#include "ui/platform.h"

#include "lib/lib_32.h"

bool choose_folder(Platform& platform, char* buffer, int size, const char* initial_folder) {
    return choose_folder(
        [&platform](const std::string& title, const std::string& start_folder, std::string& chosen) {
            return platform.browse_folder(title, start_folder, chosen);
        },
        buffer, size, initial_folder);
}
