#include "host/FatalSignals.h"

#include <unistd.h>

#include <csignal>
#include <cstring>

namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// What each signal did before ours, indexed by signal number.
struct sigaction g_before[NSIG];

const char* SignalName(int sig) {
    switch (sig) {
        case SIGSEGV: return "SIGSEGV (memory access violation)";
        case SIGBUS: return "SIGBUS (bus error)";
        case SIGFPE: return "SIGFPE (arithmetic error)";
        case SIGILL: return "SIGILL (illegal instruction)";
        case SIGABRT: return "SIGABRT (abort)";
        default: return "unknown signal";
    }
}

// Straight to the console's descriptor: stdout is line-buffered, so nothing
// printed before is left waiting in its buffer.
void WriteConsole(const char* text) {
    size_t left = std::strlen(text);
    while (left > 0) {
        ssize_t n = ::write(1, text, left);
        if (n <= 0) return;
        text += n;
        left -= static_cast<size_t>(n);
    }
}

// Puts back the handler the signal had before ours, if it had one, and sees
// that it runs once ours returns: a fault happens again at the same
// instruction, a signal that was sent is sent again.
bool HandOn(int sig, const siginfo_t* info) {
    const struct sigaction& before = g_before[sig];
    const bool handled = (before.sa_flags & SA_SIGINFO) || (before.sa_handler != SIG_DFL && before.sa_handler != SIG_IGN);
    if (!handled) return false;
    sigaction(sig, &before, nullptr);
    if (info->si_code <= 0) raise(sig);
    return true;
}

// Only async-signal-safe calls here: the process may be in any state.
void OnFatalSignal(int sig, siginfo_t* info, void*) {
    WriteConsole("Brasco Runtime Error : Fatal signal ");
    WriteConsole(SignalName(sig));
    WriteConsole("\n");
    if (host::kSanitizerBuild && HandOn(sig, info)) return;
    _exit(255);
}

// A stack for the handler of its own, for when the fault is the stack running
// out: the handler could not run on the stack that overflowed.
void EnsureAlternateStack() {
    stack_t current {};
    if (sigaltstack(nullptr, &current) != 0 || !(current.ss_flags & SS_DISABLE)) return;
    static char stack[64 * 1024];
    stack_t ours {};
    ours.ss_sp = stack;
    ours.ss_size = sizeof stack;
    sigaltstack(&ours, nullptr);
}

}  // namespace

void host::InstallFatalSignalHandlers() {
    // A sanitizer sets up its own and keeps it.
    EnsureAlternateStack();
    struct sigaction action {};
    action.sa_sigaction = OnFatalSignal;
    sigemptyset(&action.sa_mask);
    // On the alternate stack, so that a stack overflow still gets here.
    action.sa_flags = SA_SIGINFO | SA_RESETHAND | SA_ONSTACK;
    for (int sig : kFatalSignals) {
        struct sigaction before {};
        sigaction(sig, &action, &before);
        // Installed twice, ours must not become the one handed on to.
        if (!((before.sa_flags & SA_SIGINFO) && before.sa_sigaction == OnFatalSignal)) g_before[sig] = before;
    }
}

void host::IgnoreFileSizeLimitSignal() { std::signal(SIGXFSZ, SIG_IGN); }
