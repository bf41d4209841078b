#pragma once

#include "game/Systems/SaveGameSystem/SaveFileData.h"

namespace Ostrand::Core::SaveUtility {

// These reach into the record's lists by id. None of them saves.

/// What is answered for an id that has no value.
inline constexpr int Absent = -1;

int GetCurrencyAmount(const SaveFileData& save, int currencyId);
void SetCurrencyAmount(SaveFileData& save, int currencyId, int amount);

int GetMaxCollectedLevel(const SaveFileData& save, int collectibleId);
void SetMaxCollectedLevel(SaveFileData& save, int collectibleId, int levelIndex);

struct FoundSubscription {
    Subscriptions::SubscriptionSaveData& data; ///< Good until the list of subscriptions changes.
    bool isCreated;
};

FoundSubscription GetOrCreateSubscriptionData(SaveFileData& save, Velmor::Core::DefinitionId id);
void RemoveSubscriptionData(SaveFileData& save, Velmor::Core::DefinitionId id);

}
