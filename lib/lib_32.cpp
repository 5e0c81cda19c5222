#include "lib/lib_32.h"

#include "lib/lib_text.h"
#include "lib/lib_tr.h"

#include <cstring>

bool choose_folder(const folder_browser& browser, char* buffer, int size, const char* initial_folder) {
    if (!initial_folder) return false;
    if (!browser) return false;

    // the browser opens on the folder itself, not on an empty name inside it
    std::string start(initial_folder);
    trim_path_end(start.data());
    start.resize(std::strlen(start.c_str()));

    std::string chosen;
    bool picked = browser(ostrel_tr("files", "Choose a Folder"), start, chosen);
    if (!picked || !buffer) return false;

    size_t length = std::strlen(chosen.c_str());
    // an item without a file-system path, or a path the caller cannot hold, is no choice:
    // an empty buffer reported as a folder would wipe the caller's setting
    if (length == 0 || size <= 0 || length >= static_cast<size_t>(size)) return false;
    copy_text(buffer, size, chosen.c_str());
    return true;
}
