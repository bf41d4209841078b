// Linked into every program of a checked build, so that it behaves the same however it is started.

extern "C" {

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// Drivers that never give back what they allocate as they start.
const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:_dri.so\nleak:libEGL_mesa.so\nleak:libGLX_mesa.so\n";
}

/// Keeps libraries loaded: the leaks of one that is gone could not be told from our own.
int dlclose(void*) {
    return 0;
}
}
