#pragma once

#include "engine/Core/Objects/Event.h"
#include "engine/Scene/Transform.h"

namespace Ostrand::Subscriptions {

/// A cat of the adoption, by its place in the row, and where it stands when there is one.
struct CatSelectionData {
    int CatSelectedIndex = -1;
    Engine::Ref<Engine::Transform> CatTransform;
};

/// Between the club's adoption, its offer view and the game's screens.
struct SubscriptionEvents {
    static inline Engine::GlobalEvent<CatSelectionData> OnCatSelected;
    static inline Engine::GlobalEvent<CatSelectionData> OnCatAdopted;
    static inline Engine::GlobalEvent<> OnSubscriptionPanelClosed;
};

}
