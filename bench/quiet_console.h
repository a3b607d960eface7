// Benchmarks time the work, not the console: the game prints a lot while it
// loads.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

// Sends the console lines to /dev/null while it lives.
class QuietConsole {
public:
    QuietConsole() {
        std::fflush(stdout);
        saved_ = ::dup(1);
        int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::close(null);
    }
    ~QuietConsole() {
        std::fflush(stdout);
        ::dup2(saved_, 1);
        ::close(saved_);
    }

private:
    int saved_;
};
