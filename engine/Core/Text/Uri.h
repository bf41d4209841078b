#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// An absolute URI, "scheme://authority/path?query#fragment". The parts keep their percent escapes.
struct Uri {
    std::string scheme;                   ///< In lower case.
    std::optional<std::string> authority; ///< The host and port. Empty in "app://?a=b"; none where there is no "//".
    std::string path;
    std::string query; ///< Without its "?".
    std::string fragment;

    /// Nothing for a text with no scheme, with a control character, or with a space in its authority.
    static std::optional<Uri> Parse(std::string_view text);

    /// Escapes every byte but letters, digits and "-._~", so that the text can be a value in a query.
    static std::string Escape(std::string_view text);
    /// "+" stays a plus, and an escape that is malformed or is no UTF-8 stays as it was written.
    static std::string Unescape(std::string_view text);

    std::string ToString() const;
    /// Whether what goes to this address is out of others' sight: HTTPS with a host, or the web to this machine itself.
    bool IsPrivateWeb() const;
    bool operator==(const Uri&) const = default;
};

}
