/*
 * Keeps entities in a tree where the parent's `_children`, or the scene's `_roots`, owns each
 * linked entity, while `_parent` and `_scene` point back up. Whether an entity is active is cached
 * in `_isActive` and worked out again from the top down whenever a switch, a parent or a scene
 * changes. The components this touches are gathered first and then handed to Hooks together. Code
 * that builds or moves an entity therefore links it first and calls Refresh last.
 */
#include "engine/Scene/Entity.h"

#include "engine/Scene/Hooks.h"
#include "engine/Scene/Scene.h"

#include <algorithm>

namespace Engine {

ENGINE_TYPE(Entity, Object);

void Entity::Describe(TypeBuilder<Entity>& type) {
    type.Method("SetActive", &Entity::SetActive).Method("Destroy", &Entity::Destroy);
}

Entity::Entity(std::string name, Scene& scene, Entity* parent)
    : _name(std::move(name)), _scene(&scene), _parent(parent) {
    // The transform is attached before anything else, so it is always the first component;
    // CopyTree counts on that.
    _transform = &static_cast<Transform&>(Attach(TypeOf<Transform>()));
}

Entity::~Entity() {
    // Tasks end while everything that their locals may touch is still whole.
    for (const auto& component : _components) component->Expire();
    Expire();
    // Children go before the components of their parent, and the list is already empty while they
    // do.
    std::exchange(_children, {}).clear();
    // Last attached goes first, so the transform outlives the others. Each component leaves the
    // list before it is destroyed, so a lookup made meanwhile cannot find it.
    while (!_components.empty()) {
        const std::unique_ptr<Component> last = std::move(_components.back());
        _components.pop_back();
    }
}

Entity& Entity::Create(std::string name) {
    return Scenes::Main().CreateEntity(std::move(name));
}

Entity& Entity::CreateChild(std::string childName) {
    Entity& child = Add(std::move(childName), *_scene, this);
    child.Refresh();
    return child;
}

Entity& Entity::Add(std::string name, Scene& scene, Entity* parent) {
    List& siblings = parent ? parent->_children : scene._roots;
    return *siblings.emplace_back(new Entity(std::move(name), scene, parent));
}

std::string Entity::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void Entity::SetLayer(Layer layer) {
    // Children have layers of their own, so only this entity's components are told.
    if (std::exchange(_layer, layer) != layer) AnnounceChange(false);
}

void Entity::SetActive(bool isActive) {
    if (std::exchange(_isActiveSelf, isActive) != isActive) Refresh();
}

void Entity::Refresh() {
    Refresh(std::array{this});
}

// Activity is settled in all the trees before Hooks hears of it, so code run from there never sees
// a tree that is half switched.
void Entity::Refresh(std::span<Entity* const> roots) {
    std::vector<Ref<Component>> changed;
    for (Entity* root : roots) root->UpdateActivity(changed);
    Hooks::Sync(std::move(changed));
}

void Entity::UpdateActivity(std::vector<Ref<Component>>& changed) {
    // An entity that is switched on below an inactive parent stays inactive. Only a root asks the
    // scene.
    const bool isActive = _isActiveSelf && !_isTornDown && (_parent ? _parent->_isActive : _scene->IsOpen());
    // Those below depend on this entity only through `_isActive`, so if it stays the same, nothing
    // under it can change.
    if (std::exchange(_isActive, isActive) == isActive) return;
    for (const auto& component : _components) changed.emplace_back(*component);
    for (const auto& child : _children) child->UpdateActivity(changed);
}

void Entity::Destroy() {
    if (!std::exchange(_isDoomed, true)) Hooks::DestroyLater(*this);
}

bool Entity::IsDoomed() const {
    // Looks upwards too, since an entity goes with whatever holds it.
    return _isDoomed || _isTornDown || (_parent && _parent->IsDoomed());
}

void Entity::SetParent(Ref<Entity> parent, EKeep keep) {
    // A cycle would leave the walks up the parents, such as Path, without an end. An entity counts
    // as within itself, so it cannot be its own parent either.
    if (parent && parent->IsWithin(*this))
        throw std::logic_error(fmt::format("{} cannot become a child of {}, which it holds.", Path(), parent->Path()));
    Move(parent ? *parent->_scene : *_scene, parent.Get(), keep);
}

void Entity::MoveToScene(Scene& scene) {
    Move(scene, nullptr, EKeep::World);
}

void Entity::MakePersistent() {
    MoveToScene(Scenes::Persistent());
}

void Entity::Move(Scene& scene, Entity* parent, EKeep keep) {
    if (_isTornDown || (parent == _parent && &scene == _scene)) return;
    // Read while the old parents still determine them.
    const Vec3 position = _transform->Position();
    const Quat rotation = _transform->Rotation();
    const Vec3 scale = _transform->Scale();

    // Siblings() looks up the list through `_parent` and `_scene`, so the entity must leave the
    // old list before these change and join the new one after. `self` owns it in between; erasing
    // it without that would destroy it.
    const auto place = Siblings().begin() + SiblingIndex();
    std::unique_ptr<Entity> self = std::move(*place);
    Siblings().erase(place);
    _parent = parent;
    SetScene(scene);
    Siblings().push_back(std::move(self));
    _transform->Invalidate();

    if (keep == EKeep::World) {
        _transform->SetPosition(position);
        _transform->SetRotation(rotation);
        const Vec3 parentScale = parent ? parent->_transform->Scale() : Vec3(1);
        // A world scale of (6, 6, 6) under a parent of (2, 3, 1) becomes a local (3, 2, 6). If the
        // parent is flat along an axis there is nothing to divide by, and the local scale stays as
        // it was.
        if (parentScale.x * parentScale.y * parentScale.z != 0) _transform->SetLocalScale(scale / parentScale);
    }
    AnnounceChange(true);
    Refresh();
}

void Entity::SetScene(Scene& scene) {
    // Children share their parent's scene, so if it is already the right one here, it is right
    // below.
    if (std::exchange(_scene, &scene) == &scene) return;
    for (const auto& child : _children) child->SetScene(scene);
}

void Entity::AnnounceChange(bool alsoBelow) {
    for (const Ref<Component>& component : alsoBelow ? GetComponentsBelow<Component>() : GetComponents<Component>())
        Hooks::EntityChanged(*component);
}

bool Entity::IsWithin(const Entity& ancestorOrSelf) const {
    return this == &ancestorOrSelf || (_parent && _parent->IsWithin(ancestorOrSelf));
}

Entity::List& Entity::Siblings() const {
    return _parent ? _parent->_children : _scene->_roots;
}

std::vector<Ref<Entity>> Entity::Children() const {
    std::vector<Ref<Entity>> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.emplace_back(*child);
    return children;
}

int Entity::SiblingIndex() const {
    // From the back, where those that come and go usually are.
    const List& siblings = Siblings();
    // The loop has no lower bound: the entity must already be in its list.
    int index = static_cast<int>(siblings.size()) - 1;
    while (siblings[index].get() != this) --index;
    return index;
}

void Entity::SetSiblingIndex(int index) {
    List& siblings = Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    // Shifts only those between the two places. In A B C D, moving A to 2 gives B C A D, and
    // moving D to 1 gives A D B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    AnnounceChange(true);
}

Ref<Entity> Entity::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    // The first child with the name decides: for "arm/hand", a second "arm" is not searched, even
    // if the first has no "hand".
    for (const auto& child : _children)
        if (child->_name == path.substr(0, slash))
            return slash == std::string_view::npos ? Ref(*child) : child->Find(path.substr(slash + 1));
    return {};
}

