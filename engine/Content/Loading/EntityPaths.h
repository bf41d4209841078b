#pragma once

#include "engine/Scene/Scene.h"

namespace Engine {

/// References between the entities of one tree or scene, as docs/content.md describes them.
class EntityPaths {
public:
    /// The entity that the reference, up to any '#', names when it is written on `from`; null when there is none.
    static Entity* Find(Entity& from, const Json& reference);
    /// The entity itself or the component of it that is wanted; a label or a type's name after '#' narrows the choice.
    static Object& Pick(Entity& entity, const Json& reference, Wanted wanted);
    /// A reference that leads from `from` to an entity or component.
    static std::string Between(const Entity& from, const Object& target);

private:
    static Entity* FindOutwards(Entity& from, std::string_view name, const Json& reference);
};

}
