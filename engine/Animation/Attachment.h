#pragma once

#include "engine/Scene/Component.h"

namespace Engine {

/// Clothes for a rig: rigid parts that each follow a bone, found by name. The parts stay below this entity, and so are
/// shown, hidden and destroyed with it.
class Attachment final : public Component {
public:
    static void Describe(TypeBuilder<Attachment>& type);

    /// In the order of the parts.
    std::vector<std::string> BoneNames() const;
    /// Takes one bone for each part.
    void SetBones(std::span<const Ref<Transform>> bones);
    /// Finds the bones at or below `root`. If one is missing, answers its name and keeps the bones that it had.
    std::optional<std::string> AttachTo(Entity& root);

private:
    /// A part, with the placement that content gave it, which counts from its bone.
    struct Fitting {
        Ref<Transform> part;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        Ref<Transform> bone;
    };

    void OnFirstFrame() override;
    void OnLateFrame() override;

    static void Follow(const Fitting& fitting);

    OrderedMap<std::string, Ref<Transform>> parts; ///< By the name of the bone.
    Ref<Entity> rig;

    std::vector<Fitting> _fittings;
};

}
