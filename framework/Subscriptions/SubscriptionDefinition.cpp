/*
 * Describes subscriptions, their remote record and their shop category to the type system, and
 * takes in remote values. Those go to `_remote`, beside the authored fields and not over them, and
 * the getters prefer `_remote` once it is set.
 */
#include "framework/Subscriptions/SubscriptionDefinition.h"

#include "engine/Core/Log.h"

namespace Velmor::Subscriptions {

using namespace Engine;

ENGINE_TYPE(ABenefitDefinition, Core::ADefinition);
ENGINE_TYPE(SubscriptionDefinition, DynamicOffers::IAPOfferDefinition);
ENGINE_TYPE(SubscriptionCategoryDefinition, Core::ADefinition);
ENGINE_TYPE(SubscriptionDefinition::Data, DynamicOffers::AOfferDefinition::RemoteData);

void SubscriptionDefinition::Data::Describe(TypeBuilder<Data>& type) {
    type.Field("maxDailyRewards", &Data::maxDailyRewards).Field("startLevelIndex", &Data::startLevelIndex);
}

void SubscriptionDefinition::Describe(TypeBuilder<SubscriptionDefinition>& type) {
    type.Field("maxDailyRewards", &SubscriptionDefinition::maxDailyRewards)
        .Field("startLevelIndex", &SubscriptionDefinition::startLevelIndex)
        .Field("dailyRewards", &SubscriptionDefinition::dailyRewards)
        .Field("benefits", &SubscriptionDefinition::benefits);
}

void SubscriptionDefinition::OnRemoteDataApplied(const RemoteData& data) {
    // The base hands over its general record type, so the cast checks that it really is this
    // class's `Data`. On a mismatch, the values in force stay.
    if (const auto* record = dynamic_cast<const Data*>(&data))
        _remote = {record->maxDailyRewards, record->startLevelIndex};
    else
        Log::Error("Can't apply remote data, type mismatch, it was {}!", data.GetType().Name());
}

void SubscriptionCategoryDefinition::Describe(TypeBuilder<SubscriptionCategoryDefinition>& type) {
    type.Field("title", &SubscriptionCategoryDefinition::title)
        .Field("subscriptions", &SubscriptionCategoryDefinition::subscriptions);
}

}
