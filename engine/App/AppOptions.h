#pragma once

#include "engine/Core/Math/Color.h"
#include "engine/Core/Math/Math.h"
#include "engine/Core/Time/DateTime.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// What the game may ask about itself.
struct AppInfo {
    std::string name;
    std::string identifier; ///< As a store knows it, such as "com.example.game".
    std::string version;
    int versionCode = 0; ///< Grows with every version.
    bool isDevelopmentBuild = false;
    std::string startLink; ///< The link that the game was opened with, if any.
};

/// How an `Application` starts.
struct AppOptions {
    AppInfo info;
    std::filesystem::path dataFolder; ///< With none, nothing is kept.
    std::vector<std::filesystem::path> contentFolders;

    bool hasWindow = false;
    std::optional<glm::ivec2> size;
    Color splashColor{0, 0, 0};

    std::optional<uint64_t> seed;     ///< With none, every run is different.
    std::optional<DateTime> utcStart; ///< With none, the wall clock and its zone are the system's.
    TimeSpan utcOffset;

    std::vector<std::function<void()>> beforeFirstScene;
    std::string bootScene;
    std::vector<std::function<void()>> afterFirstScene;
};

}
