#pragma once
// The editor's own settings outside the setup file: the PIN code that a new station
// receives. They live in one file that only the user can read or write.

#include <QString>

#include <string>

// the settings file under the user's configuration folder
// ("~/.config/ostrel-editor/settings.ini" on Linux)
QString settings_file_path();
// sets the default PIN setting from the file; true when the file held none or could not
// be read (the setting then stays as it was)
bool load_default_pin(const QString& file);
// writes the default PIN into the file, created readable and writable by its owner alone
// (and its folder, when created, usable by the owner alone); true when it was not written
bool save_default_pin(const QString& file, const std::string& pin);
