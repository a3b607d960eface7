// The temporary folder of one run of the unit tests or the benchmarks: made
// at the start inside $TMPDIR (or /tmp) and set as TMPDIR, so that all the
// run makes goes there. It goes at the end, and also when the run is killed
// outright (Ctrl+C, a SIGTERM, ctest's timeout): a keeper process waits for
// the run to end, however it ends, and removes it then.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace support {

class RunFolder {
public:
    // Call before any thread starts: the keeper is a fork of the caller. The
    // keeper makes the folder, so no folder ever exists without one.
    explicit RunFolder(const char* prefix) {
        const std::string pattern =
            (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
        // Close-on-exec: a death test's child, which runs the binary again,
        // must not keep the keeper waiting.
        int lifeline[2], told[2];
        if (::pipe2(lifeline, O_CLOEXEC) != 0) return;
        if (::pipe2(told, O_CLOEXEC) != 0) {
            ::close(lifeline[0]);
            ::close(lifeline[1]);
            return;
        }
        const pid_t keeper = ::fork();
        if (keeper == 0) {
            ::close(lifeline[1]);
            ::close(told[0]);
            Keep(pattern, lifeline[0], told[1]);
        }
        ::close(lifeline[0]);
        ::close(told[1]);
        // The folder's name, once the keeper has made it; nothing when it
        // could not.
        std::string path(pattern.size(), '\0');
        size_t got = 0;
        while (keeper > 0 && got < path.size()) {
            const ssize_t n = ::read(told[0], path.data() + got, path.size() - got);
            if (n > 0) {
                got += static_cast<size_t>(n);
            } else if (n == 0 || errno != EINTR) {
                break;
            }
        }
        ::close(told[0]);
        if (got == path.size()) {
            path_ = path;
            ::setenv("TMPDIR", path_.c_str(), 1);
        } else {
            ::close(lifeline[1]);
        }
    }
    ~RunFolder() {
        std::error_code ignored;
        if (Made()) std::filesystem::remove_all(path_, ignored);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    bool Made() const { return !path_.empty(); }

private:
    // The keeper: out of the run's process group and deaf to the signals that
    // end a run, so it outlives it; it holds none of the run's streams, so
    // nobody waits for it. The lifeline's write end closes when the run and
    // everything it forked have ended.
    [[noreturn]] static void Keep(std::string path, int lifeline, int tell) {
        ::setpgid(0, 0);
        for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) std::signal(sig, SIG_IGN);
        const int nowhere = ::open("/dev/null", O_RDWR);
        for (int fd = 0; fd <= 2; ++fd) ::dup2(nowhere, fd);
        if (nowhere > 2) ::close(nowhere);
        if (!::mkdtemp(path.data())) ::_exit(1);
        // Unless the run is gone already, it waits for the run's end.
        const bool told = ::write(tell, path.data(), path.size()) == static_cast<ssize_t>(path.size());
        ::close(tell);
        char byte;
        while (told && ::read(lifeline, &byte, 1) < 0 && errno == EINTR) {
        }
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
        ::_exit(0);
    }

    std::string path_;
};

}  // namespace support
