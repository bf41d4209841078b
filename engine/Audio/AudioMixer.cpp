/*
 * Works out how loud a group plays by multiplying its own level with those of its chain of
 * parents, and finds groups by name or by parameter. `Gain` recurses up that chain, so
 * `OnFieldsChanged` refuses a parent that leads back to the group itself. `SetParameter` writes
 * straight into the shared group, and the next call of `Gain` takes it in.
 */
#include "engine/Audio/AudioMixer.h"

namespace Engine {

ENGINE_TYPE(AudioGroup, Asset);

void AudioGroup::Describe(TypeBuilder<AudioGroup>& type) {
    type.Field("parent", &AudioGroup::parent)
        .Field("decibels", &AudioGroup::decibels)
        .Field("parameter", &AudioGroup::parameter);
}

float AudioGroup::Gain() const {
    if (decibels <= SilentDecibels) return 0;
    // 20 decibels are a factor of 10, so -6 under a parent at -20 gives about 0.5 * 0.1 = 0.05.
    return std::pow(10.0f, decibels / 20) * (parent ? parent->Gain() : 1);
}

void AudioGroup::OnFieldsChanged() {
    for (Ref<AudioGroup> above = parent; above; above = above->parent) {
        if (above != this) continue;
        // The link is cut before the throw, so the loop is gone even if the error is caught.
        parent = {};
        throw DataError("an audio group cannot play through itself");
    }
}

ENGINE_TYPE(AudioMixer, Asset);

void AudioMixer::Describe(TypeBuilder<AudioMixer>& type) {
    type.Field("groups", &AudioMixer::groups);
}

Ref<AudioGroup> AudioMixer::FindGroup(std::string_view groupName) const {
    for (const Ref<AudioGroup>& group : groups)
        if (group->Name() == groupName) return group;
    return {};
}

std::optional<float> AudioMixer::Parameter(std::string_view parameter) const {
    const Ref<AudioGroup> group = GroupWith(parameter);
    return group ? std::optional(group->decibels) : std::nullopt;
}

bool AudioMixer::SetParameter(std::string_view parameter, float decibels) {
    const Ref<AudioGroup> group = GroupWith(parameter);
    if (group) group->decibels = decibels;
    return static_cast<bool>(group);
}

Ref<AudioGroup> AudioMixer::GroupWith(std::string_view parameter) const {
    // An empty name must find nothing, or it would match the groups that were given no parameter.
    for (const Ref<AudioGroup>& group : groups)
        if (!parameter.empty() && group->parameter == parameter) return group;
    return {};
}

}
