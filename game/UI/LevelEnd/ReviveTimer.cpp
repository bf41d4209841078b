/*
 * Counts down a revive offer and reports its end through OnTimerEnd, and turns a spinner. Enabling
 * the timer refills it, and startOnEnable decides whether it also runs. Each running frame then
 * updates the text and the fill.
 */
#include "game/UI/LevelEnd/ReviveTimer.h"

#include "engine/Core/Time/Time.h"
#include "sdk/VelmorSDK.h"

namespace Ostrand::UI {

using namespace Engine;

ENGINE_TYPE(ReviveTimer, Component);
ENGINE_TYPE(Spinner, Component);

void ReviveTimer::Describe(TypeBuilder<ReviveTimer>& type) {
    type.Field("timerDurationSeconds", &ReviveTimer::timerDurationSeconds)
        .Field("timerFillImage", &ReviveTimer::timerFillImage)
        .Field("timerText", &ReviveTimer::timerText)
        .Field("startOnEnable", &ReviveTimer::startOnEnable)
        .Field("OnTimerEnd", &ReviveTimer::OnTimerEnd);
    type.Method("StartTimer", &ReviveTimer::StartTimer)
        .Method("StopTimer", &ReviveTimer::StopTimer)
        .Method("ResetTimer", &ReviveTimer::ResetTimer);
}

void ReviveTimer::StartTimer() {
    _timeRemaining = timerDurationSeconds;
    _isRunning = true;
    ShowRemaining();
}

void ReviveTimer::ResetTimer() {
    _timeRemaining = timerDurationSeconds;
    _isRunning = false;
    ShowRemaining();
}

void ReviveTimer::OnEnable() {
    if (startOnEnable)
        StartTimer();
    else
        ResetTimer();
}

void ReviveTimer::OnFrame() {
    // The offer waits for an advert that the player chose to watch.
    if (!_isRunning || Velmor::VelmorSDK::Monetization::IsShowingAd()) return;
    _timeRemaining = std::max(_timeRemaining - Time::Delta(), 0.0f);
    ShowRemaining();
    if (_timeRemaining > 0) return;
    // Cleared before the event, so a listener that calls StartTimer is not stopped again
    // afterwards.
    _isRunning = false;
    OnTimerEnd();
}

// Rounds up, so 0 appears only at the end: 4.2 of 5 seconds reads "5" with a fill of 0.84.
void ReviveTimer::ShowRemaining() {
    if (timerText) timerText->SetText(fmt::format("{}", static_cast<int>(std::ceil(_timeRemaining))));
    if (timerFillImage)
        timerFillImage->SetFillAmount(timerDurationSeconds > 0 ? _timeRemaining / timerDurationSeconds : 0);
}

// Turns by 180 degrees a second towards smaller angles: 10 degrees after 0.1 seconds becomes -8,
// taken as 352 on the next frame.
void Spinner::OnFrame() {
    Transform& transform = GetTransform();
    float angle = std::fmod(transform.LocalEuler().z, 360.0f);
    if (angle < 0) angle += 360;
    transform.SetLocalEuler({0, 0, std::clamp(angle - 180 * Time::RealDelta(), -360.0f, 360.0f)});
}

}
