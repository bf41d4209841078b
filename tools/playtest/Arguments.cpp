/*
 * Reads the arguments of one script line from left to right, each call taking its part off the
 * front of the remaining text. Surrounding blanks are trimmed after each part, so an empty rest
 * means the end of the line. Input that does not fit throws a DataError with a message for the
 * script's writer.
 */
#include "tools/playtest/Arguments.h"

#include "engine/Core/Storage/Files.h"
#include "engine/Core/Text/Text.h"

namespace Playtest {

using namespace Engine;

namespace {

constexpr std::string_view Blanks = " \t";

// Infinities and NaN count as no number, so they cannot reach a step as a time or a position.
std::optional<float> ParseFinite(std::string_view word) {
    const std::optional<float> number = Text::ParseFloat(word);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

}

std::string Place::ToString() const {
    return fmt::format("{}:{}", file.string(), line);
}

Arguments::Arguments(std::string_view text, Place place) : _rest(Text::Trim(text)), _place(std::move(place)) {}

bool Arguments::HasNumbers(int count) const {
    // Looks ahead on a copy, so this line's own position stays put. A quoted number counts as text
    // and gives false.
    Arguments ahead = *this;
    for (; count > 0; --count)
        if (ahead.IsEmpty() || ahead._rest.starts_with('"') || !ParseFinite(ahead.Word())) return false;
    return true;
}

std::string Arguments::Word() {
    if (IsEmpty()) throw DataError("the line ends too early");
    if (_rest.starts_with('"')) return TakeQuoted();

    const std::string_view word = _rest.substr(0, _rest.find_first_of(Blanks));
    _rest = Text::Trim(_rest.substr(word.size()));
    return std::string(word);
}

float Arguments::Number() {
    const std::string word = Word();
    const std::optional<float> number = ParseFinite(word);
    if (!number) throw DataError(fmt::format("\"{}\" is not a number", word));
    return *number;
}

float Arguments::Seconds() {
    const float seconds = Number();
    if (seconds < 0) throw DataError("seconds cannot be negative");
    return seconds;
}

Vec2 Arguments::Pair() {
    const float first = Number();
    return {first, Number()};
}

Vec2 Arguments::ScreenPoint() {
    const Vec2 point = Pair();
    // Clamping changes a point that lies outside the screen: 270 480 becomes 1 1, differs, and is
    // refused.
    if (glm::clamp(point, 0.0f, 1.0f) != point) throw DataError("a point of the screen is two fractions from 0 to 1");
    return point;
}

// Gives 3 as an integer, 2.5 as a float and a quoted "3" as text.
Json Arguments::Scalar() {
    if (!HasNumbers()) return Word();
    const std::string word = Word();
    const std::optional<int64_t> integer = Text::ParseInt64(word);
    return integer ? Json(*integer) : Json(*ParseFinite(word));
}

Json Arguments::Value() {
    if (IsEmpty()) throw DataError("the line ends too early");
    const bool isPlainWord = _rest.find_first_of(" \t\"[{") == _rest.npos;
    const std::string_view text = std::exchange(_rest, {});
    // A single bare word that is not JSON is taken as text, so no quotes are needed. With a blank,
    // quote or bracket in it, the rest must be valid JSON, and Json::Parse deals with it.
    return isPlainWord ? Json::TryParse(text).value_or(Json(text)) : Json::Parse(text);
}

std::filesystem::path Arguments::ExistingPath() {
    // The script's own folder is tried first, then the name as given. Joining an absolute name to
    // a folder yields the name itself, so absolute paths work too.
    const std::filesystem::path name = Word();
    for (const std::filesystem::path& path : {_place.file.parent_path() / name, name})
        if (Files::Exists(path)) return path.lexically_normal();
    throw DataError(fmt::format("there is no \"{}\"", name.string()));
}

void Arguments::RequireEnd() const {
    if (!IsEmpty()) throw DataError(fmt::format("\"{}\" is too much; quote a text that has spaces", _rest));
}

std::string Arguments::TakeQuoted() {
    std::string text;
    // Starts at 1 to pass the opening quote. A pair of quotes with nothing between them gives an
    // empty text.
    for (size_t i = 1; i < _rest.size(); ++i) {
        if (_rest[i] == '"') {
            _rest = Text::Trim(_rest.substr(i + 1));
            return text;
        }
        if (_rest.substr(i, 2) == "\\\"" || _rest.substr(i, 2) == "\\\\") ++i;
        text += _rest[i];
    }
    throw DataError("a quote is not closed");
}

}
