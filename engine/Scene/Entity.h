#pragma once

#include "engine/Core/Objects/Ref.h"
#include "engine/Core/Types/TypeBuilder.h"
#include "engine/Scene/Layer.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Component;
class Scene;
class Transform;

/// Whether a search looks at inactive entities too.
enum class EInclude { Active, Inactive };
/// What stays as it is when an entity gets another parent.
enum class EKeep { World, Local };

/// A named node of a scene's tree, which owns its components and its children.
class Entity final : public Object {
public:
    static void Describe(TypeBuilder<Entity>& type);

    /// A new, active entity at the root of the main scene.
    static Entity& Create(std::string name);
    Entity& CreateChild(std::string childName);
    ~Entity() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down to here, joined by "/".
    std::string Path() const;
    std::string DebugName() const override { return Path(); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool HasTag(std::string_view tag) const { return _tag == tag; }
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer);
    Transform& GetTransform() const { return *_transform; }

    /// Its own switch, whatever the state of those above it.
    bool IsActiveSelf() const { return _isActiveSelf; }
    /// Switched on, like all above it, in a scene that runs.
    bool IsActive() const { return _isActive; }
    void SetActive(bool isActive);

    /// Destroys it, with everything below it, at the end of the frame. Until then it runs as before.
    void Destroy();
    /// Whether it, or one above it, goes at the end of this frame.
    bool IsDoomed() const;

    Scene& GetScene() const { return *_scene; }
    /// Empty at the root.
    Ref<Entity> Parent() const { return _parent; }
    /// An empty parent makes it a root of its scene. It becomes the last among its new siblings.
    void SetParent(Ref<Entity> parent, EKeep keep = EKeep::World);
    /// Makes it a root of that scene.
    void MoveToScene(Scene& scene);
    /// Makes it a root of the scene that no load replaces.
    void MakePersistent();
    bool IsWithin(const Entity& ancestorOrSelf) const;

    /// A snapshot, safe to walk while the tree changes.
    std::vector<Ref<Entity>> Children() const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Entity& Child(int index) const { return *_children.at(index); }
    int SiblingIndex() const;
    /// An index past the end makes it the last.
    void SetSiblingIndex(int index);
    /// The entity at a path of children's names, such as "Body/Head".
    Ref<Entity> Find(std::string_view path) const;
    /// The nearest entity of that name anywhere below.
    Ref<Entity> FindBelow(std::string_view name) const;

    /// On an active entity the component is created and enabled inside this call, after `setUp` has run.
    template <class T> T& AddComponent(std::invocable<T&> auto setUp) {
        auto& component = static_cast<T&>(Attach(TypeOf<T>()));
        setUp(component);
        Awaken(component);
        return component;
    }
    template <class T> T& AddComponent() {
        return AddComponent<T>([](T&) {});
    }
    Component& AddComponent(const Type& type);
    template <class T> T& GetOrAddComponent() {
        const Ref<T> existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }

    /// In the order they were added, the transform first. Take `GetComponents` if the list may change meanwhile.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    /// The component that content wrote as `Type#label`.
    static const std::string& LabelOf(const Component& component);

    // `T` is a component class or an interface. Searches of the tree start with this entity, whatever its own state,
    // and go depth first.
    template <class T> Ref<T> GetComponent() const { return Cast<T>(FirstOf(Wanted::Of<T>())); }
    template <class T> std::vector<Ref<T>> GetComponents() const { return CastAll<T>(AllOf(Wanted::Of<T>())); }
    template <class T> Ref<T> GetComponentAbove() const { return Cast<T>(FirstAbove(Wanted::Of<T>())); }
    template <class T> Ref<T> GetComponentBelow(EInclude include = EInclude::Active) const {
        return Cast<T>(FirstBelow(Wanted::Of<T>(), include));
    }
    template <class T> std::vector<Ref<T>> GetComponentsBelow(EInclude include = EInclude::Active) const {
        std::vector<Object*> found;
        CollectBelow(Wanted::Of<T>(), include, found);
        return CastAll<T>(found);
    }

    /// A copy of this entity and all below it, under `parent` or at the root of the main scene, with the same local
    /// placement. References within the tree point into the copy. `setUp` runs before any of its components is created.
    Entity& Clone(Ref<Entity> parent = {}, const std::function<void(Entity&)>& setUp = {}) const;

private:
    friend class Component;
    friend class EntityBuilder;
    friend class EntityPaths;
    friend class Hooks;
    friend class Scene;
    friend class Scenes;
    friend class Transform;

    using List = std::vector<std::unique_ptr<Entity>>;

    Entity(std::string name, Scene& scene, Entity* parent);

    template <class T> static Ref<T> Cast(Object* object) { return dynamic_cast<T*>(object); }
    template <class T> static std::vector<Ref<T>> CastAll(const std::vector<Object*>& objects) {
        std::vector<Ref<T>> refs;
        for (Object* object : objects) refs.push_back(Cast<T>(object));
        return refs;
    }

    /// Adds an entity that stays inactive until `Refresh`.
    static Entity& Add(std::string name, Scene& scene, Entity* parent);
    /// Adds a component without creating it.
    Component& Attach(const Type& type, std::string label = {});
    void Awaken(Component& component);
    /// Brings the activity of these trees in line with their switches, and runs the hooks for what changed.
    static void Refresh(std::span<Entity* const> roots);
    void Refresh();
    void UpdateActivity(std::vector<Ref<Component>>& changed);
    std::unique_ptr<Entity> CopyTree(Scene& scene, Entity* parent, Cloner& cloner) const;
    void CopyFieldsFrom(const Entity& original, const Cloner& cloner);

    List& Siblings() const;
    void Move(Scene& scene, Entity* parent, EKeep keep);
    void SetScene(Scene& scene);
    void AnnounceChange(bool alsoBelow);

    Object* FirstOf(Wanted wanted) const;
    std::vector<Object*> AllOf(Wanted wanted) const;
    Object* FirstAbove(Wanted wanted) const;
    Object* FirstBelow(Wanted wanted, EInclude include) const;
    void CollectBelow(Wanted wanted, EInclude include, std::vector<Object*>& found) const;

    std::string _name;
    std::vector<std::string> _templateNames; ///< What the templates that it was built from call it.
    std::string _tag;
    Layer _layer;
    bool _isActiveSelf = true;
    bool _isActive = false;
    bool _isDoomed = false;
    bool _isTornDown = false; ///< Its last hooks are running: nothing can move or activate it any more.
    Scene* _scene;
    Entity* _parent;
    Transform* _transform;
    std::vector<std::unique_ptr<Component>> _components;
    List _children;
};

/// Clones a template, or any entity. See `Entity::Clone`.
inline Entity& Instantiate(const Entity& original, Ref<Entity> parent = {}) {
    return original.Clone(parent);
}

/// The same, at a place in the world that it has before any of its components is created.
Entity& Instantiate(const Entity& original, Vec3 position, Quat rotation = {1, 0, 0, 0}, Ref<Entity> parent = {});

/// Clones the entity of a component, and answers with the copy's component of that type.
template <std::derived_from<Component> T> T& Instantiate(const T& original, Ref<Entity> parent = {}) {
    return *Instantiate(original.GetEntity(), parent).template GetComponent<T>();
}

template <std::derived_from<Component> T>
T& Instantiate(const T& original, Vec3 position, Quat rotation = {1, 0, 0, 0}, Ref<Entity> parent = {}) {
    return *Instantiate(original.GetEntity(), position, rotation, parent).template GetComponent<T>();
}

}
