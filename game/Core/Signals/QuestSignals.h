#pragma once

#include "framework/Core/Signals/API/ISignal.h"

namespace Ostrand::Core {

// The deeds that quests count.
struct GuardKilledSignal : Velmor::Core::ISignal {};
struct HideInClosetSignal : Velmor::Core::ISignal {};
struct FeedTheKittySignal : Velmor::Core::ISignal {};
struct CollectKittyFoodSignal : Velmor::Core::ISignal {};
struct PetTheKittySignal : Velmor::Core::ISignal {};
struct WalkOverBlueButtonSignal : Velmor::Core::ISignal {};
struct WalkOverRedButtonSignal : Velmor::Core::ISignal {};
struct BreakWallSignal : Velmor::Core::ISignal {};
struct TipPlantSignal : Velmor::Core::ISignal {};

/// A quest or the mega prize has changed.
struct DailyQuestChangedSignal : Velmor::Core::ISignal {};
/// The quests are ready, after a level has loaded.
struct DailyQuestInitializedSignal : Velmor::Core::ISignal {};

}
