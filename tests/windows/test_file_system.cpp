// The save and the file checks on Windows' own file system: names beyond ASCII, paths past 260
// characters, a file another program holds open, a read-only file, what the user set on a file,
// and a save killed midway.
#include "lib/file_replace.h"
#include "lib/file_system.h"
#include "lib/unfinished_save.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <windows.h>

namespace {

// Converts UTF-8 to UTF-16 for direct Windows calls. A UTF-8 text never has fewer bytes than its
// UTF-16 form has units, so text.size() is room enough, and the count returned then trims the
// string: the two bytes of "Ü" become one unit. The prefix lifts the 260-character limit but also
// turns off path normalization, so the path must be absolute and use backslashes.
std::wstring wide(const std::string& text) {
    std::wstring result(text.size(), L'\0');
    result.resize(
        static_cast<size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                                &result[0], static_cast<int>(result.size()))));
    return L"\\\\?\\" + result;
}

// A failed read is reported but does not stop the test, since ASSERT cannot be used in a function
// that returns a value. The limit passed is 1 GiB, far above the texts written here.
std::string read_whole(const std::string& path) {
    std::string bytes, reason;
    EXPECT_EQ(read_regular_file(path, 1u << 30, bytes, &reason), file_read::read) << path << ": " << reason;
    return bytes;
}

// a folder of this test's own under the build tree's output folder, with Windows separators
std::string test_folder(const std::string& name) {
    // Nothing here empties the folder, so files of an earlier run may still be in it and the tests
    // must cope with them. make_private_folders, like replace_file below, returns false on
    // success, hence the EXPECT_FALSE.
    std::string folder = absolute_path(std::string(OSTREL_TEST_OUTPUT_DIR) + "/windows-files/" + name);
    EXPECT_FALSE(make_private_folders(folder)) << folder;
    return folder;
}

// the setup's text in CRLF lines, as the editor writes it
std::string setup_text(const std::string& marker, size_t lines = 3) {
    // The marker and the line count make texts that differ in content and length. With "A" and 3
    // lines it is 9 bytes of opening, three lines of 25 and 10 bytes of closing, 94 in all.
    std::string text = "<SETUP>\r\n";
    for (size_t i = 0; i < lines; ++i)
        text += "    <STATION ID=\"" + marker + std::to_string(i) + "\" />\r\n";
    return text + "</SETUP>\r\n";
}

TEST(WindowsFileSystem, NamesBeyondAsciiAreSavedReadAndListed) {
    const std::string folder = test_folder("Ordner Ü \xCE\xA9");
    const std::string file = folder + "\\Stations \xC3\x9C"
                                      "berlingen \xE2\x80\x93 2026.xml";
    std::string error;
    ASSERT_FALSE(replace_file(file.c_str(), setup_text("A"), &error)) << error;
    // The first save may create the file, but this one has to replace a file that is already
    // there.
    ASSERT_FALSE(replace_file(file.c_str(), setup_text("B"), &error)) << error;
    EXPECT_EQ(read_whole(file), setup_text("B"));
    std::vector<folder_entry> entries;
    ASSERT_TRUE(list_folder(folder, entries));
    bool listed = false;
    for (const folder_entry& entry : entries)
        listed = listed || entry.name == name_of_path(file);
    EXPECT_TRUE(listed) << "the name comes back as it was given";
    EXPECT_TRUE(same_file(file, folder + "/" + name_of_path(file))) << "either separator names the file";
    // The stamp is made from the text just saved. Both calls build equal texts, so pointer and
    // size belong together, and the temporaries live until the call has returned.
    const file_stamp stamp = stamp_of_file(file, setup_text("B").data(), setup_text("B").size());
    EXPECT_EQ(file_changed_since(file, stamp), file_change::file_unchanged);
    // no temporary file of the saves is left beside it
    EXPECT_EQ(entries.size(), 3u) << "\".\", \"..\" and the setup";
}

TEST(WindowsFileSystem, PathsPastTwoHundredSixtyCharactersWork) {
    std::string folder = test_folder("long");
    // Eight nested names of 40 characters, each with its separator, add 8 * 41 = 328 characters to
    // the folder. The path is therefore long enough wherever the build tree lies.
    for (int i = 0; i < 8; ++i)
        folder += "\\" + std::string(40, static_cast<char>('a' + i));
    ASSERT_FALSE(make_private_folders(folder)) << folder;
    const std::string file = folder + "\\setup.xml";
    ASSERT_GT(file.size(), 300u);
    std::string error;
    ASSERT_FALSE(replace_file(file.c_str(), setup_text("A"), &error)) << error;
    ASSERT_FALSE(replace_file(file.c_str(), setup_text("B"), &error)) << error;
    EXPECT_EQ(read_whole(file), setup_text("B"));
    file_status status;
    ASSERT_TRUE(status_of_path(file, &status));
    EXPECT_TRUE(status.regular);
    EXPECT_NE(status.inode, 0u) << "the file index tells the file";
}

