#pragma once

#include "engine/Content/Asset.h"

namespace Engine {

/// Sets the level of the sources, and of the other groups, that play through it.
class AudioGroup final : public Asset {
public:
    /// At this level and below, nothing is heard.
    static constexpr float SilentDecibels = -80;

    static void Describe(TypeBuilder<AudioGroup>& type);

    /// What this group and those above it multiply a sound by.
    float Gain() const;

    void OnFieldsChanged() override;

private:
    friend class AudioMixer;

    Ref<AudioGroup> parent;
    float decibels = 0;
    std::string parameter; ///< The name by which the mixer lets code set the level.
};

/// A set of groups, whose levels code reaches as named parameters.
class AudioMixer final : public Asset {
public:
    static void Describe(TypeBuilder<AudioMixer>& type);

    /// Empty when no group has that name.
    Ref<AudioGroup> FindGroup(std::string_view groupName) const;
    /// In decibels; nothing when there is no such parameter.
    std::optional<float> Parameter(std::string_view parameter) const;
    /// False when there is no such parameter.
    bool SetParameter(std::string_view parameter, float decibels);

private:
    Ref<AudioGroup> GroupWith(std::string_view parameter) const;

    std::vector<Ref<AudioGroup>> groups;
};

}
