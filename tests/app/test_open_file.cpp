// Opening a named file without the Open dialog, as the command line does at start.

#include "app/application.h"
#include "app/wmain.h"
#include "tests/support/test_files.h"
#include "ui/scripted_platform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

namespace {

// the address space the process uses now, in bytes
rlim_t address_space_in_use() {
    std::string status = read_file("/proc/self/statm");
    return static_cast<rlim_t>(std::strtoull(status.c_str(), nullptr, 10)) *
           static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
}

} // namespace

TEST(MainWindowMemory, RunningOutOfMemorySaysSoAndKeepsTheSetup) {
    // the address sanitizer's allocator ends the process when memory runs out
    if (under_address_sanitizer())
        GTEST_SKIP() << "an address-space limit cannot be tested under the address sanitizer";
    temp_file setup("memory-setup.xml"), big_setup("memory-big.xml"), csv("memory.csv");
    ASSERT_TRUE(write_file(setup.path(), "<SETUP><STATIONS><STATION id=\"7\" /></STATIONS></SETUP>"));
    std::string stations = "<SETUP><STATIONS>\n", rows = "ID\n";
    for (int i = 0; i < 400000; ++i)
        stations +=
            "<STATION id=\"" + std::to_string(i) + "\" description=\"d\"><CONFIGURATION/></STATION>\n";
    for (int i = 0; i < 1500000; ++i)
        rows += std::to_string(100000 + i) + "\n";
    ASSERT_TRUE(write_file(big_setup.path(), stations + "</STATIONS></SETUP>\n"));
    ASSERT_TRUE(write_file(csv.path(), rows));
    stations.clear();
    stations.shrink_to_fit();
    rows.clear();
    rows.shrink_to_fit();

    // in a child whose address space is held to a little more than it uses
    pid_t child = ::fork();
    if (child == 0) {
        ScriptedPlatform platform;
        Application application(platform);
        if (!Fmain->open_file(setup.path())) ::_exit(10);
        const std::string before = Fmain->document->text();
        rlimit limit = {address_space_in_use() + (48u << 20), RLIM_INFINITY};
        if (::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(11);
        int step = 20;
        auto said = [&](const std::string& words) {
            return !platform.messages.empty() && platform.messages.back().find(words) != std::string::npos;
        };
        // open, import and compare each run out of memory, say so and leave the setup as it was
        platform.answer_open(big_setup.path());
        Fmain->Open1Click();
        if (!said("not enough memory to open")) ::_exit(step);
        ++step;
        platform.answer_open(csv.path());
        Fmain->ImportStations1Click();
        if (!said("not enough memory to import")) ::_exit(step);
        ++step;
        platform.answer_open(big_setup.path());
        Fmain->CompareWithFile1Click();
        if (!said("not enough memory")) ::_exit(step);
        ++step;
        if (Fmain->document->text() != before || Fmain->file_name != setup.path() || Fmain->modified)
            ::_exit(step);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(MainWindowMemory, WholeSetupCommandsOutOfMemorySaySoAndKeepTheSetup) {
    if (under_address_sanitizer())
        GTEST_SKIP() << "an address-space limit cannot be tested under the address sanitizer";
    temp_file big_setup("memory-commands.xml"), report("memory-report.html"), list("memory-list.csv");
    // long descriptions make the report and the list large; values no station may hold give
    // every station findings
    const std::string description(1000, 'd');
    std::string stations = "<SETUP><STATIONS>\n";
    for (int i = 0; i < 20000; ++i)
        stations += "<STATION id=\"x" + std::to_string(i) +
                    "\" phone_nbr=\"phone\" pin=\"pin\" description=\"" + description +
                    "\"><CONFIGURATION/></STATION>\n";
    ASSERT_TRUE(write_file(big_setup.path(), stations + "</STATIONS></SETUP>\n"));
    stations.clear();
    stations.shrink_to_fit();

    pid_t child = ::fork();
    if (child == 0) {
        ScriptedPlatform platform;
        Application application(platform);
        if (!Fmain->open_file(big_setup.path())) ::_exit(10);
        const std::string before = Fmain->document->text();
        rlimit limit = {address_space_in_use() + (16u << 20), RLIM_INFINITY};
        if (::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(11);
        int step = 20;
        // no allocation of its own: what memory is left after a command may not hold one
        auto said = [&](const char* words) {
            return !platform.messages.empty() && std::strstr(platform.messages.back().c_str(), words);
        };
        // each command runs out of memory, says so and leaves the setup as it was
        Fmain->CheckSetup1Click();
        if (!said("not enough memory")) ::_exit(step);
        ++step;
        platform.answer_save(report.path());
        Fmain->ExportReport1Click();
        if (!said("not enough memory")) ::_exit(step);
        ++step;
        platform.answer_print(true);
        Fmain->Print1Click();
        if (!said("not enough memory")) ::_exit(step);
        ++step;
        platform.answer_save(list.path());
        Fmain->ExportStationList1Click();
        if (!said("not enough memory")) ::_exit(step);
        ++step;
        // the setup's text alone is larger than the limit
        limit.rlim_cur = RLIM_INFINITY;
        if (::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(12);
        if (Fmain->document->text() != before || Fmain->modified) ::_exit(step);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(MainWindowImport, APipeOrAFolderGivenAsTheListIsRefusedAtOnce) {
    ScriptedPlatform platform;
    Application application(platform);
    temp_file pipe("import-pipe.csv"), folder("import-folder.csv");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0); // nobody writes: reading it would wait for ever
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    for (const std::string& path : {pipe.path(), folder.path()}) {
        SCOPED_TRACE(path);
        platform.messages.clear();
        platform.answer_open(path);
        Fmain->ImportStations1Click();
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_NE(platform.messages[0].find("cannot be imported"), std::string::npos) << platform.messages[0];
        EXPECT_FALSE(Fmain->modified);
    }
    ::rmdir(folder.c_str());
}
