#pragma once

#include "engine/Content/Asset.h"
#include "engine/Scene/Scene.h"

#include <filesystem>

namespace Engine {

/// The files under content/, by path: the place below that folder without the extension, such as "Props/Turnstile".
/// docs/content.md describes the format. Loading blocks, and throws `DataError` with file and line.
class Content {
public:
    /// Adds a folder's files. They hide files of the same path in folders that were mounted before.
    static void Mount(const std::filesystem::path& folder);

    /// Whether there is a scene, template or asset at that path.
    static bool Exists(std::string_view path);
    /// The paths in a folder and below it, or in a file of several assets; all for "". Files come sorted.
    static std::vector<std::string> List(std::string_view folder = "");
    /// The path of the scene with that path or file name.
    static std::optional<std::string> FindScene(std::string_view name);

    template <std::derived_from<Asset> T> static T& Load(std::string_view path) {
        return static_cast<T&>(LoadAsset(path, Wanted::Of<T>()));
    }
    /// Empty when nothing has that path; a file that is there but wrong still throws.
    template <std::derived_from<Asset> T> static Ref<T> TryLoad(std::string_view path) {
        return Exists(path) ? &Load<T>(path) : nullptr;
    }
    /// The template's root, which is never active, to pass to `Instantiate`.
    static Entity& LoadTemplate(std::string_view path);
    /// The asset, or the root of the template (or a wanted component of it), whichever is at that path.
    static Object& LoadAny(const Json& path, Wanted wanted = Wanted::Of<Object>());
    /// A new scene that is not open yet.
    static std::unique_ptr<Scene> BuildScene(std::string_view path);

    /// Loads every file, and answers with the errors.
    static std::vector<std::string> LoadEverything();
    /// True inside `LoadEverything`: the time for checks that are too slow for the game.
    static bool IsLoadingEverything();

private:
    static Asset& LoadAsset(std::string_view path, Wanted wanted);
};

}
