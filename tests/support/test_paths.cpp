#include "tests/support/test_files.h"

// The build tree's folders and programs are known here only, so that another tree can
// link the tests' own objects unchanged and still use its own.
std::string test_output_dir() {
    return OSTREL_TEST_OUTPUT_DIR;
}

std::string editor_path() {
#ifdef OSTREL_EDITOR
    return OSTREL_EDITOR;
#else
    return "";
#endif
}

bool under_address_sanitizer() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}
