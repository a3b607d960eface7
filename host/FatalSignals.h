// The game's last word on a fatal signal.
#pragma once

namespace host {

// Whether this build runs under AddressSanitizer, whose report and stack of a
// fatal signal are worth more than the game's own line.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitizerBuild = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kSanitizerBuild = true;
#else
inline constexpr bool kSanitizerBuild = false;
#endif
#else
inline constexpr bool kSanitizerBuild = false;
#endif

// On SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT prints
// "Brasco Runtime Error : Fatal signal " and the signal's name on standard
// output, then ends the program with status 255. The calling thread gets an
// alternate signal stack where it has none, so a stack overflow ends the
// same way. In a sanitizer build a signal that had a handler before (the
// sanitizer's) goes on to it after the line, so its report follows.
void InstallFatalSignalHandlers();

// A write past the file-size limit (ulimit -f) fails with EFBIG, reported
// like a full disk, instead of ending the game with SIGXFSZ.
void IgnoreFileSizeLimitSignal();

}  // namespace host
