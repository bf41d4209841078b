#pragma once

#include "engine/Core/Objects/Global.h"
#include "engine/Scene/Component.h"
#include "framework/Purchasing/IIAPSystem.h"
#include "game/Systems/BlackFridaySystem/BlackFridayOfferItemData.h"
#include "game/Systems/BlackFridaySystem/BlackFridayRemoteConfig.h"

namespace Ostrand::BlackFriday {

/// The sale: applies its remote window once, at start-up, sells its offers through the store (its system grants what
/// each contains), and answers whether it runs, how long it has left and whether its pop-up is due.
class BlackFridayController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BlackFridayController>& type);

    /// The last one made; empty when there is none.
    static Engine::Ref<BlackFridayController> Instance() { return *instance; }

    void OnFetchCompleted();
    /// Switched on, and inside the window.
    bool ShouldActivateSystem() const;
    /// Running, with the store ready to sell.
    bool IsSystemActive() const;
    bool IsWithinBlackFridayPeriod() const { return systemData->IsTimeStarted(); }
    /// Zero once it is over or when there is no finish.
    Engine::TimeSpan GetRemainingTime() const { return systemData->TimeToFinish(); }
    /// Whether the automatic pop-up is due, as it is at most once a run: on its level, or on a later level right after
    /// the set number of interstitials of this run. Once due it stays due until it has opened, for a start that had
    /// enough sales passes it over.
    bool IsOfferPopupDue();
    /// The same, and takes up this run's showing when it is: ask it only as the pop-up opens.
    bool ShouldShowOfferPopup();
    bool IsAnyProductUnlocked() const;
    /// True too when the offers hold no cosmetics.
    bool IsAllProductsUnlocked() const;
    /// The sale's system's, in the order of the rows.
    const std::vector<Engine::Ref<BlackFridayOfferItemData>>& GetOfferProducts() const;
    /// Logs an error and gives nothing for a product that no offer sells.
    Engine::Ref<const BlackFridayOfferItemData> GetOfferItemData(const Platform::StoreProduct& product) const;

private:
    void OnCreate() override;
    Velmor::Purchasing::IIAPSystem& Store();
    void Purchase(const Velmor::Purchasing::IAPProduct& product);

    static inline Engine::Global<Engine::Ref<BlackFridayController>> instance;

    Engine::Ref<BlackFridaySystemData> systemData;
    int _offerPopupAppearLevel = 7;
    int _shownInterstitialCountToAutoAppear = 2;
    bool _isAutoPopupTriggeredInCurrentSession = false;
    bool _hasAutoPopupComeDue = false; ///< In this run, and it has not opened since.
    Engine::Ref<Velmor::Purchasing::IIAPSystem> _iapSystem;
};

}
