/*
 * Declares a level-start action that shows an offer's pop-up and keeps a stored count of showings
 * for each offer id. The opened signal links the two: showing dispatches it, and receiving it
 * raises the count.
 */
#pragma once

#include "framework/Core/Signals/API/ISignal.h"
#include "framework/DynamicOffers/AOfferDefinition.h"
#include "framework/Systems/API/ISystem.h"
#include "game/Systems/LevelActionQueue/IActionQueueable.h"

namespace Ostrand::UI {

struct OfferPopUpOpenedSignal : Velmor::Core::ISignal {
    Engine::Ref<const Velmor::DynamicOffers::AOfferDefinition> OfferDefinition;
};

struct OfferPopUpClosedSignal : Velmor::Core::ISignal {
    Engine::Ref<const Velmor::DynamicOffers::AOfferDefinition> OfferDefinition;
};

/// At the start of a normal level, before the cat is let go, shows the first-time offer that runs and was never shown.
class OfferDisplaySystem final : public Engine::Object, public Velmor::Systems::ISystem, public Core::IActionQueueable {
public:
    static void Describe(Engine::TypeBuilder<OfferDisplaySystem>& type);

    // Part of the stored key: changing it cuts the link to the counts already saved on a device.
    static constexpr std::string_view OfferPopUpShowCountKey = "OfferPopUpShowCount";

    void Setup() override;
    Core::EQueueType ActionQueueType() const override { return Core::EQueueType::LevelStart; }
    Core::EActionKind ActionKind() const override { return Core::EActionKind::Sale; }
    void StartAction() override;
    // Checks neither the condition nor the count; StartAction does both before it calls this.
    void ShowOfferPopUp(Velmor::DynamicOffers::Offer offerRef);

    static int GetOfferPopUpShowCount(int offerId);
    static void IncreaseOfferPopUpShowCount(int offerId);

private:
    void HandleOfferPopUpOpened(const OfferPopUpOpenedSignal& signal);
    void HandleClosePopup();
};

}
