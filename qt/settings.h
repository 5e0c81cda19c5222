#pragma once
// The editor's own settings outside the setup file (the default PIN, and what the windows
// remember between runs). They live in one file that only the user can read or write.

#include <QString>

#include <optional>
#include <string>

// the settings file under the user's configuration folder
// ("~/.config/ostrel-editor/settings.ini" on Linux)
QString settings_file_path();
// the folder for the program's state between runs (recovery copies):
// "$XDG_STATE_HOME/ostrel-editor", by default "~/.local/state/ostrel-editor"
QString state_folder_path();
// why the settings file cannot be used as it stands (a symbolic link or something else
// than a plain file in its place, or a file that cannot be read as settings); "" when it
// can, or when there is none yet
std::string settings_file_problem(const QString& file);
// the value stored under key (UTF-8 bytes as they were written); nullopt when the file
// holds none or cannot be read
std::optional<std::string> read_setting(const QString& file, const std::string& key);
// stores value under key in the file, created readable and writable by its owner alone
// (and its folder, when created, usable by the owner alone); true when it was not written
bool write_setting(const QString& file, const std::string& key, const std::string& value);

// the default PIN setting from the file; true when the file held none or could not be
// read (the setting then stays as it was)
bool load_default_pin(const QString& file);
// writes the default PIN into the file; true when it was not written
bool save_default_pin(const QString& file, const std::string& pin);
