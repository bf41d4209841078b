/*
 * Turns keys and labels into requests that are served in a later frame. Each request pairs the
 * download of the packs its places need with a closure that does the loading, cloning or scene
 * opening afterwards. All of them sit in one shared list, which is served in the services phase
 * and which releasing, counting and finding an instance's owner also go through. Downloading a
 * label bypasses that list and awaits the pack store directly.
 */
#include "engine/Content/Catalogue/Catalogue.h"

#include "engine/Content/Catalogue/PackStore.h"
#include "engine/Content/Catalogue/Request.h"
#include "engine/Scene/Loop.h"

namespace Engine {

namespace {

/// Owns the requests, and serves them at the start of each frame.
class CatalogueRequests final : public Object {
public:
    CatalogueRequests() { Loop::On(EPhase::Services).Subscribe(this, &CatalogueRequests::Serve); }

    /// `places` are the paths and folders that the work will read.
    Operation Add(Request::EKind kind, std::string name, const std::vector<std::string>& places, Request::Work work) {
        Task<> download = packs.Provide(CatalogueIndex::Get().PacksOf(places));
        return Operation(*all.emplace_back(std::make_unique<Request>(kind, name, download, std::move(work))));
    }

    PackStore packs;
    std::vector<std::unique_ptr<Request>> all; ///< Released ones stay until the next frame.

private:
    void Serve() {
        // By index, as callbacks add requests; those wait for the next frame.
        for (size_t i = 0, count = all.size(); i < count; ++i) all[i]->Serve();
        // Erased only after the loop, since erasing within it would shift the indices and could
        // destroy a request whose callback is still running.
        std::erase_if(all, [](const auto& request) { return request->IsReleased(); });
    }
};

Global<CatalogueRequests> catalogueRequests;

/// A request for the one object that `make` brings from the key's path.
Operation RequestByKey(Request::EKind kind, std::string_view verb, const std::string& key,
                       std::function<Object&(const std::string& path)> make) {
    const std::string path = CatalogueIndex::Get().PathOf(key);
    // Captured by value, as the work outlives this call. The verb is only a view, so it must be a
    // string literal or something else that lasts as long as the request.
    return catalogueRequests->Add(kind, fmt::format("{} {}", verb, key), {path}, [=] {
        // Tested when the work runs, not when it is asked for, because the path may come with a
        // pack that is downloaded first.
        if (kind == Request::EKind::Scene ? !Content::FindScene(path) : !Content::Exists(path))
            throw InvalidKeyError(fmt::format("The catalogue has nothing to {} under the key '{}'.", verb, key));
        return Request::ObjectList{make(path)};
    });
}

Operation RequestInstance(const std::string& key, Ref<Entity> parent, std::function<Entity&(const Entity&)> clone) {
    // A parent destroyed in the meantime looks the same as none. Without this flag, the clone
    // would quietly be made without a parent.
    const bool hasParent = static_cast<bool>(parent);
    return RequestByKey(Request::EKind::Instance, "instantiate", key, [=](const std::string& path) -> Object& {
        if (hasParent && !parent) throw std::runtime_error("Its parent was destroyed first.");
        return clone(Content::LoadTemplate(path));
    });
}

std::vector<std::string> PlacesOfLabel(std::string_view label) {
    // An unknown label gives no places instead of an error, so a request for it can still be
    // queued; RequireLabel then throws when its work runs.
    return CatalogueIndex::Get().PlacesOf(label).value_or(std::vector<std::string>());
}

void RequireLabel(std::string_view label) {
    if (!CatalogueIndex::Get().PlacesOf(label))
        throw InvalidKeyError(fmt::format("The catalogue has no label '{}'.", label));
}

Request::ObjectList LoadAllWithLabel(std::string_view label, Wanted wanted) {
    RequireLabel(label);
    Request::ObjectList objects;
    for (const std::string& place : PlacesOfLabel(label)) {
        std::vector<std::string> paths = Content::List(place);
        // An asset within a file of several is not listed by itself.
        if (paths.empty() && Content::Exists(place)) paths.push_back(place);
        for (const std::string& path : paths) {
            // A path that FindScene gives back unchanged is a scene itself, which is not among the
            // assets and templates a label loads.
            if (Content::FindScene(path) == path) continue;
            // Loaded before its type is known, so asking for one class under a label also loads
            // the others there.
            Object& object = Content::LoadAny(path);
            // Places may overlap, such as a folder and an asset within it, so an object that was
            // already found is not added again.
            if (wanted.accepts(object) && std::ranges::count(objects, Ref(object)) == 0) objects.emplace_back(object);
        }
    }
    return objects;
}

}

Operation Catalogue::Load(std::string key, Wanted wanted) {
    return RequestByKey(Request::EKind::Assets, "load", key,
                        [=](const std::string& path) -> Object& { return Content::LoadAny(path, wanted); });
}

Operation Catalogue::LoadLabel(std::string label, Wanted wanted) {
    return catalogueRequests->Add(Request::EKind::Assets, "load the label " + label, PlacesOfLabel(label),
                                  [=] { return LoadAllWithLabel(label, wanted); });
}

OperationOf<Entity> Catalogue::Instantiate(std::string key, Ref<Entity> parent) {
    return RequestInstance(key, parent, [=](const Entity& original) -> Entity& { return original.Clone(parent); });
}

OperationOf<Entity> Catalogue::Instantiate(std::string key, Vec3 position, Quat rotation, Ref<Entity> parent) {
    return RequestInstance(key, parent, [=](const Entity& original) -> Entity& {
        return Engine::Instantiate(original, position, rotation, parent);
    });
}

bool Catalogue::ReleaseInstance(const Entity& instance) {
    const auto& all = catalogueRequests->all;
    const auto owner = std::ranges::find_if(all, [&](const auto& request) { return request->Owns(instance); });
    if (owner == all.end()) return false;
    (*owner)->Release();
    return true;
}

OperationOf<Scene> Catalogue::LoadScene(std::string key, ELoadMode mode) {
    return RequestByKey(Request::EKind::Scene, "open", key,
                        [=](const std::string& path) -> Object& { return SceneLoader::LoadNow(path, mode); });
}

Task<> Catalogue::UnloadScene(OperationOf<Scene> load) {
    // Taken before the release, as the operation is valid only until then.
    const Ref<Scene> scene = load.Result();
    load.Release();
    return SceneLoader::Unload(scene);
}

int Catalogue::LiveOperationCount() {
    // Released requests stay in the list until it is next served, so its size alone would count
    // too many.
    const auto isLive = [](const auto& request) { return !request->IsReleased(); };
    return static_cast<int>(std::ranges::count_if(catalogueRequests->all, isLive));
}

int64_t Catalogue::DownloadSize(std::string_view label) {
    int64_t size = 0;
    // An unknown label has no places, and packs that are already downloaded add nothing: of two
    // with 500 and 800 bytes, the first being here, 800 remain.
    for (const Pack& pack : CatalogueIndex::Get().PacksOf(PlacesOfLabel(label)))
        if (!PackStore::IsDownloaded(pack)) size += pack.size;
    return size;
}

// The label is taken by value because a coroutine may outlast the caller's string. As the check is
// part of the coroutine, an unknown label fails the task.
Task<> Catalogue::Download(std::string label) {
    RequireLabel(label);
    co_await catalogueRequests->packs.Provide(CatalogueIndex::Get().PacksOf(PlacesOfLabel(label)));
}

void Catalogue::SetPackSource(std::string source) {
    catalogueRequests->packs.SetSource(std::move(source));
}

void Catalogue::MountDownloadedPacks() {
    // Goes through the packs of the index, not the files on disk, so a download that the catalogue
    // does not name stays unmounted.
    for (const auto& [name, pack] : CatalogueIndex::Get().Packs())
        if (PackStore::IsDownloaded(pack)) Guarded(nullptr, [&] { catalogueRequests->packs.Mount(pack); });
}

}
