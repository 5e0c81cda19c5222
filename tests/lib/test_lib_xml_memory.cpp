// Allocation failures while a setup is opened or saved: this test program replaces the
// global allocation functions so that one chosen allocation fails.
#include "lib/lib_xml.h"

#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

namespace {
// allocations until the one that fails; negative: none fails
long allocations_left = -1;
} // namespace

// The counter is tested before it drops: with 2 left, two calls succeed and the third throws. That
// call leaves the counter at -1, so later allocations, such as those for the error message,
// succeed again.
void* operator new(size_t size) {
    if (allocations_left >= 0 && allocations_left-- == 0) throw std::bad_alloc();
    // malloc may return null for a size of 0, which would be mistaken for exhausted memory.
    void* memory = std::malloc(size ? size : 1);
    if (!memory) throw std::bad_alloc();
    return memory;
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

namespace {

const std::string setup =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<!-- fleet -->\r\n"
    "<SETUP>\r\n  <STATIONS>\r\n    <STATION id=\"1\" description=\"caf&#xE9;\"/>\r\n"
    "    <STATION id=\"2\"><CONFIGURATION><GSM_DURATION value=\"60\"/></CONFIGURATION></STATION>\r\n"
    "  </STATIONS>\r\n</SETUP>\r\n";

} // namespace

TEST(LibXmlMemory, EveryFailedAllocationWhileOpeningIsReported) {
    temp_file file("memory.xml");
    ASSERT_TRUE(write_file(file.path(), setup));
    int failures = 0;
    for (long allowed = 0;; ++allowed) {
        // Built anew each round and before the countdown starts, so that the constructor's own
        // allocations are not counted.
        myXMLdocument document(nullptr);
        allocations_left = allowed;
        TiXmlElement* root = document.load(file.c_str());
        // Switched off before the checks, because their strings and messages allocate too.
        allocations_left = -1;
        if (root) break;
        ++failures;
        ASSERT_EQ(document.error(), "not enough memory to open " + file.path()) << "allocation " << allowed;
        EXPECT_EQ(document.root, nullptr);
        EXPECT_EQ(document.text(), "");
    }
    // Each failing round adds one, so a countdown that never reached the loading code would end
    // the loop at once and be noticed here.
    EXPECT_GT(failures, 10);
}

TEST(LibXmlMemory, EveryFailedAllocationWhileSavingKeepsTheFile) {
    temp_file file("memory-save.xml");
    ASSERT_TRUE(write_file(file.path(), setup));
    myXMLdocument document(nullptr);
    ASSERT_NE(document.load(file.c_str()), nullptr) << document.error();
    // With this change the text to save differs from setup, so a failed save that had touched the
    // file would show in the comparison below.
    xml_set_attr(document.root, "changed", "yes");
    for (long allowed = 0;; ++allowed) {
        allocations_left = allowed;
        bool failed = document.save(file.c_str());
        allocations_left = -1;
        if (!failed) break;
        ASSERT_EQ(read_file(file.path()), setup) << "allocation " << allowed;
        EXPECT_FALSE(document.error().empty());
    }
    EXPECT_EQ(read_file(file.path()), document.text());
}
