#include "game/Systems/OfferSystem/Conditions/GameOfferConditions.h"

#include "framework/Core/Signals/Core/SignalBus.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Core/Events/LevelEvents.h"
#include "game/Core/Signals/LevelSignals.h"
#include "game/Systems/NoAdsSystem/NoAdsSystem.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"

namespace Ostrand::Offers {

using namespace Engine;
using Velmor::Core::SignalBus;
using Velmor::Core::SignalReceiver;
using Velmor::DynamicOffers::IOfferCondition;
using Velmor::Systems::SystemProvider;

ENGINE_TYPE(LevelReachedCondition, IOfferCondition);
ENGINE_TYPE(NoAdsBoughtCondition, IOfferCondition);
ENGINE_TYPE(TimedEventOfferCondition, IOfferCondition);

void LevelReachedRemoteData::Describe(TypeBuilder<LevelReachedRemoteData>& type) {
    type.Field("minLevelIndex", &LevelReachedRemoteData::minLevelIndex);
}

void LevelReachedCondition::Describe(TypeBuilder<LevelReachedCondition>& type) {
    type.Field("levelReachedGoal", &LevelReachedCondition::levelReachedGoal);
}

void LevelReachedCondition::Initialize() {
    Core::LevelEvents::OnNormalLevelSceneLoadRequested.Subscribe(this, &LevelReachedCondition::HandleLevelRequested);
}

void LevelReachedCondition::Dispose() {
    Core::LevelEvents::OnNormalLevelSceneLoadRequested.Unsubscribe(this);
}

void NoAdsBoughtCondition::Describe(TypeBuilder<NoAdsBoughtCondition>& type) {
    type.Field("_isRequiringNoAds", &NoAdsBoughtCondition::_isRequiringNoAds);
    type.Attribute(SignalReceiver<Core::GameControllerInitializedSignal>(&NoAdsBoughtCondition::UpdateConditionMet));
}

void NoAdsBoughtCondition::Initialize() {
    SignalBus<Core::GameControllerInitializedSignal>::Subscribe(this);
    if (const Ref<NoAds::NoAdsSystem> noAds = SystemProvider::Get<NoAds::NoAdsSystem>()) {
        noAds->OnNoAdsChanged.Subscribe(this, &NoAdsBoughtCondition::UpdateConditionMet);
        UpdateConditionMet();
    }
}

void NoAdsBoughtCondition::Dispose() {
    if (const Ref<NoAds::NoAdsSystem> noAds = SystemProvider::Get<NoAds::NoAdsSystem>())
        noAds->OnNoAdsChanged.Unsubscribe(this);
}

void NoAdsBoughtCondition::UpdateConditionMet() {
    const Ref<NoAds::NoAdsSystem> noAds = SystemProvider::Get<NoAds::NoAdsSystem>();
    if (noAds && Core::SaveGameSystem::IsLoaded()) _isConditionMet.Set(noAds->IsNoAdsUnlocked() == _isRequiringNoAds);
}

void TimedEventOfferCondition::Describe(TypeBuilder<TimedEventOfferCondition>& type) {
    type.Field("handler", &TimedEventOfferCondition::handler);
    type.Attribute(SignalReceiver<Core::GameControllerInitializedSignal>(&TimedEventOfferCondition::Evaluate));
}

void TimedEventOfferCondition::Initialize() {
    SignalBus<Core::GameControllerInitializedSignal>::Subscribe(this);
    Evaluate();
}

void TimedEventOfferCondition::Evaluate() {
    _isConditionMet.Set(handler && handler->IsEventEnabled() && handler->IsEventTimeNow());
}

}
