#include "ui/window_placement.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

TEST(WindowPlacement, SettingTextRoundTrips) {
    const window_placement placements[] = {
        {120, 80, 900, 700, false},
        {-1920, -30, 640, 480, true}, // a screen left of the main one
        {0, 0, 1, 1, false},
    };
    for (const window_placement& placement : placements) {
        const std::string text = placement_text(placement);
        const std::optional<window_placement> read = parse_placement(text);
        ASSERT_TRUE(read) << text;
        EXPECT_EQ(*read, placement) << text;
    }
    EXPECT_EQ(placement_text({120, 80, 900, 700, true}), "120,80,900,700,maximized");
}

TEST(WindowPlacement, AnythingElseIsRefused) {
    const char* const texts[] = {
        "",
        "120,80,900",
        "120,80,900,700,700",
        "120,80,900,700,Maximized",
        "120,80,0,700",       // no width
        "120,80,900,-700",    // a negative size
        "120, 80,900,700",    // a space
        "120,80,900,700,",    // a comma too many
        "+120,80,900,700",    // only a minus sign is read
        "-,80,900,700",       // a sign without digits
        "0x10,80,900,700",    // not decimal
        "120,80,1000001,700", // beyond a million pixels
        "99999999999999999999,80,900,700",
        "-99999999999999999999,80,900,700",
    };
    for (const char* text : texts)
        EXPECT_FALSE(parse_placement(text)) << text;
    EXPECT_TRUE(parse_placement("-1000000,1000000,1000000,1000000"));
}
