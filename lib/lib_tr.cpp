#include "lib/lib_tr.h"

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
