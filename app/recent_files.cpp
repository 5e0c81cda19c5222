#include "app/recent_files.h"

#include "lib/lib_text.h"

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

namespace {

// the text with every "&" doubled, so that it shows as itself
std::string shown_as_is(const std::string& text) {
    std::string shown;
    for (char c : text) {
        shown += c;
        if (c == '&') shown += '&';
    }
    return shown;
}

// the text cut in its middle to at most limit characters, "…" in place of what goes
std::string elided_middle(const std::string& text, size_t limit) {
    const size_t count = utf8_character_count(text);
    if (count <= limit) return text;
    const size_t keep = limit - 1, head = keep / 2, tail = keep - head;
    // the byte offsets where the head ends and the tail starts, on whole characters
    size_t seen = 0, head_end = text.size(), tail_start = text.size();
    for (size_t i = 0; i < text.size(); ++i) {
        if (utf8_continuation(text[i])) continue;
        if (seen == head) head_end = i;
        if (seen == count - tail) tail_start = i;
        ++seen;
    }
    return text.substr(0, head_end) + "\u2026" + text.substr(tail_start);
}

} // namespace

std::string recent_file_caption(size_t index, const std::string& name) {
    // the first nine take their digit as the underlined letter, the tenth its 0
    std::string caption = "&" + std::to_string((index + 1) % 10) + " ";
    const std::string folder = folder_of(name);
    if (folder.empty()) return caption + shown_as_is(elided_middle(name, recent_caption_limit));
    // the name first, then its folder, cut in its middle so the menu keeps a readable width
    const std::string file = elided_middle(file_name_part(name), recent_caption_limit / 2);
    const size_t room = recent_caption_limit > utf8_character_count(file) + 3
                            ? recent_caption_limit - utf8_character_count(file) - 3
                            : 8;
    return caption + shown_as_is(file) + " \u2014 " +
           shown_as_is(elided_middle(folder, std::max<size_t>(room, 8)));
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
