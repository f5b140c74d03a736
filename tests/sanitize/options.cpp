// Linked into every sanitized program: the sanitizers ask for these at start.
extern "C" const char* __lsan_default_options() {
    return "suppressions=" MRKODOL_LSAN_SUPPRESSIONS ":print_suppressions=0";
}

extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }

// LeakSanitizer (GCC 12) can misread a dynamically loaded library's thread-local
// block under glibc 2.36 and crash scanning it on the way out ("Tracer caught
// signal 11"); seen with sixteen players at once and the system's fallback
// fonts. Static TLS is still scanned.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
