#pragma once

#include "engine/Core/Math/Bounds.h"
#include "engine/Scene/Component.h"

namespace Ostrand::Core {

/// Keeps a transform's local position inside a box.
class ClampedTransform final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ClampedTransform>& type);

    Engine::Vec3 LocalPosition() const { return target->LocalPosition(); }
    Engine::Vec3 Position() const { return target->Position(); }
    /// The nearest point of the box.
    Engine::Vec3 Clamp(Engine::Vec3 position) const;
    void SetLocalPosition(Engine::Vec3 position) { target->SetLocalPosition(Clamp(position)); }
    void MoveDelta(Engine::Vec3 delta) { SetLocalPosition(LocalPosition() + delta); }

private:
    void OnCreate() override;
    void OnLateFrame() override;

    Engine::Ref<Engine::Transform> target;
    Engine::Vec3 center{0};
    Engine::Vec3 extents{0};    ///< Half the box's size.
    bool clampInUpdate = false; ///< Also undoes, in every frame, what others do to the target.
};

}
