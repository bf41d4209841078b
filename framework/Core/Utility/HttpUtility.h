#pragma once

#include "engine/Core/Types/OrderedMap.h"

#include <string>
#include <string_view>

namespace Velmor::Core::HttpUtility {

using Query = Engine::OrderedMap<std::string, std::string>;

/// Lays the decoded pairs of "?a=1&b=2" over `container`. The last value of a key wins, and a part without both a key
/// and a value is skipped.
Query ParseQueryString(std::string_view query, Query container = {});

}
