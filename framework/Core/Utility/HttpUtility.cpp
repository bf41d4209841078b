/*
 * Splits a query string into pairs, decodes them and returns the filled container.
 */
#include "framework/Core/Utility/HttpUtility.h"

#include "engine/Core/Text/Text.h"
#include "engine/Core/Text/Uri.h"

namespace Velmor::Core {

using namespace Engine;

HttpUtility::Query HttpUtility::ParseQueryString(std::string_view query, Query container) {
    while (query.starts_with('?')) query.remove_prefix(1);
    for (const std::string& part : Text::Split(query, '&')) {
        const size_t equals = part.find('=');
        if (equals == std::string::npos || equals == 0 || equals + 1 == part.size()) continue;
        // Decoding comes after splitting, so an escaped '&' or '=' stays in its text. "a=b=c"
        // gives "a" the value "b=c".
        container[Uri::Unescape(part.substr(0, equals))] = Uri::Unescape(part.substr(equals + 1));
    }
    return container;
}

}
