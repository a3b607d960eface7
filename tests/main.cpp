// Test entry: death tests re-run the binary, so they are safe with any state.
#include <gtest/gtest.h>

#include "host/FileStream.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    host::SetDataDir(ZENTHAR_DATA_DIR);
    return RUN_ALL_TESTS();
}