Ref<Entity> Entity::FindBelow(std::string_view name) const {
    // Goes level by level, so the nearest match wins, and the entity itself is not considered. The
    // queue grows during the loop, hence the index.
    std::vector<const Entity*> queue{this};
    for (size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->_children) {
            if (child->_name == name) return *child;
            queue.push_back(child.get());
        }
    }
    return {};
}

Component& Entity::AddComponent(const Type& type) {
    // Attach casts without a check, so other types must be stopped here.
    if (!type.Is(TypeOf<Component>())) throw std::logic_error(type.Name() + " is not a component.");
    Component& component = Attach(type);
    Awaken(component);
    return component;
}

// Fills the component in without running anything, so that Awaken, or the Refresh of a whole
// clone, finds it complete.
Component& Entity::Attach(const Type& type, std::string label) {
    Component& component = *_components.emplace_back(static_cast<Component*>(type.Create().release()));
    component._entity = this;
    component._label = std::move(label);
    // Each component type needs this attribute, which DescribeSubclass adds. The execution order
    // is optional and otherwise stays 0.
    component._hooks = type.FindAttribute<Component::OverriddenHooks>()->bits;
    if (const auto* order = type.FindAttribute<ExecutionOrder>()) component._order = order->order;
    return component;
}

void Entity::Awaken(Component& component) {
    Hooks::Sync(component);
}

