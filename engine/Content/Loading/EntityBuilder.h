#pragma once

#include "engine/Scene/Scene.h"

namespace Engine {

/// Makes entities from expanded descriptions, in two passes so that a field may refer to what is written after it.
class EntityBuilder {
public:
    explicit EntityBuilder(Scene& scene) : _scene(scene) {}

    /// Makes the entities and their components. `description` must live until `ReadFields` has run.
    Entity& Add(const Json& description, Entity* parent = nullptr);
    void ReadFields() const;

private:
    void Set(Entity& entity, const std::string& key, const Json& value);
    void AddComponent(Entity& entity, std::string_view key, const Json& fields);

    Scene& _scene;
    std::vector<std::pair<Component*, const Json*>> _unread;
};

}
