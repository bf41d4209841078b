/*
 * Owns the open scenes and searches the entities in them. Loaded scenes stand in a list in the
 * order they were opened, and the persistent scene is held apart from it, so searches and
 * `CloseAll` treat it separately. `Open` takes ownership and activates the entities, and `Close`
 * runs their last hooks before it frees the scene. Searches hand out references collected
 * beforehand, not the owning lists.
 */
#include "engine/Scene/Scene.h"

#include "engine/Scene/Hooks.h"

#include <algorithm>

namespace Engine {

namespace {

struct OpenScenes {
    std::vector<std::unique_ptr<Scene>> loaded;
    std::unique_ptr<Scene> persistent;
};

Global<OpenScenes> openScenes;

void CollectEntities(Entity& entity, EInclude include, std::vector<Ref<Entity>>& found) {
    // Activity needs everything above to be active, so an inactive entity rules out its whole
    // subtree.
    if (include == EInclude::Active && !entity.IsActive()) return;
    found.emplace_back(entity);
    for (int i = 0; i < entity.ChildCount(); ++i) CollectEntities(entity.Child(i), include, found);
}

}

std::vector<Ref<Entity>> Scene::Roots() const {
    std::vector<Ref<Entity>> roots;
    for (const auto& root : _roots) roots.emplace_back(*root);
    return roots;
}

Entity& Scene::CreateEntity(std::string name) {
    Entity& entity = Entity::Add(std::move(name), *this, nullptr);
    entity.Refresh();
    return entity;
}

Scene& Scenes::Main() {
    auto& loaded = openScenes->loaded;
    // Opened without raising `OnLoaded`. Once the first scene closes, the next in the list becomes
    // the main one.
    if (loaded.empty()) loaded.emplace_back(std::make_unique<Scene>("Untitled"))->_isOpen = true;
    return *loaded.front();
}

Scene& Scenes::Persistent() {
    auto& persistent = openScenes->persistent;
    if (!persistent) {
        persistent = std::make_unique<Scene>("Persistent");
        persistent->_isOpen = true;
    }
    return *persistent;
}

std::vector<Ref<Scene>> Scenes::All() {
    std::vector<Ref<Scene>> scenes;
    for (const auto& scene : openScenes->loaded) scenes.emplace_back(*scene);
    return scenes;
}

Ref<Scene> Scenes::Named(std::string_view name) {
    for (const auto& scene : openScenes->loaded)
        if (scene->Name() == name) return *scene;
    return {};
}

Scene& Scenes::Open(std::unique_ptr<Scene> built) {
    Scene& scene = *openScenes->loaded.emplace_back(std::move(built));
    // Must come before `Refresh`, as nothing in a scene that is not open becomes active.
    scene._isOpen = true;
    std::vector<Entity*> roots;
    // Copied first, because hooks run by `Refresh` may add roots to the scene and so change
    // `_roots`.
    for (const auto& root : scene._roots) roots.push_back(root.get());
    Entity::Refresh(roots);
    OnLoaded.Notify(scene);
    return scene;
}

void Scenes::Close(Scene& scene) {
    // Last hooks may add entities to the scene.
    while (!scene._roots.empty()) Hooks::DestroyNow(scene.Roots());
    if (&scene == openScenes->persistent.get()) return openScenes->persistent.reset();
    std::erase_if(openScenes->loaded, [&](const auto& each) { return each.get() == &scene; });
}

void Scenes::CloseAll() {
    // Closes the newest loaded scene first and the persistent one after all of them. The test is
    // repeated because last hooks may open a scene again, and it reads the field directly since
    // calling `Persistent` would create one.
    while (!openScenes->loaded.empty() || openScenes->persistent)
        Close(openScenes->loaded.empty() ? *openScenes->persistent : *openScenes->loaded.back());
}

std::vector<Ref<Entity>> Scenes::AllRoots(EInclude include) {
    std::vector<Ref<Entity>> roots;
    const auto addRootsOf = [&](const Scene& scene) {
        for (const auto& root : scene._roots)
            if (include == EInclude::Inactive || root->IsActive()) roots.emplace_back(*root);
    };
    for (const auto& scene : openScenes->loaded) addRootsOf(*scene);
    if (openScenes->persistent) addRootsOf(*openScenes->persistent);
    return roots;
}

std::vector<Ref<Entity>> Scenes::Entities(EInclude include) {
    std::vector<Ref<Entity>> entities;
    // Takes inactive roots too and leaves the choice to `CollectEntities`.
    for (const Ref<Entity>& root : AllRoots()) CollectEntities(*root, include, entities);
    return entities;
}

Ref<Entity> Scenes::FindByName(std::string_view name, EInclude include) {
    // Gathers all entities before it compares names. Among equal names the earliest opened scene
    // wins, then depth-first order, and the persistent scene comes last.
    for (const Ref<Entity>& entity : Entities(include))
        if (entity->Name() == name) return entity;
    return {};
}

Ref<Entity> Scenes::FindByTag(std::string_view tag) {
    const std::vector<Ref<Entity>> tagged = FindAllByTag(tag);
    return tagged.empty() ? nullptr : tagged.front();
}

std::vector<Ref<Entity>> Scenes::FindAllByTag(std::string_view tag) {
    std::vector<Ref<Entity>> entities = Entities();
    std::erase_if(entities, [&](const Ref<Entity>& entity) { return !entity->HasTag(tag); });
    return entities;
}

}