const std::string& Entity::LabelOf(const Component& component) {
    return component._label;
}

Object* Entity::FirstOf(Wanted wanted) const {
    for (const auto& component : _components)
        if (wanted.accepts(*component)) return component.get();
    return nullptr;
}

std::vector<Object*> Entity::AllOf(Wanted wanted) const {
    std::vector<Object*> found;
    for (const auto& component : _components)
        if (wanted.accepts(*component)) found.push_back(component.get());
    return found;
}

Object* Entity::FirstAbove(Wanted wanted) const {
    Object* found = FirstOf(wanted);
    return found || !_parent ? found : _parent->FirstAbove(wanted);
}

// Depth first, beginning with the entity itself. Only the switches of those below are asked, so a
// search from an inactive entity still finds its components.
Object* Entity::FirstBelow(Wanted wanted, EInclude include) const {
    if (Object* found = FirstOf(wanted)) return found;
    for (const auto& child : _children)
        if (include == EInclude::Inactive || child->_isActiveSelf)
            if (Object* found = child->FirstBelow(wanted, include)) return found;
    return nullptr;
}

void Entity::CollectBelow(Wanted wanted, EInclude include, std::vector<Object*>& found) const {
    for (const auto& component : _components)
        if (wanted.accepts(*component)) found.push_back(component.get());
    for (const auto& child : _children)
        if (include == EInclude::Inactive || child->_isActiveSelf) child->CollectBelow(wanted, include, found);
}

Entity& Entity::Clone(Ref<Entity> parent, const std::function<void(Entity&)>& setUp) const {
    Cloner cloner;
    std::unique_ptr<Entity> tree = CopyTree(parent ? *parent->_scene : Scenes::Main(), parent.Get(), cloner);
    // A second pass, because only now does the cloner know the copy of each object in the tree,
    // including those that come later.
    tree->CopyFieldsFrom(*this, cloner);
    List& siblings = tree->Siblings();
    // Linked only when the copying is done, so an entity can be cloned into itself without the
    // copy being copied in turn.
    Entity& copy = *siblings.emplace_back(std::move(tree));
    if (setUp) setUp(copy);
    // Activation waits for `setUp`, so the components first wake with what it has set.
    copy.Refresh();
    return copy;
}

std::unique_ptr<Entity> Entity::CopyTree(Scene& scene, Entity* parent, Cloner& cloner) const {
    std::unique_ptr<Entity> copy(new Entity(_name, scene, parent));
    copy->_tag = _tag;
    copy->_layer = _layer;
    copy->_isActiveSelf = _isActiveSelf;
    cloner.Pair(*this, *copy);
    cloner.Pair(*_transform, *copy->_transform);
    // The constructor has already made the transform, which is paired above.
    for (const auto& component : std::span(_components).subspan(1))
        cloner.Pair(*component, copy->Attach(component->GetType(), component->_label));
    for (const auto& child : _children) copy->_children.push_back(child->CopyTree(scene, copy.get(), cloner));
    return copy;
}

void Entity::CopyFieldsFrom(const Entity& original, const Cloner& cloner) {
    // Copies are matched by index, which holds because CopyTree attaches components and adds
    // children in the order of the original.
    for (size_t i = 0; i < original._components.size(); ++i)
        cloner.CopyFields(*_components[i], *original._components[i]);
    for (size_t i = 0; i < original._children.size(); ++i) _children[i]->CopyFieldsFrom(*original._children[i], cloner);
}

Entity& Instantiate(const Entity& original, Vec3 position, Quat rotation, Ref<Entity> parent) {
    return original.Clone(parent, [&](Entity& copy) {
        copy.GetTransform().SetPosition(position);
        copy.GetTransform().SetRotation(rotation);
    });
}

}
