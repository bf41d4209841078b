#pragma once

#include "engine/Ui/Text/Label.h"
#include "framework/Timers/TimerSystem.h"

namespace Ostrand::UI {

/// Shows the time left until a moment, and keeps its last text once that has passed.
class CountDownLabel final : public Engine::Component {
public:
    enum class EType { StaticHoursMinutesSeconds, DynamicTwoLargestValues };

    static void Describe(Engine::TypeBuilder<CountDownLabel>& type);

    /// Also stops the count-down.
    void SetTimeFinished(Engine::DateTime timeElapsed, bool isUTCTime);
    void StartCountDown();
    void StopCountDown() { _updateTimer.Dispose(); }

private:
    void Refresh();

    Engine::Ref<Engine::Label> countDownText;
    EType countDownType = EType::StaticHoursMinutesSeconds;
    Engine::DateTime _timeFinished;
    bool _isUtcTime = false;
    Velmor::Timers::TimerHandle _updateTimer;
};

ENGINE_ENUM(CountDownLabel::EType, StaticHoursMinutesSeconds, DynamicTwoLargestValues);

}
