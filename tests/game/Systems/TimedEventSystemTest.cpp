/*
 * Loads a module that lists event handlers, then asks the bound system for them by type. The
 * answer is the first match in the list, or an exception that names the type.
 */
#include "game/Systems/TimedEventSystem/TimedEventSystem.h"

#include "framework/Core/Modules/AModule.h"
#include "framework/Systems/SystemProvider.h"
#include "tests/Support/EngineTest.h"

namespace Ostrand::Core {

using namespace Engine;

namespace {

// Every answer is closed or empty, because the lookup goes by type and the test reads only the
// name.
struct Festival : Asset, ITimedEventHandler {
    bool IsEventEnabled() const override { return false; }
    bool IsEventTimeNow() const override { return false; }
    bool IsLateAccessTimeNow() const override { return false; }
    bool IsEarlyAccessTimeNow() const override { return false; }
    bool CanAccessEvent() const override { return false; }
    TimeSpan GetTimeRemainingUntilStart() const override { return {}; }
    TimeSpan GetTimeRemainingUntilEnd() const override { return {}; }
};

// Derives from `Festival` but is not in the module's list, so the lookup must not answer with a
// handler of the base type.
struct Carnival final : Festival {};

ENGINE_TYPE(Festival, Asset, ITimedEventHandler);

using TimedEventSystemTest = EngineTest;

TEST_F(TimedEventSystemTest, GivesTheFirstHandlerOfATypeAndNamesOneThatIsMissing) {
    WriteContent("Events.yaml",
                 "{type: TimedEventModule, handlers: [{type: Festival, name: Spring}, {type: Festival}]}");
    Content::Load<Velmor::Core::AModule>("Events").Activate();
    const Engine::Ref<ITimedEventSystem> events = Velmor::Systems::SystemProvider::Get<ITimedEventSystem>();

    // The second `Festival` has no name, so "Spring" shows that the first was chosen.
    EXPECT_EQ(events->GetEventHandler<Festival>().Name(), "Spring");
    EXPECT_THAT([&] { events->GetEventHandler<Carnival>(); },
                testing::ThrowsMessage<std::logic_error>(
                    "TimedEventSystem does not contain a registered handler of type: Carnival."));
}

}

}
