/*
 * Turns a script's text into a list of steps and plays them in order on one Playthrough. Read
 * parses each line through Add, included scripts too, so a misfit word is reported before Run
 * plays the first step. Run adds the place and text of the line to a failure, and treats a kill as
 * a jump to the next restart.
 */
#include "tools/playtest/Script.h"

#include "engine/Core/Storage/Files.h"
#include "engine/Core/Text/Text.h"

#include <algorithm>
#include <iostream>

namespace Playtest {

using namespace Engine;

namespace {

/// Far more than any script needs: only one that includes itself gets here.
constexpr int DeepestInclude = 32;

std::string ReadScriptText(const std::filesystem::path& file) {
    if (file == "-") return {std::istreambuf_iterator<char>(std::cin), {}};
    try {
        if (std::optional<std::string> text = Files::Read(file)) return *text;
    } catch (const FileError& error) {
        throw ScriptError(error.what());
    }
    throw ScriptError(fmt::format("{}: there is no such script", file.string()));
}

const StepWord IncludeWord("include FILE", [](Arguments& arguments) -> Step {
    const Place& here = arguments.GetPlace();
    // Includes are read while parsing, so without this limit a script that includes itself would
    // recurse without end.
    if (here.depth == DeepestInclude) throw DataError("the script includes itself");
    return [script = Script::Read(arguments.ExistingPath(), here.depth + 1)](Playthrough& game) { script.Run(game); };
});

}

Script Script::Read(const std::filesystem::path& file, int depth) {
    Script script;
    Place place{.file = file, .depth = depth};
    for (const std::string& line : Text::Split(ReadScriptText(file), '\n')) {
        // Counted before Add skips blank lines and remarks, so places match the file.
        ++place.line;
        script.Add(Text::Trim(line), place);
    }
    return script;
}

void Script::Run(Playthrough& game) const {
    for (size_t next = 0; next < _lines.size(); ++next) {
        const Line& line = _lines[next];
        try {
            line.step(game);
            game.RequireNoErrors();
            // Catches a kill whose own step returned without stepping a further frame.
            if (game.IsKilled()) throw Killed();
        } catch (const Killed&) {
            // A killed game does nothing more until the next restart, whose quit the kill stands for. Without one, the
            // script that included this one looks for its own.
            const auto restart =
                std::ranges::find(_lines.begin() + std::ptrdiff_t(next) + 1, _lines.end(), "restart", &Line::text);
            if (restart == _lines.end()) throw;
            // One before the restart, since the loop still adds one: for a restart at index 5,
            // next becomes 4 and then 5.
            next = size_t(restart - _lines.begin()) - 1;
        } catch (const ScriptFailure& failure) {
            // Each including script adds its own "from" line below the innermost place.
            throw ScriptFailure(fmt::format("{}\n  from {}: {}", failure.what(), line.place.ToString(), line.text));
        } catch (const std::exception& error) {
            throw ScriptFailure(fmt::format("{}: {}: {}", line.place.ToString(), line.text, error.what()));
        }
    }
}

void Script::Add(std::string_view text, const Place& place) {
    if (text.empty() || text.starts_with('#')) return;
    try {
        Arguments arguments(text, place);
        // The trimmed text is kept because Run finds a restart by comparing the whole line.
        _lines.push_back({place, std::string(text), StepWord::Read(arguments)});
    } catch (const DataError& error) {
        throw ScriptError(fmt::format("{}: {}", place.ToString(), error.what()));
    }
}

}
