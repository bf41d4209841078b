#pragma once

#include "engine/Content/Catalogue/Operation.h"
#include "engine/Scene/Component.h"

namespace Velmor::AssetHandles {

/// Where a new instance goes. Rotations are given in Euler degrees, and the scale is always local.
struct InstantiationData {
    using Vec3 = Engine::Vec3;

    static InstantiationData World(Vec3 position, Vec3 rotation = Vec3(0), Vec3 scale = Vec3(1)) {
        return {true, position, scale, Engine::Math::FromEuler(rotation)};
    }
    static InstantiationData Local(Vec3 position, Vec3 rotation = Vec3(0), Vec3 scale = Vec3(1)) {
        return {false, position, scale, Engine::Math::FromEuler(rotation)};
    }
    static InstantiationData Default() { return Local(Vec3(0)); }

    /// Asks the catalogue for an instance that is in this place from its first hook on.
    Engine::Operation Request(std::string key, Engine::Ref<Engine::Entity> parent) const;
    /// Places it exactly, since the parent may have moved meanwhile.
    void PostInstantiationSetup(Engine::Transform& transform) const;

    bool IsWorldSpace = false;
    Vec3 Position{0};
    Vec3 Scale{1};
    Engine::Quat Rotation{1, 0, 0, 0};
};

}
