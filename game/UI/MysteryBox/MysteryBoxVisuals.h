/*
 * Describes a reward's container and declares the two components that fill it: the randomizer
 * turns a reward id into a RewardScreenVisuals, and the loader takes its lid and base and shows
 * them.
 */
#pragma once

#include "engine/Content/Catalogue/Catalogue.h"
#include "engine/Ui/Graphics/Image.h"
#include "framework/Core/Definitions/ADefinition.h"

namespace Ostrand::Core {

using SpriteReference = Engine::AssetReferenceOf<Engine::Sprite>;

enum class ERewardScreenContainer { Empty = 1, Box = 2 };
ENGINE_ENUM(ERewardScreenContainer, Empty, Box);

/// What a reward comes in.
struct RewardScreenVisuals {
    static void Describe(Engine::TypeBuilder<RewardScreenVisuals>& type);

    static RewardScreenVisuals Empty() { return {}; }
    static RewardScreenVisuals Box(SpriteReference lid, SpriteReference base) {
        // Filled by position, so the order of the fields below matters.
        return {ERewardScreenContainer::Box, std::move(lid), std::move(base)};
    }

    // A box lacking either half does not count: with a lid but no base, MysteryBoxController falls
    // back on the cosmetic's own box.
    bool ValidCustomBox() const {
        return container == ERewardScreenContainer::Box && !lid.IsEmpty() && !base.IsEmpty();
    }

    ERewardScreenContainer container = ERewardScreenContainer::Empty;
    SpriteReference lid;
    SpriteReference base;
};

/// Picks a lid and a base: always the same for the same reward.
class MysteryBoxVisualsRandomizer final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MysteryBoxVisualsRandomizer>& type);

    RewardScreenVisuals SelectVisuals(Velmor::Core::DefinitionId rewardId) const;

private:
    // Length and order both decide which entry a reward gets, so editing either list can change
    // the boxes of existing rewards.
    std::vector<SpriteReference> lids;
    std::vector<SpriteReference> bases;
};

/// Shows the two halves of a box, once both have loaded.
class MysteryBoxVisualsLoader final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MysteryBoxVisualsLoader>& type);

    void LoadVisuals(const SpriteReference& lid, const SpriteReference& base);
    void ClearVisuals();

private:
    // Lets go of the sprites only; the images are left alone, as they may be going too.
    void OnDestroy() override { Release(); }
    void Release();
    void UpdateVisibility();

    Engine::Ref<Engine::Image> lidImage;
    Engine::Ref<Engine::Image> baseImage;
    // Kept for as long as the sprites are shown, since releasing them gives up the loaded assets.
    Engine::OperationOf<Engine::Sprite> _lid;
    Engine::OperationOf<Engine::Sprite> _base;
};

}
