/*
 * Checks how systems are created, bound, set up and found. Creators named in content build a
 * system from its config, SystemProvider keeps what is bound, and SystemModule runs setup once all
 * its creators have bound theirs. The test systems log from Setup, so the log gives the order of
 * these steps. Systems that are scene components come in through BehaviourSystemBinder instead.
 */
#include "framework/Systems/SystemModule.h"
#include "tests/Support/EngineTest.h"

namespace Velmor::Systems {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct IPurse : ISystem {
    virtual int Coins() const = 0;
};

struct PurseConfig : ASystemConfig {
    static void Describe(TypeBuilder<PurseConfig>& type) { type.Field("coins", &PurseConfig::coins); }

    int coins = 0;
};
ENGINE_TYPE(PurseConfig, ASystemConfig);

struct Purse : Object, IPurse {
    explicit Purse(const PurseConfig& config) : coins(config.coins) {}
    int Coins() const override { return coins; }
    void Setup() override { Log::Info("set up {}", coins); }

    int coins;
};
// Makes PurseCreator known as a content type whose config is a PurseConfig, which is how the YAML
// below can name it.
SYSTEM_CREATOR(PurseCreator, Purse, PurseConfig);

struct Weather : Object, ISystem {
    void Setup() override { Log::Info("set up weather"); }
};
SYSTEM_CREATOR(WeatherCreator, Weather);

struct SceneSystem : Component, ISystem {};
ENGINE_TYPE(SceneSystem, Component, ISystem);

using SystemsTest = EngineTest;

TEST_F(SystemsTest, SystemsAreSetUpOnceAllAreBoundAndTheFirstOfATypeIsFound) {
    WriteContent("Second.yaml", "{type: PurseCreator, config: {coins: 2}}");
    WriteContent("Systems.yaml", "{type: SystemModule, systems: [{type: PurseCreator, config: {coins: 1}}, Second]}");
    SystemEvents::OnAllModuleSystemsBound.Subscribe(this, [] { Log::Info("bound"); });
    SystemEvents::OnAllModuleSystemsSetup.Subscribe(this, [] { Log::Info("done"); });
    // Weather is bound by hand before the module starts, yet the module sets it up too, and first,
    // since it was bound first.
    SystemProvider::Bind(std::make_unique<Weather>());

    Content::Load<SystemModule>("Systems").Activate();

    EXPECT_THAT(Logged(),
                ElementsAre("bound", "set up weather", "set up 1", "set up 2", "done", HasSubstr("activated")));
    // Two purses are bound. A lookup by interface gives the earlier one, with 1 coin, while a
    // creator gives the system it made itself, with 2.
    EXPECT_EQ(SystemProvider::Get<IPurse>()->Coins(), 1);
    EXPECT_EQ(Content::Load<ASystemCreator>("Second").GetSystem<Purse>()->Coins(), 2);
    EXPECT_FALSE(Content::Load<ASystemCreator>("Second").GetSystem<Weather>());

    const Ref<Weather> weather = SystemProvider::Get<Weather>();
    Reboot();
    // The registry owned the system, so the reference is empty after the reboot.
    EXPECT_FALSE(weather);
}

TEST_F(SystemsTest, EmptyCreatorSlotsStopStartUpAfterTheRestAreBoundAndBeforeAnySetup) {
    Spawn(R"(
        CoreModuleInitializer:
          modules:
            - type: SystemModule
              systems: [{type: WeatherCreator}, null, {type: WeatherCreator}, {type: WeatherCreator}, null,
                        {type: PurseCreator, config: {coins: 5}}]
            - {type: SignalModule})");

    // No setup line and no second module appear here: the failure ends start-up. The purse behind
    // the last empty slot was still bound, as the lookup below shows.
    EXPECT_THAT(Logged(), ElementsAre("Activating Module 1/2: SystemModule", "System Modules null at indices: 1, 4",
                                      HasSubstr("failed")));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Module 0 (SystemModule) failed activation: System Modules missing! Check log "
                            "for warnings.\n"));
    EXPECT_EQ(SystemProvider::Get<Purse>()->Coins(), 5);
}

TEST_F(SystemsTest, WhatCannotBeBoundOrFoundIsLoggedAndLeavesTheRegistryAsItWas) {
    // Host is listed twice on purpose. Its first entry is bound and the second is refused, so of
    // all these attempts one system remains.
    Spawn(R"(
        BehaviourSystemBinder: {systems: [null, Other#it, Host#it, Host#it]}
        children:
          - {name: Other, SignalListenerMarker#it: {}}
          - {name: Host, SceneSystem#it: {}})");
    SystemProvider::Bind(std::unique_ptr<ISystem>());
    EXPECT_FALSE(SystemProvider::Get<Weather>());

    EXPECT_THAT(TakeErrors(),
                ElementsAre("System at index 0 is null!", "System 'SignalListenerMarker' at index 1 is not a ISystem!",
                            "Failed to bind 'SceneSystem' - already bound!",
                            "Attempting to bind a null instance of 'Velmor::Systems::ISystem' from 'TestBody'!",
                            "Failed to find System of type 'Weather'"));
    int count = 0;
    SystemProvider::ForEach<ISystem>([&](ISystem&) { ++count; });
    EXPECT_EQ(count, 1);
}

}

}