TEST(WindowsFileSystem, AFileAnotherProgramHoldsIsNamedAndKeptAndSavedOnRetry) {
    const std::string file = test_folder("held") + "\\setup.xml";
    std::string error;
    ASSERT_FALSE(replace_file(file.c_str(), setup_text("old"), &error)) << error;
    // another program's handle that shares nothing, as an office program's open document
    HANDLE held = CreateFileW(wide(file).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    file_write_outcome outcome;
    // True means the save failed. The error must name the file and the cause, and touched must
    // stay false because the old content was not written to.
    EXPECT_TRUE(replace_file(file.c_str(), setup_text("new"), &error, &outcome));
    EXPECT_NE(error.find(file), std::string::npos) << error;
    EXPECT_NE(error.find("has the file open"), std::string::npos) << error;
    EXPECT_FALSE(outcome.touched);
    // The handle shares nothing, not even reading, so it has to be closed before the content can
    // be checked.
    CloseHandle(held);
    EXPECT_EQ(read_whole(file), setup_text("old"));
    ASSERT_FALSE(replace_file(file.c_str(), setup_text("new"), &error)) << error;
    EXPECT_EQ(read_whole(file), setup_text("new"));
}

TEST(WindowsFileSystem, AReadOnlyFileStaysAsItWas) {
    const std::string file = test_folder("read-only") + "\\setup.xml";
    std::string error;
    // A run that stopped early may have left the file read-only, which would make the first save
    // fail. On a first run there is no file and this call fails, so its result is not checked.
    SetFileAttributesW(wide(file).c_str(), FILE_ATTRIBUTE_NORMAL);
    ASSERT_FALSE(replace_file(file.c_str(), setup_text("old"), &error)) << error;
    ASSERT_TRUE(SetFileAttributesW(wide(file).c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_TRUE(replace_file(file.c_str(), setup_text("new"), &error));
    EXPECT_NE(error.find(file), std::string::npos) << error;
    EXPECT_EQ(read_whole(file), setup_text("old"));
    // Octal 0400 is read permission for the owner and nothing else, which is how the read-only
    // attribute is expressed here.
    EXPECT_EQ(file_permissions(file), 0400u);
    // Makes the file writable again, so that a later run or a cleanup of the build tree can
    // replace or delete it.
    SetFileAttributesW(wide(file).c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(WindowsFileSystem, ASaveKeepsWhatTheUserSetOnTheFile) {
    const std::string file = test_folder("attributes") + "\\setup.xml";
    std::string error;
    SetFileAttributesW(wide(file).c_str(), FILE_ATTRIBUTE_NORMAL);
    ASSERT_FALSE(replace_file(file.c_str(), setup_text("old"), &error)) << error;
    // HIDDEN is the one checked after the save, since Windows sets ARCHIVE by itself on a file
    // that is written.
    ASSERT_TRUE(SetFileAttributesW(wide(file).c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
    file_write_outcome outcome;
    ASSERT_FALSE(replace_file(file.c_str(), setup_text("new"), &error, &outcome)) << error;
    EXPECT_FALSE(outcome.in_place) << "a file of one name is replaced, not written over";
    EXPECT_EQ(read_whole(file), setup_text("new"));
    DWORD attributes = GetFileAttributesW(wide(file).c_str());
    EXPECT_TRUE(attributes & FILE_ATTRIBUTE_HIDDEN) << std::hex << attributes;
    SetFileAttributesW(wide(file).c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(WindowsFileSystem, AFileWithTwoNamesIsWrittenInPlaceAndKeepsThem) {
    const std::string folder = test_folder("links");
    const std::string file = folder + "\\setup.xml", other = folder + "\\other name.xml";
    std::string error;
    // The second name of an earlier run has to go first: with it the initial save would already
    // meet a file of two names, and link_file would find its target taken.
    remove_file(other);
    ASSERT_FALSE(replace_file(file.c_str(), setup_text("old"), &error)) << error;
    ASSERT_TRUE(link_file(file, other));
    file_write_outcome outcome;
    // 40 lines instead of 3, so the write in place also has to make the file longer.
    ASSERT_FALSE(replace_file(file.c_str(), setup_text("new", 40), &error, &outcome)) << error;
    EXPECT_TRUE(outcome.in_place);
    // Reading through the other name shows that the shared content was written. A replacement
    // would have left the old text under this name.
    EXPECT_EQ(read_whole(other), setup_text("new", 40));
    EXPECT_TRUE(same_file(file, other));
    EXPECT_TRUE(unfinished_saves(file).empty()) << "the content set aside goes once the file is whole";
}

// the child's part of the test below: saves the file over and over, two texts in turn, until
// it is killed
TEST(WindowsFileSystem, SaveLoop) {
    // The variable is set only for the child process, so an ordinary run of all tests skips this
    // endless loop.
    const char* file = std::getenv("OSTREL_SAVE_LOOP_FILE");
    if (!file) GTEST_SKIP() << "run by AKillDuringASaveLeavesTheOldOrTheNewFileWhole";
    const std::string texts[2] = {setup_text("first", 60000), setup_text("second", 50000)};
    std::string error;
    // A failed save aborts the child. The parent then notices, because TerminateProcess fails on a
    // process that has already ended.
    for (unsigned i = 0;; ++i)
        if (replace_file(file, texts[i % 2], &error)) std::abort();
}

TEST(WindowsFileSystem, AKillDuringASaveLeavesTheOldOrTheNewFileWhole) {
    const std::string folder = test_folder("killed");
    // The same two texts as the child's, about 1.97 and 1.69 million bytes. They are large so that
    // much of the loop is spent writing, and of different lengths so that the size in a failure
    // message is telling.
    const std::string first = setup_text("first", 60000), second = setup_text("second", 50000);
    for (bool linked : {false, true}) {
        const std::string file = folder + (linked ? "\\linked.xml" : "\\setup.xml");
        const std::string other = folder + "\\linked other.xml";
        std::string error;
        remove_file(other);
        ASSERT_FALSE(replace_file(file.c_str(), first, &error)) << error;
        // a second name makes every save a write in place
        if (linked) ASSERT_TRUE(link_file(file, other));
        wchar_t self[MAX_PATH];
        GetModuleFileNameW(nullptr, self, MAX_PATH);
        std::wstring command = L"\"" + std::wstring(self) + L"\" --gtest_filter=WindowsFileSystem.SaveLoop";
        // The child inherits the environment as it is at its start, so the variable is set before
        // CreateProcessW and can be cleared right after it. substr(4) drops the four-character
        // prefix that wide() adds, leaving the plain path.
        SetEnvironmentVariableW(L"OSTREL_SAVE_LOOP_FILE", wide(file).substr(4).c_str());
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION child{};
        ASSERT_TRUE(CreateProcessW(nullptr, &command[0], nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                                   nullptr, &startup, &child));
        SetEnvironmentVariableW(L"OSTREL_SAVE_LOOP_FILE", nullptr);
        // Gives the child time to start and save repeatedly. Where in a save the kill falls is
        // left to chance, so the checks below accept either text, but nothing between.
        Sleep(linked ? 2500 : 1500);
        ASSERT_TRUE(TerminateProcess(child.hProcess, 9));
        // TerminateProcess only requests the end. Until the wait returns, the child may still hold
        // the file or its temporary file open.
        WaitForSingleObject(child.hProcess, INFINITE);
        CloseHandle(child.hProcess);
        CloseHandle(child.hThread);
        // a cut-off write in place is completed from the content set aside
        for (const unfinished_save& save : unfinished_saves(file)) {
            // Whatever the moment of the kill, the content set aside must be usable, otherwise a
            // half-written file could not be completed.
            EXPECT_NE(state_of(save), unfinished_state::broken);
            EXPECT_FALSE(restore_unfinished_save(save, &error)) << error;
        }
        const std::string bytes = read_whole(file);
        EXPECT_TRUE(bytes == first || bytes == second)
            << (linked ? "in place" : "replaced") << ": " << bytes.size() << " bytes";
        // the killed process's temporary file goes with the next save
        ASSERT_FALSE(replace_file(file.c_str(), first, &error)) << error;
        std::vector<folder_entry> entries;
        ASSERT_TRUE(list_folder(folder, entries));
        for (const folder_entry& entry : entries)
            EXPECT_EQ(entry.name.find(file_temporary_mark), std::string::npos) << entry.name;
    }
}

} // namespace
