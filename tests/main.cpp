// Test entry: death tests re-run the binary, so they are safe with any state.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "host/FileStream.h"

int main(int argc, char** argv) {
    bool deathTestChild = false;
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--gtest_internal_run_death_test", 31) == 0) deathTestChild = true;
    // A death test's child: the game's console is standard output, but the
    // death test reads standard error, so the child sends both to one place.
    if (deathTestChild) dup2(STDERR_FILENO, STDOUT_FILENO);
    // The run's temporary folders all go into one of its own, removed at the
    // end. A death test's child, which dies before its tests clean up, gets
    // it through TMPDIR and puts its folders there too.
    std::string root;
    if (!deathTestChild) {
        root = (std::filesystem::temp_directory_path() / "zenthar-tests-XXXXXX").string();
        if (!::mkdtemp(root.data()) || ::setenv("TMPDIR", root.c_str(), 1) != 0) return 1;
        // Open to pass through, as the temporary folder itself is: the tests
        // that drop to an unprivileged account work in folders inside it.
        ::chmod(root.c_str(), 0755);
    }
    testing::InitGoogleTest(&argc, argv);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    host::SetDataDir(ZENTHAR_DATA_DIR);
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    if (!root.empty()) std::filesystem::remove_all(root, ignored);
    return result;
}
