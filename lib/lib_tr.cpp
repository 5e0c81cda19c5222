#include "lib/lib_tr.h"
#include "lib/lib_tr_setup.h"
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
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        unsigned char lead = *p;
        if (lead < 0x80) {
            bytes += static_cast<char>(lead);
            ++p;
            continue;
        }
        // one sequence; a byte that starts none stands for itself, as the program's texts never
        // hold one
        size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        uint32_t character = length == 1 ? lead : lead & (0x7F >> length);
        bool whole = length > 1 && static_cast<size_t>(end - p) >= length;
        for (size_t i = 1; whole && i < length; ++i) {
            whole = (p[i] & 0xC0) == 0x80;
            character = (character << 6) | (p[i] & 0x3F);
        }
        if (!whole) {
            bytes += '?';
            ++p;
            continue;
        }
        p += length;
        // French puts a narrow space before ":" "?" "!" ";"; Latin-1 holds the no-break one
        if (character == 0x202F || character == 0x2009 || character == 0x2007) character = 0xA0;
        int byte = windows1252_byte(character);
        bytes += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return bytes;
}
