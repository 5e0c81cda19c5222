#include "qt_test_support.h"

// The build tree's folders are known here only, so that another tree can link the tests'
// own objects unchanged and still write into its own folders.
QString test_output_folder() {
    return QStringLiteral(OSTREL_TEST_OUTPUT_DIR);
}

QString screenshot_folder() {
    return QStringLiteral(OSTREL_SCREENSHOT_DIR);
}
