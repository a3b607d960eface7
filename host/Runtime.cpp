/*
 * Holds the host's process-wide services in file-scope state: the generator state behind Rnd, an
 * optional fake clock and the fatal and exit hooks. Error hands the message to the fatal hook when
 * one is set. Otherwise it prints the message and a demangled stack listing and calls Exit. Exit
 * runs the exit hook once, flushes both streams and ends with _Exit.
 */
#include "host/Runtime.h"

#include <cxxabi.h>
#include <execinfo.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

uint32_t g_rndState = 1234;
int g_fakeMillisecs = -1;
host::FatalHook g_fatalHook;
std::function<void()> g_exitHook;
// Set during static initialisation, before main runs, so Millisecs counts from then on a monotonic
// clock.
const auto g_start = std::chrono::steady_clock::now();

void WriteAll(int fd, const std::string& text) {
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        // A failed or zero-byte write ends the output; a partial write advances p and the rest is
        // retried.
        if (n <= 0) return;
        p += n;
        left -= static_cast<size_t>(n);
    }
}

// One readable line per frame: the demangled function where the symbol
// table names one, else what the loader knows of the address.
std::vector<std::string> StackFrames(void* const* frames, int count) {
    std::vector<std::string> lines;
    char** symbols = backtrace_symbols(frames, count);
    for (int i = 0; i < count; ++i) {
        std::string line = symbols ? symbols[i] : "?";
        // The symbol text normally looks like binary(name+offset) [address]; when there is no name
        // ('(' directly before '+'), the loader's raw line stays.
        const size_t open = line.find('(');
        const size_t plus = line.find('+', open);
        if (open != std::string::npos && plus != std::string::npos && plus > open + 1) {
            const std::string mangled = line.substr(open + 1, plus - open - 1);
            int status = 0;
            char* name = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
            // Names that are not mangled C++ names, such as main, fail to demangle with a nonzero
            // status, so the text from the symbol line is kept as it is.
            line = status == 0 && name ? name : mangled;
            std::free(name);
        }
        lines.push_back(line);
    }
    // backtrace_symbols returns one malloc'd block holding every string, so a single free releases
    // it.
    std::free(symbols);
    return lines;
}

}  // namespace

void Print(const String& line) {
    std::string text = line.ToUtf8();
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), stdout);
}

void Error(const String& message) {
    if (g_fatalHook) {
        g_fatalHook(message);
        std::abort();  // a hook that returns breaks the contract
    }
    // The fatal hook is checked first, so with a hook set even the quiet empty-message quit goes
    // to the hook.
    if (message.Empty()) host::Exit(0);
    // The console is standard output: the lines printed so far come first.
    std::fflush(stdout);
    std::string text = "Brasco Runtime Error : " + message.ToUtf8() + "\nCall stack:\n";
    void* frames[48];
    // At most 48 frames are captured; deeper stacks list only their innermost 48.
    const int count = backtrace(frames, 48);
    // Skip this function's own frame.
    for (const std::string& frame : StackFrames(frames + 1, count > 1 ? count - 1 : 0)) text += "  " + frame + "\n";
    WriteAll(1, text);
    host::Exit(-1);
}

int Millisecs() {
    if (g_fakeMillisecs >= 0) return g_fakeMillisecs;
    auto elapsed = std::chrono::steady_clock::now() - g_start;
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

float Rnd() {
    g_rndState = g_rndState * 1664525u + 1013904223u;
    // The top 24 bits over 2^24 give a float in [0, 1): 24 bits fit a float's mantissa exactly,
    // and the largest result is (2^24 - 1) / 2^24, below 1.
    return static_cast<float>(g_rndState >> 8) / 16777216.0f;
}

float Rnd(float range) { return Rnd() * range; }

// Rnd(2, 5) is Rnd() * 3 + 2, which lies in [2, 5).
float Rnd(float low, float high) { return Rnd(high - low) + low; }

float Sin(float degrees) { return static_cast<float>(std::sin(static_cast<double>(degrees) * static_cast<double>(D2R))); }

float Cos(float degrees) { return static_cast<float>(std::cos(static_cast<double>(degrees) * static_cast<double>(D2R))); }

float ATan2(float y, float x) {
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)) * static_cast<double>(R2D));
}

int32_t FloatToInt(double value) {
    // The negated test also rejects NaN. The bounds lie one past the 32-bit range, so
    // -2147483648.7 still truncates to INT32_MIN and 2147483647.9 to INT32_MAX.
    if (!(value > -2147483649.0 && value < 2147483648.0)) return INT32_MIN;
    return static_cast<int32_t>(value);
}

namespace host {

void SeedRnd(uint32_t seed) { g_rndState = seed; }
uint32_t RndState() { return g_rndState; }
void SetFakeMillisecs(int ms) { g_fakeMillisecs = ms; }
void SetFatalHook(FatalHook hook) { g_fatalHook = std::move(hook); }

void SetExitHook(std::function<void()> hook) { g_exitHook = std::move(hook); }

void Exit(int status) {
    // Taken out first, so a hook that ends in Exit again does not loop.
    if (auto hook = std::exchange(g_exitHook, nullptr)) hook();
    std::fflush(stdout);
    std::fflush(stderr);
    // _Exit skips atexit handlers and static destructors, which is why both streams are flushed by
    // hand first.
    std::_Exit(status);
}

}  // namespace host
