#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

/// Helpers for UTF-8 text. Nothing here follows the locale.
namespace Engine::Text {

/// What a malformed byte is read as.
inline constexpr char32_t ReplacementCharacter = U'\uFFFD';

/// Turkish pairs "i" with "İ" and "ı" with "I".
enum class ECasing { Invariant, Turkish };

/// Splits at every separator; empty pieces are kept, so an empty text gives one.
std::vector<std::string> Split(std::string_view text, char separator);
/// `pieces` is any range of texts or numbers.
template <class Pieces> std::string Join(const Pieces& pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}
std::string_view Trim(std::string_view text);
/// Takes any of these characters, not white space, off both ends.
std::string_view Trim(std::string_view text, std::string_view characters);
/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);
/// Replaces every occurrence, from left to right.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);

/// Case is known for the Latin and Cyrillic alphabets.
std::string ToUpper(std::string_view text, ECasing casing = ECasing::Invariant);
std::string ToLower(std::string_view text, ECasing casing = ECasing::Invariant);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool ContainsIgnoringCase(std::string_view text, std::string_view part);

/// Takes the first character off `text`, which must not be empty.
char32_t TakeCharacter(std::string_view& text);
void Append(std::string& text, char32_t character);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
/// In characters, not bytes.
size_t Length(std::string_view text);
/// At most the first `count` characters.
std::string_view Left(std::string_view text, size_t count);

// Each of these allows white space around the value and a sign before a number. Anything else in the text, or a
// number out of range, gives nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<uint64_t> ParseUnsigned(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false", in any case.
std::optional<bool> ParseBool(std::string_view text);

/// The shortest text that reads back as the same number: "3", "0.1", "NaN", "-Infinity".
std::string FromNumber(float value);
std::string FromNumber(double value);

}
