// GoogleTest keeps what it captures of a stream (CaptureStdout, and the
// standard error of every death test) in a file it makes in /tmp, whatever
// TMPDIR says, and leaves it there when the run is interrupted. This binary
// gives it a file in memory instead: mkstemp, for GoogleTest's name alone,
// makes a memfd and names it by its /proc/self/fd path, which GoogleTest
// then opens to read it back; the remove that ends the capture closes it.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>

namespace {

constexpr char kCaptureTemplate[] = "/tmp/gtest_captured_stream.XXXXXX";
constexpr char kFdFolder[] = "/proc/self/fd/";

std::mutex g_lock;
std::set<int>& KeptFds() {
    static std::set<int> fds;
    return fds;
}

// The memfd a capture path names, or -1.
int KeptFd(const char* path) {
    if (std::strncmp(path, kFdFolder, sizeof kFdFolder - 1) != 0) return -1;
    char* end = nullptr;
    const long fd = std::strtol(path + sizeof kFdFolder - 1, &end, 10);
    std::lock_guard<std::mutex> hold(g_lock);
    return *end == '\0' && KeptFds().count(static_cast<int>(fd)) ? static_cast<int>(fd) : -1;
}

}  // namespace

extern "C" int mkstemp(char* name) {
    if (std::strcmp(name, kCaptureTemplate) != 0) return ::mkostemp(name, 0);
    const int kept = ::memfd_create("gtest_captured_stream", MFD_CLOEXEC);
    if (kept < 0) return -1;
    char path[sizeof kCaptureTemplate];
    if (std::snprintf(path, sizeof path, "%s%d", kFdFolder, kept) >= static_cast<int>(sizeof path)) {
        ::close(kept);
        errno = EMFILE;
        return -1;
    }
    const int given = ::dup(kept);
    if (given < 0) {
        ::close(kept);
        return -1;
    }
    {
        std::lock_guard<std::mutex> hold(g_lock);
        KeptFds().insert(kept);
    }
    // The same length: the bytes after the path are zeros.
    std::memset(name, 0, sizeof kCaptureTemplate - 1);
    std::memcpy(name, path, std::strlen(path));
    return given;
}

extern "C" int remove(const char* path) {
    if (const int kept = KeptFd(path); kept >= 0) {
        {
            std::lock_guard<std::mutex> hold(g_lock);
            KeptFds().erase(kept);
        }
        return ::close(kept);
    }
    using Remove = int (*)(const char*);
    static const auto next = reinterpret_cast<Remove>(::dlsym(RTLD_NEXT, "remove"));
    if (!next) {
        errno = ENOSYS;
        return -1;
    }
    return next(path);
}
