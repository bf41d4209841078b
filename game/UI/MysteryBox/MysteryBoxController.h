#pragma once

#include "engine/Animation/Animator.h"
#include "game/Systems/CosmeticsSystem/CosmeticDefinition.h"
#include "game/UI/MysteryBox/MysteryBoxVisuals.h"

namespace Ostrand::Core {

/// The box that a prize comes out of. Its clips call `ShowInfo` once it has appeared, and `ShowReward` as it opens.
class MysteryBoxController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MysteryBoxController>& type);

    Engine::Event<> OnBoxOpened;

    /// Makes it appear: as the custom box, or else as the cosmetic's own. With neither, it is cleared.
    void Setup(CosmeticRef cosmetic, const RewardScreenVisuals& customVisuals = {});
    void OpenMysteryBox();
    void ClearVisuals();
    void HideInfo() { SetInfoShown(false); }

private:
    void ShowInfo() { SetInfoShown(true); }
    void SetInfoShown(bool isShown) const;
    void ShowReward();

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<MysteryBoxVisualsLoader> boxLoader;
    Engine::Ref<MysteryBoxVisualsRandomizer> boxRandomizer;
    Engine::Ref<Engine::Entity> mysteryBoxInfo;
    CosmeticRef _cosmetic;
};

}
