/*
 * Splits a link into scheme, path and query parameters, and answers questions about them. TryParse
 * cuts one piece after another off the front of a view, so its steps must stay in order; the
 * throwing constructor goes through it too. The host and whatever follows a '#' are dropped.
 */
#include "framework/DeepLinks/DeepLink.h"

#include "engine/Core/Text/Text.h"

namespace Velmor::DeepLinks {

using namespace Engine;

namespace {

constexpr std::string_view SchemeLetters = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view SchemeCharacters = "abcdefghijklmnopqrstuvwxyz0123456789+-.";

/// Takes what stands before the first of these characters off `text`.
std::string_view TakeUntil(std::string_view& text, std::string_view characters) {
    // The character found stays at the front of `text`. If there is none, all of `text` is taken.
    const std::string_view taken = text.substr(0, text.find_first_of(characters));
    text.remove_prefix(taken.size());
    return taken;
}

std::string_view WithoutLeading(char character, std::string_view text) {
    // For a text of nothing but `character`, npos is cut down to the size, since `substr` throws
    // when it starts past the end.
    return text.substr(std::min(text.find_first_not_of(character), text.size()));
}

}

DeepLink::DeepLink(std::string_view uri) {
    std::optional<DeepLink> parsed = TryParse(uri);
    if (!parsed) throw std::invalid_argument(fmt::format("'{}' is not an absolute URI.", uri));
    *this = *std::move(parsed);
}

std::optional<DeepLink> DeepLink::TryParse(std::string_view uri) {
    DeepLink link;
    link._uri = Text::Trim(uri);
    std::string_view rest = link._uri;
    link._scheme = Text::ToLower(TakeUntil(rest, ":"));
    // A colon that was found is still in `rest`, so an empty `rest` means that there was none.
    if (rest.empty() || link._scheme.find_first_of(SchemeLetters) != 0 ||
        link._scheme.find_first_not_of(SchemeCharacters) != std::string::npos)
        return std::nullopt;

    rest.remove_prefix(1);
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        TakeUntil(rest, "/?#"); // The host.
    }
    // For ":///invite/?" the host is empty and the path becomes "invite/", with its trailing
    // slash. For "://invite?" the host is "invite" and the path is empty.
    link._path = WithoutLeading('/', TakeUntil(rest, "?#"));
    link._parameters = Core::HttpUtility::ParseQueryString(WithoutLeading('?', TakeUntil(rest, "#")));
    return link;
}

bool DeepLink::IsValid() const {
    return !Text::IsBlank(Action());
}

std::optional<std::string> DeepLink::TryGetParameter(const std::string& key) const {
    const std::string* value = _parameters.Find(key);
    return value ? std::optional(*value) : std::nullopt;
}

std::string DeepLink::Data() const {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : _parameters)
        if (name != "action") pairs.push_back(name + "=" + value);
    return "{" + Text::Join(pairs, ", ") + "}";
}

std::string DeepLink::ToString() const {
    // The link in the class comment gives "[mirrowenapp/invite/ => friendreferral]: {token=abc}".
    return fmt::format("[{}{}{} => {}]: {}", _scheme, _path.empty() ? "" : "/", _path, Action(), Data());
}

}
