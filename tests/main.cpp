// Test entry: death tests re-run the binary, so they are safe with any state.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>

#include "host/FileStream.h"

int main(int argc, char** argv) {
    // A death test's child: the game's console is standard output, but the
    // death test reads standard error, so the child sends both to one place.
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--gtest_internal_run_death_test", 31) == 0) dup2(STDERR_FILENO, STDOUT_FILENO);
    testing::InitGoogleTest(&argc, argv);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    host::SetDataDir(ZENTHAR_DATA_DIR);
    return RUN_ALL_TESTS();
}
