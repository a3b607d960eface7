// Test entry: death tests re-run the binary, so they are safe with any state.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <memory>

#include "host/FileStream.h"
#include "run_folder.h"

int main(int argc, char** argv) {
    bool deathTestChild = false;
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--gtest_internal_run_death_test", 31) == 0) deathTestChild = true;
    // A death test's child: the game's console is standard output, but the
    // death test reads standard error, so the child sends both to one place.
    if (deathTestChild) dup2(STDERR_FILENO, STDOUT_FILENO);
    // The run's temporary folders all go into one of its own. A death test's
    // child, which dies before its tests clean up, gets it through TMPDIR and
    // puts its folders there too.
    std::unique_ptr<support::RunFolder> folder;
    if (!deathTestChild) {
        folder = std::make_unique<support::RunFolder>("zenthar-tests");
        if (!folder->Made()) return 1;
    }
    testing::InitGoogleTest(&argc, argv);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    host::SetDataDir(ZENTHAR_DATA_DIR);
    return RUN_ALL_TESTS();
}
