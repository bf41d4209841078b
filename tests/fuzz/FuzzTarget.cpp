/*
 * Holds the registry of fuzz targets and runs a target with a check for leaked files.
 */
#include "tests/fuzz/FuzzTarget.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace Engine::Fuzz {

// A static inside the function exists as soon as it is first asked for, so registrations in other
// source files can fill it during start-up in whatever order they run.
std::map<std::string, Target, std::less<>>& Targets() {
    static std::map<std::string, Target, std::less<>> targets;
    return targets;
}

std::filesystem::path GameContent() {
    return std::filesystem::path(MIRROWEN_SOURCE) / "content";
}

void Expect(bool condition, std::string_view message) {
    if (condition) return;
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
    std::abort();
}

namespace {

// The descriptor that the listing itself opens is counted both times and cancels out.
std::ptrdiff_t OpenFiles() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
}

}

void Run(Target target, std::string_view input) {
    const std::ptrdiff_t before = OpenFiles();
    target(input);
    Expect(OpenFiles() <= before, "A file was left open.");
}

}
