/*
 * Follows written references between entities and writes them. `Find` walks a path to an entity,
 * and `Pick` then chooses the entity itself or one of its components. `Between` goes the other way
 * and builds a path of ".." steps and names for `Find` to follow. Throughout, a null entity stands
 * for the level above the roots.
 */
#include "engine/Content/Loading/EntityPaths.h"

#include "engine/Content/Loading/Nearest.h"
#include "engine/Core/Objects/TypeName.h"
#include "engine/Core/Text/Text.h"

#include <algorithm>

namespace Engine {

namespace {

/// A null parent stands for the scene itself.
std::vector<Entity*> EntitiesUnder(const Entity* parent, const Scene& scene) {
    std::vector<Entity*> entities;
    for (const Ref<Entity>& entity : parent ? parent->Children() : scene.Roots()) entities.push_back(entity.Get());
    return entities;
}

Entity* NearestUnder(const Entity* parent, const Scene& scene, std::string_view name, const Json& reference) {
    return FindNearest(EntitiesUnder(parent, scene), name, reference, std::mem_fn(&Entity::Name),
                       [&](const Entity& entity) { return EntitiesUnder(&entity, scene); });
}

}

// Only a first name is searched for outwards; later ones, and those after "." or "..", are looked
// for below the entity reached so far. From a root, ".." leads to the scene itself, so "../Door"
// searches all roots there, while one more ".." finds nothing.
Entity* EntityPaths::Find(Entity& from, const Json& reference) {
    const std::string& text = reference.AsString();
    const std::vector<std::string> names = Text::Split(text.substr(0, text.find('#')), '/');
    Entity* entity = &from;
    for (const std::string& name : names) {
        if (name == "." || name.empty()) continue;
        if (name == "..") {
            if (!entity) return nullptr;
            entity = entity->_parent;
            continue;
        }
        entity = &name == &names.front() ? FindOutwards(from, name, reference)
                                         : NearestUnder(entity, from.GetScene(), name, reference);
        if (!entity) return nullptr;
    }
    return entity;
}

// Each scope is searched below before its own name is compared, so the closest surroundings win. A
// scope also answers to the names its templates gave it, which keeps references inside a template
// working after an instance is renamed.
Entity* EntityPaths::FindOutwards(Entity& from, std::string_view name, const Json& reference) {
    for (Entity* scope = &from; scope; scope = scope->_parent) {
        if (Entity* found = NearestUnder(scope, from.GetScene(), name, reference)) return found;
        if (scope->Name() == name || std::ranges::count(scope->_templateNames, name) != 0) return scope;
    }
    return NearestUnder(nullptr, from.GetScene(), name, reference);
}

Object& EntityPaths::Pick(Entity& entity, const Json& reference, Wanted wanted) {
    const std::string& text = reference.AsString();
    const std::string label = text.find('#') != std::string::npos ? text.substr(text.find('#') + 1) : "";
    if (label.empty() && wanted.accepts(entity)) return entity;
    // The first accepted component wins, in the order the entity holds them.
    for (const auto& component : entity.Components())
        if (wanted.accepts(*component) &&
            (label.empty() || label == Entity::LabelOf(*component) || label == component->GetType().Name()))
            return *component;
    reference.Fail(fmt::format("'{}' has no {}{}.", entity.Path(), ShortTypeName(wanted.type),
                               label.empty() ? "" : " called '" + label + "'"));
}

std::string EntityPaths::Between(const Entity& from, const Object& target) {
    const auto* component = dynamic_cast<const Component*>(&target);
    const Entity& to = component ? component->GetEntity() : static_cast<const Entity&>(target);

    std::string path = ".";
    const Entity* shared = &from;
    // From "A/B" to "A/C" this climbs once to A, and the rest of the target's path gives "../C".
    // With no shared ancestor it climbs past the root, and the target's whole path follows.
    for (; shared && !to.IsWithin(*shared); shared = shared->_parent) path = path == "." ? ".." : path + "/..";
    if (shared != &to) path += shared ? to.Path().substr(shared->Path().size()) : "/" + to.Path();
    if (component && !Entity::LabelOf(*component).empty()) path += "#" + Entity::LabelOf(*component);
    return path;
}

}
