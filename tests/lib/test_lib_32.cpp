#include "lib/lib_32.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

// a browser that records how it was opened and answers from the test
class Lib32 : public ::testing::Test {
protected:
    // The lambda captures the fixture and reads answer at call time, so a test may set or change
    // answer after construction. With no answer it returns false and leaves chosen untouched, as a
    // cancelled dialog would.
    folder_browser browser = [this](const std::string& title, const std::string& start, std::string& chosen) {
        titles.push_back(title);
        starts.push_back(start);
        if (!answer) return false;
        chosen = *answer;
        return true;
    };

    // Unset means the user cancelled. An empty string is a different case: the browser then
    // reports success with an empty path.
    std::optional<std::string> answer;
    std::vector<std::string> titles;
    std::vector<std::string> starts;
};

TEST_F(Lib32, NullStartShowsNothing) {
    answer = "/data";
    char buffer[512] = "kept";
    EXPECT_FALSE(choose_folder(browser, buffer, sizeof buffer, nullptr));
    EXPECT_TRUE(starts.empty());
    EXPECT_STREQ(buffer, "kept");
}

TEST_F(Lib32, ChosenFolderFillsBuffer) {
    answer = "/home/field/data_bin";
    char buffer[512] = "";
    EXPECT_TRUE(choose_folder(browser, buffer, sizeof buffer, "/home/field"));
    EXPECT_STREQ(buffer, "/home/field/data_bin");
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles[0], "Choose a Folder");
    EXPECT_EQ(starts[0], "/home/field");
}

TEST_F(Lib32, CancelLeavesBufferAlone) {
    char buffer[512] = "c:\\before";
    EXPECT_FALSE(choose_folder(browser, buffer, sizeof buffer, "c:\\before"));
    EXPECT_STREQ(buffer, "c:\\before");
}

// answer stays unset, so each call is cancelled and its result is ignored; only the start folder
// handed to the browser counts. A whole run of mixed separators goes, but a lone "/" stays, since
// trimming it would leave no path.
TEST_F(Lib32, StartFolderLosesTrailingSeparators) {
    struct row {
        const char* label;
        const char* stored;
        const char* start;
    } rows[] = {
        {"one backslash", "c:\\quenborne\\data_bin\\", "c:\\quenborne\\data_bin"},
        {"mixed separators", "/srv/data/\\//", "/srv/data"},
        {"drive root", "c:\\", "c:"},
        {"lone separator", "/", "/"},
        {"empty", "", ""},
        {"none to trim", "d:\\xml", "d:\\xml"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.label);
        starts.clear();
        char buffer[512] = "";
        choose_folder(browser, buffer, sizeof buffer, r.stored);
        // Asserted rather than expected, because starts[0] below must not be read from an empty
        // log.
        ASSERT_EQ(starts.size(), 1u);
        EXPECT_EQ(starts[0], r.start);
    }
}

// The terminating zero needs a byte too: 15 characters fill the 16-byte buffer completely, while
// 16 leave no room for it. A path that is too long is refused whole, not cut.
TEST_F(Lib32, PathThatDoesNotFitIsNoChoice) {
    struct row {
        const char* label;
        size_t length;
        bool chosen;
    } rows[] = {
        {"one byte to spare", 15, true},
        {"exactly the size", 16, false},
        {"far too long", 600, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.label);
        answer = std::string(r.length, 'a');
        char buffer[16] = "kept";
        EXPECT_EQ(choose_folder(browser, buffer, sizeof buffer, ""), r.chosen);
        if (r.chosen) {
            EXPECT_EQ(std::strlen(buffer), r.length);
        } else {
            EXPECT_STREQ(buffer, "kept");
        }
    }
}

TEST_F(Lib32, NoBufferOrNoPathIsNoChoice) {
    answer = "/data";
    EXPECT_FALSE(choose_folder(browser, nullptr, 512, ""));
    char buffer[512] = "kept";
    EXPECT_FALSE(choose_folder(browser, buffer, 0, ""));
    EXPECT_STREQ(buffer, "kept");
    // The browser returns true here, so the refusal has to come from choose_folder looking at the
    // empty path.
    answer = "";
    EXPECT_FALSE(choose_folder(browser, buffer, sizeof buffer, ""));
    EXPECT_STREQ(buffer, "kept");
}

TEST_F(Lib32, WithoutBrowserNothingIsChosen) {
    browser = nullptr;
    char buffer[512] = "kept";
    EXPECT_FALSE(choose_folder(browser, buffer, sizeof buffer, "/data"));
    EXPECT_STREQ(buffer, "kept");
}

} // namespace
