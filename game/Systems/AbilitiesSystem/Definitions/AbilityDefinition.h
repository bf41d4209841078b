#pragma once

#include "engine/Localization/LocalizedString.h"
#include "engine/Ui/Graphics/Sprite.h"
#include "framework/Core/Definitions/ADefinition.h"

namespace Ostrand::Abilities {

class AAbilityBehaviour;

/// One of the cat's powers: what a tap spawns, how many charges it starts with and when it unlocks.
class AbilityDefinition final : public Velmor::Core::ADefinition {
public:
    static void Describe(Engine::TypeBuilder<AbilityDefinition>& type);

    const Engine::LocalizedString& LocalizedAbilityName() const { return abilityName; }
    Engine::Ref<Engine::Sprite> Icon() const { return icon; }
    /// What it starts with, what a pickup gives and what a recharge fills up to.
    int FreeCharges() const { return freeCharges; }
    /// The template that a cast copies onto the cat.
    Engine::Ref<AAbilityBehaviour> AbilityBehaviour() const { return abilityBehaviour; }
    const Engine::LocalizedString& CastFailMessage() const { return castFailMessage; }
    /// The first level number, counted from 1, at which it is unlocked.
    int UnlockLevel() const { return unlockLevel; }
    void OverrideUnlockLevel(int level) { unlockLevel = level; }
    const std::string& TrackingDisplayName() const { return trackingDisplayName; }

private:
    Engine::LocalizedString abilityName;
    Engine::Ref<Engine::Sprite> icon;
    int freeCharges = 1;
    Engine::Ref<AAbilityBehaviour> abilityBehaviour;
    Engine::LocalizedString castFailMessage;
    int unlockLevel = 1;
    std::string trackingDisplayName;
};

}
