/*
 * Takes an absolute URI apart, puts it together again, and escapes or unescapes single values.
 * `Parse` peels the text with `CutAt`, which shortens the view it is given and hands back the
 * remainder, so the order of the cuts decides what each part may contain. The parts stay escaped;
 * a caller runs `Unescape` on a piece only after splitting it, or an escaped "&" or "/" would look
 * like a separator.
 */
#include "engine/Core/Text/Uri.h"

#include "engine/Core/Text/Text.h"

#include <algorithm>
#include <charconv>

namespace Engine {

namespace {

constexpr size_t EscapeLength = 3;

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsLetterDigitOr(char c, std::string_view others) {
    return IsAsciiLetter(c) || (c >= '0' && c <= '9') || others.find(c) != others.npos;
}

bool IsScheme(std::string_view text) {
    return !text.empty() && IsAsciiLetter(text.front()) &&
           std::ranges::all_of(text, [](char c) { return IsLetterDigitOr(c, "+-."); });
}

/// Cuts `text` short at the first `mark`, and answers what came after it.
std::string_view CutAt(std::string_view& text, char mark) {
    const size_t position = text.find(mark);
    if (position == text.npos) return {};
    // The shortened view is built from `text` before `exchange` replaces it, and `exchange`
    // returns the old, full view. A mark at the very end gives an empty remainder, the same answer
    // as no mark at all.
    return std::exchange(text, text.substr(0, position)).substr(position + 1);
}

/// The bytes of the escapes that `text` starts with, as many as one character can take.
std::string LeadingEscapedBytes(std::string_view text) {
    std::string bytes;
    for (; bytes.size() < 4 && text.size() >= EscapeLength && text.front() == '%'; text.remove_prefix(EscapeLength)) {
        unsigned char byte = 0;
        const char* end = text.data() + EscapeLength;
        // Both characters must be hex digits: for "%4G" the parser stops after the 4, short of
        // `end`, and the escape is not taken.
        if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end) break;
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

}

std::optional<Uri> Uri::Parse(std::string_view text) {
    text = Text::Trim(text);
    // Taken as unsigned, so that the bytes of UTF-8 characters, negative in a signed `char`, do
    // not pass for control characters.
    if (std::ranges::any_of(text, [](unsigned char c) { return c < ' '; })) return std::nullopt;
    if (!Text::Contains(text, ":")) return std::nullopt;

    std::string_view rest = CutAt(text, ':');
    if (!IsScheme(text)) return std::nullopt;

    Uri uri{.scheme = Text::ToLower(text)};
    // The fragment goes first because it may hold a "?" of its own: "a:b#c?d" has the fragment
    // "c?d" and no query.
    uri.fragment = CutAt(rest, '#');
    uri.query = CutAt(rest, '?');
    if (rest.starts_with("//")) {
        // With no slash after the authority, `find` gives `npos` and the minimum makes the
        // authority run to the end, leaving an empty path.
        const size_t pathStart = std::min(rest.find('/', 2), rest.size());
        uri.authority = rest.substr(2, pathStart - 2);
        if (Text::Contains(*uri.authority, " ")) return std::nullopt;
        rest.remove_prefix(pathStart);
    }
    uri.path = rest;
    return uri;
}

std::string Uri::Escape(std::string_view text) {
    std::string escaped;
    // Works byte by byte, so "é" in UTF-8 becomes "%C3%A9".
    for (const char c : text)
        escaped += IsLetterDigitOr(c, "-._~") ? std::string(1, c) : fmt::format("%{:02X}", static_cast<uint8_t>(c));
    return escaped;
}

std::string Uri::Unescape(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const std::string bytes = LeadingEscapedBytes(text);
        const std::string character = Text::Encode(Text::Decode(Text::Left(bytes, 1)));
        // An escape counts only if decoding and encoding its first character gives the same bytes
        // back. "%C3%A9" yields a character of two bytes, so six characters of the text are
        // consumed; otherwise one character is copied as it stands.
        const bool isEscape = !bytes.empty() && bytes.starts_with(character);
        plain += isEscape ? std::string_view(character) : text.substr(0, 1);
        text.remove_prefix(isEscape ? character.size() * EscapeLength : 1);
    }
    return plain;
}

bool Uri::IsPrivateWeb() const {
    if (!authority || authority->empty()) return false;
    if (scheme == "https") return true;
    // The host of the authority, without its port and any user.
    std::string_view host = *authority;
    // The user goes before the port because it may hold a colon: "me:pw@localhost:80" becomes
    // "localhost:80", then "localhost".
    host = host.substr(host.find('@') == std::string_view::npos ? 0 : host.find('@') + 1);
    // An IPv6 host has colons inside its brackets. Without a closing bracket, `npos + 1` wraps to
    // 0 and the host is empty, which matches no name below.
    if (host.starts_with('['))
        host = host.substr(0, host.find(']') + 1);
    else
        host = host.substr(0, host.find(':'));
    return scheme == "http" && (host == "127.0.0.1" || host == "localhost" || host == "[::1]");
}

std::string Uri::ToString() const {
    std::string text = scheme + ":" + (authority ? "//" + *authority : "") + path;
    if (!query.empty()) text += "?" + query;
    if (!fragment.empty()) text += "#" + fragment;
    return text;
}

}
