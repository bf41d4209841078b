/*
 * Puts static functions in front of one shared `Library`. Lookups and listings work on its table
 * of files, and the loading calls pass straight through to it. A path can mean a whole file or one
 * asset within a bundle, and `Exists`, `List` and `LoadEverything` handle both.
 */
#include "engine/Content/Content.h"

#include "engine/Content/Loading/Library.h"

#include <algorithm>

namespace Engine {

namespace {

Global<Library> library;

/// The paths that a file gives: its own, or those of the assets in it.
std::vector<std::string> PathsIn(const std::string& path) {
    // The path must be a key of the table, as the result is dereferenced unchecked; the callers
    // take it from that same table.
    ContentFile& file = *library->files.Find(path);
    // Asking for the kind may parse the file, so even a listing can throw `DataError`.
    if (file.Kind() != EContentKind::Bundle) return {path};

    std::vector<std::string> paths;
    for (const auto& [key, value] : file.Document().Members())
        if (key != "assets" && key != "params") value.Fail(fmt::format("A file of several assets has no '{}'.", key));
    for (const Json::Member& asset : file.Document().Find("assets")->Members())
        paths.push_back(path + "/" + asset.name);
    return paths;
}

}

void Content::Mount(const std::filesystem::path& folder) {
    library->files.Mount(folder);
}

bool Content::Exists(std::string_view path) {
    return library->files.Find(path) || library->files.FindInBundle(path);
}

std::vector<std::string> Content::List(std::string_view folder) {
    // The slash keeps "Props" from matching "PropsOld/Door". The comparison with the folder itself
    // lets a bundle be listed by its own path.
    const std::string prefix = folder.empty() ? "" : std::string(folder) + "/";
    std::vector<std::string> paths;
    for (const auto& [path, file] : library->files.All())
        if (path == folder || path.starts_with(prefix)) std::ranges::move(PathsIn(path), std::back_inserter(paths));
    return paths;
}

std::optional<std::string> Content::FindScene(std::string_view name) {
    // Path and file name are tested together, so the first file in the table that matches either
    // one wins.
    for (const auto& [path, file] : library->files.All())
        if (file.IsScene() && (path == name || ContentFiles::NameOf(path) == name)) return path;
    return std::nullopt;
}

Asset& Content::LoadAsset(std::string_view path, Wanted wanted) {
    return library->LoadAsset(path, wanted);
}

Entity& Content::LoadTemplate(std::string_view path) {
    return library->LoadTemplate(path);
}

Object& Content::LoadAny(const Json& path, Wanted wanted) {
    return library->LoadAny(path, wanted);
}

std::unique_ptr<Scene> Content::BuildScene(std::string_view path) {
    return library->BuildScene(path);
}

std::vector<std::string> Content::LoadEverything() {
    std::vector<std::string> errors;
    library->isLoadingEverything = true;
    for (const auto& [path, file] : library->files.All()) {
        // The guard is around one file: an error skips the remaining assets of a bundle, but not
        // the files after it. Exceptions other than `DataError` pass through.
        try {
            // A scene is built just for the errors it raises, and is discarded at once.
            if (file.IsScene())
                BuildScene(path);
            else
                for (const std::string& each : PathsIn(path)) LoadAny(each);
        } catch (const DataError& error) {
            // A broken file fails every file that uses it, with the same message.
            if (std::ranges::count(errors, error.what()) == 0) errors.emplace_back(error.what());
        }
    }
    library->isLoadingEverything = false;
    return errors;
}

bool Content::IsLoadingEverything() {
    return library->isLoadingEverything;
}

}
