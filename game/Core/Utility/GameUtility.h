#pragma once

#include "engine/Scene/Entity.h"

namespace Ostrand::Core::GameUtility {

/// Sets an entity active or not; one that is not set is left alone.
inline void SetActive(const Engine::Ref<Engine::Entity>& entity, bool isActive) {
    if (entity) entity->SetActive(isActive);
}

inline void SetActive(const std::vector<Engine::Ref<Engine::Entity>>& entities, bool isEnabled) {
    for (const Engine::Ref<Engine::Entity>& entity : entities) entity->SetActive(isEnabled);
}

}
