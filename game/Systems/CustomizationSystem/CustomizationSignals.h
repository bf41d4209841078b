#pragma once

#include "framework/Core/Signals/API/ISignal.h"
#include "game/Systems/CustomizationSystem/CustomizationItems.h"

#include <vector>

namespace Ostrand::Customization {

using CustomizationItemList = std::vector<Engine::Ref<ACustomizationItemData>>;

/// Once, as the system starts: show every selected item, without effects.
struct CustomizationInitialCreateSignal : Velmor::Core::ISignal {
    CustomizationItemList CustomizationItems;
};

/// The items changed: show the selected ones.
struct CustomizationCreateSignal : Velmor::Core::ISignal {
    CustomizationItemList CustomizationItems;
};

/// An item became the player's.
struct CustomizationPurchasedSignal : Velmor::Core::ISignal {
    Engine::Ref<ACustomizationItemData> SelectedItem;
};

/// The player asked for an outfit that a store offer sells.
struct CustomizationOfferRequestedSignal : Velmor::Core::ISignal {
    Engine::Ref<Velmor::DynamicOffers::IAPOfferDefinition> OfferDefinition;
};

/// The wardrobe's carousel moved to this item.
struct CustomizationItemSelectedSignal : Velmor::Core::ISignal {
    Engine::Ref<ACustomizationItemData> SelectedItem;
};

/// Show or hide the price tags of one slot.
struct PriceTagSetActiveSignal : Velmor::Core::ISignal {
    ECustomizationType CustomizationType = ECustomizationType::Hat;
    bool IsActive = false;
};

/// Play the spawn effect of one slot.
struct SpawnVfxPlaySignal : Velmor::Core::ISignal {
    ECustomizationType CustomizationType = ECustomizationType::Hat;
};

}
