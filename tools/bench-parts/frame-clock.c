// Loaded ahead of the game by tools/bench: after each frame that the window presents, appends the monotonic and the
// process's processor time, in seconds, as a line "wall cpu" to the file that $MIRROWEN_FRAME_CLOCK names.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static double ReadClock(clockid_t clock) {
    struct timespec now;
    clock_gettime(clock, &now);
    return (double)now.tv_sec + (double)now.tv_nsec / 1e9;
}

void SDL_GL_SwapWindow(void* window) {
    static void (*present)(void*);
    static FILE* out;
    if (!present) {
        present = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
        out = fopen(getenv("MIRROWEN_FRAME_CLOCK"), "w");
    }
    present(window);
    if (!out) return;
    fprintf(out, "%.6f %.6f\n", ReadClock(CLOCK_MONOTONIC), ReadClock(CLOCK_PROCESS_CPUTIME_ID));
    fflush(out);
}
