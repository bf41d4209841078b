#pragma once

#include "engine/Scene/Component.h"

namespace Engine {

/// A forest of entities that is loaded and unloaded as one.
class Scene final : public Object {
public:
    /// Nothing in a scene is active until `Scenes::Open` takes it in. Templates live in one that never is.
    explicit Scene(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    std::string DebugName() const override { return _name; }
    bool IsOpen() const { return _isOpen; }

    std::vector<Ref<Entity>> Roots() const;
    Entity& CreateEntity(std::string name);

private:
    friend class Entity;
    friend class Scenes;

    std::string _name;
    bool _isOpen = false;
    Entity::List _roots;
};

/// The open scenes, and searches over them. `SceneLoader` fills them from content.
class Scenes {
public:
    /// After the components of a scene have been created and enabled, before their first frame.
    static inline GlobalEvent<Scene&> OnLoaded;

    /// Where new entities go: the first of the open scenes. An empty one is opened if there is none.
    static Scene& Main();
    /// The scene that no load replaces. It is not among `All`.
    static Scene& Persistent();
    /// In the order they were opened.
    static std::vector<Ref<Scene>> All();
    static Ref<Scene> Named(std::string_view name);

    /// Activates the scene's entities and raises `OnLoaded`.
    static Scene& Open(std::unique_ptr<Scene> scene);
    /// Destroys the scene with its entities at once, so never from a hook; game code asks `SceneLoader`.
    static void Close(Scene& scene);
    /// Closes every scene, the persistent one too.
    static void CloseAll();

    // Searches walk every entity of the open scenes and then the persistent ones: keep what they find.
    template <class T> static Ref<T> Find(EInclude include = EInclude::Active) {
        for (const Ref<Entity>& root : AllRoots(include))
            if (Ref<T> found = root->GetComponentBelow<T>(include)) return found;
        return {};
    }
    template <class T> static std::vector<Ref<T>> FindAll(EInclude include = EInclude::Active) {
        std::vector<Object*> found;
        for (const Ref<Entity>& root : AllRoots(include)) root->CollectBelow(Wanted::Of<T>(), include, found);
        return Entity::CastAll<T>(found);
    }
    static std::vector<Ref<Entity>> Entities(EInclude include = EInclude::Active);
    static Ref<Entity> FindByName(std::string_view name, EInclude include = EInclude::Active);
    static Ref<Entity> FindByTag(std::string_view tag);
    static std::vector<Ref<Entity>> FindAllByTag(std::string_view tag);
    static std::vector<Ref<Entity>> AllRoots(EInclude include = EInclude::Inactive);
};

}
