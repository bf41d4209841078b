/*
 * Counts sessions and records logins in the stored settings while the system is constructed, then
 * counts levels in memory from an event. The order in the constructor matters: an earlier player
 * is migrated before the session is counted, and the previous login day is read before today's
 * replaces it. The session counts are thus fixed for the run, while the checks for first day and
 * first version read the stored settings again at each call.
 */
#include "game/Systems/PlayerActivityTrackerSystem/PlayerActivityTrackerSystem.h"

#include "engine/App/Application.h"
#include "engine/Core/Log.h"
#include "engine/Core/Storage/StoredSettings.h"
#include "engine/Core/Time/WallClock.h"
#include "framework/Systems/ASystemCreator.h"
#include "game/Core/Events/LevelEvents.h"
#include "sdk/VelmorLogger.h"

namespace Ostrand::Core {

using namespace Engine;

SYSTEM_CREATOR(PlayerActivityTrackerSystemCreator, PlayerActivityTrackerSystem);

namespace {

constexpr std::string_view PlayedSessionCountKey = "PlayerActivity_PlayedSessionCount";
constexpr std::string_view SessionsPlayedTodayKey = "PlayerActivity_SessionsPlayedToday";
constexpr std::string_view LastLoginDateKey = "PlayerActivity_LastLoginDate";

/// Where one login is recorded.
struct LoginKeys {
    void Store(DateTime local, DateTime utc, std::string_view appVersion) const {
        StoredSettings::SetString(localTime, local.ToRoundTrip());
        StoredSettings::SetString(utcTime, utc.ToRoundTrip());
        StoredSettings::SetString(version, appVersion);
    }

    std::string_view localTime;
    std::string_view utcTime;
    std::string_view version;
};

constexpr LoginKeys FirstLogin{"PlayerActivity_FirstLoginTime_Local", "PlayerActivity_FirstLoginTime_Utc",
                               "PlayerActivity_FirstLoginVersion"};
constexpr LoginKeys LastLogin{"PlayerActivity_LastLoginTime_Local", "PlayerActivity_LastLoginTime_Utc",
                              "PlayerActivity_LastLoginVersion"};

/// The earliest day there is, for a text that is missing or unreadable.
DateTime StoredDay(std::string_view key) {
    return DateTime::Parse(StoredSettings::GetString(key)).value_or(DateTime::Min()).Date();
}

}

PlayerActivityTrackerSystem::PlayerActivityTrackerSystem() {
    // Has to come first: it looks for a session count of 0, which CountSession raises.
    MigrateEarlierPlayer();
    CountSession();
    RecordLogin();
    StoredSettings::Flush();
    LevelEvents::OnCatMadeTheFirstMove.Subscribe(this, [this] { ++_levelsPlayedThisSession; });
}

bool PlayerActivityTrackerSystem::IsLoggedInToday() const {
    // The day compared is the one read before this session stored its own, so the very first run
    // gives false. Today is asked for anew, so a run that lasts past midnight turns from true to
    // false.
    return _lastLoginDate == WallClock::Today();
}

bool PlayerActivityTrackerSystem::IsFirstDayPlayerInstalled() const {
    if (!StoredSettings::Has(FirstLogin.localTime)) {
        Log::Info("PlayerActivity: First day installed check - no first login key found, returning true.");
        return true;
    }
    // An unreadable time becomes the earliest day and gives false, unlike a missing one, which
    // gave true above.
    const bool isFirstDay = StoredDay(FirstLogin.localTime) == WallClock::Today();
    Log::Info("PlayerActivity: Is first day installed? {}", Velmor::TruthText(isFirstDay));
    return isFirstDay;
}

bool PlayerActivityTrackerSystem::IsFirstVersionInstalled() const {
    if (!StoredSettings::Has(FirstLogin.version)) {
        Log::Info("PlayerActivity: First version installed check - no first version key found, returning true.");
        return true;
    }
    const bool isFirstVersion = StoredSettings::GetString(FirstLogin.version) == Application::Info().version;
    Log::Info("PlayerActivity: Is first version installed? {}", Velmor::TruthText(isFirstVersion));
    return isFirstVersion;
}

// Someone with progress but no sessions played before they were counted, and must not pass for new.
void PlayerActivityTrackerSystem::MigrateEarlierPlayer() {
    if (StoredSettings::GetInt(PlayedSessionCountKey) != 0 || StoredSettings::GetInt("LastLevelIndex") <= 0) return;
    Log::Info("PlayerActivity: Backward migration initiated. Player has progress but no session count.");
    // CountSession makes this 2 right afterwards, and a count other than 0 keeps the migration
    // from running again.
    StoredSettings::SetInt(PlayedSessionCountKey, 1);
    if (StoredSettings::Has(FirstLogin.localTime)) return;

    // A day long past makes IsFirstDayPlayerInstalled false. RecordLogin then finds the first
    // login present and leaves it alone, but replaces the last login with the current one.
    const DateTime longAgo(2000, 1, 1);
    for (const LoginKeys& login : {FirstLogin, LastLogin}) login.Store(longAgo, longAgo, "1.0.0");
    StoredSettings::SetString(LastLoginDateKey, longAgo.ToRoundTrip());
    StoredSettings::SetInt(SessionsPlayedTodayKey, 0);
    Log::Info("PlayerActivity: Migration complete. Keys set to pre-existing state.");
}

void PlayerActivityTrackerSystem::CountSession() {
    _playedSessionCount = StoredSettings::GetInt(PlayedSessionCountKey) + 1;
    // Must be read before today's date is stored below, as IsLoggedInToday compares this member.
    _lastLoginDate = StoredDay(LastLoginDateKey);
    // With 3 sessions stored, this one is the 4th if the last login was today, and the 1st if it
    // was on another day.
    _sessionsPlayedToday = IsLoggedInToday() ? StoredSettings::GetInt(SessionsPlayedTodayKey) + 1 : 1;

    StoredSettings::SetInt(PlayedSessionCountKey, _playedSessionCount);
    StoredSettings::SetInt(SessionsPlayedTodayKey, _sessionsPlayedToday);
    StoredSettings::SetString(LastLoginDateKey, WallClock::Today().ToRoundTrip());
}

void PlayerActivityTrackerSystem::RecordLogin() {
    const DateTime now = WallClock::UtcNow();
    if (StoredSettings::Has(FirstLogin.localTime)) {
        Log::Info("PlayerActivity: Existing player. Updating last login time and version.");
    } else {
        Log::Info("PlayerActivity: New player detected. Recording first login time and version.");
        // Both times come from one reading of the clock, so they name the same instant.
        FirstLogin.Store(now.ToLocal(), now, Application::Info().version);
    }
    LastLogin.Store(now.ToLocal(), now, Application::Info().version);
}

}
