// What a run of the tests leaves: nothing in /tmp, and nothing in TMPDIR
// however the run is stopped.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The memfds this process holds.
int MemoryFiles() {
    int count = 0;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        if (fs::read_symlink(entry.path(), error).string().rfind("/memfd:", 0) == 0) ++count;
    }
    return count;
}

TEST(TestRun, CapturedOutputIsKeptInMemoryNotInTmp) {
    const int before = MemoryFiles();
    testing::internal::CaptureStdout();
    char target[256] = {};
    const ssize_t n = readlink("/proc/self/fd/1", target, sizeof target - 1);
    std::printf("captured\n");
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(std::string(target, n > 0 ? static_cast<size_t>(n) : 0).rfind("/memfd:gtest_captured_stream", 0), 0u)
        << target;
    EXPECT_EQ(out, "captured\n");
    EXPECT_EQ(MemoryFiles(), before);
}

bool Empty(const fs::path& folder) { return fs::is_empty(folder); }

// Polls every 20 ms for up to `seconds`.
template <typename F>
bool Within(double seconds, F&& holds) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!holds()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// A copy of this binary repeating a test for ever, in a TMPDIR of its own,
// stopped as a user or ctest stops a run: its folder there goes too.
TEST(TestRun, AStoppedRunLeavesNothingInItsTemporaryFolder) {
    for (const int sig : {SIGINT, SIGTERM, SIGKILL}) {
        std::string tmp = (fs::temp_directory_path() / "stopped-run-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(tmp.data()));
        const pid_t run = fork();
        if (run == 0) {
            const int nowhere = open("/dev/null", O_RDWR);
            dup2(nowhere, STDOUT_FILENO);
            dup2(nowhere, STDERR_FILENO);
            setenv("TMPDIR", tmp.c_str(), 1);
            execl("/proc/self/exe", "zenthar_tests", "--gtest_filter=TestRun.CapturedOutputIsKeptInMemoryNotInTmp",
                  "--gtest_repeat=-1", static_cast<char*>(nullptr));
            _exit(127);
        }
        ASSERT_GT(run, 0);
        const bool started = Within(30, [&] { return !Empty(tmp); });
        kill(run, sig);
        int status = 0;
        waitpid(run, &status, 0);
        ASSERT_TRUE(started) << "the run made no folder";
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << status;
        EXPECT_TRUE(Within(10, [&] { return Empty(tmp); })) << "left after signal " << sig;
        fs::remove_all(tmp);
    }
}

}  // namespace
