#pragma once

#include "engine/Scene/Entity.h"

namespace Ostrand::Core::GameUtility {

inline void SetActive(const std::vector<Engine::Ref<Engine::Entity>>& entities, bool isEnabled) {
    for (const Engine::Ref<Engine::Entity>& entity : entities) entity->SetActive(isEnabled);
}

}
