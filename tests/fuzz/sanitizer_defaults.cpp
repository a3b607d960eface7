// Linked into every fuzz target, so a run in the test command and a plain
// replay of a reproducer report alike: undefined behaviour shows its stack.
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }
