#pragma once

#include "engine/Core/Math/Math.h"
#include "engine/Core/Text/Json.h"

#include <filesystem>

namespace Playtest {

/// Where a step was written.
struct Place {
    std::filesystem::path file;
    int line = 0;
    int depth = 0; ///< How many includes lead to the file.

    std::string ToString() const;
};

/// What is left of a script's line. Each call takes from its front, and throws `Engine::DataError` for a misfit.
class Arguments {
public:
    Arguments(std::string_view text, Place place);

    const Place& GetPlace() const { return _place; }
    bool IsEmpty() const { return _rest.empty(); }
    /// Whether the next `count` words are numbers, and not in quotes.
    bool HasNumbers(int count = 1) const;

    /// A word, or a text in quotes, in which `\"` is a quote and `\\` a backslash.
    std::string Word();
    float Number();
    /// A number that is not negative.
    float Seconds();
    Engine::Vec2 Pair();
    /// Two fractions of the window, from its top left.
    Engine::Vec2 ScreenPoint();
    /// An integer, a float, or else a text.
    Engine::Json Scalar();
    /// The whole rest, as JSON; a single word may go without its quotes.
    Engine::Json Value();
    /// A file or folder that exists, beside the script or else from the working folder.
    std::filesystem::path ExistingPath();

    void RequireEnd() const;

private:
    std::string TakeQuoted();

    std::string_view _rest;
    Place _place;
};

}
