/*
 * Sets up the world that the subscription tests share, and gives the fake reward and store their
 * behaviour. Content is written before the database module loads it, and the data folder is opened
 * before the save module starts. The store is bound last, still ahead of any system that a derived
 * fixture adds.
 */
#include "tests/game/Systems/SubscriptionTest.h"

#include "engine/Core/Storage/DataFolder.h"
#include "framework/Core/Database/DatabaseModule.h"
#include "framework/Core/Definitions/DefinitionModule.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"

namespace Ostrand {

using namespace Engine;

ENGINE_TYPE(CountedReward, Velmor::Rewards::ARewardDefinition);

void CountedReward::ProcessReward(int amount) {
    granted += amount > 0 ? amount : 100;
    Core::SaveGameSystem::Save();
}

void SubscriptionStore::Purchase(const IAPProduct&, Ref<Object>, CompleteCallback, FailCallback) {
    isRunning = true;
    // `isRunning` is already set when the grant runs, and the save follows, so that what the grant
    // changed is on disk before completion is announced.
    _grant();
    Core::SaveGameSystem::Save();
    _complete(StoreProduct{});
}

SubscriptionTest::SubscriptionTest(std::string_view definitions) {
    // Static, so it would otherwise keep the count of the test before.
    CountedReward::granted = 0;
    WallClock::Set(DateTime(2026, 6, 10, 12, 0, 0));
    WriteContent("Products/Subscription.yaml",
                 "{type: IAPProduct, productType: Subscription, productId: {android: subscription}}");
    WriteContent("Definitions/Subscription.yaml", definitions);
    WriteContent("Databases.yaml",
                 "{type: DatabaseModule, databases: [{type: DefinitionDatabase, folders: [Definitions]}]}");
    Content::Load<Velmor::Core::DatabaseModule>("Databases").Activate();
    Velmor::Core::DefinitionModule().Activate();
    DataFolder::Open(folder.Path());
    Core::SaveGameSystemModule().Activate();
    store = Velmor::Systems::SystemProvider::Bind(std::make_unique<SubscriptionStore>());
}

}
