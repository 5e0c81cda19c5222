#include "lib/lib_tr.h"
#include "lib/lib_tr_setup.h"
#include "lib/lib_text.h"
#include "lib/text_windows1252.h"

#include <atomic>

namespace {
// read from any thread (long work composes its messages off the window's thread); set once
// at start-up and when a test switches the language
std::atomic<ostrel_translator> installed{nullptr};
} // namespace

void set_ostrel_translator(ostrel_translator translator) {
    installed.store(translator);
}

std::string ostrel_tr(const char* context, const char* text) {
    if (!text) return std::string();
    ostrel_translator translator = installed.load();
    if (!translator || !context) return text;
    return translator(context, text);
}

std::string ostrel_fill(const std::string& text, const std::vector<std::string>& arguments) {
    std::string filled;
    filled.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '%' && i + 1 < text.size()) {
            char next = text[i + 1];
            if (next >= '1' && next <= '9') {
                size_t index = static_cast<size_t>(next - '1');
                if (index < arguments.size()) {
                    filled += arguments[index];
                    ++i;
                    continue;
                }
            }
        }
        filled += c;
    }
    return filled;
}

std::string ostrel_in_setup(const std::string& text, bool utf8_setup) {
    if (utf8_setup) return text;
    std::string bytes;
    bytes.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        unsigned long character = 0;
        size_t length = 0;
        // a malformed sequence (the program's texts hold none) stands as "?" for its first byte
        if (!utf8_code_point(text, at, character, length)) {
            bytes += '?';
            ++at;
            continue;
        }
        at += length;
        // French puts a narrow space before ":" "?" "!" ";"; Latin-1 holds the no-break one
        if (character == 0x202F || character == 0x2009 || character == 0x2007) character = 0xA0;
        int byte = windows1252_byte(static_cast<uint32_t>(character));
        bytes += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return bytes;
}
