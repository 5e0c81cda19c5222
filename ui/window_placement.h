#pragma once
// Where a window sits on the screen and its size, kept between runs as a setting text
// ("120,80,900,700", with ",maximized" when the window filled the screen).

#include <optional>
#include <string>

struct window_placement {
    int x = 0; // the window's inside (without its frame), in pixels of the desktop
    int y = 0;
    int width = 0;
    int height = 0;
    bool maximized = false; // x, y, width and height are then the size it goes back to

    // false: nothing known, the front end places the window itself
    bool known() const { return width > 0 && height > 0; }
    bool operator==(const window_placement& other) const {
        return x == other.x && y == other.y && width == other.width && height == other.height &&
               maximized == other.maximized;
    }
};

// the setting text of a placement
std::string placement_text(const window_placement& placement);
// the placement a setting text holds; nullopt for anything else (another form, a size of 0 or
// less, a number beyond a million pixels either way)
std::optional<window_placement> parse_placement(const std::string& text);
