/*
 * Turns a window placement into one comma-separated setting text and back. Reading is strict: the
 * text is split at commas, the numbers are read under a limit, and one bad part gives nullopt
 * instead of a half-filled placement. Writing checks nothing, so the text of a placement without a
 * size is refused when read back.
 */
#include "ui/window_placement.h"

#include <cstddef>
#include <vector>

namespace {

// larger than any desktop; keeps every sum of two values far inside int
constexpr long placement_limit = 1000000;

// a decimal number with an optional minus sign, within the limit; nullopt for anything else
std::optional<int> read_number(const std::string& text) {
    size_t at = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) at = 1;
    // Catches both an empty text and a lone minus sign.
    if (at == text.size()) return std::nullopt;
    long value = 0;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Checked after each digit, so value never passes 10000009 before the return and cannot
        // overflow, however long the text is.
        if (value > placement_limit) return std::nullopt;
    }
    return static_cast<int>(negative ? -value : value);
}

} // namespace

std::string placement_text(const window_placement& placement) {
    std::string text = std::to_string(placement.x) + "," + std::to_string(placement.y) + "," +
                       std::to_string(placement.width) + "," + std::to_string(placement.height);
    if (placement.maximized) text += ",maximized";
    return text;
}

std::optional<window_placement> parse_placement(const std::string& text) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == ',') {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    // A trailing comma counts as a part: "1,2,3,4," has an empty fifth one and is refused.
    if (parts.size() == 5) {
        if (parts[4] != "maximized") return std::nullopt;
    } else if (parts.size() != 4) {
        return std::nullopt;
    }
    int values[4] = {0, 0, 0, 0};
    for (size_t i = 0; i < 4; ++i) {
        std::optional<int> value = read_number(parts[i]);
        if (!value) return std::nullopt;
        values[i] = *value;
    }
    window_placement placement;
    placement.x = values[0];
    placement.y = values[1];
    placement.width = values[2];
    placement.height = values[3];
    placement.maximized = parts.size() == 5;
    if (!placement.known()) return std::nullopt;
    return placement;
}
