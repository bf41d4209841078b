/*
 * Works on UTF-8 one code point at a time: TakeCharacter decodes from the front of a view, Append
 * encodes onto a string, and the casing, comparing and measuring functions are loops over these
 * two. TakeCharacter removes at least one byte per call, malformed or not, which is what ends
 * those loops. The number parsers share one template that accepts a text only as a whole.
 */
#include "engine/Core/Text/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Engine::Text {

namespace {

constexpr std::string_view WhiteSpace = " \t\n\v\f\r";

/// Capitals from `first` to `last`, `stride` apart, each with its small letter `offset` further on.
struct CaseRange {
    char32_t first;
    char32_t last;
    char32_t offset;
    char32_t stride;

    bool HasCapital(char32_t letter) const {
        // With a stride of 2, capitals and small letters alternate: Ā matches as the first of its
        // range, while ā, one further on, does not.
        return letter >= first && letter <= last && (letter - first) % stride == 0;
    }
};

// The gaps are deliberate boundaries: × lies between Ö and Ø and has no case, and İ and ı lie
// between Į and Ĳ and are handled apart. A stride of 2 counts from `first`, so a range must start
// on a capital.
constexpr CaseRange CaseRanges[] = {
    {U'A', U'Z', 32, 1}, {U'À', U'Ö', 32, 1}, {U'Ø', U'Þ', 32, 1}, {U'Ā', U'Į', 1, 2},
    {U'Ĳ', U'Ķ', 1, 2},  {U'Ĺ', U'Ň', 1, 2},  {U'Ŋ', U'Ŷ', 1, 2},  {U'Ź', U'Ž', 1, 2},
    {U'Ѐ', U'Џ', 80, 1}, {U'А', U'Я', 32, 1}, {U'Ѡ', U'Ҁ', 1, 2},  {U'Ҋ', U'Ҿ', 1, 2},
};

// Tests whether the letter lies one offset above a capital. For a letter smaller than the offset
// the subtraction wraps round to a huge value that is in no range. Letters without a pair come
// back unchanged.
char32_t CapitalOf(char32_t letter, ECasing casing) {
    if (letter == U'i' && casing == ECasing::Turkish) return U'İ';
    if (letter == U'ı') return U'I';
    for (const CaseRange& range : CaseRanges)
        if (range.HasCapital(letter - range.offset)) return letter - range.offset;
    return letter;
}

char32_t SmallLetterOf(char32_t letter, ECasing casing) {
    if (letter == U'I' && casing == ECasing::Turkish) return U'ı';
    if (letter == U'İ') return U'i';
    for (const CaseRange& range : CaseRanges)
        if (range.HasCapital(letter)) return letter + range.offset;
    return letter;
}

// Surrogates, 0xD800 to 0xDFFF, are code units of UTF-16 and not characters, so UTF-8 may not
// carry them.
bool IsEncodable(char32_t character) {
    return character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
}

template <class Number> std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // std::from_chars takes a minus but no plus, so one plus is removed here. "+-5" keeps its plus
    // and is therefore refused, instead of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Stopping short of the end refuses "12px", and the error covers empty text and numbers out of
    // range.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// These spellings replace fmt's "nan" and "inf"; ParseNumber can read them back, since
// std::from_chars ignores their case.
template <class Number> std::string ShortestText(Number value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return fmt::format("{}", value);
}

}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.emplace_back(text.substr(0, end));
    // What follows the last separator is added even when empty, so "a," gives "a" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::string_view Trim(std::string_view text) {
    return Trim(text, WhiteSpace);
}

std::string_view Trim(std::string_view text, std::string_view characters) {
    // When all characters are to be trimmed the search gives npos, which std::min turns into the
    // full length. On the empty rest, npos + 1 wraps to 0 and the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` would be found at the start again and again without the text getting
    // shorter.
    if (from.empty()) return std::string(text);
    std::string result;
    // The search goes on behind each match and never looks at inserted text: replacing "aa" by "b"
    // in "aaa" gives "ba".
    for (size_t found; (found = text.find(from)) != text.npos; text.remove_prefix(found + from.size()))
        result.append(text.substr(0, found)).append(to);
    return result.append(text);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::string ToUpper(std::string_view text, ECasing casing) {
    std::string result;
    while (!text.empty()) Append(result, CapitalOf(TakeCharacter(text), casing));
    return result;
}

std::string ToLower(std::string_view text, ECasing casing) {
    std::string result;
    while (!text.empty()) Append(result, SmallLetterOf(TakeCharacter(text), casing));
    return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    const auto take = [](std::string_view& text) { return SmallLetterOf(TakeCharacter(text), ECasing::Invariant); };
    while (!a.empty() && !b.empty())
        if (take(a) != take(b)) return false;
    // Both must have run out, or "ab" would equal "abc".
    return a.empty() && b.empty();
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    return Contains(ToLower(text), ToLower(part));
}

char32_t TakeCharacter(std::string_view& text) {
    constexpr char32_t SmallestWithTail[] = {0, 0x80, 0x800, 0x10000};

    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // 0x80 to 0xBF only occur inside a character, and from 0xF8 on no byte starts one.
    if (lead < 0xC0 || lead >= 0xF8) return ReplacementCharacter;

    const int tail = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // The mask keeps the lead's payload bits: five, four or three for a tail of 1, 2 or 3. For é,
    // bytes C3 A9, the lead gives 3 and the loop makes 3 << 6 | 0x29 = 0xE9.
    char32_t character = lead & (0x3F >> tail);
    for (int i = 0; i < tail; ++i) {
        // The byte that breaks the sequence stays in `text` and is read as the next character: C3
        // 41 gives the replacement character and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return ReplacementCharacter;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Refuses characters written with more bytes than they need, such as C0 80 for 0, as well as
    // surrogates and values beyond Unicode.
    return character >= SmallestWithTail[tail] && IsEncodable(character) ? character : ReplacementCharacter;
}

// Picks the tail length from the size of the character, then writes six bits per tail byte,
// highest first. 0xE9 has a tail of 1 and becomes C0 | 3 = C3, then 80 | 29 = A9.
void Append(std::string& text, char32_t character) {
    constexpr unsigned LeadWithTail[] = {0, 0xC0, 0xE0, 0xF0};

    if (!IsEncodable(character)) character = ReplacementCharacter;
    int tail = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    text += static_cast<char>(LeadWithTail[tail] | character >> 6 * tail);
    while (tail-- > 0) text += static_cast<char>(0x80 | (character >> 6 * tail & 0x3F));
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) Append(text, character);
    return text;
}

size_t Length(std::string_view text) {
    size_t length = 0;
    for (; !text.empty(); ++length) TakeCharacter(text);
    return length;
}

// The result is a view into the same bytes, cut between characters, and is valid only as long as
// they are.
std::string_view Left(std::string_view text, size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) TakeCharacter(rest);
    return text.substr(0, text.size() - rest.size());
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<int64_t>(text);
}

std::optional<uint64_t> ParseUnsigned(std::string_view text) {
    return ParseNumber<uint64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    if (EqualsIgnoringCase(Trim(text), "true")) return true;
    if (EqualsIgnoringCase(Trim(text), "false")) return false;
    return std::nullopt;
}

std::string FromNumber(float value) {
    return ShortestText(value);
}

std::string FromNumber(double value) {
    return ShortestText(value);
}

}
