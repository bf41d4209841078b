#pragma once

#include "engine/App/AppOptions.h"

#include <optional>
#include <string_view>

namespace Mirrowen {

/// What makes an application this game: its content, its services and its start-up. The caller adds where and how it
/// runs, such as the data folder and the window.
Engine::AppOptions Options();

/// Reads a window size such as "540x960".
std::optional<glm::ivec2> ParseSize(std::string_view text);

}
