#pragma once
// The folder chooser. The folder browser itself belongs to the window system, which sits
// above this library: the application installs it here as a hook.

#include <functional>
#include <string>

// a folder browser: shows a browser titled title, starting at start_folder; true with the
// chosen folder's path in chosen, false when the user cancelled
using folder_browser_hook =
    std::function<bool(const std::string& title, const std::string& start_folder, std::string& chosen)>;

// installs the browser that choose_folder opens; an empty hook removes it
void set_folder_browser(folder_browser_hook browser);

// lets the user pick a folder, starting at initial_folder without its trailing "/" and
// "\"; true with the chosen path in buffer. False, with buffer untouched, when
// initial_folder is null (nothing shown), no browser is installed, the user cancelled,
// the folder has no path, buffer is null, or the path does not fit size bytes
bool choose_folder(char* buffer, int size, const char* initial_folder);
