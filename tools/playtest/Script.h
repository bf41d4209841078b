#pragma once

#include "tools/playtest/Vocabulary.h"

namespace Playtest {

/// A script that cannot be read. The message starts with its file, and line if it has one.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A step failed. The message starts with its file and line.
struct ScriptFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A list of steps, all read before the first of them runs.
class Script {
public:
    /// "-" is the standard input. Throws `ScriptError`.
    static Script Read(const std::filesystem::path& file, int depth = 0);

    /// Throws `ScriptFailure`.
    void Run(Playthrough& game) const;

private:
    struct Line {
        Place place;
        std::string text;
        Step step;
    };

    void Add(std::string_view text, const Place& place);

    std::vector<Line> _lines;
};

}
