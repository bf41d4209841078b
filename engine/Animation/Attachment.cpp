#include "engine/Animation/Attachment.h"

namespace Engine {

ENGINE_TYPE(Attachment, Component);

void Attachment::Describe(TypeBuilder<Attachment>& type) {
    type.Field("parts", &Attachment::parts).Field("rig", &Attachment::rig);
}

std::vector<std::string> Attachment::BoneNames() const {
    std::vector<std::string> names;
    for (const auto& [bone, part] : parts) names.push_back(bone);
    return names;
}

void Attachment::SetBones(std::span<const Ref<Transform>> bones) {
    if (bones.size() != parts.size()) throw std::invalid_argument("An attachment takes one bone for each part.");
    if (_fittings.empty())
        for (const auto& [bone, part] : parts)
            _fittings.push_back({part, part->LocalPosition(), part->LocalRotation(), part->LocalScale()});
    for (size_t i = 0; i < bones.size(); ++i) {
        _fittings[i].bone = bones[i];
        Follow(_fittings[i]);
    }
}

std::optional<std::string> Attachment::AttachTo(Entity& root) {
    std::vector<Ref<Transform>> bones;
    for (const auto& [name, part] : parts) {
        const Ref<Entity> bone = root.Name() == name ? root : root.FindBelow(name);
        if (!bone || bone->IsWithin(GetEntity())) return name;
        bones.emplace_back(bone->GetTransform());
    }
    SetBones(bones);
    return std::nullopt;
}

void Attachment::OnFirstFrame() {
    if (!rig) return;
    if (const auto missing = AttachTo(*rig))
        Log::Error("{} has no bone '{}' for {}.", rig->Path(), *missing, DebugName());
}

void Attachment::OnLateFrame() {
    for (const Fitting& fitting : _fittings) Follow(fitting);
}

void Attachment::Follow(const Fitting& fitting) {
    if (!fitting.part || !fitting.bone) return;
    Transform& part = *fitting.part;
    part.SetPosition(fitting.bone->PointToWorld(fitting.position));
    part.SetRotation(fitting.bone->Rotation() * fitting.rotation);

    const Ref<Entity> parent = part.GetEntity().Parent();
    const Vec3 inherited = parent ? parent->GetTransform().Scale() : Vec3(1);
    if (inherited.x * inherited.y * inherited.z != 0)
        part.SetLocalScale(fitting.bone->Scale() * fitting.scale / inherited);
}

}
