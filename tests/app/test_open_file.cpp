// Opening a named file without the Open dialog, as the command line does at start.

#include "app/application.h"
#include "app/wmain.h"
#include "tests/support/test_files.h"
#include "ui/scripted_platform.h"

#include <gtest/gtest.h>

TEST(MainWindowOpenFile, OpensTheFileOrSaysWhyAndKeepsTheNewSetup) {
    ScriptedPlatform platform;
    Application application(platform);
    temp_file good("named.xml");
    ASSERT_TRUE(write_file(good.path(), "<SETUP><STATIONS><STATION id=\"7\" /></STATIONS></SETUP>"));

    EXPECT_FALSE(Fmain->open_file(good.path() + ".missing"));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].find(good.path() + ".missing"), std::string::npos);
    EXPECT_EQ(Fmain->file_name, "");
    EXPECT_EQ(Fmain->StringGrid_stations.row_count, 1);

    EXPECT_TRUE(Fmain->open_file(good.path()));
    EXPECT_EQ(Fmain->file_name, good.path());
    EXPECT_TRUE(Fmain->Save1.enabled);
    EXPECT_FALSE(Fmain->modified);
    EXPECT_EQ(Fmain->StringGrid_stations.cell(0, 1), "7");
    EXPECT_EQ(platform.messages.size(), 1u);
}
