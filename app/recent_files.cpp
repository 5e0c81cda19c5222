#include "app/recent_files.h"

#include <algorithm>

std::vector<std::string> recent_files_from_setting(const std::string& text) {
    std::vector<std::string> files;
    size_t start = 0;
    while (start <= text.size() && files.size() < recent_files_limit) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string name = text.substr(start, end - start);
        if (!name.empty() && name.back() == '\r') name.pop_back();
        if (!name.empty() && std::find(files.begin(), files.end(), name) == files.end())
            files.push_back(name);
        start = end + 1;
    }
    return files;
}

std::string recent_files_setting(const std::vector<std::string>& files) {
    std::string text;
    for (const std::string& name : files) {
        if (!text.empty()) text += '\n';
        text += name;
    }
    return text;
}

void recent_files_add(std::vector<std::string>& files, const std::string& name) {
    if (name.empty()) return;
    recent_files_remove(files, name);
    files.insert(files.begin(), name);
    if (files.size() > recent_files_limit) files.resize(recent_files_limit);
}

void recent_files_remove(std::vector<std::string>& files, const std::string& name) {
    files.erase(std::remove(files.begin(), files.end(), name), files.end());
}

std::string recent_file_caption(size_t index, const std::string& name) {
    // the first nine take their digit as the underlined letter, the tenth its 0
    std::string caption = "&" + std::to_string((index + 1) % 10) + " ";
    for (char c : name) {
        caption += c;
        if (c == '&') caption += '&';
    }
    return caption;
}

namespace {
size_t last_separator(const std::string& path) {
    return path.find_last_of("/\\");
}
} // namespace

std::string folder_of(const std::string& path) {
    size_t at = last_separator(path);
    if (at == std::string::npos) return "";
    if (at == 0) return path.substr(0, 1); // a file in the root folder
    return path.substr(0, at);
}

std::string file_name_part(const std::string& path) {
    size_t at = last_separator(path);
    return at == std::string::npos ? path : path.substr(at + 1);
}
