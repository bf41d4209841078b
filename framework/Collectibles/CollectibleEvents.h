#pragma once

#include "engine/Core/Objects/Event.h"
#include "framework/Core/Definitions/ADefinition.h"

namespace Velmor::Collectibles {

struct CollectibleAmount {
    Core::DefinitionId Collectible; ///< What is collected, such as a currency.
    int Amount = 0;
};

struct CollectibleEvents {
    /// With the level's index.
    static inline Engine::GlobalEvent<const CollectibleAmount&, int> OnCollectibleCollectedInLevel;
};

}
