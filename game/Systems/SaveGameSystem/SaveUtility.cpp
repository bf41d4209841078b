/*
 * Reads and writes values in the save record by id. Currencies and collectibles each lie in two
 * lists side by side, where an id and its value share one place, and the shared helpers keep such
 * a pair in step. Subscriptions are whole entries in one list and are found by their own id.
 */
#include "game/Systems/SaveGameSystem/SaveUtility.h"

namespace Ostrand::Core::SaveUtility {

using Subscriptions::SubscriptionSaveData;
using Velmor::Core::DefinitionId;

namespace {

/// The place of the id, if both lists reach that far: a file may hold them at unequal lengths.
std::optional<size_t> PlaceOf(int id, const std::vector<int>& ids, const std::vector<int>& values) {
    // An id that is not found gets the place `ids.size()`, which fails the test below. With ids
    // {7, 9} and values {50}, id 9 is at place 1, but only one pair is whole, so it counts as
    // absent.
    const auto place = static_cast<size_t>(std::ranges::find(ids, id) - ids.begin());
    return place < std::min(ids.size(), values.size()) ? std::optional(place) : std::nullopt;
}

int ValueOf(int id, const std::vector<int>& ids, const std::vector<int>& values) {
    const std::optional<size_t> place = PlaceOf(id, ids, values);
    return place ? values[*place] : Absent;
}

void SetValueOf(int id, int value, std::vector<int>& ids, std::vector<int>& values) {
    if (const std::optional<size_t> place = PlaceOf(id, ids, values)) {
        values[*place] = value;
        return;
    }
    // Both lists are cut to their whole pairs before the new one is added. With ids {7, 9} and
    // values {50}, adding 5 with 20 gives {7, 5} and {50, 20}; without the cut, 9 would take the
    // 20.
    const size_t pairs = std::min(ids.size(), values.size());
    ids.resize(pairs);
    values.resize(pairs);
    ids.push_back(id);
    values.push_back(value);
}

}

int GetCurrencyAmount(const SaveFileData& save, int currencyId) {
    return ValueOf(currencyId, save.currencyIds, save.currencyAmounts);
}

void SetCurrencyAmount(SaveFileData& save, int currencyId, int amount) {
    SetValueOf(currencyId, amount, save.currencyIds, save.currencyAmounts);
}

int GetMaxCollectedLevel(const SaveFileData& save, int collectibleId) {
    return ValueOf(collectibleId, save.collectibleIds, save.maxCollectedLevel);
}

void SetMaxCollectedLevel(SaveFileData& save, int collectibleId, int levelIndex) {
    SetValueOf(collectibleId, levelIndex, save.collectibleIds, save.maxCollectedLevel);
}

// A new entry is built from the id alone, and `isCreated` tells the caller that the rest is still
// to be filled in. Adding one can invalidate references from earlier calls.
FoundSubscription GetOrCreateSubscriptionData(SaveFileData& save, DefinitionId id) {
    const auto found = std::ranges::find(save.subscriptions, id.id, &SubscriptionSaveData::id);
    if (found != save.subscriptions.end()) return {*found, false};
    return {save.subscriptions.emplace_back(id), true};
}

// Removes every entry with the id; if there is none, the list stays as it is.
void RemoveSubscriptionData(SaveFileData& save, DefinitionId id) {
    std::erase_if(save.subscriptions, [&](const SubscriptionSaveData& data) { return data.id == id; });
}

}
