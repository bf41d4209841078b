#pragma once

#include "engine/Core/Math/Random.h"

#include <string>
#include <vector>

namespace Ostrand::Core::StringUtility {

/// The text without its commas, colons and hyphens. If nothing is left, one of the replacements, picked at random.
inline std::string ValidateString(std::string input, const std::vector<std::string>& replacements = {}) {
    std::erase_if(input, [](char character) { return character == ',' || character == ':' || character == '-'; });
    return input.empty() && !replacements.empty() ? Engine::Random::Shared().Pick(replacements) : input;
}

}
