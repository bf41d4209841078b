if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Mirrowen needs clang 19 or later (g++ 12 destroys the temporaries of a co_await twice). "
                        "Run ./play, or configure with `cmake --preset release`.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
# The game's own code is a small share of a frame beside the driver's, so the release is built for the smallest code:
# its code is resident memory, and -Oz makes a fifth less of it than -Os. The engine's layer is the exception (see
# CMakeLists.txt). Code that nothing calls is left out, and identical functions are kept once.
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -DNDEBUG -ffunction-sections -fdata-sections")

# No fused multiply-add: the same seed and touches give the same game on every processor.
add_compile_options(-Wall -Wextra -Wshadow -Wno-missing-field-initializers -ffp-contract=off -fcolor-diagnostics
                    -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)

# A fuzzing build compiles as a checked one, so that the two share what ccache holds; CMakeLists.txt adds coverage for
# the fuzzers to the code that reads outside input. Both are optimised a little, as the sanitizers are meant to run:
# unoptimised, each of a vector's operators and a string's accessors stayed a call of its own, with a checked frame, and
# a run of the game took four to six times the processor time.
if(CMAKE_BUILD_TYPE MATCHES "^(Checked|Fuzz)$")
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -O1 -Werror -gline-tables-only -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # With these, and the note beside each precompiled header, all checkouts on a machine share what they compile.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
    set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
endif()

# The release packs its relative relocations, which the loader reads whole at start: 0.8 MiB as a table of addends,
# 5 KiB as bitmaps.
find_program(LLD NAMES ld.lld-19 REQUIRED)
add_link_options(--ld-path=${LLD} $<$<CONFIG:Release>:-Wl,--icf=safe,-z,pack-relative-relocs>)
add_link_options(-Wl,--as-needed $<$<CONFIG:Release>:-Wl,--gc-sections>)
