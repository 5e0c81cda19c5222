/*
 * Checks the about box on a scripted platform: first what its constructor alone sets up, then that
 * both the OK button and the window frame hide it after it was shown.
 */
#include "app/wabout.h"

#include "ui/scripted_platform.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

TEST(Wabout, ShowsBannerAddressAndBuildTime) {
    ScriptedPlatform platform;
    TFabout about(platform);
    EXPECT_EQ(about.name, "Fabout");
    EXPECT_EQ(about.caption, "About us");
    EXPECT_EQ(about.color, 0xFFFFFF);
    EXPECT_FALSE(about.resizable);
    EXPECT_FALSE(about.visible);
    EXPECT_EQ(about.Image1.picture, "banner");
    EXPECT_EQ(about.Image1.width, 700);
    EXPECT_EQ(about.Image1.height, 200);
    EXPECT_EQ(about.Label1.caption, "Visit us at");
    EXPECT_TRUE(about.Label2.underline && about.Label2.bold);
    EXPECT_EQ(about.Label2.color, 0x0000FF);
    EXPECT_EQ(about.Label2.font_family, "Verdana");
    EXPECT_EQ(about.Label2.pixel_size, 16);
    // The date and time vary from build to build, so just their shape is fixed; regex_match has to
    // cover the whole caption, so extra text around it fails too.
    EXPECT_TRUE(std::regex_match(about.lb_date.caption, std::regex("\\d{4}-\\d{2}-\\d{2}")))
        << about.lb_date.caption;
    EXPECT_TRUE(std::regex_match(about.lb_time.caption, std::regex("\\d\\d:\\d\\d:\\d\\d")))
        << about.lb_time.caption;
    EXPECT_EQ(about.Button1.caption, "OK");
    EXPECT_EQ(about.lb_version.caption, "Version " OSTREL_PROJECT_VERSION);
    EXPECT_EQ(about.layout.size(), 7u);
}

TEST(Wabout, OkAndTheFrameHideTheBox) {
    ScriptedPlatform platform;
    TFabout about(platform);
    platform.show(about);
    about.Button1.on_click();
    EXPECT_FALSE(about.visible);

    // The box has to be shown again, or the last check would pass without on_close_query doing
    // anything.
    platform.show(about);
    EXPECT_TRUE(about.on_close_query());
    EXPECT_FALSE(about.visible);
}

} // namespace
