/*
 * Splits what a screen may ask of a reward into four small interfaces, so that a caller depends on
 * just the part it shows. The base class at the end answers for the icon, the object and the name
 * from its content fields. The title and the granting itself are left to derived classes, so the
 * base stays abstract.
 */
#pragma once

#include "engine/Content/AssetReference.h"
#include "engine/Localization/LocalizedString.h"
#include "engine/Ui/Graphics/Sprite.h"
#include "framework/Rewards/ARewardDefinition.h"

namespace Engine {

// Used by reference only, so a declaration is enough here.
class Label;

}

namespace Velmor::Rewards {

class IRewardIconProvider {
public:
    virtual ~IRewardIconProvider() = default;

    // Gives the asset reference, not the sprite; a caller must expect an empty one.
    virtual const Engine::AssetReferenceOf<Engine::Sprite>& Icon() const = 0;
};

class IRewardObjectProvider {
public:
    virtual ~IRewardObjectProvider() = default;

    virtual const Engine::AssetReferenceOf<Engine::Entity>& RewardObject() const = 0;
};

class IRewardNameProvider {
public:
    virtual ~IRewardNameProvider() = default;

    /// In the current language.
    virtual std::string RewardName() const = 0;
};

class IRewardTitleAssigner {
public:
    virtual ~IRewardTitleAssigner() = default;

    /// Writes what that amount of the reward is called.
    virtual void AssignRewardTitle(int amount, Engine::Label& text) const = 0;
};

/// A reward that screens can show. Content may leave out any of its three fields.
class AVisualRewardDefinition : public ARewardDefinition,
                                public IRewardIconProvider,
                                public IRewardObjectProvider,
                                public IRewardNameProvider,
                                public IRewardTitleAssigner {
public:
    static void Describe(Engine::TypeBuilder<AVisualRewardDefinition>& type);

    const Engine::AssetReferenceOf<Engine::Sprite>& Icon() const override { return icon; }
    const Engine::AssetReferenceOf<Engine::Entity>& RewardObject() const override { return rewardObject; }
    // Read anew at each call, so a string that a caller keeps does not follow a later change of
    // language.
    std::string RewardName() const override { return rewardName.Get(); }

protected:
    Engine::AssetReferenceOf<Engine::Sprite> icon;
    Engine::AssetReferenceOf<Engine::Entity> rewardObject;
    Engine::LocalizedString rewardName;
};

}
