#pragma once

#include "engine/Content/Asset.h"
#include "engine/Ui/Graphics/Sprite.h"
#include "framework/Core/Definitions/DefinitionRef.h"
#include "framework/Rewards/ARewardDefinition.h"

namespace Ostrand::ChallengeLevels {

enum class CLRewardType { Cat, Collar, Bowl, Bed };
ENGINE_ENUM(CLRewardType, Cat, Collar, Bowl, Bed);

/// What finishing a zone is worth.
class CLRewardBaseDataSO final : public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<CLRewardBaseDataSO>& type);

    CLRewardType type = CLRewardType::Cat;
    std::string title;
    Engine::Ref<Engine::Sprite> icon;
    std::vector<Engine::Ref<Engine::Sprite>> sprites;
    /// What the player is given: the skin, the kitten's collar, its food or its bed.
    Velmor::Core::DefinitionRef<Velmor::Rewards::ARewardDefinition> reward;
};

/// The rewards of the zones: the i-th is zone i's.
class CLRewardBaseDataCollectionSO final : public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<CLRewardBaseDataCollectionSO>& type);

    std::vector<Engine::Ref<CLRewardBaseDataSO>> rewards;
};

}
