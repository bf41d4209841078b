#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace Engine::Fuzz {

/// Takes any bytes whatever. Whatever it does wrong, a sanitizer or a failed `Expect` reports.
using Target = void (*)(std::string_view input);

/// Every target of the program by name, the name of its source file and of its folder of kept inputs.
std::map<std::string, Target, std::less<>>& Targets();

struct Registration {
    Registration(const char* name, Target target) { Targets().emplace(name, target); }
};

/// The game's own content folder, which several targets mount.
std::filesystem::path GameContent();

/// Ends the program with the message when the condition is false, so that the fuzzer keeps the input.
void Expect(bool condition, std::string_view message);

/// Runs the target on the input, and then checks that it left no more files open than it found.
void Run(Target target, std::string_view input);

}

// In a fuzzer the target is its entry point; elsewhere it only registers itself, for tests/fuzz/ReplayTest.cpp.
#ifdef MIRROWEN_FUZZER
#define FUZZ_TARGET(name)                                                                                              \
    static void Fuzz##name(std::string_view input);                                                                    \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {                                \
        Engine::Fuzz::Run(Fuzz##name, std::string_view(reinterpret_cast<const char*>(data), size));                    \
        return 0;                                                                                                      \
    }                                                                                                                  \
    static void Fuzz##name(std::string_view input)
#else
#define FUZZ_TARGET(name)                                                                                              \
    static void Fuzz##name(std::string_view input);                                                                    \
    static const Engine::Fuzz::Registration name##Registration(#name, Fuzz##name);                                     \
    static void Fuzz##name(std::string_view input)
#endif
