// Linked into every sanitized program: the sanitizers ask for these at start.
extern "C" const char* __lsan_default_options() {
    return "suppressions=" MRKODOL_LSAN_SUPPRESSIONS ":print_suppressions=0";
}

extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }
