/*
 * Tests whether an entity's layer belongs to a given mask.
 */
#pragma once

#include "engine/Scene/Entity.h"

namespace Velmor::Core::LayerUtility {

inline bool Contains(Engine::LayerMask mask, const Engine::Entity& entity) {
    return mask.Contains(entity.GetLayer());
}

}
