#pragma once
// The list of recently opened or saved files: newest first, at most ten, no name twice. It
// is kept between runs as one setting, one name a line.

#include <cstddef>
#include <string>
#include <vector>

constexpr size_t recent_files_limit = 10;

// the names a setting holds, in order; empty lines are skipped, the list cut to the limit
std::vector<std::string> recent_files_from_setting(const std::string& text);
// the setting's text for the names
std::string recent_files_setting(const std::vector<std::string>& files);
// puts name first, taking out an earlier place of it, and cuts the list to the limit
void recent_files_add(std::vector<std::string>& files, const std::string& name);
// takes name out of the list; nothing when it is not there
void recent_files_remove(std::vector<std::string>& files, const std::string& name);
// the longest caption of a recent file, in characters, besides its number
constexpr size_t recent_caption_limit = 60;
// the caption of the menu item for the list's index-th file: "&1 setup.xml — /data", the
// file's name then its folder, cut in their middle to a readable width, with every "&"
// doubled so that it shows as itself (the whole path is the item's status tip)
std::string recent_file_caption(size_t index, const std::string& name);
// the folder part of a path ("/data" for "/data/setup.xml"); "" when there is none
std::string folder_of(const std::string& path);
// the last part of a path ("setup.xml" for "/data/setup.xml")
std::string file_name_part(const std::string& path);
