#pragma once

#include "framework/Core/Utility/HttpUtility.h"

#include <optional>

namespace Velmor::DeepLinks {

enum class EDeepLinkTrigger { AppStart, Runtime };

/// A link in its pieces: "mirrowenapp:///invite/?action=friendreferral&token=abc".
class DeepLink {
public:
    /// Throws `std::invalid_argument` for a text that is no absolute URI.
    explicit DeepLink(std::string_view uri);
    /// Nothing for a text that is no absolute URI, such as one without its scheme.
    static std::optional<DeepLink> TryParse(std::string_view uri);

    const std::string& Uri() const { return _uri; }
    /// In lower case.
    const std::string& Scheme() const { return _scheme; }
    /// Without its leading slashes.
    const std::string& Path() const { return _path; }
    std::string Action() const { return TryGetParameter("action").value_or(""); }
    std::string PathAction() const { return _path + "/" + Action(); }
    bool IsValid() const;

    const Core::HttpUtility::Query& Parameters() const { return _parameters; }
    std::optional<std::string> TryGetParameter(const std::string& key) const;
    /// Every parameter but the action: "{ft=b, nuo=0}".
    std::string Data() const;
    std::string ToString() const;

private:
    DeepLink() = default;

    std::string _uri;
    std::string _scheme;
    std::string _path;
    Core::HttpUtility::Query _parameters;
};

}
