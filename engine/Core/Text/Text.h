#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Helpers for UTF-8 text. Nothing here follows the locale.
namespace Engine::Text {

/// Splits at every separator; empty pieces are kept, so an empty text gives one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}
