#pragma once

#include "framework/Core/Signals/API/ISignal.h"

#include <functional>

namespace Ostrand::Core {

/// The coins have changed. The wallet leaves the amount at 0, so read the balance there.
struct EarnCoinsSignal : Velmor::Core::ISignal {
    int CoinAmount = 0;
};

/// A rewarded advert has failed, whatever the cause.
struct NoInternetPopupSignal : Velmor::Core::ISignal {};

/// Asks the curtains to close and open again. Either callback may be empty.
struct StartCurtainAnimationSignal : Velmor::Core::ISignal {
    std::function<void()> CloseCallback;
    std::function<void()> OpenCallback;
};

/// The space that was kept for the banner is no longer needed.
struct DestroyWhiteBannerSignal : Velmor::Core::ISignal {};

/// Opens the daily quests.
struct QuestPopUpSignal : Velmor::Core::ISignal {};

/// What the pet wears has been saved.
struct UpdateCustomizationUI : Velmor::Core::ISignal {};

}
