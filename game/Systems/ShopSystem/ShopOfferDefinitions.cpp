/*
 * Gives a coin offer a price that can change while the game runs. `OnFieldsChanged` puts the
 * default price in force, `OverrideData` replaces it with a remote one, and `Cost` and the price
 * display read whichever is in force. Both ways in pass the same range check. Offers paid through
 * the store add nothing of their own here.
 */
#include "game/Systems/ShopSystem/ShopOfferDefinitions.h"

#include "engine/Core/Log.h"
#include "engine/Core/Text/Json.h"
#include "game/Core/Remote/RemoteUtility.h"

namespace Ostrand::Shop {

using namespace Engine;
using namespace Velmor::DynamicOffers;

ENGINE_TYPE(InGameShopOfferDefinition, InGameOfferDefinition);
ENGINE_TYPE(InGameShopOfferDefinition::Data, Velmor::RemoteConfig::AConfigData);
ENGINE_TYPE(IAPShopOfferDefinition, IAPOfferDefinition);

void InGameShopOfferDefinition::Data::Describe(TypeBuilder<Data>& type) {
    type.Field("costAmount", &Data::costAmount);
}

// Answers with the problem as text, and with empty text for a price in range, so each caller
// decides how to refuse.
std::string InGameShopOfferDefinition::Data::OutOfRange() const {
    return Core::RemoteUtility::Outside("costAmount", costAmount, 0, Core::RemoteUtility::MostCoins);
}

void InGameShopOfferDefinition::Describe(TypeBuilder<InGameShopOfferDefinition>& type) {
    type.Field("defaultData", &InGameShopOfferDefinition::defaultData);
}

const Velmor::Core::IObservable<std::shared_ptr<const InGameShopOfferDefinition::Data>>&
InGameShopOfferDefinition::RemoteData() const {
    return _remoteData;
}

Velmor::Currencies::CurrencyAmount InGameShopOfferDefinition::Cost() const {
    // The base class is named because a plain `Cost()` would call this override again without end.
    // Only its currency is used. `Value()` is never null: it starts as a default record, and null
    // configs are turned away.
    return {InGameOfferDefinition::Cost().definition, RemoteData().Value()->costAmount};
}

void InGameShopOfferDefinition::ApplyFormattedOfferPrice(IOfferCostDisplay& costDisplay) const {
    const Velmor::Currencies::CurrencyAmount cost = Cost();
    costDisplay.SetCostAmount(std::to_string(cost.amount));
    // A display without room for an icon gets the number alone.
    if (auto* withIcon = dynamic_cast<IOfferCurrencyCostDisplay*>(&costDisplay))
        withIcon->SetCostIcon(cost.definition->Icon());
}

void InGameShopOfferDefinition::OverrideData(const Velmor::RemoteConfig::ConfigData& configData) {
    if (!configData) return Log::Error("Config of definition '{}' is null", Name());
    // The cast shares ownership of the config's own record, so what goes into force below is that
    // object and not a copy. It gives null for a record of another type.
    const auto record = std::dynamic_pointer_cast<const Data>(configData);
    if (!record)
        return Log::Error("Config of definition '{}' does not match expected type. Expected 'Data' but was '{}'",
                          Name(), configData->GetType().Name());
    // The price in force stands: a negative one would be shown and then refused by the wallet without a word.
    if (const std::string problem = record->OutOfRange(); !problem.empty())
        return Log::Error("The remote record of '{}' is refused: {}", Name(), problem);
    _remoteData.Set(record);
}

// Unlike a bad remote price, a bad default throws, as there is no earlier price to keep. A good
// one is copied into force and replaces any remote price set before.
void InGameShopOfferDefinition::OnFieldsChanged() {
    InGameOfferDefinition::OnFieldsChanged();
    if (const std::string problem = defaultData.OutOfRange(); !problem.empty()) throw DataError(problem);
    _remoteData.Set(std::make_shared<const Data>(defaultData));
}

void InGameShopOfferDefinition::SaveRemoteData() const {
    // Passes on the record in force, be it the default or a remote one.
    SaveRecord(*_remoteData.Value());
}

}
