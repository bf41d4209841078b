#pragma once

#include "engine/Content/Asset.h"
#include "engine/Core/Time/DateTime.h"

namespace Velmor::RemoteConfig {

/// The base of a feature's settings.
class ASystemData : public Engine::Asset {};

/// The base of a live event's remote record. A time that is empty or cannot be read is none.
struct ALiveEventConfigData {
    static void Describe(Engine::TypeBuilder<ALiveEventConfigData>& type);

    bool IsFeatureEnabled = false;
    std::string EarlyAccessTime;
    std::string StartTime;
    std::string FinishTime;
    std::string LateAccessTime;
};

/// The switch and the window of an event that runs for a time: as content has them, until a remote record is applied.
/// `DateTime::Min` stands for no time.
class ALiveEventSystemData : public ASystemData {
public:
    static void Describe(Engine::TypeBuilder<ALiveEventSystemData>& type);

    bool IsFeatureEnabled() const { return isFeatureEnabled; }

    Engine::DateTime StartTime() const { return _startTime; }
    Engine::DateTime FinishTime() const { return _finishTime; }
    Engine::DateTime EarlyAccessTime() const { return _earlyAccessTime; }
    bool HasStartTime() const { return _startTime != Engine::DateTime::Min(); }
    bool HasFinishTime() const { return _finishTime != Engine::DateTime::Min(); }
    bool HasEarlyAccessTime() const { return _earlyAccessTime != Engine::DateTime::Min(); }

    // Never below zero.
    Engine::TimeSpan TimeToStart() const { return TimeTo(_startTime); }
    Engine::TimeSpan TimeToFinish() const { return TimeTo(_finishTime); }
    Engine::TimeSpan TimeToEarlyAccess() const { return TimeTo(_earlyAccessTime); }

    // These three go by the times alone, whatever the switch.
    bool IsTimeEarlyAccess() const { return HasEarlyAccessTime() && IsNowBetween(_earlyAccessTime, _startTime); }
    bool IsTimeStarted() const { return IsNowBetween(_startTime, _finishTime); }
    bool IsTimeFinished() const { return Now() >= _finishTime; }
    /// Switched on, and either in early access or started.
    bool IsActive() const;

    void OnFieldsChanged() override;

protected:
    /// Replaces the switch and the times until shutdown.
    void ApplyConfig(const ALiveEventConfigData& data);
    // Each replaces one time until shutdown, as a remote record does.
    void OverrideEarlyAccessTime(Engine::DateTime time) { _earlyAccessTime = time; }
    void OverrideStartTime(Engine::DateTime time) { _startTime = time; }
    void OverrideFinishTime(Engine::DateTime time) { _finishTime = time; }
    /// On the clock that the times are in.
    Engine::DateTime Now() const;

private:
    bool IsNowBetween(Engine::DateTime from, Engine::DateTime until) const;
    Engine::TimeSpan TimeTo(Engine::DateTime moment) const;
    /// A time with "Z" or an offset is moved to the clock that `Now` reads.
    std::optional<Engine::DateTime> Parse(std::string_view text) const;
    Engine::DateTime ParseAuthored(std::string_view field, const std::string& text) const;

    bool isFeatureEnabled = false;
    bool useLocalTime = false; ///< Otherwise the times are in UTC.
    std::string earlyAccessTimeString = Engine::DateTime::Min().ToString();
    std::string startTimeString = Engine::DateTime::Min().ToString();
    std::string finishTimeString = Engine::DateTime::Min().ToString();
    Engine::DateTime _earlyAccessTime;
    Engine::DateTime _startTime;
    Engine::DateTime _finishTime;
};

}
