/*
 * Runs a timed ornament booster that starts from a rewarded video and is resumed from a start time
 * kept in the save. StartBooster saves that time and starts the countdown, and CheckBooster,
 * called on each enable, works out what is left. CountDown sets _isBoosterActive, which decides
 * the multiplier, and refreshes the timer text every frame.
 */
#include "game/Systems/ChristmasSystem/OrnamentBooster.h"

#include "engine/Core/Async/Wait.h"
#include "engine/Core/Time/Time.h"
#include "engine/Core/Time/WallClock.h"
#include "game/Ads/AdsHelper.h"
#include "game/Systems/ChristmasSystem/ChristmasEvents.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"

namespace Ostrand::Christmas {

using namespace Engine;
using Core::SaveGameSystem;

ENGINE_TYPE(OrnamentBooster, Component);

void OrnamentBooster::Describe(TypeBuilder<OrnamentBooster>& type) {
    type.Field("timerText", &OrnamentBooster::timerText)
        .Field("rvButtonObj", &OrnamentBooster::rvButtonObj)
        .Field("rvButton", &OrnamentBooster::rvButton)
        .Field("_boosterTimerDuration", &OrnamentBooster::_boosterTimerDuration);
}

void OrnamentBooster::OnCreate() {
    rvButton->OnClick.Subscribe(this, &OrnamentBooster::HandleButtonPressed);
}

void OrnamentBooster::OnEnable() {
    CheckBooster();
}

void OrnamentBooster::CheckBooster() {
    std::string& startTime = SaveGameSystem::Data().ornamentBoosterStartTime;
    if (startTime.empty()) return;
    const std::optional<DateTime> start = DateTime::Parse(startTime);
    // Whole elapsed seconds are taken off: with a duration of 600 and a start 90.7 seconds ago,
    // 510 are left. A time that cannot be parsed gives 0 and so falls through to the reset below.
    const double left = start
                            ? _boosterTimerDuration -
                                  std::trunc((WallClock::Now() - start->WithKind(EDateTimeKind::Local)).TotalSeconds())
                            : 0;
    if (left > 0) {
        ChristmasEvents::OnOrnamentBoosterStateChange(true);
        // A former countdown is stopped first, or two would write the same timer and the earlier
        // to end would switch the booster off.
        _countDown.Stop();
        _countDown = Run(CountDown(float(left)));
        rvButtonObj->SetActive(false);
        return;
    }
    startTime.clear();
    SaveGameSystem::Save();
    rvButtonObj->SetActive(true);
}

void OrnamentBooster::HandleButtonPressed() {
    Ads::AdsHelper::ShowRewardedVideo(this, Ads::AdsHelper::AdPlacement_ChristmasOrnamentBoosterRv,
                                      [this] { StartBooster(); });
}

void OrnamentBooster::StartBooster() {
    SaveGameSystem::Data().ornamentBoosterStartTime = WallClock::Now().ToString();
    SaveGameSystem::Save();
    _countDown.Stop();
    _countDown = Run(CountDown(_boosterTimerDuration));
    rvButtonObj->SetActive(false);
    ChristmasEvents::OnOrnamentBoosterStateChange(true);
}

Routine OrnamentBooster::CountDown(float seconds) {
    _isBoosterActive = true;
    const double end = Time::RealNow() + seconds;
    while (Time::RealNow() < end) {
        const double remaining = end - Time::RealNow();
        // With 125.4 seconds left the text is 02m05s.
        timerText->SetText(fmt::format("{:02}m{:02}s", int(remaining / 60), int(std::fmod(remaining, 60))));
        co_await NextFrame();
    }
    // The saved start time stays until a later CheckBooster finds nothing left and clears it.
    _isBoosterActive = false;
    rvButtonObj->SetActive(true);
    ChristmasEvents::OnOrnamentBoosterStateChange(false);
}

}
