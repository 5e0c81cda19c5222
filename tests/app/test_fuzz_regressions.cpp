// Every input the fuzz target ever found a fault with stays here: each file of
// tests/data/fuzz-regressions goes through the same open, edit, save and open again, and
// through a save without edit, which changes nothing but what the editor's form requires;
// so do the files the fuzz target starts from.

#include "tests/support/file_form.h"
#include "tests/support/setup_round_trip.h"
#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

TEST(FuzzRegressions, EveryKeptInputComesBackUnchanged) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(data_path("fuzz-regressions")))
        if (entry.is_regular_file()) files.push_back(entry.path().string());
    for (const auto& entry : std::filesystem::directory_iterator(data_path("../../fuzz/corpus")))
        if (entry.is_regular_file()) files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty());
    temp_file work("fuzz-input.xml");
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        std::string bytes = read_file(file);
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(unedited_save_change(bytes.data(), bytes.size()), "");
        EXPECT_EQ(setup_round_trip(bytes.data(), bytes.size(), work.path()), "");
    }
}
