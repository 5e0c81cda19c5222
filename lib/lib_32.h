#pragma once
// The folder chooser. The folder browser itself belongs to the window system, which sits
// above this library: the caller hands it in (ui/platform.h reaches it through the
// Platform).

#include <functional>
#include <string>

// a folder browser: shows a browser titled title, starting at start_folder; true with the
// chosen folder's path in chosen, false when the user cancelled
using folder_browser =
    std::function<bool(const std::string& title, const std::string& start_folder, std::string& chosen)>;

// lets the user pick a folder with browser, starting at initial_folder without its
// trailing "/" and "\"; true with the chosen path in buffer. False, with buffer
// untouched, when initial_folder is null (nothing shown), browser is empty, the user
// cancelled, the folder has no path, buffer is null, or the path does not fit size bytes
bool choose_folder(const folder_browser& browser, char* buffer, int size, const char* initial_folder);
